#pragma once
// BonusManager: the Ocean bonus game opened after a spin with bonus steps. Opening it asks the hub
// to play the bonus ("PlayBonusGame" for the room; trial play sends nothing), shows ten turns, the
// starting multiplier and the spin number. The steps are the server's: the player's pick shows the
// whole result at once; during auto spin a 15 s count does it by itself and the result closes 3 s
// later. Closing adds the bonus win to the shown balance and hands the play back.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "slots/themes_b/ocean/OceanModels.h"

namespace Ocean {
namespace View {
class ViewContainer;
class ViewManager;
class BonusGameView;
}  // namespace View

namespace Managers {

class MenuManager;
class TopHeaderManager;

class BonusManager : public Platform::Component {
public:
    static constexpr int32_t StartTurns = 10;
    static constexpr int32_t AutoCountSeconds = 15;
    static constexpr double AutoCloseSeconds = 3;

    Platform::Handle<Platform::GameObject> BonusGameContainer, PopUpResult;
    Platform::Handle<Platform::Text> TxtTurnCount, TxtMultiplier, TxtSession, TxtCount, TxtTotalPrizeValue;
    Platform::Handle<Platform::Button> BtnPick, BtnClose;
    Platform::Handle<View::ViewContainer> Container;
    Platform::Handle<View::ViewManager> View;
    Platform::Handle<View::BonusGameView> ViewBonus;
    Platform::Handle<MenuManager> Menu;
    Platform::Handle<TopHeaderManager> Header;

    // One record per ";" entry of `bonus` ("step,prize id,multiplier,value"); the number of them.
    static int32_t ConvertBonusData(const std::string& bonus, std::vector<Model::BonusGameData>& list);

    void StartGame();
    void ShowResult();
    void StopGame();
    // Leaves a pending bonus game without its win (back to the room screen).
    void Close();
    bool IsRunning() const { return running_; }
    int64_t TotalPrize() const;

    std::string Describe() const override;
    std::string TypeName() const override { return "BonusManager"; }

protected:
    void Start() override;

private:
    Platform::Routine IEAutoCount();
    Platform::Routine IEAutoClose();

    std::vector<Model::BonusGameData> steps_;
    int32_t turns_ = 0;
    int32_t multiplier_ = 0;
    bool running_ = false;
    bool shown_ = false;
    Platform::RoutineHandle count_;
};

}  // namespace Managers
}  // namespace Ocean
