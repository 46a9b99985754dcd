#pragma once
// Vurev::ScreenManager: the fish scene's screen switcher and popup layers. It shows one of the four
// screens (lobby, table, waiting room, offline table) with its music, owns every popup and keeps
// `isShowPopup`, which the game reads to know whether a popup is open. The lower layer holds the
// command, confirm and online popups, the upper layer the feature popups and the toast; a
// dimming mask lies behind open popups. A popup reference left empty is looked up by its child
// name in its layer on first use. The back key goes to the shown screen.

#include <optional>
#include <string>

#include "fish_a/core/protocol/IScreenManager.h"
#include "fish_a/screens/BaseScreen.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Math.h"

namespace Vurev {

class BasePopup;
class CommandPopup;
class ConfirmPopup;
class EndGamePopup;
class EventWordPopup;
class HelpPopup;
class HistoryPopup;
class InvitePopup;
class LoadingPanel;
class MenuPanel;
class OnlinePopup;
class ProfilePopup;
class RankPopup;
class SettingSoundPopup;
class ShopPopup;
class ToastPopup;
class WaitingPanel;

class ScreenManager : public Platform::Component, public IScreenManager {
public:
    // The scene's screen manager: the first one awoken.
    static ScreenManager* getInst() { return instance.Get(); }
    static inline Platform::Handle<ScreenManager> instance;

    // The four screens; a missing one is skipped.
    Platform::Handle<BaseScreen> menuPanel, inGamePanel, waitingPanel, offGamePanel;
    Platform::Handle<BaseScreen> currentScreen;
    Platform::Handle<CommandPopup> commandPopup;
    Platform::Handle<ConfirmPopup> confirmPopup;
    Platform::Handle<OnlinePopup> onlinePopup;
    Platform::Handle<HelpPopup> helpPopup;
    Platform::Handle<EventWordPopup> eventWordPopup;
    Platform::Handle<RankPopup> rankPopup;
    Platform::Handle<HistoryPopup> historyPopup;
    Platform::Handle<ProfilePopup> profilePopup;
    Platform::Handle<ShopPopup> shopPopup;
    Platform::Handle<SettingSoundPopup> settingSoundPopup;
    Platform::Handle<ToastPopup> toastPopup;
    Platform::Handle<LoadingPanel> loadingPanel;
    Platform::Handle<EndGamePopup> endGamePopup;
    // The room invitation; it does not count as an open popup.
    Platform::Handle<InvitePopup> invitePopup;
    Platform::Handle<Platform::GameObject> mark, abovePopup, belowPopup;
    // A command that came while the lower layer had no command popup; shown once it has one.
    struct PendingCommand {
        std::string content;
        COMMAND_SERVER command = COMMAND_SERVER::NONE;
    };
    std::optional<PendingCommand> commandLoadSuccess;
    Platform::Vector3 scale{1, 1, 1};
    bool isShowPopup = false;

    // Screens.
    void ShowScreen(SCREEN_CODE screen, LOBBY_TYPE lobbyType) override;
    BaseScreen* GetCurrentScreen() const { return currentScreen.Get(); }
    std::optional<SCREEN_CODE> GetCurrentScreenCode() const override;
    LOBBY_TYPE GetLobbyType() const override;
    LOBBY_TYPE GetConnectLobbyType() const override;
    void ConnectToServer() override;

    // The lower layer.
    void ShowCommandPopup(const std::string& content, COMMAND_SERVER command) override;
    void HideCommandePopup();
    bool IsCommandPopupIdle() const override;
    void ClickCommandAccept() override;
    void ShowConfirmPopup(const std::string& textContent, Action ok, Action cancel,
                          const std::string& textAccept) override;
    void HideConfirmPopup() override;
    void ShowOnlinePopup(int32_t seconds, const std::string& info, const std::string& acceptText,
                         ONLINE_STATE state, Action ok, Action cancel, int32_t status) override;
    void HideOnlinePopup();

    // The upper layer.
    void ShowHelpPopup() override;
    void HideHelpPopup();
    // The letter event's popup (no feature gate).
    void ShowEventWordPopup();
    void HideEventWordPopup();
    // Behind the RANK and HISTORY switches.
    void ShowRankPopup() override;
    void HideRankPopup();
    void ShowHistoryPopup() override;
    void HideHistoryPopup();
    // Behind the PROFILE switch; its hide first closes a message the profile raised.
    void ShowProfilePopup();
    void HideProfilePopup();
    void ShowSoundPopup() override;
    void HideSoundPopup();
    void ShowToastPopup(const std::string& content) override;
    // Behind the SHOP switch; LOCK locks and hides the selling side, any other state opens it.
    void ShowShopPopup(STATE_SHOP state) override;
    bool IsShopPopupShown() const override;
    // Closes a message the shop raised with it.
    void HideShopPopup();
    void ShowInvitePopup(const std::string& info, Action ok, Action cancel) override;
    void HideInvitePopup();
    void HideAllPopup() override;

    // The overlay and the mask.
    void ShowLoadingScreen(Action onTimeOut, const std::string& text) override;
    void HiddenLoadingScreen() override;
    int64_t LoadingWait() const override;
    bool LoadingRanOut(int64_t wait) const override;
    // Recomputes `isShowPopup` and the mask from the popups open now.
    void SetStateHidePopup();
    void ShowMark();
    void HideMark();
    bool IsShowPopup() const override { return isShowPopup; }

    // The lobby's normal-room picker and jackpots.
    void UpdateJackpotValue(const std::vector<int32_t>& tierIds, const std::vector<int64_t>& funds) override;
    void HideNormalRoomPicker() override;
    void NormalRoomQuitGame() override;

    // The popups, each found in its layer by its child name when not yet known.
    // The battle picker and the waiting room.
    void HideChallengePicker() override;
    void WaitingHandlePlayerJoin(const Response& response) override;
    void WaitingHandleOtherPlayerJoin(const Response& response) override;
    void WaitingHandleOtherLeave(const Response& response) override;
    void WaitingHandleLeaveRoom(const Response& response) override;
    void WaitingHandleViewer(const Response& response) override;
    void WaitingSetCountDown(int32_t seconds) override;
    void WaitingSetMoneyText(const std::string& text) override;
    // The waiting-room screen when it is the game's own.
    WaitingPanel* WaitingRoom() const;

    CommandPopup* FindCommandPopup();
    ConfirmPopup* FindConfirmPopup();
    OnlinePopup* FindOnlinePopup();
    HelpPopup* FindHelpPopup();
    EventWordPopup* FindEventWordPopup();
    RankPopup* FindRankPopup();
    HistoryPopup* FindHistoryPopup();
    ProfilePopup* FindProfilePopup();
    ShopPopup* FindShopPopup();
    SettingSoundPopup* FindSoundPopup();
    ToastPopup* FindToastPopup();

    std::string Describe() const override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The lobby screen when it is the game's own.
    MenuPanel* Lobby() const;
    template <class T>
    T* Find(Platform::Handle<T>& ref, const Platform::Handle<Platform::GameObject>& layer, const char* name);
    // Hides one popup of a layer: clears its mark, runs its hide, recomputes the popup state.
    void HidePopup(BasePopup* popup);
    void ShowPopup(BasePopup* popup);
    void PlayScreenMusic(SCREEN_CODE screen, LOBBY_TYPE lobbyType);
};

}  // namespace Vurev
