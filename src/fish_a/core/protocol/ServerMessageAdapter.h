#pragma once
// ServerMessageAdapter: the texts of the game server's message codes and of the fish REST API's
// error codes, each the translation of its phrase key; a code without a phrase gives its digits.

#include <cstdint>
#include <optional>
#include <string>

#include "fish_a/core/protocol/Codes.h"
#include "platform/realtime/ParameterTable.h"

namespace Vurev {

class ServerMessageAdapter {
public:
    // None when the code needs an argument of a type it was not given (code 7: an int64).
    static std::optional<std::string> GetMessageFromServer(int64_t messageCode, MESSAGE_TYPE type,
                                                           const Platform::Realtime::ParameterValue* argument);
    static std::optional<std::string> GetMessageServerLogic(int64_t messageCode,
                                                            const Platform::Realtime::ParameterValue* argument);
    static std::string GetMessageServerApi(int64_t messageCode);
};

}  // namespace Vurev
