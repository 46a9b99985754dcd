/*
 * Shows a server command or error and binds its one button to what should follow. ShowContent is
 * the way in: it stores the command, shows the popup and text, then has HandleCommandServer pick
 * the action that ClickAccept runs later. Some commands also act on arrival, such as stopping the
 * shooting. The static functions are the ways out, and they also serve as button actions because
 * they need no popup instance.
 */
#include "fish_a/screens/CommandPopup.h"

#include "fish_a/core/protocol/CountTimeInGame.h"
#include "fish_a/core/protocol/PhotonServer.h"
#include "fish_a/core/protocol/SceneControl.h"
#include "fish_a/screens/ScreenManager.h"

namespace Vurev {

namespace {

// The shooting of a screen stopped, when the screen exists.
void CancelShoot(const Platform::Handle<BaseScreen>& screen) {
    if (BaseScreen* s = screen.Get()) s->CancelShoot();
}

}  // namespace

void CommandPopup::QuitGame() {
    // Without a game server client only the screen changes; without a screen manager only the
    // connection is dropped.
    if (auto photon = PhotonServer::Instance()) photon->Disconnect();
    if (ScreenManager* screens = ScreenManager::getInst()) {
        screens->HideAllPopup();
        screens->ShowScreen(SCREEN_CODE::MENU_SCREEN, LOBBY_TYPE::NONE);
    }
}

void CommandPopup::ReGetCookie() {
    if (auto photon = PhotonServer::Instance()) photon->Disconnect();
    SceneControl::LoadScene(SCENE_TYPE::LOGIN_SCENE);
}

void CommandPopup::KickOutGame() { ReGetCookie(); }

void CommandPopup::ShowContent(const std::string& content, COMMAND_SERVER command) {
    commandCode = command;
    ScreenManager* screens = ScreenManager::getInst();
    if (screens) screens->HiddenLoadingScreen();
    OnShow();
    // Must come before HandleCommandServer: cases such as NONE and COMMING_SOON assign no action,
    // so the previous command's action would otherwise still hang on the button.
    callbackAccept = nullptr;
    if (auto* label = contentLbl.Get()) label->SetText(content);
    HandleCommandServer(command);
}

void CommandPopup::HandleCommandServer(COMMAND_SERVER command) {
    ScreenManager* screens = ScreenManager::getInst();
    switch (command) {
        case COMMAND_SERVER::DISCONNECT_FROM_SERVER:
            // Shooting stops as soon as the command arrives; leaving the table waits for OK.
            if (screens) CancelShoot(screens->inGamePanel);
            callbackAccept = QuitGame;
            break;
        case COMMAND_SERVER::LOGIN_ERROR:
        case COMMAND_SERVER::RE_GET_COOKIE: callbackAccept = ReGetCookie; break;
        case COMMAND_SERVER::NONE:
            if (screens) screens->HiddenLoadingScreen();
            break;
        case COMMAND_SERVER::REGISTER_ERROR:
            // The quit closes every popup, this one too: the player lands in the fish lobby.
            if (screens) screens->HiddenLoadingScreen();
            QuitGame();
            break;
        case COMMAND_SERVER::BLOCK_USER:
            // The flag is cleared on arrival, while the move to the login scene waits for OK.
            if (CountTimeInGame* idle = CountTimeInGame::instance()) idle->isCountTime = false;
            callbackAccept = KickOutGame;
            break;
        case COMMAND_SERVER::TIME_OUT_OFFLINE:
            if (screens) CancelShoot(screens->offGamePanel);
            // Captures nothing and looks up the manager and the panel when OK is pressed, so a
            // panel that has gone by then is skipped.
            callbackAccept = [] {
                if (ScreenManager* s = ScreenManager::getInst())
                    if (BaseScreen* offline = s->offGamePanel.Get()) offline->HandleClickYesPopup();
            };
            break;
        case COMMAND_SERVER::WAITTING_REJECT_VIEWER:
            callbackAccept = [] {
                if (ScreenManager* s = ScreenManager::getInst()) s->ShowScreen(SCREEN_CODE::MENU_SCREEN, LOBBY_TYPE::BATTLE);
            };
            break;
        // Only closing: a kick for money, coming soon, and the game data's failure step (which
        // does nothing).
        case COMMAND_SERVER::KICK_PLAYER_FOR_NOT_ENOUGH_MONEY:
        case COMMAND_SERVER::COMMING_SOON:
        case COMMAND_SERVER::GET_GAME_DATA_FAIL: break;
        // A code with no case of its own lands here too, so its button still leads back to the
        // lobby.
        default:  // OTHER_PLAYER_LOGIN, NOT_ENOUGHT_CONDITION_JOIN_GAME, NOT_CONNECT_AUTHEN_SERVER, KICK_PLAYER, unknown
            callbackAccept = QuitGame;
    }
}

void CommandPopup::ClickAccept() {
    // Moved out and cleared before it runs, so a second click finds no action, and an action that
    // raises a new command keeps the callback set for it.
    std::function<void()> action = std::move(callbackAccept);
    callbackAccept = nullptr;
    if (ScreenManager* screens = ScreenManager::getInst()) screens->HideCommandePopup();
    if (action) action();
}

void CommandPopup::Hide() {
    if (ScreenManager* screens = ScreenManager::getInst()) screens->HideCommandePopup();
}

void CommandPopup::OnShowComplete() {
    BasePopup::OnShowComplete();
    // The popup can be hidden again before its showing completes, as REGISTER_ERROR does inside
    // ShowContent; the other popups are then left alone.
    if (!GetGameObject()->ActiveSelf()) return;
    if (ScreenManager* screens = ScreenManager::getInst()) {
        screens->HideConfirmPopup();
        screens->HideOnlinePopup();
    }
}

std::string CommandPopup::Describe() const {
    const char* name = CommandServerName(commandCode);
    // A code with an empty name is printed as its number: a nameless 99 without an action reads
    // "command 99, OK closes".
    return std::string("command ") + (*name ? name : std::to_string(static_cast<int32_t>(commandCode))) +
           (callbackAccept ? ", OK acts" : ", OK closes");
}

}  // namespace Vurev
