#pragma once
// Dancing::Managers::NormalGameManager: the spin start of normal play (and of every auto spin and
// free spin) and the win presentation once the reels rest. Real play sends "Spin" for the joined
// room, or "SpinForTicket" for 25 lines while free tickets remain; trial play draws a canned
// result. The presentation shows every winning line at once (2 s, 3 s with an expanding wild),
// the celebration (8 s for a big win or jackpot), then each line with its cells animating for
// 1.5 s, and hands on to the screen. A jackpot line has PrizeID 1; a big win pays at least 100
// times the menu's bet per line; during auto spin a jackpot, or a big win of 8,000 times the bet
// or more, stops the series before its celebration.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "slots/themes_a/dancing/SpinData.h"

namespace Dancing::Managers {

class NormalGameManager : public Platform::Component {
public:
    static constexpr int32_t TicketLines = 25;
    static constexpr int64_t TrialSpinCost = 2500;
    static constexpr int64_t BigWinTimes = 100;
    static constexpr int64_t AutoStopTimes = 8000;
    static constexpr double LinesSeconds = 2;
    static constexpr double LinesExpandedSeconds = 3;
    static constexpr double CelebrationSeconds = 8;
    static constexpr double LineSeconds = 1.5;
    static constexpr double PrizeTextSeconds = 3;

    Platform::Handle<Platform::GameObject> NormalGameContainer;
    bool IsAutoSpin = false;  // client auto spin is running

    void StartSpin();
    void GetDataSpin(const Model::SpinData& spinData) {
        StopShowLineWin();
        _spinData = spinData;
    }
    const std::optional<Model::SpinData>& SpinDataOfLastResult() const { return _spinData; }
    void StartGame();
    void StopGame();
    void StopShowLineWin();
    void ShowPrizeValues();
    void ShowWinPrize();
    void ShowEffectAfterSpinDone();
    bool IsJackpot() const { return _isJackpot; }
    bool IsBigwin() const { return _isBigwin; }
    bool Presenting() const { return static_cast<bool>(_curIeShowWinPrize); }

    static bool HasJackpot(const Model::SpinData& spin);
    static bool IsBigWin(const Model::SpinData& spin, int64_t betPerLine);
    // Whether a celebration during auto spin stops the series first.
    static bool StopsAutoSpin(const Model::SpinData& spin, int64_t betPerLine);
    void OnTicketSpin(bool accepted);

    std::string Describe() const override;
    std::string TypeName() const override { return "NormalGameManager"; }

private:
    int32_t _numLine = 0;
    int64_t _betValue = 0;
    bool _isJackpot = false;
    bool _isBigwin = false;
    std::optional<Model::SpinData> _spinData;
    Platform::RoutineHandle _curIeShowWinPrize;

    Platform::Routine IEShowWinPrize();
    Platform::Routine ResetPrizeText();
};

}  // namespace Dancing::Managers
