#pragma once
// ResponseClient: the payload of the scratch-card top-up answer; carried, not read (the client
// acts on the envelope's code).

#include <cstdint>
#include <optional>
#include <string>

#include "platform/json/Json.h"

struct ResponseClient {
    int64_t ErrorCode = 0;
    std::optional<std::string> Description;
    int64_t AmountTopup = 0;
    int32_t ValueCard = 0;
    int64_t Balance = 0;

    PORTAL_JSON_FIELDS(ErrorCode, Description, AmountTopup, ValueCard, Balance)
};
