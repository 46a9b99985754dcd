#pragma once
// Dizuzad::Model::GamePlayer: the player record of the Dizuzad hub ("JoinGame", "ResultSpin") and
// of each canned trial result, with the per-player slot state and the last spin. Keys are read
// without regard to letter case. The double-up, bonus and accumulate states keep only what the
// screen reads of them here; the rest travels unread.

#include <cstdint>
#include <optional>
#include <string>

#include "net/records/AccountModel.h"
#include "platform/json/Json.h"
#include "platform/json/Raw.h"
#include "slots/themes_a/dizuzad/SpinData.h"

namespace Dizuzad::Model {

// GameStatus: 2 a double-up is open, 3 a bonus game is open, anything else normal play.
struct SlotAccountInfo {
    static constexpr int32_t StatusX2Game = 2;
    static constexpr int32_t StatusBonusGame = 3;

    int32_t FreeSpins = 0;
    int64_t Jackpot = 0;
    int64_t LastPrizeValue = 0;
    int64_t TotalFreeSpinPrizeValue = 0;
    int32_t TotalFreeSpins = 0;
    int32_t GameStatus = 0;
    int32_t BetValue = 0;
    int32_t RoomId = 0;
    int32_t LastLines = 0;
    int64_t X2StartValue = 0;
    int32_t TicketBalance = 0;
    bool CanPlayX2Game = false;
    bool CanPlayBonusGame = false;

    PORTAL_JSON_FIELDS(FreeSpins, Jackpot, LastPrizeValue, TotalFreeSpinPrizeValue, TotalFreeSpins, GameStatus, BetValue,
                       RoomId, LastLines, X2StartValue, TicketBalance, CanPlayX2Game, CanPlayBonusGame)
};

// The accumulate meter's count (1..9 shows the meter on joining).
struct AccumulateGameData {
    int32_t Items = 0;

    PORTAL_JSON_FIELDS(Items)
};

// The double-up state: the stake it starts from.
struct X2GameData {
    int64_t StartBetValue = 0;
    int64_t Balance = 0;

    PORTAL_JSON_FIELDS(StartBetValue, Balance)
};

struct GamePlayer {
    AccountModel Account;
    int32_t PortalID = 0;
    int32_t CurrencyID = 0;
    int32_t AccountID = 0;
    bool AutoSpin = false;
    bool IsAutoSpinServer = false;
    int32_t TotalAutoSpin = 0;
    int32_t TotalLine = 0;
    int64_t BetValue = 0;
    int32_t AutoRoomId = 0;
    std::string Lines;
    bool Turbo = false;
    int32_t RoomID = 0;
    SlotAccountInfo SlotInfo;
    Model::SpinData SpinData;
    AccumulateGameData AccumulateGame;
    std::optional<X2GameData> X2Game;
    Platform::Json::Raw BonusGame;

    PORTAL_JSON_FIELDS(Account, PortalID, CurrencyID, AccountID, AutoSpin, IsAutoSpinServer, TotalAutoSpin, TotalLine,
                       BetValue, AutoRoomId, Lines, Turbo, RoomID, SlotInfo, SpinData, AccumulateGame, X2Game, BonusGame)
};

// Declared with the family; nothing reads it.
struct JackpotData {
    int32_t CurrencyID = 0;
    int32_t RoomID = 0;
    int64_t JackpotFund = 0;

    PORTAL_JSON_FIELDS(CurrencyID, RoomID, JackpotFund)
};

}  // namespace Dizuzad::Model
