#pragma once
// ClientMessage<T>: the JSON envelope of most REST answers: a result code ("c"), the payload
// ("d"), a server text ("m"; the sign-in, token-refresh and profile-update answers carry the new
// bearer token there) and the arguments of the code's text ("p"; the first of a successful
// sign-in is the voice token). ClientMessage<> (that is ClientMessage<void>) is the code-only
// form, without "d".
//
// Reading: an object without "c" reads as Done; a missing or null "d", "m" or "p" is absent. An
// empty text, a text that is not a JSON object, or a "d" whose shape does not fit T fails the
// reading (Json::Read gives none).

#include <optional>
#include <string>
#include <vector>

#include "net/rest/ClientMessageCode.h"
#include "platform/json/Json.h"
#include "platform/json/Raw.h"

template <class T = void>
struct ClientMessage {
    ClientMessageCode Code = ClientMessageCode::Done;
    std::optional<T> Data;
    std::optional<std::string> Message;
    std::optional<std::vector<Platform::Json::Raw>> Prms;

    PORTAL_JSON_KEYED(("c", Code), ("d", Data), ("m", Message), ("p", Prms))
};

template <>
struct ClientMessage<void> {
    ClientMessageCode Code = ClientMessageCode::Done;
    std::optional<std::string> Message;
    std::optional<std::vector<Platform::Json::Raw>> Prms;

    PORTAL_JSON_KEYED(("c", Code), ("m", Message), ("p", Prms))
};
