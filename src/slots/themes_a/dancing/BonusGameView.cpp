/*
 * Opens the bonus panel as a sub-game, closes it and gives the play buttons back, and passes a
 * resume to the current view and a start to the bonus manager. With no view or manager there, the
 * resume and the start go no further.
 */
#include "slots/themes_a/dancing/BonusGameView.h"

#include "platform/engine/core/Log.h"
#include "slots/engine/SlotThemeViewParts.h"
#include "slots/themes_a/dancing/BonusManager.h"
#include "slots/themes_a/dancing/DancingManager.h"
#include "slots/themes_a/dancing/Ui.h"
#include "slots/themes_a/dancing/ViewContainer.h"
#include "slots/themes_a/dancing/ViewManager.h"

namespace Dancing::View {

namespace {
// Null while no view is current; looked up anew on each call rather than kept.
ViewContainer* Container() {
    ViewManager* view = DancingManager::CurrentView();
    return view ? view->Container.Get() : nullptr;
}
}  // namespace

void BonusGameView::Show() {
    SubGameSeam::Show();
    SlotThemeViewParts::OpenBonusPanel(*this, Container());
}

void BonusGameView::Hide() {
    SubGameSeam::Hide();
    ViewContainer* c = Container();
    // Hiding a game that is not open hands no controls back.
    if (!c || !Ui::Shown(c->PanelBonusGame)) return;
    Ui::SetShown(c->PanelBonusGame, false);
    // Reached once per opening: the panel was hidden just above, so a second Hide returns early.
    c->EnablePlayButtons();
}

void BonusGameView::PlayResume() {
    Platform::Log::Debug("Bonus Resume");
    SubGameSeam::PlayResume();
    if (ViewManager* view = DancingManager::CurrentView()) view->ShowBonusGame();
}

void BonusGameView::StartGame() {
    if (Managers::BonusManager* bonus = Managers::BonusManager::Instance.Get()) bonus->StartGame();
}

}  // namespace Dancing::View
