#pragma once
// The four themes' join and spin records that the slot hubs read and hand on (the second family's
// in full, the first family's the least until those themes bring their own): the hubs read only
// Account (its GoldBalance is the balance after the join or spin); the multi-slot screen reads
// the room, bet, auto-spin state and prize. The other push payloads of the themes (bonus, X2, accumulate and crazy games, slot account info)
// travel unread as raw values.
//
// The first family (Dizuzad, Dancing) plays a number of lines and reports its prize lines; the
// second (Gold Kingdom, Ocean) plays a list of chosen lines. Dizuzad's hub reads the first
// family's record; the theme reads its own records (Dizuzad::Model) from its Source.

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
    // The whole object as sent, for a theme that reads its own, fuller record from it.
    Platform::Json::Raw Source;

    void PortalJsonBeforeRead(const Platform::Json::Raw& object) { Source = object; }

    PORTAL_JSON_FIELDS(Account, CurrencyID, AutoSpin, TotalAutoSpin, TotalLine, BetValue, RoomID, SlotInfo, SpinData)
};

// One winning line of a second-family spin, decoded from the result's texts: PrizeID 4 is the
// jackpot; Items are the line's winning cells 1..15 (row by row, five a row).
struct LineListPrizeInfo {
    int32_t LineID = 0;
    int32_t PrizeID = 0;
    int32_t PrizeValue = 0;
    std::vector<int32_t> Items;
};

// The second family's spin result. SlotsData holds the 15 symbol ids 1..7 joined by ","; PrizesData
// the winning lines (";" between lines, "line,prize id,value" each) and PositionData their cells
// (";" in step with PrizesData, "," between cells); BonusGameData the bonus steps ("" for none).
// listSlot and PrizeInfos are the decoded texts, filled by the theme, never read from the wire.
struct LineListSpinData {
    int64_t SpinID = 0;
    int32_t StartBonus = 0;
    std::string BonusGameData;
    int32_t TotalFreeSpin = 0;
    bool IsJackpot = false;
    int64_t Jackpot = 0;
    int32_t JackpotNum = 0;
    std::string SlotsData;
    int64_t TotalBetValue = 0;
    int64_t TotalPrizeValue = 0;
    std::string PrizesData;
    std::string PositionData;
    int64_t PaylinePrizeValue = 0;
    int32_t TicketBalance = 0;
    std::vector<int32_t> listSlot;
    std::vector<LineListPrizeInfo> PrizeInfos;

    PORTAL_JSON_FIELDS(SpinID, StartBonus, BonusGameData, TotalFreeSpin, IsJackpot, Jackpot, JackpotNum, SlotsData,
                       TotalBetValue, TotalPrizeValue, PrizesData, PositionData, PaylinePrizeValue, TicketBalance)
};

// The player's slot state: free spins still owed and the lines last chosen ("" means all 20).
struct LineListSlotInfo {
    int32_t FreeSpins = 0;
    int64_t Jackpot = 0;
    int64_t LastPrizeValue = 0;
    std::string LastLinesData;
    int64_t TotalFreeSpinPrizeValue = 0;
    int32_t TotalFreeSpins = 0;

    PORTAL_JSON_FIELDS(FreeSpins, Jackpot, LastPrizeValue, LastLinesData, TotalFreeSpinPrizeValue, TotalFreeSpins)
};

struct LineListPlayer {
    AccountModel Account;
    int32_t PortalID = 0;
    int32_t CurrencyID = 0;
    int32_t AccountID = 0;
    bool AutoSpin = false;
    int32_t AutoRoomId = 0;
    int32_t TotalAutoSpin = 0;
    int32_t TotalLine = 0;
    int64_t BetValue = 0;
    std::string Lines;  // the chosen pay lines, "1,2,..."
    bool Turbo = false;
    int32_t RoomID = 0;
    LineListSlotInfo SlotInfo;
    LineListSpinData SpinData;

    PORTAL_JSON_FIELDS(Account, PortalID, CurrencyID, AccountID, AutoSpin, AutoRoomId, TotalAutoSpin, TotalLine,
                       BetValue, Lines, Turbo, RoomID, SlotInfo, SpinData)
};

}  // namespace SlotModel

namespace SlotModel {
// Dancing's record adds its waiting bonus game and its crazy game, handed on unread (the theme
// reads its own, fuller record from Source).
struct DancingPlayer : LineCountPlayer {
    Platform::Json::Raw BonusGame;
    Platform::Json::Raw AccumulateGame;

    PORTAL_JSON_DERIVED(LineCountPlayer, BonusGame, AccumulateGame)
};
}  // namespace SlotModel

namespace RoruDozadodOvo::Model {
using PrizeInfo = SlotModel::LineListPrizeInfo;
using SpinData = SlotModel::LineListSpinData;
using SlotAccountInfo = SlotModel::LineListSlotInfo;
using GamePlayer = SlotModel::LineListPlayer;
}  // namespace RoruDozadodOvo::Model

namespace Ocean::Model {
using SpinData = SlotModel::LineListSpinData;
using GamePlayer = SlotModel::LineListPlayer;
}  // namespace Ocean::Model
