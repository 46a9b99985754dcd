#pragma once
// PhucSinhSpinData: the pushed result of one Phuc Sinh spin ("resultISpin").

#include <cstdint>
#include <string>

#include "platform/json/Record.h"

struct PhucSinhSpinData {
    int32_t PortalID = 0;
    int32_t CurrencyID = 0;
    int32_t AccountID = 0;
    int64_t SpinID = 0;
    int32_t RoomID = 0;
    int32_t BetType = 0;
    std::string SlotData;   // nine symbol ids 1..6 joined by ",", in cell order
    std::string PrizeData;  // winning items joined by ";", each led by its line number and ","
    int32_t TotalBetValue = 0;
    int64_t TotalPrizeValue = 0;
    int64_t Jackpot = 0;
    int32_t IsJackpot = 0;  // 1: the spin won the jackpot
    int64_t Balance = 0;    // the balance of the spin's money kind after the spin
    int64_t ResponseStatus = 0;  // 0 done; negative: refused
    bool IsX2 = false;           // the jackpot was paid double

    PORTAL_JSON_FIELDS(PortalID, CurrencyID, AccountID, SpinID, RoomID, BetType, SlotData, PrizeData, TotalBetValue,
                       TotalPrizeValue, Jackpot, IsJackpot, Balance, ResponseStatus, IsX2)
};
