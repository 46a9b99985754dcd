/*
 * Puts the bonus panel on screen and takes it off again, handing the play buttons back; the game
 * itself runs in the screen's bonus manager.
 */
#include "slots/themes_a/dizuzad/BonusGameView.h"

#include "platform/engine/core/Log.h"
#include "slots/engine/SlotThemeViewParts.h"
#include "slots/themes_a/dizuzad/BonusManager.h"
#include "slots/themes_a/dizuzad/DizuzadManager.h"
#include "slots/themes_a/dizuzad/Ui.h"
#include "slots/themes_a/dizuzad/ViewContainer.h"
#include "slots/themes_a/dizuzad/ViewManager.h"

namespace Dizuzad::View {

namespace {
ViewContainer* Container() {
    ViewManager* view = DizuzadManager::CurrentView();
    return view ? view->Container.Get() : nullptr;
}
}  // namespace

void BonusGameView::Start() {
    if (DizuzadManager* root = DizuzadManager::Current()) root->SetBonusGame(this);
}

void BonusGameView::Show() {
    SlotThemeViewParts::OpenBonusPanel(*this, Container());
}

void BonusGameView::Hide() {
    ViewContainer* c = Container();
    if (!c) return;
    Ui::SetShown(c->PanelBonusGame, false);
    Ui::SetShown(c->PanelMask, false);
    c->EnablePlayButtons();
    Ui::Interactable(c->BtnPlayReal, true);
    Ui::Interactable(c->BtnPlayTry, true);
}

// Does nothing without a screen or its bonus manager, so the panel stays as Show left it.
void BonusGameView::StartGame() {
    ViewManager* view = DizuzadManager::CurrentView();
    if (Managers::BonusManager* bonus = view ? view->Bonus.Get() : nullptr) bonus->StartGame();
}

// Resume and PlayOne just log and raise the flag: the picks come from the panel's own buttons,
// which BonusManager binds.
void BonusGameView::PlayResume() {
    Platform::Log::Debug("Bonus Resume");
    isPlaying = true;
}

void BonusGameView::PlayOne() {
    Platform::Log::Debug("Bonus One");
    isPlaying = true;
}

}  // namespace Dizuzad::View
