#pragma once
// NormalGameManager: the Ocean normal game: one spin a press ("Spin" over the hub on the chosen
// lines, "SpinForTicket" while free-spin tickets last, a canned result in trial play), and the win
// display once the reels rest: the banners, the winning lines (in normal play each with the win
// frames of its cells, one a second, then 1 s more) and the prize's coin flight, or "0" and the
// spin-done sound after a loss; then the view manager's next step.

#include <optional>
#include <vector>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "slots/engine/SlotThemeModels.h"
#include "slots/themes_b/SlotWinDisplay.h"

class OceanTrialManager;

namespace Ocean {
class SpinManager;
namespace Utils {
class DrawLine;
}
namespace View {
class ViewContainer;
class ViewManager;
}  // namespace View

namespace Managers {

class MenuManager;
class TopHeaderManager;
class EffectManager;

class NormalGameManager : public Platform::Component {
public:
    Platform::Handle<Platform::GameObject> NormalGameContainer;
    Platform::Handle<View::ViewManager> Manager;
    Platform::Handle<View::ViewContainer> Container;
    Platform::Handle<SpinManager> Reels;
    Platform::Handle<MenuManager> Menu;
    Platform::Handle<TopHeaderManager> Header;
    Platform::Handle<Utils::DrawLine> Lines;
    Platform::Handle<OceanTrialManager> Trial;
    Platform::Handle<EffectManager> Effects;
    // The win frames, one a reel cell in cell order.
    std::vector<Platform::Handle<Platform::GameObject>> ObjWinSlots;
    std::string ListLines = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20";

    void StartGame();
    // Stops the running win display.
    void StopGame() { StopShowLineWin(); }
    void EnableSpin();
    void StartSpin();
    void SetListLines(const std::string& lines) { ListLines = lines; }
    void GetData(const SlotModel::LineListSpinData& spin);
    void StopShowLineWin();
    // Ends the display and puts every win frame out.
    void DisableWinSlot();
    // After the reels rest: the banners, the winning lines, the prize.
    void ShowEffectAfterSpinDone();
    void ShowWinPrize();
    void ShowPrizeValues();
    bool DisplayRunning() const { return static_cast<bool>(showWin_); }

    std::string TypeName() const override { return "NormalGameManager"; }

protected:
    void Awake() override;
    void Start() override;

private:
    Platform::Routine IEShowWinPrize();
    void ShowWinFrames(const SlotModel::LineListPrizeInfo& line, bool on);

    std::optional<SlotModel::LineListSpinData> _spinData;
    Platform::RoutineHandle showWin_;
    SlotWinDisplay display_;
    int32_t _freeSpins = 0;
};

}  // namespace Managers
}  // namespace Ocean
