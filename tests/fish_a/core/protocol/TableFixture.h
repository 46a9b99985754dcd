#pragma once
// The fish table on the stand-in screens: the table handler over the stand-in table, the server
// clock on the manual clock (synchronised by hand), the local player "1001:7" and the server's
// seat numbers 1 to 4. Answers are built as scripted messages.

#include <string>
#include <vector>

#include "FishFixture.h"
#include "fish_a/core/model/CacheResponseControl.h"
#include "fish_a/core/model/Config.h"
#include "fish_a/core/model/FishTime.h"
#include "fish_a/core/model/MainPlayerInfo.h"
#include "fish_a/core/model/SyncTimeControl.h"
#include "fish_a/support/HeadlessTable.h"
#include "fish_a/core/protocol/InGameControl.h"

namespace FishTesting {

using Platform::Realtime::FloatArray;
using Platform::Realtime::OperationResponse;
using Platform::Realtime::ParameterTable;
using Platform::Realtime::StringArray;

inline OperationResponse Answer(ParameterTable table) { return OperationResponse{100, 0, "", std::move(table)}; }

class TableFixture : public FishFixture {
protected:
    static constexpr const char* kMe = "1001:7";
    static constexpr const char* kOther = "2002:7";

    TableFixture() : FishFixture(true) {
        clock = root->AddComponent<Vurev::SyncTimeControl>();
        clock->wallClock = [] { return T0(); };
        auto& player = MainPlayerInfo::Instance();
        player.id = kMe;
        player.gem = player.mox = 0;
        player.actor = nullptr;
        Vurev::ConfigSetting setting;
        setting.sitting_1_id = 1, setting.sitting_2_id = 2, setting.sitting_3_id = 3, setting.sitting_4_id = 4;
        setting.gun_id_special = 8;
        Vurev::Config::GetInstance(setting);
        CacheResponseControl::GetInstance() = {};
        table = screens->Table();
        control = table->Control();
    }
    ~TableFixture() override {
        CacheResponseControl::GetInstance() = {};
        MainPlayerInfo::Instance().actor = nullptr;
        Vurev::Config::Reset();
    }

    // The server time the tests start from.
    static double T0() { return Vurev::FishTime::FromCivil(2026, 12, 27, 8, 0, 0); }
    // The clock as one ping answer would set it: server time T0 + `offsetMs` now.
    void Sync(double offsetMs = 0) {
        clock->lastUpdateTime = T0() + offsetMs;
        clock->beginReceivePingTime = clock->MonotonicSeconds() * 1000;
    }
    static std::string Fish(int id, int type, double offsetMs, int road = 301) {
        return std::to_string(id) + "," + std::to_string(type) + "," + Vurev::FishTime::Format(T0() + offsetMs) + "," +
               std::to_string(road) + ",1.5,0.75";
    }
    static std::string Shot(int sittingId, double offsetMs) {
        return std::to_string(sittingId) + ",0.5,-0.25,3,b-1," + Vurev::FishTime::Format(T0() + offsetMs);
    }
    static std::string Seat(const std::string& peerId, int sittingId, int64_t money, int gun = 1,
                            const std::string& nick = "Nick", int viewerType = 0) {
        return "{\"peerId\":\"" + peerId + "\",\"sittingId\":" + std::to_string(sittingId) +
               ",\"money\":" + std::to_string(money) + ",\"currentGunID\":" + std::to_string(gun) +
               ",\"nickName\":\"" + nick + "\",\"viewerType\":" + std::to_string(viewerType) + "}";
    }
    static std::string Room(int64_t id = 7001, int32_t base = 100) {
        return "{\"roomId\":" + std::to_string(id) + ",\"typeGame\":1,\"multiBaseMoney\":" + std::to_string(base) +
               ",\"money\":5000}";
    }
    // A normal-room join answer with the two seats and the given fish.
    static OperationResponse Join(StringArray fish = {}, StringArray seats = {}) {
        if (seats.empty()) seats = {Seat(kMe, 1, 125000, 1, "Tester"), Seat(kOther, 2, 300000, 3, "Shark")};
        return Answer({{1, seats}, {2, fish}, {3, Room()}, {4, int64_t{1250000}}, {5, FloatArray{1, 0.5f}}});
    }
    // Opens the table screen with `join` cached, as the lobby leaves it.
    void OpenWith(const OperationResponse& join) {
        CacheResponseControl::GetInstance().normalInfo = join;
        screens->ShowScreen(Vurev::SCREEN_CODE::IN_GAME_SCREEN, Vurev::LOBBY_TYPE::NONE);
    }
    std::string SeatText(int n) const {
        auto* go = screens->GetGameObject()->Find("Table/TxtSeat" + std::to_string(n));
        auto* text = go ? go->GetComponent<Platform::Text>() : nullptr;
        return text ? text->GetText() : "";
    }
    std::string TableText(const std::string& node) const {
        auto* go = screens->GetGameObject()->Find("Table/" + node);
        auto* text = go ? go->GetComponent<Platform::Text>() : nullptr;
        return text ? text->GetText() : "";
    }

    Vurev::SyncTimeControl* clock = nullptr;
    Vurev::HeadlessTable* table = nullptr;
    Vurev::InGameControl* control = nullptr;
};

}  // namespace FishTesting
