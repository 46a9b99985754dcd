#include "slots/themes_a/dancing/AutoSpinView.h"

#include "slots/engine/SlotAutoSpinControls.h"
#include "slots/themes_a/dancing/DancingManager.h"
#include "slots/themes_a/dancing/Ui.h"
#include "slots/themes_a/dancing/ViewContainer.h"
#include "slots/themes_a/dancing/ViewManager.h"

namespace Dancing::View {

using Controls = SlotAutoSpinControls<DancingManager>;

namespace {
// The stop image on the spin button shows while a series runs and is not paused.
void StopImage(bool shown) {
    DancingManager* root = DancingManager::Current();
    if (ViewContainer* c = root ? root->Container.Get() : nullptr) Ui::SetShown(c->ImgStop, shown);
}
}  // namespace

void AutoSpinView::Show() {
    SubGameSeam::Show();
    Controls::Show();
    StopImage(true);
}

void AutoSpinView::Hide() {
    SubGameSeam::Hide();
    Controls::Hide();
}

void AutoSpinView::ShowPause() {
    Controls::Pause();
    StopImage(false);
}

void AutoSpinView::PlayPause() {
    SubGameSeam::PlayPause();
    ShowPause();
}

void AutoSpinView::PlayResume() {
    isPlaying = true;
    Record("PlayResume");
    Show();
    Controls::FollowQuickSpin();
    PlayOne();
}

// Dancing's series is the client's alone: the next spin at once.
void AutoSpinView::PlayOne() {
    Record("PlayOne");
    if (ViewManager* view = DancingManager::CurrentView()) view->AutoSpinOnce();
}

}  // namespace Dancing::View
