#pragma once
// VIPAccountResponse: the account that a VIP code belongs to. AccountID below 1 or an empty
// Username means no account; Status: 0 no such code, 2 account to complete, 3 account to
// activate, anything else already used.

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

struct VIPAccountResponse {
    int32_t AccountID = 0;
    std::string Username;
    std::string VipCode;
    std::string Mobile;
    std::string Email;
    int32_t VipMemberTypeID = 0;
    int64_t GiftMox = 0;
    int64_t GiftXu = 0;
    int32_t Status = 0;
    bool IsExpired = false;

    PORTAL_JSON_FIELDS(AccountID, Username, VipCode, Mobile, Email, VipMemberTypeID, GiftMox, GiftXu, Status, IsExpired)
};
