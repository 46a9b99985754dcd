#pragma once
// Dancing::Model::SpinData: one spin of the Dancing slot as the hub sends it. The symbols travel
// as SlotsData, which the reels read themselves; the winning lines (PrizesData, PositionData) are
// turned into PrizeLines on arrival, checking what they read.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/json/Json.h"
#include "slots/engine/SlotPrizeLines.h"

namespace Dancing::Model {

struct SpinData {
    static constexpr int CellCount = 15;
    static constexpr int SymbolCount = 11;
    // PrizeID of a jackpot line; GameStatus of a spin that opened the crazy game.
    static constexpr int32_t JackpotPrize = 1;
    static constexpr int32_t StatusCrazyGame = 4;

    using PrizeLine = SlotPrizeLines::Line;

    int64_t SpinID = 0;
    std::string SlotsData;
    std::string PrizesData;
    std::string PositionData;
    int64_t TotalBetValue = 0;
    int64_t TotalPrizeValue = 0;
    bool IsJackpot = false;
    int64_t Jackpot = 0;
    int32_t JackpotNum = 0;
    int32_t TotalFreeSpin = 0;
    int32_t StartBonus = 0;
    std::string BonusGameData;
    int64_t PayLinePrizeValue = 0;
    int32_t TicketBalance = 0;
    int32_t TotalLines = 0;
    int32_t GameStatus = 0;
    int32_t FreeSpinMultiplier = 0;
    int64_t FreeSpinPrizeValue = 0;
    bool IsAccumulate = false;
    int32_t AccumulateItems = 0;
    std::string AccumulateData;
    std::vector<int32_t> Slots;
    std::vector<PrizeLine> PrizeLines;

    PORTAL_JSON_FIELDS(SpinID, SlotsData, PrizesData, PositionData, TotalBetValue, TotalPrizeValue, IsJackpot, Jackpot,
                       JackpotNum, TotalFreeSpin, StartBonus, BonusGameData, PayLinePrizeValue, TicketBalance, TotalLines,
                       GameStatus, FreeSpinMultiplier, FreeSpinPrizeValue, IsAccumulate, AccumulateItems, AccumulateData)

    // Fills PrizeLines from "line,kind,value;..." and "pos,pos;..." (segment i of each belongs to
    // line i). An empty prize segment gives a line of zeros; a segment that does not read, or
    // whose positions are missing or do not read, is skipped; positions outside 1..15 are dropped.
    void ConvertPrizeData(const std::string& prizeData, const std::string& positionData);
};

}  // namespace Dancing::Model
