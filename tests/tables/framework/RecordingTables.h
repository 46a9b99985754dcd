/*
 * Turns table replies of differing record types into text lines that a test can compare. Each
 * handler reduces its reply to the error code and the plain Room part, and the common base class
 * formats that and appends it to the journal. Lines from different tables therefore stand in the
 * order the replies arrived. AddRecordingTables creates the components and must hand each one the
 * journal before a reply reaches it.
 */
#pragma once
// Recording stand-ins of the seven casino and Catte table controllers: each takes its table's
// enter-room reply and writes "<table> <room value> <currency>: <code>[ room <id>]" into a shared
// journal, so a test sees which table received what.

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "support/TableTestFixture.h"
#include "tables/framework/TableControllers.h"

namespace TableTest {

using Journal = Platform::Testing::Journal;

class RecordingTable : public Platform::Component {
public:
    // Borrowed, not owned: the journal must outlive the last reply. It is null until
    // AddRecordingTables sets it, and the handlers use it without a check.
    Journal* journal = nullptr;

protected:
    // The room id is added whenever a result is present, even beside an error code: code -20023
    // with room 7 gives "baccarat 5000 1: -20023 room 7". std::to_string promotes the uint8_t
    // currency to int, so it prints as digits, not as a character.
    void Note(const char* table, const CasinoResponse<Room>& reply, int64_t value, uint8_t currency) {
        std::string line = std::string(table) + " " + std::to_string(value) + " " + std::to_string(currency) + ": " +
                           std::to_string(reply.ErrorCode);
        if (reply.Result) line += " room " + std::to_string(reply.Result->Id);
        journal->lines.push_back(std::move(line));
    }
};

// Face's RoomRecord must be Room or derive from it, since the cast copies just the Room part.
// Handler is a parameter because the interfaces name their enter-room callback differently, and
// override makes a wrong name or signature fail to compile.
#define PORTAL_RECORDING_TABLE(Class, Face, Handler, Name)                                              \
    class Class final : public RecordingTable, public Face {                                            \
    public:                                                                                             \
        void Handler(const CasinoResponse<typename Face::RoomRecord>& reply, int64_t value,             \
                     uint8_t currency) override {                                                       \
            CasinoResponse<Room> base;                                                                  \
            base.ErrorCode = reply.ErrorCode;                                                           \
            if (reply.Result) base.Result = static_cast<const Room&>(*reply.Result);                    \
            Note(Name, base, value, currency);                                                          \
        }                                                                                               \
    };

// Catte's reply comes unread; it is noted as the base room.
class RecordingCatte final : public RecordingTable, public ICatteManager {
public:
    void EnterRoom(const CasinoResponse<Platform::Json::Raw>& reply, int64_t value, uint8_t currency) override {
        // The raw reply is parsed here; when that yields nothing, a line is still written, so a
        // test can tell an unreadable reply from one that never came.
        if (auto room = ReadRoomReply<Room>(reply)) Note("catte", *room, value, currency);
        else journal->lines.push_back("catte: unreadable room");
    }
};
PORTAL_RECORDING_TABLE(RecordingBaccarat, IBaccaratManager, CallBackEnterRoomSuccess, "baccarat")
PORTAL_RECORDING_TABLE(RecordingSedie, ISedieManager, CallBackEnterRoomSuccess, "sedie")
PORTAL_RECORDING_TABLE(RecordingSicbo, ISicboCasinoManager, CallBackEnterRoomSuccess, "sicbo")
PORTAL_RECORDING_TABLE(RecordingBlackjack, IBlackjackManager, EnterRoom, "blackjack")
PORTAL_RECORDING_TABLE(RecordingDragonTiger, IDragonTigerManager, EnterRoom, "dragontiger")
PORTAL_RECORDING_TABLE(RecordingRoulette, IRouletteCasinoManager, EnterRoom, "roulette")
#undef PORTAL_RECORDING_TABLE

// All seven on one object of their own.
inline void AddRecordingTables(Journal& journal) {
    auto* go = Platform::GameObject::Create("Tables");
    // Generic, because each table is a different class; the journal member they inherit is all it
    // touches.
    auto add = [&](auto* table) { table->journal = &journal; };
    add(go->AddComponent<RecordingCatte>());
    add(go->AddComponent<RecordingBaccarat>());
    add(go->AddComponent<RecordingSedie>());
    add(go->AddComponent<RecordingSicbo>());
    add(go->AddComponent<RecordingBlackjack>());
    add(go->AddComponent<RecordingDragonTiger>());
    add(go->AddComponent<RecordingRoulette>());
}

}  // namespace TableTest
