#pragma once
// ResponseData: the result of one REST call of the game, always passed through the answer check
// (AppUtils::CheckErrorFromServerApi); and ResponseSardane, the error body the game's service
// sends with HTTP status 303.

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

namespace Vantora {

struct ResponseData {
    // The client's own mark of an answer without a body.
    static constexpr int32_t kNoData = -99999;
    int32_t errorCode = 0;          // 0, or kNoData
    int32_t statusCodeSardane = 0;  // the HTTP status of an answer with a body, else 0
    std::string data;               // the body
    bool isTimeOut = false;         // failed in transport, no answer came
    std::string errorData;
};

struct ResponseSardane {
    int64_t ErrorCode = 0;
    std::string Description;
    PORTAL_JSON_FIELDS(ErrorCode, Description)
};

}  // namespace Vantora
