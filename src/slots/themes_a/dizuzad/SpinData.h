#pragma once
// Dizuzad::Model::SpinData: one spin of the Dizuzad slot as the hub sends it. The symbols and the
// winning lines travel as strings (SlotsData, PrizesData, PositionData) and are turned into Slots
// and PrizeLines on arrival. Both conversions check what they read: the strings come from the
// server and a short or out-of-range list would leave the reels without symbols to rest on.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/json/Json.h"
#include "slots/engine/SlotPrizeLines.h"
#include "platform/json/Raw.h"

namespace Dizuzad::Model {

struct SpinData {
    // The reel window holds 15 cells; symbol ids run from 1 to 11.
    static constexpr int CellCount = 15;
    static constexpr int SymbolCount = 11;
    // PrizeID of a jackpot line.
    static constexpr int32_t JackpotPrize = 4;

    using PrizeLine = SlotPrizeLines::Line;

    int64_t SpinID = 0;
    int32_t RoomID = 0;
    int64_t AccountID = 0;
    int32_t TotalLines = 0;
    int64_t X2StartValue = 0;
    std::string SlotsData;
    std::string PositionData;
    std::string PrizesData;
    int64_t TotalBetValue = 0;
    int64_t PayLinePrizeValue = 0;
    int32_t TicketBalance = 0;
    bool IsAccumulate = false;
    int32_t AccumulateItems = 0;
    int32_t GameStatus = 0;  // 3: the spin opened a bonus game
    Platform::Json::Raw AccumulateData;
    std::vector<int32_t> Slots;
    std::vector<PrizeLine> PrizeLines;

    PORTAL_JSON_FIELDS(SpinID, RoomID, AccountID, TotalLines, X2StartValue, SlotsData, PositionData, PrizesData,
                       TotalBetValue, PayLinePrizeValue, TicketBalance, IsAccumulate, AccumulateItems, GameStatus,
                       AccumulateData, Slots)

    // Fills Slots from "id,id,...". An empty text changes nothing and is fine. Otherwise the first
    // 15 pieces are appended (later ones ignored); false when there are fewer than 15, a piece is
    // not a number (reading stops there) or an id is not a symbol 1..11.
    bool ConvertSlot(const std::string& slots);
    // Fills PrizeLines from "line,kind,value;..." and "pos,pos;..." (segment i of each belongs to
    // line i). An empty prize segment gives a line of zeros. A segment with fewer than three
    // numbers or a non-number, or whose position segment is missing or holds a non-number, is
    // skipped; positions that are not cells 1..15 are dropped.
    void ConvertPrizeData(const std::string& PrizeData, const std::string& PositionData);
    // True when Slots is a full window of valid symbol ids.
    static bool IsFullWindow(const std::vector<int32_t>& slots);
};

}  // namespace Dizuzad::Model
