#pragma once
// SicboCasinoEffectManager: the dice at the Sicbo table: the shaking clip, the three dice and
// their sum on the plate (reported to the table each time they are put there), the dice group
// moved small beside the timer for the payout, the highlights of the winning gates and the banner
// of a jackpot win. A die outside 1..6 shows no face (logged); a roll of other than three dice
// shows no faces and no sum, and is still reported so the payout follows the server's gates.

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/animation/Tween.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "tables/framework/SicboRecords.h"

class SicboCasinoEffectManager : public Platform::Component {
public:
    static constexpr float ShakeSeconds = 2;
    static constexpr Platform::Vector3 TablePlace{0, 24, 0};
    // Beside the countdown (right of it, the sum first), in the dice's own frame under the rail.
    static constexpr Platform::Vector3 TimerPlace{268, 208, 0};
    static constexpr float TimerScale = 0.4f;

    Platform::Handle<Platform::GameObject> PlateAnim, PlateReuslt, rectDice, panelJackpot;
    std::vector<Platform::Handle<Platform::Image>> lsResult;  // the three dice
    std::vector<Platform::SpritePtr> lsSpriteResult;          // faces 1..6
    Platform::Handle<Platform::Text> txtSum;
    // Set by the table: called each time the dice are on the plate.
    std::function<void()> ShowResultDone;

    void StartOpenBowl(const std::vector<int32_t>& dice);
    void FinishDice(const std::string& stateName);
    void ForceOpenBowl(const std::vector<int32_t>& dice);
    void SetResult(const std::vector<int32_t>& dice);
    void MoveBowlToTable();
    void MoveBowlToTimer();
    void ShowReusult();
    void HideResult();
    void HideShake();
    void ShowShake();
    void ShowWinEffect(const std::vector<Sicbo::EGate>& gates);
    void ShowJackpot();
    void ResetWhenNewGame();
    void ResetWhenClose();

    // What the table shows: "5 5 1" (a die without a face as "-"), the lit gates.
    std::string Dice() const;
    std::vector<std::string> LitGates() const;

    // The shaking object with its clip, the plate, the dice group and the jackpot banner under
    // `parent` ("Dice").
    static SicboCasinoEffectManager* Build(Platform::GameObject* parent);

    std::string Describe() const override;
    std::string TypeName() const override { return "SicboCasinoEffectManager"; }

protected:
    void Start() override;

private:
    void KillTweens();

    std::vector<int32_t> _currentResult;
    Platform::Tween openBowlPharse1, openBowlPharse2;
    Platform::RoutineHandle _corOpenBowl;
};
