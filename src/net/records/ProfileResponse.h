#pragma once
// ProfileResponse: a profile record of the account service; no operation exchanges it yet.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/json/DateTime.h"
#include "platform/json/Json.h"

struct ProfileResponse {
    int64_t AccountID = 0;
    std::optional<std::string> NickName;
    int32_t AvatarID = 0;
    bool Gender = false;
    int64_t Exp = 0;
    int32_t Level = 0;
    std::optional<std::string> Description;
    Platform::Json::DateTime JoinDate;
    int64_t TotalVipPoint = 0;

    PORTAL_JSON_FIELDS(AccountID, NickName, AvatarID, Gender, Exp, Level, Description, JoinDate, TotalVipPoint)
};
