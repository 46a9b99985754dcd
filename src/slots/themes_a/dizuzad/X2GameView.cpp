/*
 * Opens and closes the double-up panel and passes its calls on to X2Manager. OnEnable registers
 * the view with the theme's root, Show schedules StartGame, and Hide restores the controls; the
 * turn's state stays in the manager.
 */
#include "slots/themes_a/dizuzad/X2GameView.h"

#include "platform/engine/core/Log.h"
#include "slots/themes_a/dizuzad/DizuzadManager.h"
#include "slots/themes_a/dizuzad/Ui.h"
#include "slots/themes_a/dizuzad/ViewContainer.h"
#include "slots/themes_a/dizuzad/ViewManager.h"
#include "slots/themes_a/dizuzad/X2Manager.h"

namespace Dizuzad::View {

void X2GameView::OnEnable() {
    if (DizuzadManager* root = DizuzadManager::Current()) root->SetX2Game(this);
}

void X2GameView::Show() {
    ViewManager* view = DizuzadManager::CurrentView();
    ViewContainer* c = view ? view->Container.Get() : nullptr;
    if (!view || !c || !view->CanPlayX2Game) return;
    Ui::SetShown(c->PanelX2Game, true);
    c->DisablePlayButtons();
    Platform::Handle<X2GameView> self(this);
    Invoke("StartGame", StartDelay, [self] {
        if (X2GameView* game = self.Get()) game->StartGame();
    });
    // The offer is used up here, so another Show returns at the check above until something sets
    // the flag again.
    view->CanPlayX2Game = false;
}

void X2GameView::Hide() {
    ViewManager* view = DizuzadManager::CurrentView();
    ViewContainer* c = view ? view->Container.Get() : nullptr;
    if (!c) return;
    Ui::SetShown(c->PanelX2Game, false);
    c->EnablePlayButtons();
    // Must follow EnablePlayButtons, so that the double-up button ends up off whatever that call
    // did to it.
    Ui::Interactable(c->BtnX2, false);
    Ui::Interactable(c->BtnPlayReal, true);
    Ui::Interactable(c->BtnPlayTry, true);
}

void X2GameView::StartGame() {
    if (X2Manager* manager = X2Manager::Instance.Get()) manager->StartGame();
}

void X2GameView::CheckResult() {
    // Runs as a coroutine of the manager, not of this panel.
    if (X2Manager* manager = X2Manager::Instance.Get()) manager->StartCoroutine(manager->CheckResult());
}

void X2GameView::PlayResume() {
    isPlaying = true;
    Platform::Log::Debug("X2 Resume");
}

void X2GameView::PlayOne() {
    Platform::Log::Debug("X2 one");
    isPlaying = true;
}

}  // namespace Dizuzad::View
