/*
 * Switches the screen in and out of free spins and the bonus game. Show disables the play buttons
 * before it starts the sub-game, and Hide stops the sub-game before it enables them again, so the
 * buttons are off while it runs. Each handle is checked separately, so a missing screen does not
 * keep the buttons from being restored.
 */
#include "slots/themes_b/ocean/SubGameViews.h"

#include "platform/engine/core/Log.h"
#include "slots/engine/OceanManager.h"
#include "slots/themes_b/ocean/BonusManager.h"
#include "slots/themes_b/ocean/FreeSpinManager.h"
#include "slots/themes_b/ocean/NormalGameManager.h"
#include "slots/themes_b/ocean/ViewManager.h"

namespace Ocean::View {

// ---- free spins ----
void FreeSpinView::Show() {
    if (ViewContainer* c = Container.Get()) c->DisablePlayButtons();
    if (auto* screen = FreeSpin.Get()) screen->StartGame();
}
void FreeSpinView::Hide() {
    if (auto* screen = FreeSpin.Get()) screen->StopGame();
    if (ViewContainer* c = Container.Get()) {
        c->EnablePlayButtons();
        c->On_BtnSpin();
        c->On_BtnAutoSpin();
    }
}
void FreeSpinView::PlayResume() {
    // The counter again after a bonus game paused the series.
    ViewManager* m = Manager.Get();
    // The count is read from the view manager when play resumes, so the screen shows its current
    // value.
    if (auto* screen = FreeSpin.Get(); screen && m) screen->UpdateFreeCount(m->FreeSpinCount);
    SlotFreeSpinViewOf::PlayResume();
}

// ---- bonus game ----
void BonusGameView::Show() {
    // Normal play is stopped before the bonus starts; Hide does not start it again.
    if (auto* game = NormalGame.Get()) game->StopGame();
    if (ViewContainer* c = Container.Get()) c->DisablePlayButtons();
    if (auto* bonus = Bonus.Get()) bonus->StartGame();
}
void BonusGameView::Hide() {
    if (auto* bonus = Bonus.Get()) bonus->StopGame();
    if (ViewContainer* c = Container.Get()) c->EnablePlayButtons();
}

}  // namespace Ocean::View
