#pragma once
// The token endpoint's answer to the code exchange. Only access_token is used; every token here is
// a secret and is never logged.

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

struct AccessTokenGGModel {
    std::string access_token;
    std::string token_type;
    int32_t expires_in = 0;
    std::string refresh_token;
    std::string id_token;

    PORTAL_JSON_FIELDS(access_token, token_type, expires_in, refresh_token, id_token)
};
