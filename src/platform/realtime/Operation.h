#pragma once
// The three messages of the real-time link: an operation request (client to server), an operation
// response and an event (server to client). Each carries a parameter table.

#include <cstdint>
#include <string>

#include "platform/realtime/ParameterTable.h"

namespace Platform::Realtime {

struct OperationRequest {
    uint8_t operationCode = 0;
    ParameterTable parameters;
    bool operator==(const OperationRequest&) const = default;
};

struct OperationResponse {
    uint8_t operationCode = 0;
    int16_t returnCode = 0;
    std::string debugMessage;
    ParameterTable parameters;
    bool operator==(const OperationResponse&) const = default;
};

struct ServerEvent {
    uint8_t code = 0;
    ParameterTable parameters;
    bool operator==(const ServerEvent&) const = default;
};

}  // namespace Platform::Realtime
