/*
 * Gives the theme's code typed access to the open root and its view, and starts the screen. Both
 * lookups return null when there is nothing to give, so callers must test the result.
 */
#include "slots/themes_a/dizuzad/DizuzadManager.h"

#include "core/AutoRestart.h"
#include "slots/themes_a/dizuzad/ViewContainer.h"
#include "slots/themes_a/dizuzad/ViewManager.h"

namespace Dizuzad {

DizuzadManager* DizuzadManager::Current() {
    return dynamic_cast<DizuzadManager*>(::DizuzadManager::Instance().Get());
}

View::ViewManager* DizuzadManager::CurrentView() {
    DizuzadManager* root = Current();
    return root ? root->ViewMain.Get() : nullptr;
}

void DizuzadManager::Start() {
    // Has to come before the framework's Start, which already uses the loading overlay.
    if (View::ViewContainer* container = Container.Get()) Loading = container->Loading;
    ::DizuzadManager::Start();  // Init, the signed-in account, the hub and the loading overlay
    if (View::ViewManager* view = ViewMain.Get()) {
        view->ShowStartPlay();
        // The restart callback holds a handle, so it does nothing once the view is gone.
        Platform::Handle<View::ViewManager> handle(view);
        AutoRestart::RegisterTheme(AutoRestart::Theme::Dizuzad, view, [handle] {
            if (View::ViewManager* v = handle.Get()) v->RestartApp();
        });
    }
}

}  // namespace Dizuzad
