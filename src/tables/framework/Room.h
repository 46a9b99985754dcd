#pragma once
// Room: the base of every casino room snapshot (each game's room adds its session, seats and game
// fields). Value is the room's minimum bet and picks its chip row; SessionId is shown after "#".

#include <cstdint>

#include "platform/json/Json.h"

// The currency of a casino room or round, as the casino servers number it.
enum class ECurrencyQuery : int32_t { XU = 0, ZUL = 1, All = 2 };
// A casino room's status (not relied on by the client).
enum class ERoomStatus : int32_t { Opened = 0, InitializingSession = 1, SessionInProgress = 2, ClosingSession = 3, Closed = 4 };

struct Room {
    int32_t GameId = 0;
    int64_t Id = 0;
    int64_t Value = 0;
    ECurrencyQuery Currency = ECurrencyQuery::XU;
    ERoomStatus Status = ERoomStatus::Opened;
    int64_t SessionId = 0;

    PORTAL_JSON_FIELDS(GameId, Id, Value, Currency, Status, SessionId)
};
