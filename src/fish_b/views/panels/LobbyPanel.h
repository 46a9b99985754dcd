#pragma once
// LobbyPanel: the game's lobby screen: the header (Gem and portal balances, nick name, VIP name,
// avatar) while the game server is connected, the jackpot on the play button polled over REST
// (1 s after the panel shows, then 5 s after each answer, while it is shown), and the buttons
// into a room, the offline game, the shop and the profile, history, rank, help and setting
// popups, each behind its feature switch. Carries the lobby's idle limit (CountTimeLobby).

#include <cstdint>
#include <functional>

#include "core/MessageContext.h"
#include "fish_b/logic/ResponseData.h"
#include "fish_b/views/scene/PanelContracts.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Event.h"

namespace Platform {
class Button;
class GameObject;
class Image;
class Text;
}

namespace Vantora {

enum class ROOM_TYPE : int32_t;
class VantoraTextNumberUpHelper;

class LobbyPanel : public Platform::Component, public IBackKeyPanel {
public:
    using JackpotAnswer = std::function<void(const ResponseData*)>;
    // Where the jackpot value is asked (the game's REST call unless set).
    static inline std::function<void(JackpotAnswer)> requestJackpot;

    LobbyPanel() = default;
    LobbyPanel(const LobbyPanel& other) : Platform::Component(other) {}

    void SetupInfo(bool checkViewer);
    void SetCountTimeInLobby();
    void UpdateBalanceHeader();
    void UpdateAvatar();
    void ClickBackBtnHandle() override;

    void ClickBtnSetting();
    void ClickChooseRoom();
    void ClickBtnPlayOffline();
    void ClickBtnShop();
    void ClickBtnAddGem();
    void ClickBtnAddMox();
    void ClickBtnProfile();
    void ClickBtnHistory();
    void ClickBtnRank();
    void ClickBtnHelp();
    static void SendRequestJoinRoom(ROOM_TYPE roomType);
    // The jackpot answer: the next poll is due 5 s from now, whatever it says.
    void CallBackListJackpotInfo(const ResponseData* answer);

    std::string TypeName() const override { return "LobbyPanel"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The next jackpot request `wait` seconds from now, for this showing.
    void PollJackpot(float wait);
    // The player record from the portal account, and the portal balance shown.
    void RefreshFromAccount();

    Platform::Text* textGem = nullptr;
    Platform::Text* textMox = nullptr;
    Platform::Text* playerName = nullptr;
    Platform::Text* nameVip = nullptr;
    Platform::Image* avatar = nullptr;
    VantoraTextNumberUpHelper* jackpotValue = nullptr;
    Platform::SubscriptionId accountSubscription = 0;
    // A poll belongs to one showing: answers of an earlier one start nothing.
    MessageContext showing_{"Fish B lobby jackpot"};
};

}  // namespace Vantora
