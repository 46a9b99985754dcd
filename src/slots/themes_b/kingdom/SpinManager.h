#pragma once
// SpinManager: the Gold Kingdom reel window on the second family's spin cycle (SlotReelCycle):
// columns start 0.2 s apart from 0.2 s; a turning column hides its cells ("PrimaryObject") and
// shows its blur ("SecondaryObject"). The end of a spin goes to the view manager (OnSpinDone); a
// spin whose result has not come within the spin time-out shows "me12" once and goes back to the
// room screen.

#include <array>
#include <string>
#include <vector>

#include "platform/engine/core/GameObject.h"
#include "slots/engine/SlotRef.h"
#include "slots/themes_b/SlotReelCycle.h"
#include "slots/themes_b/kingdom/KingdomFaces.h"
#include "slots/themes_b/kingdom/SpinItemScript.h"

namespace RoruDozadodOvo {

class ViewManager;

class SpinManager : public SlotReelCycle {
public:
    static inline Platform::Handle<SpinManager> Instance;

    std::array<Platform::Handle<Platform::GameObject>, Columns> _column, _primaryObj, _secondaryObj;
    std::vector<Platform::Handle<SpinItemScript>> ListItem;

    // Who hears of a finished spin and who goes back to the room screen.
    Platform::Handle<ViewManager> View;
    SlotRef<IKingdomMenu> Menu;

    SpinManager() : SlotReelCycle(false, false) {}
    std::string TypeName() const override { return "SpinManager"; }

protected:
    void Start() override;
    void SetColumnSpinning(int column, bool spinning) override;
    Platform::Image* CellImage(int cell) const override;
    void PlaySpinSound() override;
    void OnReelsStopped() override;
    void OnSpinTimedOut() override;
};

}  // namespace RoruDozadodOvo
