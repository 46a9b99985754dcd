#pragma once
// The user-info endpoint's answer. Only `sub`, the account's stable subject id, is used.

#include <string>

#include "platform/json/Json.h"

struct GoogleUserInfo {
    std::string sub;
    std::string name;
    std::string given_name;
    std::string family_name;
    std::string profile;
    std::string picture;
    std::string gender;
    std::string locale;

    PORTAL_JSON_FIELDS(sub, name, given_name, family_name, profile, picture, gender, locale)
};
