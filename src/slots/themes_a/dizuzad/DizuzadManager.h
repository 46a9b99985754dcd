#pragma once
// Dizuzad::DizuzadManager: the Dizuzad screen's root. It is the framework's Dizuzad root (the
// registry SlotManager<::DizuzadManager>, the hub started on "DizuzadHubUrl" and reset when the
// scene goes, the sub-game machine) with the theme's own state: the last player record, the last
// double-up step and the screen's view manager and UI references. On start it points the loading
// reference at the container's, starts as the framework's root does, shows the first screen state
// and registers the screen's restart for as long as the view lives.

#include <optional>
#include <string>

#include "slots/engine/DizuzadManager.h"
#include "slots/engine/SlotRef.h"
#include "slots/themes_a/dizuzad/GamePlayer.h"

namespace Dizuzad {

namespace View {
class ViewManager;
class ViewContainer;
}  // namespace View

class DizuzadManager final : public ::DizuzadManager {
public:
    std::optional<Model::GamePlayer> GamePlayer;  // none until the first join
    std::optional<Model::X2GameData> X2Data;
    Platform::Handle<View::ViewManager> ViewMain;
    Platform::Handle<View::ViewContainer> Container;

    // The live Dizuzad root of the open scene, or none.
    static DizuzadManager* Current();
    // Its view manager, or none.
    static View::ViewManager* CurrentView();

    std::string TypeName() const override { return "DizuzadManager"; }

protected:
    void Start() override;
};

}  // namespace Dizuzad
