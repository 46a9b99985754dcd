#pragma once
// PhucSinhJackpotData: a pushed Phuc Sinh jackpot fund ("jackpotGod") with the X2 jackpot period
// it may carry.

#include <cstdint>
#include <optional>

#include "platform/json/DateTime.h"
#include "platform/json/Record.h"

struct SlotGodJacpotX2Info {
    int32_t RoomID = 0;
    int32_t Jackpot_Waiting = 0;   // jackpots still waiting to be won in the period
    int32_t JackpotX2_Remain = 0;  // X2 jackpots remaining
    Platform::Json::DateTime NextEventDateTime;
    int32_t Status = -1;  // -1 no period, 0 scheduled, 1 on

    PORTAL_JSON_FIELDS(RoomID, Jackpot_Waiting, JackpotX2_Remain, NextEventDateTime, Status)
};

struct PhucSinhJackpotData {
    int32_t BetType = 0;
    int32_t CurrencyID = 0;
    int32_t RoomID = 0;
    int64_t JackpotFund = 0;
    std::optional<SlotGodJacpotX2Info> X2Info;

    PORTAL_JSON_FIELDS(BetType, CurrencyID, RoomID, JackpotFund, X2Info)
};
