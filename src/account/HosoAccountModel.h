#pragma once
// Hoso::AccountModel: the extended account record of the profile service, as the VIP information
// answer carries it under "Account" (kept unread there until a screen reads it with
// Platform::Json::Read). Dates are the servers' ISO 8601 texts; the unset date is the minimum
// date. A separate record from the signed-in AccountModel, whose fields differ.

#include <cstdint>
#include <string>

#include "platform/json/DateTime.h"
#include "platform/json/Json.h"

namespace Hoso {

struct AccountModel {
    int64_t AccountID = 0;
    std::string AccountName;
    std::string Fullname;
    Platform::Json::DateTime JoinedTime;
    std::string Email;
    Platform::Json::DateTime Birthday;
    std::string PassportDisplay;
    std::string MobileDisplay;
    std::string EmailDisplay;
    int64_t LocationID = 0;
    std::string Passport;
    int32_t Status = 0;
    int32_t ConfirmCode = 0;
    std::string Mobile;
    int32_t Gender = 0;
    std::string Address;
    int64_t VCoin = 0;
    int64_t VCoinPayment = 0;
    Platform::Json::DateTime ChangedTime;

    PORTAL_JSON_FIELDS(AccountID, AccountName, Fullname, JoinedTime, Email, Birthday, PassportDisplay, MobileDisplay,
                       EmailDisplay, LocationID, Passport, Status, ConfirmCode, Mobile, Gender, Address, VCoin,
                       VCoinPayment, ChangedTime)
};

}  // namespace Hoso
