#pragma once
// EventChestModel: one chest of the Tai Xiu chest event; EventChestAccountModel: the player's chests.
// BetsData is the Tai Xiu bet list that came with the chest, kept unread for the Tai Xiu screens.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/json/DateTime.h"
#include "platform/json/Json.h"
#include "platform/json/Raw.h"

struct EventChestModel {
    int64_t ChestID = 0;
    int32_t PrizeID = 0;
    int64_t PrizeValue = 0;
    Platform::Json::DateTime ExpireTime;
    int32_t ExpireTimeCount = 0;
    Platform::Json::DateTime AwardTime;
    int32_t AwardTimeCount = 0;
    int32_t SpecialGift = 0;
    Platform::Json::Raw BetsData;
    int32_t IsNew = 0;

    PORTAL_JSON_FIELDS(ChestID, PrizeID, PrizeValue, ExpireTime, ExpireTimeCount, AwardTime, AwardTimeCount,
                       SpecialGift, BetsData, IsNew)
};

struct EventChestAccountModel {
    int32_t WinCount = 0;
    std::vector<EventChestModel> ListChest;

    PORTAL_JSON_FIELDS(WinCount, ListChest)
};
