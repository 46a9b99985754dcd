#pragma once
// ResponseImage: the bare answer of the screenshot upload: success when ErrorCode is 0 or more
// (also when the key is missing), the stored picture's address and the share post's texts.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/json/Json.h"

struct ResponseImage {
    int32_t ErrorCode = 0;
    std::optional<std::string> ImgeUrl;
    std::optional<std::string> AppID;
    std::optional<std::string> Link;
    std::optional<std::string> Name;
    std::optional<std::string> Caption;
    std::optional<std::string> Description;

    PORTAL_JSON_FIELDS(ErrorCode, ImgeUrl, AppID, Link, Name, Caption, Description)
};
