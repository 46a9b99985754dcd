#pragma once
// What each theme's view manager does with its hub's replies and pushes (one face a theme,
// implemented by the theme's view manager component and reached through the theme root's View).
// The payloads the themes read themselves arrive raw until their records land with them.

#include <cstdint>

#include "platform/json/Raw.h"
#include "slots/engine/ESlotErrorCode.h"
#include "slots/engine/SlotThemeModels.h"

// What every theme's view manager offers.
template <class Player>
class ISlotViewManager {
public:
    using GamePlayer = Player;
    virtual ~ISlotViewManager() = default;
    // The joined game state (room, bet, account, sub-game to resume).
    virtual void JoinGame(const Player& game) = 0;
    // A spin result: symbols, prizes, the balance after it.
    virtual void ResultSpin(const Player& game) = 0;
    virtual void ResultBonusGame(const Platform::Json::Raw& data) = 0;
    // A positive value is the theme's jackpot.
    virtual void UpdateJackpot(int64_t value) = 0;
    // Stops the reels at once (a refused spin).
    virtual void ForceStopSpin() = 0;
    // A spin result that came after its spin was given up at the time-out: the reels rest, so
    // only the balance after it is shown and its win told (SlotManagerBase::TellLateWin).
    virtual void ShowLateResult(const Player& game) = 0;
    // A server error outside a reply; SlotConnectionFromOtherDevice sends the player to the lobby.
    virtual void HandleMessage(ESlotErrorCode code) = 0;
};

class IDizuzadViewManager : public ISlotViewManager<SlotModel::LineCountPlayer> {
public:
    virtual void ResultAccumulateGame(const Platform::Json::Raw& data) = 0;
    virtual void ResultX2Game(const Platform::Json::Raw& data) = 0;
};

class IDancingViewManager : public ISlotViewManager<SlotModel::DancingPlayer> {
public:
    // A crazy-game step or result.
    virtual void ResultAccumulateGame(const Platform::Json::Raw& data) = 0;
    virtual void UpdateSlotAccountInfo(const Platform::Json::Raw& info) = 0;
};

class IKingdomViewManager : public ISlotViewManager<RoruDozadodOvo::Model::GamePlayer> {
public:
    // The start panel (room choice, menu, header, spin view); the view registers as message shower.
    virtual void StartPlay() = 0;
};

class IOceanViewManager : public ISlotViewManager<Ocean::Model::GamePlayer> {
public:
    virtual void UpdateSlotAccountInfo(const Platform::Json::Raw& info) = 0;
};
