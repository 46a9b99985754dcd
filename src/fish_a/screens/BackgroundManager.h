#pragma once
// Vurev::BackgroundManager: draws the fish scene's background: the lobby's, a normal room's tier
// background with that tier's decoration, one of three battle backgrounds (drawn at random from
// the engine's random source) with its own decoration, and the offline table's. The water effect
// shows at the tables only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/RawImage.h"

namespace Vurev {

class BackgroundManager : public Platform::Component {
public:
    static constexpr int32_t kBattleBackgrounds = 3;

    // The scene's background: the first one awoken.
    static BackgroundManager* getInst() { return instance.Get(); }
    // A background node "BackGround" under `parent` with the four backgrounds, the water effect and
    // one decoration a tier and a battle background.
    static BackgroundManager* Build(Platform::GameObject* parent);

    // A table's room information: tier `number` of a normal room, else a battle room.
    void SetBackGroundInGame(int32_t number, bool isNormal);
    // The lobby and the waiting room.
    void SetBackGroundMenu();
    void SetBackGroundOffline();

    Platform::Handle<Platform::RawImage> backGround;
    Platform::Handle<Platform::GameObject> waterObject;
    std::vector<Platform::Handle<Platform::GameObject>> elementNormal, elementBattle;
    // The letter event's clock, when it is in the scene: its lobby boxes, and its box of a tier.
    std::function<void()> showBoxMenu;
    std::function<void(int32_t)> showBoxInGame;

    // The entry of the backgrounds drawn now; -1 before the first.
    int32_t shown = -1;

    std::string Describe() const override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline Platform::Handle<BackgroundManager> instance;
    void Draw(int32_t entry);
    void SetWater(bool on);
};

}  // namespace Vurev
