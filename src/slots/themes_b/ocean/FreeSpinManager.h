#pragma once
// FreeSpinManager: the Ocean free-spin screen (SlotFreeSpinScreen): its start and stop only show
// and hide the panel (the free-spin view handles the buttons); the result popup closes only by
// itself, 3 s after it shows, and its hand-back hides the panel.

#include <cstdint>

#include "slots/engine/OceanManager.h"
#include "slots/themes_b/SlotFreeSpinScreen.h"
#include "slots/themes_b/ocean/OceanModels.h"

namespace Ocean {
namespace View {
class ViewContainer;
class ViewManager;
}  // namespace View

namespace Managers {

class MenuManager;

class FreeSpinManager : public SlotFreeSpinScreen<FreeSpinManager, OceanManager> {
public:
    static constexpr bool HidesMash = false;

    Text TextCountResult, TextMox;
    Platform::Handle<View::ViewManager> View;
    Platform::Handle<View::ViewContainer> Container;
    Platform::Handle<MenuManager> Menu;

    void StartGame() { SlotViewContainer::Show(FreeSpinContainer, true); }
    void StopGame() { SlotViewContainer::Show(FreeSpinContainer, false); }
    // The automatic end of the result popup.
    void HideResult();

    // ---- the theme's part of the screen ----
    Text& ResultCount() { return TextCountResult; }
    Text& ResultValue() { return TextMox; }
    static bool IsPlayReal();
    int64_t Bet() const;
    bool AutoSpinRunning() const;

    std::string Describe() const override { return DescribeScreen(); }
    std::string TypeName() const override { return "FreeSpinManager"; }
};

}  // namespace Managers
}  // namespace Ocean
