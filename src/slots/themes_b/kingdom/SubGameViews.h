#pragma once
// The four Gold Kingdom sub-game views the sub-game machine switches between: normal play (one
// spin a press), auto spin, free spins and the bonus game. Each registers with the theme root when
// it starts and hands its work to the screen behind it or to the view manager's steps.

#include "platform/engine/core/Object.h"
#include "slots/engine/SlotRef.h"
#include "slots/engine/KingdomManager.h"
#include "slots/themes_b/SlotSubGameView.h"
#include "slots/themes_b/SlotSubGameViews.h"
#include "slots/themes_b/kingdom/KingdomFaces.h"
#include "slots/themes_b/kingdom/ViewContainer.h"

namespace RoruDozadodOvo {
class ViewManager;
}

namespace RoruDozadodOvo::View {

// What every view may reach; the scene sets it.
class KingdomSubGameView : public SlotSubGameView {
public:
    Platform::Handle<ViewContainer> Container;
    Platform::Handle<ViewManager> Manager;
    SlotRef<INormalGame> NormalGame;
};

class SpinView final : public SlotSpinViewOf<KingdomSubGameView, KingdomManager> {
public:
    void PlayLostConnect() override { PlayOne(); }
};

class AutoSpinView final : public SlotAutoSpinViewOf<KingdomSubGameView, KingdomManager> {};

class FreeSpinView final : public SlotFreeSpinViewOf<KingdomSubGameView, KingdomManager> {
public:
    SlotRef<IFreeSpinScreen> FreeSpin;

    void Show() override;
    void Hide() override;
    // Resuming shows the spins left, then asks the next.
    void PlayResume() override;
    void PlayFast() override { isPlaying = true; }
};

class BonusGameView final : public SlotBonusGameViewOf<KingdomSubGameView, KingdomManager> {
public:
    SlotRef<IBonusScreen> Bonus;

    void Show() override;
    void Hide() override;
};

}  // namespace RoruDozadodOvo::View
