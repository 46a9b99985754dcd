#pragma once
// SocialNetworkModel: a social network's token and user id; no operation exchanges it yet. The
// token is a secret: never logged.

#include <optional>
#include <string>

#include "platform/json/Json.h"

struct SocialNetworkModel {
    std::optional<std::string> AccessToken;
    std::optional<std::string> Id;

    PORTAL_JSON_FIELDS(AccessToken, Id)
};
