#pragma once
// What the room picker asks of the casino and Catte table controllers: each table's enter-room
// handler, which receives the reply of "EnterRoom" with the room value and currency that were
// asked for (so a refusal still names the room). Each table implements its face on its controller
// component; the picker finds the controller in the scene when the reply arrives and drops the
// reply when none is there. Each face names the room record its reply is read as: the base room
// until the table's own record lands with it (Baccarat, Sedie and Sicbo read their own rooms).
//
// Every handler: a negative ErrorCode shows the casino error text (Utils::ConvertCasinoError) as
// a toast for 3.5 s and changes nothing else (Baccarat, Sedie and Sicbo also keep the room value
// and currency that were asked for); otherwise the table is built from the room.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/core/Engine.h"
#include "platform/json/Json.h"
#include "platform/json/Raw.h"
#include "tables/framework/BaccaratRecords.h"
#include "tables/framework/BlackjackRecords.h"
#include "tables/framework/CasinoResponse.h"
#include "tables/framework/DragonTigerRecords.h"
#include "tables/framework/Room.h"
#include "tables/framework/RouletteRecords.h"
#include "tables/framework/SedieRecords.h"
#include "tables/framework/SicboRecords.h"

// Catte (57). Its room record lives with the Catte table, above the framework: the reply's
// payload comes unread and the table reads it.
class ICatteManager {
public:
    using RoomRecord = Platform::Json::Raw;
    virtual ~ICatteManager() = default;
    // Also finds the local player's seat by the account key, sets the background by the room's
    // currency and hides the room picker.
    virtual void EnterRoom(const CasinoResponse<RoomRecord>& reply, int64_t roomBet, uint8_t currency) = 0;
};

// A Catte-style reply read as room record T: the code and text as they came, the room read from
// the payload; none (with the reason in `error`) when a payload is there but does not read as T.
template <class T>
std::optional<CasinoResponse<T>> ReadRoomReply(const CasinoResponse<Platform::Json::Raw>& reply,
                                               std::string* error = nullptr) {
    CasinoResponse<T> typed;
    typed.ErrorCode = reply.ErrorCode;
    typed.Messenge = reply.Messenge;
    if (reply.Result && !reply.Result->IsAbsent()) {
        typed.Result = Platform::Json::Read<T>(*reply.Result, error);
        if (!typed.Result) return std::nullopt;
    }
    return typed;
}

// Baccarat (43).
class IBaccaratManager {
public:
    using RoomRecord = BaccaratRoom;
    virtual ~IBaccaratManager() = default;
    virtual void CallBackEnterRoomSuccess(const CasinoResponse<RoomRecord>& reply, int64_t roomValue,
                                          uint8_t currency) = 0;
};

// Sedie (47).
class ISedieManager {
public:
    using RoomRecord = SedieRoom;
    virtual ~ISedieManager() = default;
    virtual void CallBackEnterRoomSuccess(const CasinoResponse<RoomRecord>& reply, int64_t roomValue,
                                          uint8_t currency) = 0;
};

// Sicbo (51).
class ISicboCasinoManager {
public:
    using RoomRecord = SicboRoom;
    virtual ~ISicboCasinoManager() = default;
    // Also shows the game panel and hides the room panel.
    virtual void CallBackEnterRoomSuccess(const CasinoResponse<RoomRecord>& reply, int64_t roomValue,
                                          uint8_t currency) = 0;
};

// Blackjack (45).
class IBlackjackManager {
public:
    using RoomRecord = BlackjackRoom;
    virtual ~IBlackjackManager() = default;
    // Also takes the room's id and currency and shows the game panel in the VIP or coin look.
    virtual void EnterRoom(const CasinoResponse<RoomRecord>& reply, int64_t roomValue, uint8_t currency) = 0;
};

// Dragon Tiger (53).
class IDragonTigerManager {
public:
    using RoomRecord = DragonTigerRoom;
    virtual ~IDragonTigerManager() = default;
    virtual void EnterRoom(const CasinoResponse<RoomRecord>& reply, int64_t roomValue, uint8_t currency) = 0;
};

// Roulette (49).
class IRouletteCasinoManager {
public:
    using RoomRecord = RouletteRoom;
    virtual ~IRouletteCasinoManager() = default;
    // Also keeps the room and shows the game panel.
    virtual void EnterRoom(const CasinoResponse<RoomRecord>& reply, int64_t roomValue, uint8_t currency) = 0;
};

// The scene's controller of face I (shown or hidden), or none.
template <class I>
I* FindTableController() {
    Platform::Engine* engine = Platform::Engine::CurrentOrNull();
    return engine ? engine->FindObjectOfType<I>(true) : nullptr;
}
