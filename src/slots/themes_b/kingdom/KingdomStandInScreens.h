#pragma once
// KingdomStandInScreens: the least of the Gold Kingdom effects, free-spin and bonus screens,
// until those screens land: the bonus announcement writes "X" and the multiplier and opens the
// bonus view 3 s later, the free-spin screen writes its count and its result, and the bonus ends
// at once.

#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Text.h"
#include "slots/themes_b/kingdom/KingdomFaces.h"

namespace RoruDozadodOvo {

class ViewManager;

class KingdomStandInScreens final : public Platform::Component, public IKingdomEffects {
public:
    Platform::Handle<ViewManager> View;
    Platform::Handle<Platform::Text> TxtEffect;

    void ShowEffectBonus(int32_t multiplier) override;

    std::string TypeName() const override { return "KingdomStandInScreens"; }
};

// The free-spin screen: the spins left, and the series' result, after which play returns to what
// the series interrupted.
class StandInFreeSpinScreen final : public Platform::Component, public IFreeSpinScreen {
public:
    Platform::Handle<ViewManager> View;
    Platform::Handle<Platform::Text> TxtFree;

    void StartGame() override;
    void StopGame() override {}
    void UpdateFreeCount(int32_t count) override;
    void ShowFreeSpinResult(const SlotModel::LineListSlotInfo& info, int32_t countFree, int64_t totalPrize) override;
    std::string TypeName() const override { return "StandInFreeSpinScreen"; }
};

// The bonus game: it ends as soon as it starts, and play returns to what it interrupted.
class StandInBonusScreen final : public Platform::Component, public IBonusScreen {
public:
    void StartGame() override;
    void StopGame() override {}
    std::string TypeName() const override { return "StandInBonusScreen"; }
};

}  // namespace RoruDozadodOvo
