#include "slots/themes_b/ocean/SubGameViews.h"

#include "platform/engine/core/Log.h"
#include "slots/engine/OceanManager.h"
#include "slots/themes_b/ocean/BonusManager.h"
#include "slots/themes_b/ocean/NormalGameManager.h"
#include "slots/themes_b/ocean/ViewManager.h"

namespace Ocean::View {

namespace {
OceanManager* Root() { return OceanManager::Instance().Get(); }
}  // namespace

// ---- free spins ----
void FreeSpinView::Start() {
    if (OceanManager* root = Root()) root->SetFreeSpinGame(this);
}
void FreeSpinView::Show() {
    if (ViewContainer* c = Container.Get()) ViewContainer::Show(c->PanelFreeSpin, true);
}
void FreeSpinView::Hide() {
    if (ViewContainer* c = Container.Get()) ViewContainer::Show(c->PanelFreeSpin, false);
}
void FreeSpinView::PlayResume() {
    isPlaying = true;
    PlayOne();
}
void FreeSpinView::PlayOne() {
    if (ViewManager* m = Manager.Get()) m->FreeSpinOnce();
}

// ---- bonus game ----
void BonusGameView::Start() {
    if (OceanManager* root = Root()) root->SetBonusGame(this);
}
void BonusGameView::Show() {
    if (auto* game = NormalGame.Get()) game->StopGame();
    if (ViewContainer* c = Container.Get()) c->DisablePlayButtons();
    if (auto* bonus = Bonus.Get()) bonus->StartGame();
}
void BonusGameView::Hide() {
    if (auto* bonus = Bonus.Get()) bonus->StopGame();
    if (ViewContainer* c = Container.Get()) c->EnablePlayButtons();
}
void BonusGameView::PlayResume() {
    Platform::Log::Debug("Bonus Resume");
    isPlaying = true;
}
void BonusGameView::PlayOne() {
    Platform::Log::Debug("Bonus One");
    isPlaying = true;
}

}  // namespace Ocean::View
