/*
 * Ties the crazy game to the recorded sub-game view: showing it starts the game, and hiding it
 * enables the play buttons again.
 */
#include "slots/themes_a/dancing/TichLuyView.h"

#include "platform/engine/core/Log.h"
#include "slots/themes_a/dancing/CrazyManager.h"
#include "slots/themes_a/dancing/DancingManager.h"
#include "slots/themes_a/dancing/ViewContainer.h"
#include "slots/themes_a/dancing/ViewManager.h"

namespace Dancing::View {

void TichLuyView::Show() {
    SubGameSeam::Show();
    if (Managers::CrazyManager* crazy = Managers::CrazyManager::Instance().Get())
        crazy->StartCrazyGame();
}

void TichLuyView::Hide() {
    SubGameSeam::Hide();
    ViewManager* view = DancingManager::CurrentView();
    // Either the current view or its container may be absent, and then no buttons are touched.
    if (ViewContainer* c = view ? view->Container.Get() : nullptr) c->EnablePlayButtons();
}

void TichLuyView::PlayResume() {
    Platform::Log::Debug("Crazy Resume");
    SubGameSeam::PlayResume();
}

void TichLuyView::PlayOne() {
    Platform::Log::Debug("Crazy One");
    // Set here because SubGameSeam's PlayOne only records the call.
    isPlaying = true;
    Record("PlayOne");
}

}  // namespace Dancing::View
