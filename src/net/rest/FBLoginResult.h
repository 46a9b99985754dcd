#pragma once
// FBLoginResult: the social SDK's login result as the Facebook sign-in reads it (from the SDK's raw
// JSON, whose keys are exactly these names). The access token is a secret: never logged.

#include <optional>
#include <string>

#include "platform/json/Json.h"

struct FBLoginResult {
    bool is_logged_in = false;
    std::optional<std::string> user_id;
    std::optional<std::string> access_token;

    FBLoginResult() = default;
    FBLoginResult(bool isLoggedIn, std::optional<std::string> userId, std::optional<std::string> accessToken)
        : is_logged_in(isLoggedIn), user_id(std::move(userId)), access_token(std::move(accessToken)) {}

    PORTAL_JSON_FIELDS(is_logged_in, user_id, access_token)
};
