#pragma once
// NormalGameManager: the Gold Kingdom spin button and every spin of the theme (a press, each auto
// spin, each free spin): it clears the last spin, turns the reels and sends "Spin" on the chosen
// lines, "SpinForTicket" on all twenty while free tickets last, or in trial play draws a canned
// result. Once the reels rest it shows the winning lines:
//
//   normal play: from 0.5 s one line a second with its cells highlighted, then the view manager's
//   OnShowWinDone at once; auto spin: all lines from 0.5 s to 2.5 s, then 4 s more after a big win
//   or jackpot, else 1 s; no winning line: 2 s.
//
// Every routine of the display runs on this component, so DisableWinSlot stops them all at once.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "slots/themes_b/SlotWinDisplay.h"
#include "slots/themes_b/kingdom/KingdomFaces.h"

namespace RoruDozadodOvo {

class ViewManager;
class SpinManager;
class MenuManager;
class TopHeaderManager;
class DrawLine;
class KingdomTrialManager;
class EffectManager;
namespace View {
class ViewContainer;
}

class NormalGameManager : public Platform::Component, public INormalGame {
public:
    static inline Platform::Handle<NormalGameManager> Instance;

    Platform::Handle<Platform::GameObject> NormalGameContainer;
    std::string ListLines;
    Platform::Handle<ViewManager> Manager;
    Platform::Handle<View::ViewContainer> Container;
    Platform::Handle<SpinManager> Reels;
    Platform::Handle<MenuManager> Menu;
    Platform::Handle<TopHeaderManager> Header;
    Platform::Handle<DrawLine> Lines;
    Platform::Handle<KingdomTrialManager> Trial;
    Platform::Handle<EffectManager> Effects;

    void StartGame() override;
    void StopGame() override;
    void EnableSpin() override;
    void StartSpin() override;
    void SetListLines(const std::string& lines) override { ListLines = lines; }
    void GetData(const SlotModel::LineListSpinData& spin) override;
    void StopShowLineWin() override;
    void ShowEffectAfterSpinDone() override;
    void ShowWinPrize() override;
    void ShowPrizeValues() override;
    void OnClickSpin() { StartSpin(); }
    void DisableWinSlot();

    bool HasResult() const { return _spinData.has_value(); }
    bool DisplayRunning() const { return displayRunning_; }

    std::string TypeName() const override { return "NormalGameManager"; }

protected:
    void Awake() override;
    void Start() override;

private:
    Platform::Routine IEShowWinPrize();
    void ClearDisplay();
    void ShowLineCells(const SlotModel::LineListPrizeInfo& line, bool highlight);

    std::optional<SlotModel::LineListSpinData> _spinData;
    Platform::RoutineHandle _curIeShowWinPrize;
    bool displayRunning_ = false;
    SlotWinDisplay display_;
    int32_t _freeSpins = 0;
};

}  // namespace RoruDozadodOvo
