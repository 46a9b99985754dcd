#pragma once
// Dizuzad::Model::GamePlayer: the player record of the Dizuzad hub ("JoinGame", "ResultSpin") and
// of each canned trial result, with the per-player slot state and the last spin. Keys are read
// without regard to letter case. The double-up, bonus and accumulate states keep only what the
// screen reads of them here; the rest travels unread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/records/AccountModel.h"
#include "platform/json/Json.h"
#include "platform/json/Decimal.h"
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

// The accumulate meter: positions filled (1..9 shows the meter on joining), the revenue and its
// rate, the time left as "h:m:s", and the prize of a completed meter.
struct AccumulateGameData {
    int64_t GameSessionID = 0;
    int64_t Revenue = 0;
    int32_t AccumulateRate = 0;
    int32_t TimeRemain = 0;
    std::string TimeSpan;
    std::string DateExpire;
    int32_t Items = 0;
    int64_t TotalPrizeValue = 0;

    PORTAL_JSON_FIELDS(GameSessionID, Revenue, AccumulateRate, TimeRemain, TimeSpan, DateExpire, Items, TotalPrizeValue)
};

// The double-up state after a step: the turn's starting stake, the stake now (0 after a lost
// step) and the steps played. A negative Balance (also when it is missing) carries no balance.
struct X2GameData {
    int64_t X2TurnID = 0;
    int32_t CurrentStep = 0;
    int64_t StartBetValue = 0;
    int64_t PrizeValue = 0;
    bool IsStop = false;
    int64_t Balance = -1;
    int64_t BetValue = 0;

    PORTAL_JSON_FIELDS(X2TurnID, CurrentStep, StartBetValue, PrizeValue, IsStop, Balance, BetValue)
};

// The bonus pick game as the server fixed it: its steps in BonusItemsData (the last item carries
// the game's total and its stage-2 multiplier), the turns played and the stage-1 award so far.
struct BonusGameData {
    struct BonusItem {
        int32_t Step = 0;
        int32_t PrizeID = 0;
        Platform::Json::Decimal Multiplier;
        int64_t PrizeValue = 0;

        PORTAL_JSON_FIELDS(Step, PrizeID, Multiplier, PrizeValue)
    };

    int64_t BonusSpinID = 0;
    int64_t BetValue = 0;
    Platform::Json::Decimal Multiplier;
    int32_t BonusPrizeID = 0;
    int32_t TotalTurn = 0;
    int32_t CurrentTurn = 0;
    std::vector<int32_t> SelectedItemIDs;
    int32_t PrizeID = 0;
    int32_t PrizeValue = 0;
    int64_t AwardedPrizeValue = 0;
    int64_t TotalPrizeValue = 0;
    std::optional<std::vector<BonusItem>> BonusItemsData;

    PORTAL_JSON_FIELDS(BonusSpinID, BetValue, Multiplier, BonusPrizeID, TotalTurn, CurrentTurn, SelectedItemIDs, PrizeID,
                       PrizeValue, AwardedPrizeValue, TotalPrizeValue, BonusItemsData)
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
