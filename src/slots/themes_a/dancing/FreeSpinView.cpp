/*
 * Ties the free spins' sub-game to the frame: Show and Hide run the base step first and then
 * switch the panel if there is one, while PlayResume and PlayOne leave the spinning to the view
 * manager.
 */
#include "slots/themes_a/dancing/FreeSpinView.h"

#include "platform/engine/core/Log.h"
#include "slots/themes_a/dancing/DancingManager.h"
#include "slots/themes_a/dancing/FreeSpinManager.h"
#include "slots/themes_a/dancing/ViewManager.h"

namespace Dancing::View {

void FreeSpinView::Show() {
    SubGameSeam::Show();
    if (Managers::FreeSpinManager* panel = Managers::FreeSpinManager::Instance.Get()) panel->StartGame();
}

void FreeSpinView::Hide() {
    SubGameSeam::Hide();
    if (Managers::FreeSpinManager* panel = Managers::FreeSpinManager::Instance.Get()) panel->StopGame();
}

void FreeSpinView::PlayResume() {
    isPlaying = true;
    Platform::Log::Debug("FreeSpin Resume");
    Record("PlayResume");
    if (ViewManager* view = DancingManager::CurrentView()) view->StartFreeSpin();
}

void FreeSpinView::PlayOne() {
    Platform::Log::Debug("NormalSpin One");
    Record("PlayOne");
    // Comes before the spin, so the play buttons are already disabled when it starts.
    Show();
    if (ViewManager* view = DancingManager::CurrentView()) view->FreeSpinOnce();
}

}  // namespace Dancing::View
