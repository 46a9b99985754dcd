#pragma once
// FreeSpinManager: what the player sees of a Gold Kingdom free-spin series: the panel with the
// spins left, and at the end the result popup (spins played and their winnings), which hides
// itself after 3 s or by its close button and hands back to the sub-game the series interrupted,
// exactly once. A result of 500 bets per line or more in real play goes to the win share (kind 5).

#include <cstdint>
#include <functional>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "slots/engine/SlotRef.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "slots/themes_b/kingdom/KingdomFaces.h"

namespace RoruDozadodOvo {

class ViewManager;
namespace View {
class ViewContainer;
}

class FreeSpinManager : public Platform::Component, public IFreeSpinScreen {
public:
    using Object = Platform::Handle<Platform::GameObject>;
    using Text = Platform::Handle<Platform::Text>;
    static constexpr int32_t ShareKind = 5;
    static inline Platform::Handle<FreeSpinManager> Instance;

    Object FreeSpinContainer, ImgFreeCount, PopupResult;
    Text TxtCount, TxtCountStart, TxtCountResult, TxtResultValue;
    Platform::Handle<Platform::Button> BtnClose;
    Platform::Handle<ViewManager> View;
    Platform::Handle<View::ViewContainer> Container;
    SlotRef<IKingdomMenu> Menu;
    SlotRef<INormalGame> NormalGame;
    int64_t _freeValue = 0;

    void StartGame() override;
    void StopGame() override;
    void UpdateFreeCount(int32_t count) override;
    void ShowFreeSpinResult(const SlotModel::LineListSlotInfo& info, int32_t countFree, int64_t totalPrize) override;
    void HideResult();
    void OnClickClose();

    std::string Describe() const override;
    std::string TypeName() const override { return "FreeSpinManager"; }

protected:
    void Awake() override { Instance = Platform::Handle<FreeSpinManager>(this); }
    void Start() override;
};

}  // namespace RoruDozadodOvo
