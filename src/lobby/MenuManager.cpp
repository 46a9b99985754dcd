/*
 * Switches the lobby's panels and carries out sign-in, sign-out and game choice against the shared
 * GameManager, whose UserState decides whether a game may open. The login, second-factor and
 * registration panels exclude one another: showing one hides the other two, and a successful
 * sign-in hides all three. Opening a game ends in ChooseGame, called directly or by ShowChooseRoom
 * once the awaited asset routine has finished. The login event is listened to only while the
 * component is enabled.
 */
#include "lobby/MenuManager.h"

#include "core/VerrinLocalization.h"
#include "core/appcore/GameAssetBundle.h"
#include "core/appcore/GameManager.h"
#include "lobby/HeaderManager.h"
#include "lobby/LobbyNeighbours.h"
#include "lobby/LoginOtpForm.h"
#include "lobby/ProfileWindow.h"
#include "lobby/QuickLinkLoader.h"
#include "lobby/QuickLinkManager.h"
#include "platform/engine/core/Log.h"

using Platform::GameObject;
using Platform::Handle;

namespace {

// An unset handle and an object already being destroyed are both skipped, so callers need not
// check their panels first.
void ShowMenuPanel(const Handle<GameObject>& panel, bool on) {
    if (GameObject* go = panel.Get(); go && !go->IsDestroying()) go->SetActive(on);
}

// The profile window of the current scene's overlay; none before the install (or when the
// previous scene's window is gone).
ProfileWindow* Profile() {
    auto loader = QuickLinkLoader::Instance();
    return loader ? loader->ProfileInstance() : nullptr;
}

}  // namespace

void MenuManager::OnEnable() {
    Handle<MenuManager> self(this);
    // The returned id is kept because OnDisable needs it to remove this same subscription.
    loginSub_ = GameManager::OnLoginSuccess.Subscribe(this, [self] {
        if (auto* m = self.Get()) m->OnLoginSuccess();
    });
}

void MenuManager::OnDisable() { GameManager::OnLoginSuccess.Unsubscribe(loginSub_); }

// IsAlive has to be tested first, since the second test dereferences the handle.
bool MenuManager::HasLoginOtp() const { return PanelLoginOTP.IsAlive() && !PanelLoginOTP->IsDestroying(); }

void MenuManager::Init() {
    auto gm = GameManager::Instance();
    if (gm) gm->IsInLobby = true;
    ShowChooseGame();
    if (auto* header = HeaderManager.Get()) header->Show();
    if (gm) gm->HideLoading();
    const ::GameConfig* config = GameManager::GameConfig();
    // With InReview above 0 the second-factor panel is removed for good. Resetting the handle
    // makes HasLoginOtp false from here on, so the other panel methods pass over it.
    if (config && config->InReview > 0 && HasLoginOtp()) {
        Platform::Destroy(PanelLoginOTP.Get());
        PanelLoginOTP.Reset();
    }
    Platform::Log::Info("lobby shown");
}

void MenuManager::ShowChooseGame() {
    if (ProfileWindow* profile = Profile()) profile->Close();
    ShowMenuPanel(PanelGameSelect, true);
}

void MenuManager::ShowUpdateProfile() {
    if (ProfileWindow* profile = Profile()) profile->Close();
}

void MenuManager::ShowDangNhap() {
    ShowMenuPanel(PanelLogin, true);
    if (HasLoginOtp()) ShowMenuPanel(PanelLoginOTP, false);
    ShowMenuPanel(PanelRegister, false);
}

void MenuManager::ShowDangKy() {
    ShowMenuPanel(PanelLogin, false);
    if (HasLoginOtp()) ShowMenuPanel(PanelLoginOTP, false);
    ShowMenuPanel(PanelRegister, true);
}

void MenuManager::ShowLoginOTP(const std::string& username) {
    ShowMenuPanel(PanelLogin, false);
    if (HasLoginOtp()) {
        // The form's own Show activates the object and also records the user name; plain
        // activation is the fallback for a panel without that component.
        if (auto* form = PanelLoginOTP->GetComponent<LoginOtpForm>())
            form->Show(username);
        else
            ShowMenuPanel(PanelLoginOTP, true);
    }
    ShowMenuPanel(PanelRegister, false);
}

