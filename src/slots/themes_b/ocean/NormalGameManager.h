#pragma once
// NormalGameManager: the Ocean normal game: one spin a press ("Spin" over the hub on the chosen
// lines, "SpinForTicket" while free-spin tickets last, a canned result in trial play), and the win
// display once the reels rest: the winning lines and the prize, then the view manager's next step
// (1.5 s after a win, 0.5 s after a loss).

#include <optional>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "slots/engine/SlotThemeModels.h"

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

class NormalGameManager : public Platform::Component {
public:
    static constexpr double WinShowSeconds = 1.5;
    static constexpr double LossShowSeconds = 0.5;

    Platform::Handle<Platform::GameObject> NormalGameContainer;
    Platform::Handle<View::ViewManager> Manager;
    Platform::Handle<View::ViewContainer> Container;
    Platform::Handle<SpinManager> Reels;
    Platform::Handle<MenuManager> Menu;
    Platform::Handle<TopHeaderManager> Header;
    Platform::Handle<Utils::DrawLine> Lines;
    Platform::Handle<OceanTrialManager> Trial;
    std::string ListLines = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20";

    void StartGame();
    // Stops the running win display.
    void StopGame() { StopShowLineWin(); }
    void EnableSpin();
    void StartSpin();
    void SetListLines(const std::string& lines) { ListLines = lines; }
    void GetData(const SlotModel::LineListSpinData& spin);
    void StopShowLineWin();
    void ShowWin();

    std::string TypeName() const override { return "NormalGameManager"; }

protected:
    void Start() override;

private:
    Platform::Routine IEShowWin();

    std::optional<SlotModel::LineListSpinData> _spinData;
    Platform::RoutineHandle showWin_;
};

}  // namespace Managers
}  // namespace Ocean
