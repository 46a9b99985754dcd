#pragma once
// EWCountTimeInGame: the letter event's count-down board. In the lobby it shows the three tiers'
// boxes, at a normal table only the table's tier; each box shows the tier's time left as
// hh:mm:ss in its status colour, or "--:--:--". It follows the event clock's tick while shown.

#include <array>
#include <cstdint>
#include <vector>

#include "fish_a/screens/EventWordKit.h"
#include "fish_a/screens/EventWordRecords.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Text.h"

namespace Vurev {

class EWCountTimeInGame : public Platform::Component {
public:
    static constexpr const char* kNoTime = "--:--:--";
    static constexpr float posBoxTimeInGame = -32;
    static constexpr std::array<float, 3> listpos = {-99, -69, -39};

    // The first board awoken; null when none.
    static EWCountTimeInGame* Instance() { return _instance.Get(); }
    static inline Platform::Handle<EWCountTimeInGame> _instance;

    // Builds the board with its three boxes under `parent`.
    static EWCountTimeInGame* Build(Platform::GameObject* parent);

    void ShowBoxMenu();
    // At a normal table of tier index `tier` (0 to 2).
    void ShowBoxTextInGame(int32_t tier);
    // Text i follows entry i of the answer; entries past the texts are left out.
    void UpdateTime(const std::vector<EWCollectTimeData>& list);
    void UpdateTimeNull();

    std::array<Platform::Handle<Platform::Text>, 3> timeExistText;
    std::array<Platform::Handle<Platform::GameObject>, 3> listBoxText;
    Platform::Handle<Platform::GameObject> deskCard;
    EventWordKit::TierColours colours;

    std::string Describe() const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Routine Follow();
    EventWordKit::Links links_;
    Platform::RoutineHandle follow_;
};

}  // namespace Vurev
