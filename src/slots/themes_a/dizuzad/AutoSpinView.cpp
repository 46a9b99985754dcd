/*
 * Registers itself with the theme root at start, leaves the button display to the shared slot
 * controls and passes each step on to the screen's own spin calls.
 */
#include "slots/themes_a/dizuzad/AutoSpinView.h"

#include "slots/engine/IMultiSlotScreen.h"
#include "slots/engine/SlotAutoSpinControls.h"
#include "slots/themes_a/dizuzad/DizuzadManager.h"
#include "slots/themes_a/dizuzad/ViewContainer.h"
#include "slots/themes_a/dizuzad/ViewManager.h"

namespace Dizuzad::View {

using Controls = SlotAutoSpinControls<DizuzadManager>;

void AutoSpinView::Start() {
    if (DizuzadManager* root = DizuzadManager::Current()) root->SetAutoSpinGame(this);
}

void AutoSpinView::Show() { Controls::Show(); }

void AutoSpinView::Hide() { Controls::Hide(); }

void AutoSpinView::ShowPause() { Controls::Pause(); }

// Resuming also starts a spin at once: the controls come back first, then PlayOne asks for it,
// unless the screen is in server mode.
void AutoSpinView::PlayResume() {
    isPlaying = true;
    Show();
    Controls::FollowQuickSpin();
    PlayOne();
}

void AutoSpinView::PlayOne() {
    ViewManager* view = DizuzadManager::CurrentView();
    if (!view || view->IsAutoServer) return;
    if (IMultiSlotScreen::Current()) view->StartCoroutine(view->IEAutoSpinOnce());
    else view->AutoSpinOnce();
}

}  // namespace Dizuzad::View
