#pragma once
// SlotHistoryModel: one row of a slot or Predict history, statistics or jackpot list. One record
// serves every theme, so it carries the fields of all of them; each theme fills and reads its own.
// Text fields keep the servers' formats (PrizeData "line,kind,value;...", SlotsData the 15 cells,
// Lines "1,2,...").

#include <cstdint>
#include <string>

#include "platform/json/DateTime.h"
#include "platform/json/Json.h"

enum class GameTypeStatus : int32_t { SPIN = 1, FREESPIN = 2, BONUS = 3, X2GAME = 4, ACCULUMALATE = 5, BIGWIN = 6 };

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

    PORTAL_JSON_FIELDS(PortalID, CurrencyID, GameID, SpinID, AccountID, Nickname, RoomID, BetValue, TotalLines, Lines,
                       PrizeData, PrizeBonusData, PositionData, GameType, CreateTime, SlotsData, ClientIP, SourceID,
                       MerchantID, TotalBetValue, IsJackpot, Jackpot, JackPotNum, IsFreeSpin, FreeSpins,
                       PaylinePrizeValue, Step, Number, LocationID, BetType, TotalPoints, ColorCounts, SafeBet,
                       DumpCart, BankHalf, TotalAccumulate, IsAccumulate, MoneyType)
};
