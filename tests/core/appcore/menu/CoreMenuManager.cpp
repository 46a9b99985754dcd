/*
 * Runs the lobby side of sign-in and game choice. Awake subscribes to two GameManager events,
 * whose handlers swap the header's form for the player bar and fill in the account texts. A chosen
 * tile reaches ChooseGame, directly or after an asset load, and ends in a scene load. Session
 * state lives in GameManager, so a method that needs it fetches the instance again and copes with
 * there being none.
 */
#include "core/appcore/menu/CoreMenuManager.h"

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/GameAssetBundle.h"
#include "core/appcore/GameManager.h"
#include "platform/engine/core/Log.h"

void CoreMenuManager::Init() {
    auto gm = GameManager::Instance();
    if (gm) gm->IsInLobby = true;
    GetGameObject()->SetActive(true);
    if (auto* grid = ListGame.Get()) {
        grid->SetActive(true);
        for (auto* tile : grid->GetComponentsInChildren<GameAssetBundle>(true)) tile->CheckIsCaching();
    }
    if (auto* header = Header.Get()) header->SetActive(true);
    if (gm) gm->HideLoading();
    Platform::Log::Info("lobby shown");
}

void CoreMenuManager::ChooseGame(int gameId) {
    auto gm = GameManager::Instance();
    if (!gm) return;
    // This check precedes the coming-soon one, so a signed-out player who picks 999 gets "app003",
    // not "app002".
    if (gm->UserState == GameManager::EUserState::NotLogin) {
        gm->ShowMessage(VerrinLocalization::GetTranslationText("app003"), 3.5f);
        return;
    }
    if (gameId == static_cast<int>(EGame::CommingSoon)) {
        gm->ShowMessage(VerrinLocalization::GetTranslationText("app002"), 3.5f);
        return;
    }
    gm->ShowLoading();
    gm->SetCurGame(static_cast<EGame>(gameId));
    gm->LoadScene(gm->CurGameSceneName);
}

Platform::Routine CoreMenuManager::ShowChooseRoom(Platform::Routine loadAsset, const GameAssetBundle& gameChoose) {
    const int gameId = gameChoose.GameId;
    // The menu may be destroyed while the load is awaited. The handle is therefore resolved only
    // afterwards, and the id is copied beforehand because gameChoose is a reference.
    Platform::Handle<CoreMenuManager> self(this);
    co_await loadAsset;
    if (auto* menu = self.Get()) menu->ChooseGame(gameId);
}

void CoreMenuManager::Awake() {
    BSingleton<CoreMenuManager, IMenuManager>::Awake();
    GameManager::OnLoginSuccess.Subscribe(this, [this] { OnLoginSuccess(); });
    GameManager::OnGetAccountInfo.Subscribe(this, [this] { ShowAccount(); });
}

void CoreMenuManager::ShowDangNhap() {
    if (auto* before = HeaderBeforeLogin.Get()) before->SetActive(true);
}

void CoreMenuManager::OnLoginSuccess() {
    auto gm = GameManager::Instance();
    if (!gm) return;
    if (auto* before = HeaderBeforeLogin.Get()) before->SetActive(false);
    if (auto* after = HeaderAfterLogin.Get()) after->SetActive(true);
    ShowAccount();
    gm->HideLoading();
    if (gm->ChatHub) gm->ChatHub->Init();
    // Leaving NotLogin is what lets ChooseGame get past its sign-in toast.
    gm->UserState = GameManager::EUserState::NotChooseGame;
}

void CoreMenuManager::ShowAccount() {
    auto gm = GameManager::Instance();
    if (!gm || !gm->AccountInfo) return;
    const AccountModel& account = *gm->AccountInfo;
    // Falls back from nickname to user name, then to empty text.
    if (auto* nickname = TxtNickname.Get()) nickname->SetText(account.Nickname.value_or(account.Username.value_or("")));
    if (auto* gold = TxtGold.Get()) gold->SetText(Utils::NumberGroup(account.GoldBalance) + " Zul");
}
