/*
 * Passes the screen manager's calls on to the offline table's control, which does the work; while
 * the control is not bound, these calls do nothing to the table.
 */
#include "fish_a/screens/OfflineScreen.h"

#include "fish_a/offline/OfflineControlUI.h"
#include "fish_a/screens/BackgroundManager.h"

namespace Vurev {

void OfflineScreen::Show(LOBBY_TYPE) {
    // The background is switched first and does not depend on the control; the lobby type is
    // ignored.
    if (BackgroundManager* background = BackgroundManager::getInst()) background->SetBackGroundOffline();
    if (OfflineControlUI* c = control.Get()) c->ShowInGameScreen();
}

void OfflineScreen::Hide() {
    if (OfflineControlUI* c = control.Get()) c->Hide();
}

void OfflineScreen::OnBack() {
    if (OfflineControlUI* c = control.Get()) c->OnBack();
}

void OfflineScreen::HandleClickYesPopup() {
    if (OfflineControlUI* c = control.Get()) c->HandleClickYesPopup();
}

void OfflineScreen::CancelShoot() {
    if (OfflineControlUI* c = control.Get()) c->CancelShoot();
}

}  // namespace Vurev
