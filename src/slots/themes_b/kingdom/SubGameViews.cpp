#include "slots/themes_b/kingdom/SubGameViews.h"

#include "platform/engine/core/Log.h"
#include "slots/engine/KingdomManager.h"
#include "slots/themes_b/kingdom/ViewManager.h"

namespace RoruDozadodOvo::View {

namespace {
KingdomManager* Root() { return KingdomManager::Instance().Get(); }
}  // namespace

// ---- normal play ----
void SpinView::Start() {
    if (KingdomManager* root = Root()) root->SetNormalSpinGame(this);
}
void SpinView::Show() {
    if (INormalGame* game = NormalGame.Get()) game->StartGame();
}
void SpinView::Hide() {
    if (INormalGame* game = NormalGame.Get()) game->StopGame();
}
void SpinView::PlayPause() {
    isPlaying = false;
    if (INormalGame* game = NormalGame.Get()) game->StopShowLineWin();
}
void SpinView::PlayResume() {
    isPlaying = true;
    PlayOne();
}
void SpinView::PlayOne() {
    if (INormalGame* game = NormalGame.Get()) game->EnableSpin();
}

// ---- auto spin ----
void AutoSpinView::Start() {
    if (KingdomManager* root = Root()) root->SetAutoSpinGame(this);
}
void AutoSpinView::Show() {
    if (ViewContainer* c = Container.Get()) {
        c->DisablePlayButtons();
        c->On_BtnSpin();
    }
}
void AutoSpinView::Hide() {
    if (ViewContainer* c = Container.Get()) c->EnablePlayButtons();
}
void AutoSpinView::PlayResume() {
    isPlaying = true;
    Show();
    PlayOne();
}
void AutoSpinView::PlayOne() {
    if (ViewManager* m = Manager.Get()) m->AutoSpinOnce();
}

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
