#pragma once
// OttAccountHistory: one match of the player's own Oan Tu Ti history (duel or arena), with the
// hands both sides played (OttPlayResult), as the history panel reads it.

#include <cstdint>
#include <string>
#include <vector>

#include "minigames/frame/OanTuTiTypes.h"
#include "platform/json/DateTime.h"
#include "platform/json/Json.h"

struct OttPlayResult {
    int32_t Value = 0;  // an OTT_PLAY_RESULT

    PORTAL_JSON_FIELDS(Value)
};

struct OttAccountHistory {
    int64_t GameSessionID = 0;
    Platform::Json::DateTime CreatedDate;
    std::vector<OttPlayResult> MyResults;
    std::vector<OttPlayResult> OppResults;
    std::string FinishResult;
    int64_t BetValue = 0;
    int64_t RefundValue = 0;
    int64_t PrizeValue = 0;

    PORTAL_JSON_FIELDS(GameSessionID, CreatedDate, MyResults, OppResults, FinishResult, BetValue, RefundValue, PrizeValue)
};