void MenuManager::ShowPanelGetApp() { ShowMenuPanel(PanelGetApp, true); }
void MenuManager::ShowEvent() { ShowMenuPanel(PanelEvent, true); }

// The panels are hidden before the app core is looked up, so they close even when there is none.
// Moving UserState to NotChooseGame is what lets ChooseGame get past its sign-in check.
void MenuManager::OnLoginSuccess() {
    ShowMenuPanel(PanelRegister, false);
    ShowMenuPanel(PanelLogin, false);
    if (HasLoginOtp()) ShowMenuPanel(PanelLoginOTP, false);
    auto gm = GameManager::Instance();
    if (!gm) return;
    gm->HideLoading();
    if (auto* chat = gm->ChatHub.Get()) chat->Init();
    gm->UserState = GameManager::EUserState::NotChooseGame;
}

void MenuManager::ShowLogOut() {
    auto gm = GameManager::Instance();
    if (gm) {
        // The signed-out state is set and the account dropped before the connector logs out, so
        // code run by that call already finds nobody signed in.
        gm->UserState = GameManager::EUserState::NotLogin;
        gm->AccountInfo.reset();
        if (auto* b = gm->BtnQuickLink.Get()) b->SetActive(false);
        if (auto* b = gm->BtnListJackPot.Get()) b->SetActive(false);
    }
    if (auto launcher = QuickLinkManager::Instance()) StartCoroutine(launcher->HideListJackpot());
    if (ProfileWindow* profile = Profile()) profile->Close();
    if (gm)
        if (auto* connector = gm->Connector.Get()) connector->Logout();
    if (auto header = ::HeaderManager::Instance()) header->Show();
    // The voice chat hook is optional and is called only when one has been installed.
    if (LobbyNeighbours::DisconnectVoiceChat) LobbyNeighbours::DisconnectVoiceChat();
}

void MenuManager::ChooseGame(int gameId) {
    auto gm = GameManager::Instance();
    if (!gm) return;
    // The sign-in check comes first: a signed-out user who picks a coming-soon tile gets the
    // "app003" message, not "app002".
    if (gm->UserState == GameManager::EUserState::NotLogin) {
        gm->ShowMessage(VerrinLocalization::GetTranslationText("app003"), 3.5f);
        return;
    }
    if (gameId == static_cast<int>(EGame::CommingSoon)) {
        gm->ShowMessage(VerrinLocalization::GetTranslationText("app002"), 3.5f);
        return;
    }
    gm->ShowLoading();
    // The game is recorded before CurGameSceneName is read, so the name passed on is the one in
    // place after the choice.
    gm->SetCurGame(static_cast<EGame>(gameId));
    gm->LoadScene(gm->CurGameSceneName);
}

Platform::Routine MenuManager::ShowChooseRoom(Platform::Routine loadAsset, const GameAssetBundle& gameChoose) {
    // The id is copied before the wait because gameChoose is a reference, and a coroutine does not
    // keep the referenced object alive while suspended. The menu is held by handle for the same
    // reason; if it is gone on resuming, no game opens.
    const int gameId = gameChoose.GameId;
    Handle<MenuManager> self(this);
    co_await loadAsset;
    if (auto* menu = self.Get()) menu->ChooseGame(gameId);
}

// The windows are only deactivated, not destroyed, so the launcher's handles to them stay usable.
void MenuManager::CloseAllMinigame() {
    auto launcher = QuickLinkManager::Instance();
    if (!launcher) return;
    for (auto* window : {&launcher->OTT, &launcher->BauCua, &launcher->TaiXiu, &launcher->Hilo, &launcher->MiniPoker,
                         &launcher->PhucSinh, &launcher->LuckyWild})
        if (auto* go = window->Get()) go->SetActive(false);
}
