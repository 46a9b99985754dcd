#pragma once
// SpinManager: the Ocean reel window on the second family's spin cycle (SlotReelCycle): column 1
// starts at once and the others 0.2 s apart; each column's animation plays "Run" while it turns and
// "Stop" when it stops. The time-out sums frame times; without a result by then "me12" shows for
// 3 s and the player goes back to the room screen (or auto spin stops).

#include <array>
#include <string>
#include <vector>

#include "core/AnimationControl.h"
#include "slots/themes_b/SlotReelCycle.h"

namespace Ocean {

namespace View {
class ViewManager;
}
namespace Managers {
class MenuManager;
}

class SpinManager : public SlotReelCycle {
public:
    static inline Platform::Handle<SpinManager> Instance;

    std::array<Platform::Handle<AnimationControl>, Columns> Column;
    std::vector<Platform::Handle<Platform::Image>> ListItem;
    Platform::Handle<View::ViewManager> View;
    Platform::Handle<Managers::MenuManager> Menu;

    SpinManager() : SlotReelCycle(true, true) {}
    // A spin: the reels turn and the time-out watch starts.
    void OnclickStartSpin() { OnStartSpin(); }
    std::string TypeName() const override { return "SpinManager"; }

protected:
    void Start() override;
    void SetColumnSpinning(int column, bool spinning) override;
    Platform::Image* CellImage(int cell) const override;
    void PlaySpinSound() override;
    void OnReelsStopped() override;
    void OnSpinTimedOut() override;
};

}  // namespace Ocean
