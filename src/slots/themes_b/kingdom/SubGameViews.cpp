#include "slots/themes_b/kingdom/SubGameViews.h"

#include "platform/engine/core/Log.h"
#include "slots/engine/KingdomManager.h"
#include "slots/themes_b/kingdom/ViewManager.h"

namespace RoruDozadodOvo::View {

namespace {
KingdomManager* Root() { return KingdomManager::Instance().Get(); }
}  // namespace

// ---- free spins ----
void FreeSpinView::Start() {
    if (KingdomManager* root = Root()) root->SetFreeSpinGame(this);
}
void FreeSpinView::Show() {
    if (IFreeSpinScreen* screen = FreeSpin.Get()) screen->StartGame();
}
void FreeSpinView::Hide() {
    if (IFreeSpinScreen* screen = FreeSpin.Get()) screen->StopGame();
}
void FreeSpinView::PlayResume() {
    isPlaying = true;
    ViewManager* m = Manager.Get();
    if (IFreeSpinScreen* screen = FreeSpin.Get(); screen && m) screen->UpdateFreeCount(m->FreeSpinCount);
    PlayOne();
}
void FreeSpinView::PlayOne() {
    if (ViewManager* m = Manager.Get()) m->FreeSpinOnce();
}

// ---- bonus game ----
void BonusGameView::Start() {
    if (KingdomManager* root = Root()) root->SetBonusGame(this);
}
void BonusGameView::Show() {
    if (ViewContainer* c = Container.Get()) c->DisablePlayButtons();
    if (IBonusScreen* screen = Bonus.Get()) screen->StartGame();
}
void BonusGameView::Hide() {
    if (IBonusScreen* screen = Bonus.Get()) screen->StopGame();
    if (ViewContainer* c = Container.Get()) {
        c->EnablePlayButtons();
        ViewContainer::Show(c->PanelMash, false);
    }
}
void BonusGameView::PlayResume() {
    Platform::Log::Debug("Bonus Resume");
    isPlaying = true;
}
void BonusGameView::PlayOne() {
    Platform::Log::Debug("Bonus One");
    isPlaying = true;
}

}  // namespace RoruDozadodOvo::View
