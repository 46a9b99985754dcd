#pragma once
// ResponseData: the result of one fish REST call, and the small answer records every fish call
// shares: the refusal body (HTTP 303), the captcha check and the game-server address.

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

namespace Vurev {

struct ResponseData {
    static constexpr int32_t kNoBody = -999999;
    int32_t errorCode = 0;          // 0 when a body arrived; kNoBody when the body was absent or empty
    int32_t statusCodeSardane = 0;  // the HTTP status; 0 when no body arrived
    std::string data;
    bool isTimeOut = false;         // the transport failed
    std::string errorData;
};

struct ResponseSardane {
    int64_t ErrorCode = 0;
    std::string Description;
    PORTAL_JSON_FIELDS(ErrorCode, Description)
};

struct ResponseValidateCaptCha {
    bool status = false;
    std::string Description;
    PORTAL_JSON_FIELDS(status, Description)
};

struct IpServerResponse {
    std::string Ip;  // host:port of a game server
    PORTAL_JSON_FIELDS(Ip)
};

}  // namespace Vurev
