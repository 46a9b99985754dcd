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

class FreeSpinView final : public KingdomSubGameView {
public:
    SlotRef<IFreeSpinScreen> FreeSpin;

    void Show() override;
    void Hide() override;
    void PlayResume() override;
    void PlayOne() override;
    void PlayFast() override { isPlaying = true; }
    // Free spins won during free spins keep the way back they had.
    void SetLastGame(ISubGame* subGame) override {
        if (subGame != this) lastGame = subGame;
    }
    std::string TypeName() const override { return "FreeSpinView"; }

protected:
    void Start() override;
};

class BonusGameView final : public KingdomSubGameView {
public:
    SlotRef<IBonusScreen> Bonus;

    void Show() override;
    void Hide() override;
    void PlayResume() override;
    void PlayOne() override;
    void PlayFast() override { isPlaying = true; }
    std::string TypeName() const override { return "BonusGameView"; }

protected:
    void Start() override;
};

}  // namespace RoruDozadodOvo::View
