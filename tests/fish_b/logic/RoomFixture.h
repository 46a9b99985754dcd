/*
 * Builds server messages from plain values and feeds them to the in-game handler, so a test drives
 * a room by messages and reads the outcome from the recording fakes. Player makes the JSON record
 * of one player, Join packs such records into a message, and Handle passes it on. The settings,
 * the main player's info and the handler are shared by the whole process, so the fixture sets them
 * up before each test and clears them after it.
 */
#pragma once
// A room on the engine's manual clock with recording views and network: the settings of a login
// (the seat ids given, 2, 3, 5, 7 unless told; guns 1 to 9), a game configuration with GemMinToShot 100, and builders of
// the server's messages.

#include <array>
#include <string>
#include <vector>

#include "FakeNetwork.h"
#include "FakeRoomViews.h"
#include "FakeViews.h"
#include "fish_b/logic/CONFIG.h"
#include "fish_b/logic/Darorud2ApiConfig.h"
#include "fish_b/logic/InGameLogicManager.h"
#include "fish_b/logic/SyncTimeControl.h"
#include "fish_b/logic/VantoraMainPlayerInfo.h"
#include "platform/engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace Vantora::Testing {

using Platform::Realtime::OperationResponse;
using Platform::Realtime::ParameterTable;
using Platform::Realtime::StringArray;

// An empty nick falls back to the peer id. Both go into the JSON unescaped, so neither may hold a
// quote or a backslash.
inline std::string Player(const std::string& peer, int seat, int64_t money, const std::string& nick = "") {
    return R"({"peerId":")" + peer + R"(","nickName":")" + (nick.empty() ? peer : nick) + R"(","money":)" +
           std::to_string(money) + R"(,"sittingId":)" + std::to_string(seat) + R"(,"currentGunID":1})";
}

// Handlers are told apart by parameter 200; operationCode stays 100 for each message built here.
inline OperationResponse Message(int32_t code, ParameterTable table = {}) {
    OperationResponse r;
    r.operationCode = 100;
    r.parameters = std::move(table);
    r.parameters.Set(200, code);
    return r;
}

inline const char* kAccount =
    R"({"playerId":"p-1","username":"tester","nickName":"Tester","outGameBalance":2500,"playerInGameBalance":40,"currentLevel":2,"avatarId":0})";
inline const char* kSettings = R"({"sitting_1_id":2,"sitting_2_id":3,"sitting_3_id":5,"sitting_4_id":7,"gun_id_1":4})";

// The login answer: the account and the settings, both JSON texts.
inline OperationResponse Login(const std::string& account = kAccount, const std::string& settings = kSettings) {
    return Message(1, {{1, true}, {2, account}, {3, settings}});
}

// The own record travels apart from the list: a player given in own but missing from players joins
// as a viewer. Value types count as well, as a jackpot total under key 7 that is int32_t instead
// of int64_t gets the join dropped.
inline OperationResponse Join(StringArray players, const std::string& own, int64_t roomId = 1207) {
    return Message(2, {{1, std::move(players)},
                       {2, StringArray{}},
                       {3, R"({"roomId":)" + std::to_string(roomId) + "}"},
                       {4, int64_t{0}},
                       {5, own},
                       {6, int32_t{2}},
                       {7, int64_t{1500000}}});
}

class RoomFixture : public Platform::Testing::EngineTest {
protected:
    using SeatIds = std::array<int32_t, 4>;
    static constexpr SeatIds kSeatIds{2, 3, 5, 7};

    explicit RoomFixture(SeatIds seats = kSeatIds) {
        auto* go = Platform::GameObject::Create("Holder");
        holder = go->AddComponent<Darorud2ApiConfig>();
        go->AddComponent<SyncTimeControl>();
        GameDataConfig data;
        data.ClientGameConfig.emplace().GemMinToShot = 100;
        holder->GameData = data;
        ConfigSetting settings;
        settings.sitting_1_id = seats[0], settings.sitting_2_id = seats[1], settings.sitting_3_id = seats[2];
        settings.sitting_4_id = seats[3];
        settings.gun_id_1 = 1, settings.gun_id_2 = 2;
        CONFIG::ConfigSetting = settings;
        VantoraMainPlayerInfo::Instance().Reset();
        InGameLogicManager::Instance().Reset();
        Step();
    }
    ~RoomFixture() override {
        // The handler is reset first, while the settings and the fake views are still there;
        // members are destroyed only after this body ends.
        InGameLogicManager::Instance().Reset();
        CONFIG::ConfigSetting.reset();
        VantoraMainPlayerInfo::Instance().Reset();
    }

    void Handle(const OperationResponse& r) { InGameLogicManager::Instance().InGameHandleResponse(r); }
    // Null until a first join succeeds. The manager owns the room and a later join replaces it, so
    // fetch the pointer again after each join.
    VurevGameLogic* Room() { return InGameLogicManager::Instance().vurevGameLogic.get(); }
    // The peer ids of the live seat panels, each with its seat.
    std::vector<std::string> Seats() const {
        std::vector<std::string> out;
        // Gives texts such as me@5 in the order of the live panels; sort them where that order is
        // not part of the test.
        for (const auto& s : room.Live()) out.push_back(s.peerId + "@" + std::to_string(s.seat));
        return out;
    }

    FakeViews views;
    FakeRoomViews room;
    FakeNetwork network;
    Darorud2ApiConfig* holder = nullptr;
};

}  // namespace Vantora::Testing
