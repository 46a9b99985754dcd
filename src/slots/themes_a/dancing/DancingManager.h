#pragma once
// Dancing::DancingManager: the Dancing screen's root. It is the framework's Dancing root (the
// registry SlotManager<::DancingManager>, the hub started on "DancingHubUrl" and reset when the
// scene goes, the sub-game machine) with the theme's own state: the last player record and the
// screen's view manager and UI references. On start it points the loading reference at the
// container's, starts as the framework's root does and shows the first screen state.

#include <optional>
#include <string>

#include "slots/engine/DancingManager.h"
#include "slots/themes_a/dancing/GamePlayer.h"

namespace Dancing {

namespace View {
class ViewManager;
class ViewContainer;
}  // namespace View

class DancingManager final : public ::DancingManager {
public:
    std::optional<Model::GamePlayer> GamePlayer;  // none until the first join
    Platform::Handle<View::ViewManager> ViewMain;
    Platform::Handle<View::ViewContainer> Container;

    // The live Dancing root of the open scene, or none.
    static DancingManager* Current();
    static View::ViewManager* CurrentView();

    std::string TypeName() const override { return "DancingManager"; }

protected:
    void Start() override;
};

}  // namespace Dancing
