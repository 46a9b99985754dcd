#pragma once
// Dizuzad::Managers::NormalGameManager: the spin start of normal play (and of every client auto
// spin and free spin) and the win presentation once the reels rest. A spin needs a joined game;
// trial play draws a canned result and sends nothing; real play sends "Spin", or "SpinForTicket"
// for 25 lines while free tickets remain. The presentation shows the prize and the balance, then
// the winning lines together (0.5 s in, for 2 s), the celebrations, and each line with its cells
// for 1 s (6 s more first for a big win or jackpot; quick spin waits 2 s, or 5 s, instead of the
// line pass), and hands on to the screen.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "slots/themes_a/dizuzad/SpinData.h"

namespace Dizuzad::Managers {

class NormalGameManager : public Platform::Component {
public:
    // A ticket spin always plays every line.
    static constexpr int32_t TicketLines = 25;

    Platform::Handle<Platform::GameObject> NormalGameContainer;
    bool IsAutoSpin = false;  // client auto spin is running
    int32_t FreeSpins = 0;

    void StartSpin();
    // A spin that never gets a result presents no prize.
    void ResetSpinData();
    void GetDataSpin(const Model::SpinData& spinData) {
        StopShowLineWin();
        _spinData = spinData;
        _linesMissing = false;
    }
    const std::optional<Model::SpinData>& SpinDataOfLastResult() const { return _spinData; }
    void StartGame();
    void StopGame();
    // Ready for the next spin (the win presentation, when there is one, stops here).
    void EnableSpin() { StopShowLineWin(); }
    void StopShowLineWin();
    void ShowPrizeValues();
    void ShowWinPrize();
    void ShowEffectAfterSpinDone();
    // The menu's chosen lines: 1 first hides all, then lines 1..count are shown.
    void ShowLineSelected(int count);
    bool IsJackpot() const { return _isJackpot; }
    bool IsBigwin() const { return _isBigwin; }
    bool Presenting() const { return _presenting; }

    // A jackpot line is any with PrizeID 4.
    static bool HasJackpot(const Model::SpinData& spin);
    // A prize of at least 100 x the whole bet per line, with a bet, never during free spins.
    static bool IsBigWin(const Model::SpinData& spin, bool freeSpinPlaying);
    // A trial spin costs 25 lines of 100.
    static constexpr int64_t TrialSpinCost = 2500;

    std::vector<Platform::Handle<Platform::GameObject>> ObjWinSlots;  // win frames, cell order
    // The reply to a ticket spin: accepted spends one ticket.
    void OnTicketSpin(bool accepted);

    std::string TypeName() const override { return "NormalGameManager"; }

private:
    int32_t _numLine = 0;
    int32_t _roomId = 0;
    bool _isJackpot = false;
    bool _isBigwin = false;
    std::optional<Model::SpinData> _spinData;
    Platform::RoutineHandle _curIeShowWinPrize;
    bool _presenting = false;
    bool _linesMissing = false;  // the spin got no result (time-out, refusal): nothing to present

    Platform::Routine IEShowWinPrize();
    Platform::Routine ResetPrizeText();
};

}  // namespace Dizuzad::Managers
