#include "slots/themes_a/dancing/SpinView.h"

#include "slots/themes_a/dancing/DancingManager.h"
#include "slots/themes_a/dancing/NormalGameManager.h"
#include "slots/themes_a/dancing/ViewManager.h"

namespace Dancing::View {

namespace {
Managers::NormalGameManager* Normal() {
    ViewManager* view = DancingManager::CurrentView();
    return view ? view->Normal.Get() : nullptr;
}
}  // namespace

void SpinView::Start() {
    if (DancingManager* root = DancingManager::Current()) root->SetNormalSpinGame(this);
}

void SpinView::Show() {
    if (auto* normal = Normal()) normal->StartGame();
}

void SpinView::Hide() {
    if (auto* normal = Normal()) normal->StopGame();
}

void SpinView::PlayPause() {
    isPlaying = false;
    if (auto* normal = Normal()) normal->StopShowLineWin();
}

}  // namespace Dancing::View
