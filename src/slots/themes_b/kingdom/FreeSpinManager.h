#pragma once
// FreeSpinManager: the Gold Kingdom free-spin screen (SlotFreeSpinScreen): the start shows the
// spins awarded (on the counter plate's spot, until the plate counts the first spin) and takes the play, spin and auto-spin buttons away (the stop gives them back);
// the result popup also closes by its button, and the hand-back hides the screen mask.

#include <cstdint>

#include "slots/engine/KingdomManager.h"
#include "slots/engine/SlotRef.h"
#include "platform/engine/ui/Button.h"
#include "slots/themes_b/SlotFreeSpinScreen.h"
#include "slots/themes_b/kingdom/KingdomFaces.h"

namespace RoruDozadodOvo {

class ViewManager;
namespace View {
class ViewContainer;
}

class FreeSpinManager : public SlotFreeSpinScreen<FreeSpinManager, KingdomManager>, public IFreeSpinScreen {
public:
    static constexpr bool HidesMash = true;
    static inline Platform::Handle<FreeSpinManager> Instance;

    Text TxtCountStart, TxtCountResult, TxtResultValue;
    Platform::Handle<Platform::Button> BtnClose;
    Platform::Handle<ViewManager> View;
    Platform::Handle<View::ViewContainer> Container;
    SlotRef<IKingdomMenu> Menu;
    SlotRef<INormalGame> NormalGame;

    void StartGame() override;
    void StopGame() override;
    void UpdateFreeCount(int32_t count) override;
    void ShowFreeSpinResult(const SlotModel::LineListSlotInfo& info, int32_t countFree, int64_t totalPrize) override;
    void HideResult();
    void OnClickClose();

    // ---- the theme's part of the screen ----
    Text& ResultCount() { return TxtCountResult; }
    Text& ResultValue() { return TxtResultValue; }
    static bool IsPlayReal() { return IKingdomMenu::IsPlayReal; }
    int64_t Bet() const { return Menu ? Menu->BetValue() : 0; }
    bool AutoSpinRunning() const { return NormalGame && NormalGame->IsAutoSpin; }

    std::string Describe() const override { return DescribeScreen(); }
    std::string TypeName() const override { return "FreeSpinManager"; }

protected:
    void Awake() override { Instance = Platform::Handle<FreeSpinManager>(this); }
    void Start() override;

private:
    void ShowStartCount(bool shown);
};

}  // namespace RoruDozadodOvo
