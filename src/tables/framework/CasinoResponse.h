#pragma once
// CasinoResponse<T>: the envelope of every reply and most pushes of the casino hubs and of Catte:
// a result code under "c" (negative an error, 0 success, positive a success whose meaning each
// call gives), the server's text under "m" (never shown) and the payload under "r". Keys are
// matched in any letter case; keys spelled as the field names fill nothing. An absent or null "r"
// leaves Result empty, which is not an error. CasinoResponse<> is the payload-less form (the
// reply of "FinishBetting" on the first casino family), whose text field is spelled Messenger.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/json/Json.h"

template <class T = void>
struct CasinoResponse {
    int64_t ErrorCode = 0;
    std::string Messenge;
    std::optional<T> Result;

    PORTAL_JSON_KEYED(("c", ErrorCode), ("m", Messenge), ("r", Result))
};

template <>
struct CasinoResponse<void> {
    int64_t ErrorCode = 0;
    std::string Messenger;

    PORTAL_JSON_KEYED(("c", ErrorCode), ("m", Messenger))
};
