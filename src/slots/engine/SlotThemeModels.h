#pragma once
// The least of the four themes' join and spin records that the slot hubs read and hand on, until
// the themes bring their own: the hubs read only Account (its GoldBalance is the balance after the
// join or spin); the stand-in theme scenes show the room, the pay-line prize and its lines. The
// other push payloads of the themes (bonus, X2, accumulate and crazy games, slot account info)
// travel unread as raw values.
//
// The first family (Dizuzad, Dancing) plays a number of lines and reports its prize lines; the
// second (Gold Kingdom, Ocean) plays a list of chosen lines.

#include <cstdint>
#include <string>
#include <vector>

#include "net/records/AccountModel.h"
#include "platform/json/Json.h"
#include "platform/json/Raw.h"

namespace SlotModel {

// One winning line of a spin; PrizeID 4 is the Dizuzad jackpot, 1 the Dancing one.
struct PrizeLine {
    int32_t LineID = 0;
    int32_t PrizeID = 0;
    int64_t PrizeValue = 0;
    Platform::Json::Raw Items;

    PORTAL_JSON_FIELDS(LineID, PrizeID, PrizeValue, Items)
};

struct LineCountSpinData {
    int64_t PayLinePrizeValue = 0;
    std::vector<PrizeLine> PrizeLines;

    PORTAL_JSON_FIELDS(PayLinePrizeValue, PrizeLines)
};

// GameStatus 1 normal play, 3 a bonus game waits (Dancing: 4 a crazy game waits).
struct LineCountSlotInfo {
    int32_t GameStatus = 0;
    int32_t FreeSpins = 0;
    bool CanPlayBonusGame = false;

    PORTAL_JSON_FIELDS(GameStatus, FreeSpins, CanPlayBonusGame)
};

struct LineCountPlayer {
    AccountModel Account;
    int32_t CurrencyID = 0;
    bool AutoSpin = false;
    int32_t TotalAutoSpin = 0;
    int32_t TotalLine = 0;
    int64_t BetValue = 0;
    int32_t RoomID = 0;
    LineCountSlotInfo SlotInfo;
    LineCountSpinData SpinData;

    PORTAL_JSON_FIELDS(Account, CurrencyID, AutoSpin, TotalAutoSpin, TotalLine, BetValue, RoomID, SlotInfo, SpinData)
};

struct LineListSpinData {
    int64_t PaylinePrizeValue = 0;
    bool IsJackpot = false;
    std::string BonusGameData;  // empty when the spin opened no bonus game
    int32_t TotalFreeSpin = 0;

    PORTAL_JSON_FIELDS(PaylinePrizeValue, IsJackpot, BonusGameData, TotalFreeSpin)
};

struct LineListPlayer {
    AccountModel Account;
    int32_t CurrencyID = 0;
    bool AutoSpin = false;
    int64_t BetValue = 0;
    int32_t RoomID = 0;
    std::string Lines;  // the chosen pay lines, "1,2,..."
    LineListSpinData SpinData;

    PORTAL_JSON_FIELDS(Account, CurrencyID, AutoSpin, BetValue, RoomID, Lines, SpinData)
};

}  // namespace SlotModel

namespace Dizuzad::Model {
using PrizeLine = SlotModel::PrizeLine;
using SpinData = SlotModel::LineCountSpinData;
using SlotAccountInfo = SlotModel::LineCountSlotInfo;
using GamePlayer = SlotModel::LineCountPlayer;
}  // namespace Dizuzad::Model

namespace Dancing::Model {
using PrizeLine = SlotModel::PrizeLine;
using SpinData = SlotModel::LineCountSpinData;
// Dancing's record adds its waiting bonus game and its crazy game, handed on unread.
struct GamePlayer : SlotModel::LineCountPlayer {
    Platform::Json::Raw BonusGame;
    Platform::Json::Raw AccumulateGame;

    PORTAL_JSON_DERIVED(SlotModel::LineCountPlayer, BonusGame, AccumulateGame)
};
}  // namespace Dancing::Model

namespace RoruDozadodOvo::Model {
using SpinData = SlotModel::LineListSpinData;
using GamePlayer = SlotModel::LineListPlayer;
}  // namespace RoruDozadodOvo::Model

namespace Ocean::Model {
using SpinData = SlotModel::LineListSpinData;
using GamePlayer = SlotModel::LineListPlayer;
}  // namespace Ocean::Model
