/*
 * Passes a canned trial result to the current screen's ResultSpin; with no screen up, the result
 * is dropped.
 */
#include "slots/themes_a/dancing/DancingTrialManager.h"

#include "slots/themes_a/dancing/DancingManager.h"
#include "slots/themes_a/dancing/ViewManager.h"

namespace Dancing {

void DancingTrialManager::ShowResult(const Model::GamePlayer& player) {
    if (View::ViewManager* view = DancingManager::CurrentView()) view->ResultSpin(player);
}

}  // namespace Dancing
