/*
 * Passes a trial result to the current screen's ResultSpin; with no current view the result is
 * dropped.
 */
#include "slots/themes_a/dizuzad/DizuzadTrialManager.h"

#include "slots/themes_a/dizuzad/DizuzadManager.h"
#include "slots/themes_a/dizuzad/ViewManager.h"

namespace Dizuzad {

void DizuzadTrialManager::ShowResult(const Model::GamePlayer& player) {
    if (View::ViewManager* view = DizuzadManager::CurrentView()) view->ResultSpin(player);
}

}  // namespace Dizuzad
