#include "core/appcore/CoreMenuManager.h"

#include "core/VerrinLocalization.h"
#include "core/appcore/GameAssetBundle.h"
#include "core/appcore/GameManager.h"
#include "platform/engine/Log.h"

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
    Platform::Handle<CoreMenuManager> self(this);
    co_await loadAsset;
    if (auto* menu = self.Get()) menu->ChooseGame(gameId);
}
