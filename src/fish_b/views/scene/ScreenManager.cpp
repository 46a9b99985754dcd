/*
 * Turns one screen code into calls on the UI root, the background and the music, each of which
 * shows its own part. ShowScreen does the switching, and leaving the game runs on from it as a
 * coroutine. currentScreen links the switch to the back key: ShowScreen records it, and OnBack
 * picks the panel to tell by it, after the popups have had their turn.
 */
#include "fish_b/views/scene/ScreenManager.h"

#include "core/appcore/GameManager.h"
#include "fish_b/logic/MyNetworkManager.h"
#include "fish_b/views/scene/AudioManager.h"
#include "fish_b/views/scene/BackgroundManager.h"
#include "fish_b/views/scene/PanelContracts.h"
#include "fish_b/views/scene/UIManager.h"
#include "platform/engine/assets/SceneManager.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Input.h"

namespace Vantora {

namespace {

const char* ScreenName(SCREEN_CODE screen) {
    switch (screen) {
        case SCREEN_CODE::LOGIN: return "LOGIN";
        case SCREEN_CODE::LOBBY: return "LOBBY";
        case SCREEN_CODE::INGAME: return "INGAME";
        case SCREEN_CODE::OFFLINE: return "OFFLINE";
        default: return "NONE";
    }
}

}  // namespace

// Searches the scene on every call and keeps no pointer of its own that could outlive the manager.
ScreenManager* ScreenManager::Instance() {
    if (auto* found = Platform::Engine::Current().FindObjectOfType<ScreenManager>()) return found;
    return Platform::GameObject::Create("ScreenManager")->AddComponent<ScreenManager>();
}

void ScreenManager::Awake() { UIManager::InstallScreenManager(this); }

void ScreenManager::OnDestroy() { UIManager::Uninstall(this, nullptr, nullptr); }

void ScreenManager::ShowScreen(SCREEN_CODE code) {
    const bool lobby = code == SCREEN_CODE::LOBBY;
    if (code == SCREEN_CODE::LOGIN) {
        MyNetworkManager::Disconnect();
        Platform::Input::Current().SetCursor(nullptr, {0, 0});
        StartCoroutine(LeaveGame());
        currentScreen = code;
    } else if (lobby || code == SCREEN_CODE::INGAME || code == SCREEN_CODE::OFFLINE) {
        // The offline screen shows what the online one does; only the recorded screen differs.
        View::UIManager::Instance()->ShowScreen(lobby ? UI_SCREEN_CODE::LOBBY : UI_SCREEN_CODE::INGAME);
        BackgroundManager::Instance()->ShowScreen(lobby ? BACKGROUND_SCREEN_CODE::LOBBY : BACKGROUND_SCREEN_CODE::INGAME);
        if (auto* audio = AudioManager::Instance().Get()) lobby ? audio->PlayMusicLobby() : audio->PlayMusicInGame();
        currentScreen = code;
        // Called after currentScreen is set but before SetTouch, so a listener reads the new
        // screen from CurrentScreen() and still the old touchActive.
        if (onScreenShown) onScreenShown(code);
    }
    SetTouch();
}

// A lobby or game switch has just dropped the popup panel, so PopupPanel() makes a fresh copy here
// and asks that one. A panel without an IPopupHost counts as no popup, which leaves touch on.
// touchActive is kept even while `touch` is null.
void ScreenManager::SetTouch() {
    auto* host = View::UIManager::As<IPopupHost>(View::UIManager::Instance()->PopupPanel());
    touchActive = !(host && host->CheckShowPopup());
    if (touch) touch->SetActive(touchActive);
}

Platform::Routine ScreenManager::LeaveGame() {
    co_await Platform::WaitForSeconds(0.5);
    if (auto gm = GameManager::Instance()) gm->LoadScene("MenuScene");
    else Platform::Engine::Current().Service<Platform::SceneManager>().LoadScene("MenuScene");
}

// A popup host that reports it hid something uses up the key press. Otherwise the lobby or game
// panel gets it; on LOGIN or an unset screen `panel` stays null and nothing happens.
void ScreenManager::OnBack() {
    auto* root = View::UIManager::Instance();
    if (auto* host = View::UIManager::As<IPopupHost>(root->PopupPanel()); host && host->HideAllPopup()) return;
    IBackKeyPanel* panel = nullptr;
    if (currentScreen == SCREEN_CODE::LOBBY) panel = View::UIManager::As<IBackKeyPanel>(root->LobbyPanel());
    else if (currentScreen == SCREEN_CODE::INGAME || currentScreen == SCREEN_CODE::OFFLINE)
        panel = View::UIManager::As<IBackKeyPanel>(root->InGamePanel());
    if (panel) panel->ClickBackBtnHandle();
}

std::string ScreenManager::Describe() const {
    return std::string("screen ") + ScreenName(currentScreen) + ", touch " + (touchActive ? "on" : "off");
}

}  // namespace Vantora
