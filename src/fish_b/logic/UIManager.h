#pragma once
// The game's views as the logic sees them: the screen switcher, the popup host and the lobby
// panel. The game's scene installs one implementation of each (UIManager::Install); until one is
// installed, what would use it does nothing.

#include <functional>
#include <string>

#include "fish_b/logic/Codes.h"

namespace Vantora {

class IScreenManager {
public:
    virtual ~IScreenManager() = default;
    // LOGIN leaves the game (disconnects, then the portal's menu scene after 0.5 s); LOBBY, INGAME
    // and OFFLINE show their panels. The screen is recorded as the current one.
    virtual void ShowScreen(SCREEN_CODE screen) = 0;
    virtual SCREEN_CODE CurrentScreen() const = 0;
    // The back key: closes open popups, else asks whether to leave the game or the room.
    virtual void OnBack() = 0;
};

class IPopupPanel {
public:
    virtual ~IPopupPanel() = default;
    // Shows `text` unless a command popup of a higher priority is up; hides the loading popup
    // first. Closing it performs `command`.
    virtual void ShowCommandPopup(const std::string& text, COMMAND_SERVER command, POPUP_LEVEL_PRIORITY priority) = 0;
    // The command popup is shown.
    virtual bool CheckStatusShowCommandPopup() const = 0;
    // The loading popup; still shown after CONFIG::TIMEOUT_LOADING seconds it hides itself and
    // runs `onTimeOut`, or without one tells the player that the server did not answer.
    virtual void ShowLoading(std::function<void()> onTimeOut) = 0;
    virtual void HideLoading() = 0;
    // A question that counts `seconds` down; OK runs `ok`, cancel or the count passing 0 `cancel`.
    virtual void ShowCountDownPopup(const std::string& text, int seconds, std::function<void()> cancel,
                                    std::function<void()> ok) = 0;
};

class ILobbyPanel {
public:
    virtual ~ILobbyPanel() = default;
    // Shows the player record (balances, name, VIP name, avatar) when connected; with
    // `viewerCheck`, opens the shop as a viewer when the in-game balance is below the minimum.
    virtual void SetupInfo(bool viewerCheck) = 0;
    // Redraws the portal balance of the header.
    virtual void UpdateBalanceHeader() = 0;
    // Starts the lobby idle limit (ClientGameConfig.TimeExistLobby seconds).
    virtual void SetCountTimeInLobby() = 0;
};

class UIManager {
public:
    static IScreenManager* ScreenManager() { return screens_; }
    static IPopupPanel* PopupPanel() { return popups_; }
    static ILobbyPanel* LobbyPanel() { return lobby_; }
    static void Install(IScreenManager* screens, IPopupPanel* popups, ILobbyPanel* lobby) {
        screens_ = screens;
        popups_ = popups;
        lobby_ = lobby;
    }
    // Replaces only the screen manager (the scene's own switcher over the other views).
    static void InstallScreenManager(IScreenManager* screens) { screens_ = screens; }
    // Removes each of the views that is the installed one.
    static void Uninstall(const IScreenManager* screens, const IPopupPanel* popups, const ILobbyPanel* lobby) {
        if (screens_ == screens) screens_ = nullptr;
        if (popups_ == popups) popups_ = nullptr;
        if (lobby_ == lobby) lobby_ = nullptr;
    }
    // The current screen, UNSET without a screen manager.
    static SCREEN_CODE CurrentScreen() { return screens_ ? screens_->CurrentScreen() : SCREEN_CODE::UNSET; }

private:
    static inline IScreenManager* screens_ = nullptr;
    static inline IPopupPanel* popups_ = nullptr;
    static inline ILobbyPanel* lobby_ = nullptr;
};

}  // namespace Vantora
