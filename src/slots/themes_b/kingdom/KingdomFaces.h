#pragma once
// The faces of the Gold Kingdom screens that the view manager, the reels and the sub-game views
// drive: the game menu with its room screen, the normal game with its win display, the free-spin
// and bonus screens, the effects and the top header. The scene sets one component behind each.

#include <cstdint>
#include <string>

#include "platform/engine/core/Routine.h"
#include "slots/engine/SlotThemeModels.h"

namespace RoruDozadodOvo {

class IKingdomMenu {
public:
    virtual ~IKingdomMenu() = default;
    // Real play, not trial play; every way back to the room screen or the lobby restores it.
    static inline bool IsPlayReal = true;

    virtual void Show() = 0;
    // The bet per line of the joined room.
    virtual int32_t BetValue() const = 0;
    virtual void SetBetValue(int32_t bet) = 0;
    virtual void SetNumberLine(int32_t count) = 0;
    // Auto spins still to play.
    virtual int32_t AutoSpinTime() const = 0;
    virtual void SetAutoSpinTime(int32_t count) = 0;
    virtual void SetFixedAutoSpinTime() = 0;
    // Back to the room screen (while auto spin runs it only stops auto spin).
    virtual void BackToSelectRoom() = 0;
    virtual void ReturnLobby() = 0;
    virtual void UpdateJackpot(int64_t value) = 0;
    // Restarts a minimised auto spin 2 s later when it is still on.
    virtual void IESetAutoSpin() = 0;
};

class INormalGame {
public:
    virtual ~INormalGame() = default;
    bool IsAutoSpin = false;

    virtual void StartGame() = 0;
    virtual void StopGame() = 0;
    // Lets the player press spin again.
    virtual void EnableSpin() = 0;
    // One spin: "Spin" (or "SpinForTicket" with tickets) over the hub, and the reels turn.
    virtual void StartSpin() = 0;
    virtual void SetListLines(const std::string& lines) = 0;
    // The decoded result of the spin under way.
    virtual void GetData(const SlotModel::LineListSpinData& spin) = 0;
    virtual void StopShowLineWin() = 0;
    // The win display once the reels are at rest; it ends in the view manager's OnShowWinDone.
    virtual void ShowEffectAfterSpinDone() = 0;
    virtual void ShowWinPrize() = 0;
    virtual void ShowPrizeValues() = 0;
};

class IFreeSpinScreen {
public:
    virtual ~IFreeSpinScreen() = default;
    virtual void StartGame() = 0;
    virtual void StopGame() = 0;
    virtual void UpdateFreeCount(int32_t count) = 0;
    // The result of a finished series: spins played and their winnings.
    virtual void ShowFreeSpinResult(const SlotModel::LineListSlotInfo& info, int32_t countFree, int64_t totalPrize) = 0;
};

class IBonusScreen {
public:
    virtual ~IBonusScreen() = default;
    virtual void StartGame() = 0;
    virtual void StopGame() = 0;
};

class IKingdomEffects {
public:
    virtual ~IKingdomEffects() = default;
    // The bonus announcement ("X" and the multiplier), a routine the caller starts; 3 s later it
    // opens the bonus view.
    virtual Platform::Routine ShowEffectBonus(int32_t multiplier) = 0;
    // Hides every banner at once.
    virtual void HideAll() = 0;
};

class ITopHeader {
public:
    virtual ~ITopHeader() = default;
    virtual void Show() = 0;
    // Redraws the app core account's balance.
    virtual void ShowUpdateAccountInfo() = 0;
};

}  // namespace RoruDozadodOvo
