#include "slots/themes_a/dizuzad/AutoSpinView.h"

#include "slots/engine/IMultiSlotScreen.h"
#include "slots/themes_a/dizuzad/DizuzadManager.h"
#include "slots/themes_a/dizuzad/Ui.h"
#include "slots/themes_a/dizuzad/ViewContainer.h"
#include "slots/themes_a/dizuzad/ViewManager.h"

namespace Dizuzad::View {

using Ui::Interactable;
using Ui::SetShown;

namespace {
ViewContainer* Container() {
    DizuzadManager* root = DizuzadManager::Current();
    return root ? root->Container.Get() : nullptr;
}
}  // namespace

void AutoSpinView::Start() {
    if (DizuzadManager* root = DizuzadManager::Current()) root->SetAutoSpinGame(this);
}

void AutoSpinView::Show() {
    ViewContainer* c = Container();
    if (!c) return;
    c->DisablePlayButtons();
    SetShown(c->BtnStartSpin, false);
    SetShown(c->BtnStopSpin, true);
    Interactable(c->BtnStopSpin, true);
    SetShown(c->TxtNumAutoSpin, true);
}

void AutoSpinView::Hide() {
    ViewContainer* c = Container();
    if (!c) return;
    SetShown(c->BtnStartSpin, true);
    SetShown(c->BtnStopSpin, false);
    SetShown(c->TxtNumAutoSpin, false);
    c->EnablePlayButtons();
}

void AutoSpinView::ShowPause() {
    if (ViewContainer* c = Container()) Interactable(c->BtnStopSpin, false);
}

void AutoSpinView::PlayResume() {
    isPlaying = true;
    Show();
    ViewManager* view = DizuzadManager::CurrentView();
    if (ViewContainer* c = Container()) {
        if (view && view->IsQuickSpin) c->QuickSpinOn();
        else c->QuickSpinOff();
    }
    PlayOne();
}

void AutoSpinView::PlayOne() {
    ViewManager* view = DizuzadManager::CurrentView();
    if (!view || view->IsAutoServer) return;
    if (IMultiSlotScreen::Current()) view->StartCoroutine(view->IEAutoSpinOnce());
    else view->AutoSpinOnce();
}

}  // namespace Dizuzad::View
