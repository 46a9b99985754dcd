#include "slots/themes_a/dizuzad/SpinView.h"

#include "slots/themes_a/dizuzad/DizuzadManager.h"
#include "slots/themes_a/dizuzad/NormalGameManager.h"
#include "slots/themes_a/dizuzad/ViewManager.h"

namespace Dizuzad::View {

namespace {
Managers::NormalGameManager* Normal() {
    ViewManager* view = DizuzadManager::CurrentView();
    return view ? view->Normal.Get() : nullptr;
}
}  // namespace

void SpinView::Start() {
    if (DizuzadManager* root = DizuzadManager::Current()) root->SetNormalSpinGame(this);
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

void SpinView::PlayOne() {
    if (auto* normal = Normal()) normal->EnableSpin();
}

}  // namespace Dizuzad::View
