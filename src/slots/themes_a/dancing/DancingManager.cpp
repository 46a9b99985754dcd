/*
 * Finds the live root through the framework's registry and, on start, readies that root before its
 * view shows the first state.
 */
#include "slots/themes_a/dancing/DancingManager.h"

#include "slots/themes_a/dancing/ViewContainer.h"
#include "slots/themes_a/dancing/ViewManager.h"

namespace Dancing {

DancingManager* DancingManager::Current() {
    // The cast gives null when no root is registered or it is of another type.
    return dynamic_cast<DancingManager*>(::DancingManager::Instance().Get());
}

View::ViewManager* DancingManager::CurrentView() {
    DancingManager* root = Current();
    return root ? root->ViewMain.Get() : nullptr;
}

void DancingManager::Start() {
    // Set first, because the base Start brings up the loading overlay.
    if (View::ViewContainer* container = Container.Get()) Loading = container->Loading;
    ::DancingManager::Start();  // Init, the signed-in account, the hub and the loading overlay
    if (View::ViewManager* view = ViewMain.Get()) view->ShowStartPlay();
}

}  // namespace Dancing
