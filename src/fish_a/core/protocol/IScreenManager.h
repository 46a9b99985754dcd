#pragma once
// What fish game A's connection asks of its screens and popups (the screen manager of the fish
// scene). The program installs the game's screen layer (Vurev::ScreenManager), which the fish
// scene builds.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "fish_a/core/protocol/Codes.h"
#include "platform/realtime/Operation.h"

namespace Vurev {

class IScreenManager {
public:
    using Action = std::function<void()>;
    virtual ~IScreenManager() = default;

    // The fish scene's screen manager; null before one exists.
    static IScreenManager* getInst() { return current_; }
    static void SetInst(IScreenManager* screens) { current_ = screens; }

    virtual void ShowScreen(SCREEN_CODE screen, LOBBY_TYPE lobbyType) = 0;
    // The screen shown last; none before the first.
    virtual std::optional<SCREEN_CODE> GetCurrentScreenCode() const = 0;
    // The lobby page open now (MenuPanel.lobbyType).
    virtual LOBBY_TYPE GetLobbyType() const = 0;

    // The loading panel: after TIMEOUT_LOADING seconds shown it runs `onTimeOut` (when set) and
    // hides itself.
    virtual void ShowLoadingScreen(Action onTimeOut, const std::string& text) = 0;
    virtual void HiddenLoadingScreen() = 0;
    // The loading panel's wait shown now (0 when none), and whether wait `wait` ran out its
    // deadline: a request asked under it then drops its answer (the player was told at the deadline).
    virtual int64_t LoadingWait() const { return 0; }
    virtual bool LoadingRanOut(int64_t) const { return false; }

    // `content` is shown as given (callers translate).
    virtual void ShowCommandPopup(const std::string& content, COMMAND_SERVER command) = 0;
    // The command popup exists and is not showing (a drop may then offer a reconnect).
    virtual bool IsCommandPopupIdle() const = 0;
    // The command popup's OK, as the back key presses it while the popup shows.
    virtual void ClickCommandAccept() {}
    // `textContent` and `textAccept` are phrase keys the popup translates itself.
    virtual void ShowConfirmPopup(const std::string& textContent, Action ok, Action cancel,
                                  const std::string& textAccept) = 0;
    virtual void ShowOnlinePopup(int32_t seconds, const std::string& info, const std::string& acceptText,
                                 ONLINE_STATE state, Action ok, Action cancel, int32_t status) = 0;
    virtual void ShowToastPopup(const std::string& content) = 0;
    virtual void HideAllPopup() = 0;
    // Hides the yes/no popup when it is up.
    virtual void HideConfirmPopup() {}
    // A popup is open (ScreenManager.isShowPopup).
    virtual bool IsShowPopup() const { return false; }
    // The shop popup exists and shows.
    virtual bool IsShopPopupShown() const { return false; }
    // The help and the sound-settings windows.
    virtual void ShowHelpPopup() {}
    virtual void ShowSoundPopup() {}
    // The rank and history windows (none until they are built).
    virtual void ShowRankPopup() {}
    virtual void ShowHistoryPopup() {}

    // Starts the lobby's connect request unless the connection is up.
    virtual void ConnectToServer() = 0;
    // The lobby page that was open when the connection was started (MenuPanel.connectLobbyType).
    virtual LOBBY_TYPE GetConnectLobbyType() const { return GetLobbyType(); }

    // The invitation popup: accept runs `ok` and hides all popups; it hides itself after
    // Config TIMEOUT_INVITE seconds.
    virtual void ShowInvitePopup(const std::string& info, Action ok, Action cancel) = 0;
    // The exchange shop behind its feature gate; LOCK keeps its portal-currency side locked.
    virtual void ShowShopPopup(STATE_SHOP state) = 0;

    // The lobby's room pickers and waiting room.
    using Response = Platform::Realtime::OperationResponse;
    // Counts each tier's jackpot label (tier ids 1 to 3) up to its fund.
    virtual void UpdateJackpotValue(const std::vector<int32_t>& tierIds, const std::vector<int64_t>& funds) = 0;
    virtual void HideNormalRoomPicker() = 0;
    // The normal-room picker's leave: disconnect, popups hidden, lobby shown.
    virtual void NormalRoomQuitGame() = 0;
    virtual void HideChallengePicker() {}
    virtual void WaitingHandlePlayerJoin(const Response&) {}
    virtual void WaitingHandleOtherPlayerJoin(const Response&) {}
    virtual void WaitingHandleOtherLeave(const Response&) {}
    virtual void WaitingHandleLeaveRoom(const Response&) {}
    virtual void WaitingHandleViewer(const Response&) {}
    virtual void WaitingSetCountDown(int32_t /*seconds*/) {}
    virtual void WaitingSetMoneyText(const std::string& /*text*/) {}

private:
    static inline IScreenManager* current_ = nullptr;
};

}  // namespace Vurev
