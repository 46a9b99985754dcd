/*
 * Passes show, hide and resume from the free-spin and bonus views on to the screens behind them.
 * The bonus view also disables the play buttons in Show and enables them in Hide, so each Show
 * needs its Hide.
 */
#include "slots/themes_b/kingdom/SubGameViews.h"

#include "platform/engine/core/Log.h"
#include "slots/engine/KingdomManager.h"
#include "slots/themes_b/kingdom/ViewManager.h"

namespace RoruDozadodOvo::View {

// ---- free spins ----
void FreeSpinView::Show() {
    if (IFreeSpinScreen* screen = FreeSpin.Get()) screen->StartGame();
}
void FreeSpinView::Hide() {
    if (IFreeSpinScreen* screen = FreeSpin.Get()) screen->StopGame();
}
void FreeSpinView::PlayResume() {
    // Set first and without condition: the view counts as playing even when there is no screen to
    // update.
    isPlaying = true;
    ViewManager* m = Manager.Get();
    if (IFreeSpinScreen* screen = FreeSpin.Get(); screen && m) screen->UpdateFreeCount(m->FreeSpinCount);
    PlayOne();
}

// ---- bonus game ----
void BonusGameView::Show() {
    // The buttons go off before the bonus game starts.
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

}  // namespace RoruDozadodOvo::View
