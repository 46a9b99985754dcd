#pragma once
// What fish game A's connection asks of its screens and popups (the screen manager of the fish
// scene). The fish scene installs one; until the game's own screens exist a headless stand-in
// (HeadlessScreenManager) serves.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "fish_a/core/protocol/Codes.h"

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

    // `content` is shown as given (callers translate).
    virtual void ShowCommandPopup(const std::string& content, COMMAND_SERVER command) = 0;
    // The command popup exists and is not showing (a drop may then offer a reconnect).
    virtual bool IsCommandPopupIdle() const = 0;
    // `textContent` and `textAccept` are phrase keys the popup translates itself.
    virtual void ShowConfirmPopup(const std::string& textContent, Action ok, Action cancel,
                                  const std::string& textAccept) = 0;
    virtual void ShowOnlinePopup(int32_t seconds, const std::string& info, const std::string& acceptText,
                                 ONLINE_STATE state, Action ok, Action cancel, int32_t status) = 0;
    virtual void ShowToastPopup(const std::string& content) = 0;
    virtual void HideAllPopup() = 0;

    // Starts the lobby's connect request unless the connection is up.
    virtual void ConnectToServer() = 0;

private:
    static inline IScreenManager* current_ = nullptr;
};

}  // namespace Vurev
