#pragma once
// SelectRoomManager: the Gold Kingdom room screen: three rooms (bets of 100, 1.000 and 10.000 a
// line), each with its jackpot fund counting up, polled from the REST list at once and then every
// 5 s while the screen is shown. A tap asks the hub to seat the player ("PlayNow"); only an
// accepted reply sets the room, its bet, pay table and symbols, hides the screen and uncovers the
// reels (the server then pushes the session). A refusal shows the mapped message and the screen
// stays. A jackpot list shorter than three rows fills the rooms it has.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "slots/themes_b/SlotRoomAsk.h"
#include "core/TextNumberHelper.h"
#include "net/records/KingdomJackpotData.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"

namespace RoruDozadodOvo {

class MenuManager;
class SpinManager;
class TopHeaderManager;
namespace View {
class ViewContainer;
}

class SelectRoomManager : public Platform::Component {
public:
    static constexpr double PollSeconds = 5;
    static inline Platform::Handle<SelectRoomManager> Instance;

    Platform::Handle<View::ViewContainer> Container;
    Platform::Handle<MenuManager> Menu;
    Platform::Handle<SpinManager> Reels;
    Platform::Handle<TopHeaderManager> Header;
    std::array<Platform::Handle<Platform::Button>, 3> _btnRoom;
    std::array<Platform::Handle<TextNumberHelper>, 3> _txtJackpot;
    std::array<Platform::Handle<Platform::GameObject>, 3> _imgGlow;

    void Init();
    void GetJackpotAll();
    void OnJackpots(const std::optional<std::vector<Model::JackpotData>>& rows);
    void OnSelectRoom(int32_t roomId);
    void HandleSelectRoom(int32_t roomId);
    // The join of the room asked came: it is entered if its answer has not entered it.
    void Joined();
    void SetUiRoom(int32_t roomId);
    void StartPlay();
    void ResetUiSelectRoom() { ResetAll(); }
    void ResetAll();
    void SetUIRoom(int32_t roomId, bool on);

    std::string TypeName() const override { return "SelectRoomManager"; }

protected:
    void Awake() override { Instance = Platform::Handle<SelectRoomManager>(this); }
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Poll();
    bool found_ = false;
    SlotRoomAsk asked_;
};

}  // namespace RoruDozadodOvo
