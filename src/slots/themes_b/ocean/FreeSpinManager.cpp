/*
 * Closes the free-spin result and supplies the shared screen with the bet, play mode and auto spin
 * state.
 */
#include "slots/themes_b/ocean/FreeSpinManager.h"

#include "slots/themes_b/ocean/MenuManager.h"
#include "slots/themes_b/ocean/ViewManager.h"

namespace Ocean::Managers {

void FreeSpinManager::HideResult() {
    // Read before the popup is hidden, so that HandBack runs only if it was showing.
    const bool shown = ResultShown();
    View::ViewContainer::Show(PopupResult, false);
    StopGame();
    if (shown) HandBack();
}

bool FreeSpinManager::IsPlayReal() { return MenuManager::IsPlayReal; }

int64_t FreeSpinManager::Bet() const { return Menu ? Menu->BetValues() : 0; }

bool FreeSpinManager::AutoSpinRunning() const { return View && View->IsAutoSpin; }

}  // namespace Ocean::Managers
