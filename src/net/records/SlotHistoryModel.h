#pragma once
// SlotHistoryModel: one row of a slot or Predict history, statistics or jackpot list. One record
// serves every theme, so it carries the fields of all of them; each theme fills and reads its own.
// Text fields keep the servers' formats (PrizeData "line,kind,value;...", SlotsData the 15 cells,
// Lines "1,2,..."); the readers below turn them into values for the history pages and replays.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/DateTime.h"
#include "platform/json/Json.h"

enum class GameTypeStatus : int32_t { SPIN = 1, FREESPIN = 2, BONUS = 3, X2GAME = 4, ACCULUMALATE = 5, BIGWIN = 6 };

// One winning line of PrizeData: "line,kind,value".
struct SlotPrizeEntry {
    int32_t LineID = 0;
    int32_t PrizeKind = 0;
    int64_t PrizeValue = 0;
    static constexpr int32_t JackpotKind = 4;
    bool IsJackpot() const { return PrizeKind == JackpotKind; }
    bool operator==(const SlotPrizeEntry&) const = default;
    // The entries of a "line,kind,value;..." text; empty, short or unreadable entries are skipped.
    static std::vector<SlotPrizeEntry> Read(std::string_view text);
};

// One bonus-game step of PrizeBonusData: "step,prizeId,multiplier,value".
struct SlotBonusEntry {
    int32_t Step = 0;
    int32_t PrizeID = 0;
    int32_t Multiplier = 0;
    int64_t PrizeValue = 0;
    bool operator==(const SlotBonusEntry&) const = default;
    // The steps of a "step,prizeId,multiplier,value;..." text (a spin's bonus game or a history
    // row's); empty, short or unreadable steps are skipped, fields after the fourth ignored.
    static std::vector<SlotBonusEntry> Read(std::string_view text);
    // The sum of the steps' values.
    static int64_t Total(std::string_view text);
};

struct SlotHistoryModel {
    int32_t PortalID = 0;
    int32_t CurrencyID = 0;
    int32_t GameID = 0;
    int64_t SpinID = 0;
    int32_t AccountID = 0;
    std::string Nickname;
    int32_t RoomID = 0;
    int32_t BetValue = 0;
    int32_t TotalLines = 0;
    std::string Lines;
    std::string PrizeData;
    std::string PrizeBonusData;
    std::string PositionData;
    GameTypeStatus GameType{};
    Platform::Json::DateTime CreateTime;
    std::string SlotsData;
    std::string ClientIP;
    int32_t SourceID = 0;
    int32_t MerchantID = 0;
    int64_t TotalBetValue = 0;
    bool IsJackpot = false;
    int64_t Jackpot = 0;
    int32_t JackPotNum = 0;
    bool IsFreeSpin = false;
    int32_t FreeSpins = 0;
    int64_t PaylinePrizeValue = 0;
    int32_t Step = 0;
    int32_t Number = 0;
    int32_t LocationID = 0;
    int32_t BetType = 0;
    int32_t TotalPoints = 0;
    int32_t ColorCounts = 0;
    int32_t SafeBet = 0;
    int32_t DumpCart = 0;
    int32_t BankHalf = 0;
    int32_t TotalAccumulate = 0;
    bool IsAccumulate = false;
    int32_t MoneyType = 0;

    // Reading the text fields. Servers' texts are taken as they come: entries that are empty, too
    // short or hold a token that is not an integer are skipped, the readable ones kept.
    // PrizeData's winning lines, in order.
    std::vector<SlotPrizeEntry> PrizeEntries() const;
    // What the Gold Kingdom and Ocean history pages show for PrizeData: the number of winning
    // lines, a blank and phrase "oc7"; "0" without any.
    std::string WinningLinesLabel() const;
    // PrizeBonusData's steps, in order.
    std::vector<SlotBonusEntry> BonusEntries() const;
    // The Gold Kingdom history page's total prize: PaylinePrizeValue and every bonus step's value.
    int64_t TotalPrize() const;
    // The reel window of SlotsData: its first 15 integers (1-based symbol indexes, cell order).
    // Reading stops at the first token that is not an integer, so fewer than 15 means the window
    // is incomplete (no cell is ever shifted into another's place).
    std::vector<int32_t> ReelCells() const;
    static constexpr size_t ReelCellCount = 15;
    // The pay line numbers of Lines; tokens that are not integers are skipped.
    std::vector<int32_t> LineNumbers() const { return ReadLineNumbers(Lines); }
    static std::vector<int32_t> ReadLineNumbers(std::string_view text);
    // The history pages' label of an entry kind: Dancing's page (`dancing`) calls kind 5 "Crazy
    // Game", Dizuzad's phrase "ol35"; an unknown kind has none (empty).
    static std::string GameTypeLabel(GameTypeStatus type, bool dancing);

    PORTAL_JSON_FIELDS(PortalID, CurrencyID, GameID, SpinID, AccountID, Nickname, RoomID, BetValue, TotalLines, Lines,
                       PrizeData, PrizeBonusData, PositionData, GameType, CreateTime, SlotsData, ClientIP, SourceID,
                       MerchantID, TotalBetValue, IsJackpot, Jackpot, JackPotNum, IsFreeSpin, FreeSpins,
                       PaylinePrizeValue, Step, Number, LocationID, BetType, TotalPoints, ColorCounts, SafeBet,
                       DumpCart, BankHalf, TotalAccumulate, IsAccumulate, MoneyType)
};
