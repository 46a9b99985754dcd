#pragma once
// AgencyModel: one agency of the agency list; Nickname is the transfer receiver, VerifyType 1
// marks a verified agency, Facebook its page (empty for none).

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

struct AgencyModel {
    int32_t AccountID = 0;
    std::string Nickname;
    int32_t AgencyType = 0;
    int32_t VerifyType = 0;
    std::string Location;
    std::string Fullname;
    std::string Mobiles;
    std::string Emails;
    std::string Address;
    std::string Facebook;

    PORTAL_JSON_FIELDS(AccountID, Nickname, AgencyType, VerifyType, Location, Fullname, Mobiles, Emails, Address,
                       Facebook)
};
