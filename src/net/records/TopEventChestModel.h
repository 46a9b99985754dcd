/*
 * Plain data record that PORTAL_JSON_FIELDS ties to its JSON form; a new member must be added to
 * that list too, or it keeps its default.
 */
#pragma once
// TopEventChestModel: one line of a chest type's prize ranking.

#include <cstdint>
#include <string>

#include "platform/json/DateTime.h"
#include "platform/json/Json.h"

struct TopEventChestModel {
    int32_t AccountID = 0;
    std::string Username;
    std::string Nickname;
    int32_t PortalID = 0;
    int32_t PrizeID = 0;
    int64_t PrizeValue = 0;
    Platform::Json::DateTime AwardTime;
    int32_t SpecialGift = 0;

    PORTAL_JSON_FIELDS(AccountID, Username, Nickname, PortalID, PrizeID, PrizeValue, AwardTime, SpecialGift)
};
