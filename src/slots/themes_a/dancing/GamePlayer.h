#pragma once
// Dancing::Model::GamePlayer: the player record of the Dancing hub ("JoinGame", "ResultSpin") and
// of each canned trial result, with the per-player slot state ("UpdateSlotAccountInfo" sends that
// alone) and the last spin. The crazy game travels unread here.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/records/AccountModel.h"
#include "platform/json/Decimal.h"
#include "platform/json/Json.h"
#include "platform/json/Raw.h"
#include "slots/themes_a/dancing/SpinData.h"

namespace Dancing::Model {

// GameStatus: 3 a bonus game is open, 4 a crazy game is open, anything else normal play.
struct SlotAccountInfo {
    static constexpr int32_t StatusBonusGame = 3;
    static constexpr int32_t StatusCrazyGame = 4;

    int32_t FreeSpins = 0;
    int64_t Jackpot = 0;
    std::string LastLinesData;
    int32_t LastLines = 0;
    int64_t LastPrizeValue = 0;
    int64_t TotalFreeSpinPrizeValue = 0;
    int32_t TotalFreeSpins = 0;
    int32_t GameStatus = 0;
    int32_t BetValue = 0;
    int32_t RoomID = 0;
    int64_t X2StartValue = 0;
    int32_t FreeSpinMultiplier = 0;
    int64_t FreeSpinPrizeValue = 0;
    int32_t TicketBalance = 0;
    bool CanPlayBonusGame = false;

    PORTAL_JSON_FIELDS(FreeSpins, Jackpot, LastLinesData, LastLines, LastPrizeValue, TotalFreeSpinPrizeValue,
                       TotalFreeSpins, GameStatus, BetValue, RoomID, X2StartValue, FreeSpinMultiplier,
                       FreeSpinPrizeValue, TicketBalance, CanPlayBonusGame)
};

// A bonus game's state ("ResultBonusGame" and the player record): the server's step, its picks so
// far and, while the game waits, its items (the last holds the game's total and multiplier).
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
    Platform::Json::Decimal TotalMultiplier;
    int32_t BonusPrizeID = 0;
    int32_t TotalTurn = 0;
    int32_t CurrentTurn = 0;
    std::optional<std::vector<int32_t>> SelectedItemIDs;
    int32_t PrizeID = 0;
    int32_t PrizeValue = 0;
    int64_t AwardedPrizeValue = 0;
    int64_t TotalPrizeValue = 0;
    std::optional<std::vector<BonusItem>> BonusItemsData;

    bool HasItems() const { return BonusItemsData.has_value(); }

    PORTAL_JSON_FIELDS(BonusSpinID, BetValue, Multiplier, TotalMultiplier, BonusPrizeID, TotalTurn, CurrentTurn,
                       SelectedItemIDs, PrizeID, PrizeValue, AwardedPrizeValue, TotalPrizeValue, BonusItemsData)
};

struct GamePlayer {
    AccountModel Account;
    int32_t PortalID = 0;
    int32_t CurrencyID = 0;
    int32_t AccountID = 0;
    bool AutoSpin = false;
    int32_t TotalAutoSpin = 0;
    int32_t TotalLine = 0;
    int64_t BetValue = 0;
    int32_t AutoRoomId = 0;
    std::string Lines;
    bool Turbo = false;
    int32_t RoomID = 0;
    SlotAccountInfo SlotInfo;
    std::optional<Model::SpinData> SpinData;
    Platform::Json::Raw AccumulateGame;
    std::optional<BonusGameData> BonusGame;

    PORTAL_JSON_FIELDS(Account, PortalID, CurrencyID, AccountID, AutoSpin, TotalAutoSpin, TotalLine, BetValue,
                       AutoRoomId, Lines, Turbo, RoomID, SlotInfo, SpinData, AccumulateGame, BonusGame)
};

// Declared with the theme; nothing reads it.
struct JackpotData {
    int32_t MoneyType = 0;
    int32_t RoomID = 0;
    int64_t Jackpot = 0;

    PORTAL_JSON_FIELDS(MoneyType, RoomID, Jackpot)
};

}  // namespace Dancing::Model
