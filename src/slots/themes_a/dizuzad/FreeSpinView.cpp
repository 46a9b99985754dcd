/*
 * Links the free-spin sub-game to its panel and to the screen: it registers with the root on
 * start, showing and hiding go to the FreeSpinManager singleton, and a play step asks the current
 * view for one free spin.
 */
#include "slots/themes_a/dizuzad/FreeSpinView.h"

#include "platform/engine/core/Log.h"
#include "slots/themes_a/dizuzad/DizuzadManager.h"
#include "slots/themes_a/dizuzad/FreeSpinManager.h"
#include "slots/themes_a/dizuzad/ViewManager.h"

namespace Dizuzad::View {

void FreeSpinView::Start() {
    if (DizuzadManager* root = DizuzadManager::Current()) root->SetFreeSpinGame(this);
}

void FreeSpinView::Show() {
    if (Managers::FreeSpinManager* panel = Managers::FreeSpinManager::Instance().Get()) panel->StartGame();
}

void FreeSpinView::Hide() {
    if (Managers::FreeSpinManager* panel = Managers::FreeSpinManager::Instance().Get()) panel->StopGame();
}

void FreeSpinView::PlayResume() {
    // Set before the step, so isPlaying is already true when FreeSpinOnce runs.
    isPlaying = true;
    Platform::Log::Debug("FreeSpin Resume");
    PlayOne();
}

void FreeSpinView::PlayOne() {
    Platform::Log::Debug("NormalSpin One");
    if (ViewManager* view = DizuzadManager::CurrentView()) view->FreeSpinOnce();
}

}  // namespace Dizuzad::View
