#pragma once
// A practice table on the engine's manual clock: the local server and its manager with a seeded
// random source and a recording scheduler, the login settings (seats 2, 3, 5, 7; guns 1 to 9 at
// 100, 200, ...), a configuration with fish multipliers by slot, jackpot shares and the gamble's
// amounts, and recording views. Fish are put on the board with the health a test needs.

#include <memory>
#include <string>
#include <vector>

#include "OfflineSupplyFixture.h"
#include "RoomFixture.h"
#include "ShotRoomFixture.h"
#include "fish_b/logic/LogicOfflineServer.h"
#include "fish_b/logic/OfflineFishSupply.h"
#include "fish_b/logic/OflineLogicManager.h"

namespace Vantora::Testing {

// Records what the local server asks of the scheduler; hands out the turns it is given.
struct RecordingScheduler : ICheckLogicOffline {
    std::vector<std::string> calls;
    std::vector<std::vector<std::string>> turns;  // the next turns, first first
    bool electricPayable = true;
    bool doubleInGame = false;
    int32_t counted = 0;  // fish counted off the board

    std::vector<std::string> CreateFishProPerties() override {
        calls.push_back("turn");
        if (turns.empty()) return {};
        auto turn = turns.front();
        turns.erase(turns.begin());
        return turn;
    }
    bool HaveKillElectricFish() override {
        const bool was = electricPayable;
        electricPayable = false;
        return was;
    }
    void ClearElectricFish() override { calls.push_back("clear electric"); }
    bool CheckDoubleFishInGame() const override { return doubleInGame; }
    void UpdateCurrentFish(int32_t n) override {
        counted += n;
        calls.push_back("count -" + std::to_string(n));
    }
    void HaveSendGamBlingDoubleMoney() override { calls.push_back("offer again"); }
    void StartEventTarget() override { calls.push_back("target"); }
    void CheckBonusItemTarget() override { calls.push_back("item draw"); }
    void Destroy() override { calls.push_back("destroy"); }
};

// The views plus the gamble's choice as offered.
struct OfflineRoomViews : FakeRoomViews {
    std::vector<int64_t> bets;
    std::vector<bool> selectable;
    void ShowDoubleBetPopup(const std::vector<int64_t>& b, const std::vector<bool>& s) override {
        bets = b;
        selectable = s;
        FakeRoomViews::ShowDoubleBetPopup(b, s);
    }
};

class OfflineServerTest : public Platform::Testing::EngineTest {
protected:
    // Seats of the table, by the login's seat ids.
    static constexpr int32_t kOwnSeat = 2, kComputerSeat = 3;

    OfflineServerTest() {
        auto* go = Platform::GameObject::Create("Holder");
        holder = go->AddComponent<Darorud2ApiConfig>();
        clock = go->AddComponent<SyncTimeControl>();
        GameDataConfig data;
        data.ListGunMoney = {100, 200, 500, 1000, 2000, 5000, 10000, 20000, 50000};
        for (int32_t m = 1; m <= 19; ++m) data.FishMultiMoney.push_back(m);  // slot s: s + 1
        data.JackpotTakeRatePerGun = {0.9f, 0.01f, 0.02f, 0.02f, 0.03f, 0.03f, 0.04f, 0.04f, 0.05f};
        data.ListDoubleFishAmount = {100, 200, 300, 400, 500};
        data.TargetObjectItemInfo = {30};
        data.FishPath = AllRoads();
        holder->GameData = data;
        ConfigSetting settings;
        settings.sitting_1_id = 2, settings.sitting_2_id = 3, settings.sitting_3_id = 5, settings.sitting_4_id = 7;
        settings.gun_id_1 = 1, settings.gun_id_2 = 2, settings.gun_id_3 = 3, settings.gun_id_4 = 4;
        settings.gun_id_5 = 5, settings.gun_id_6 = 6, settings.gun_id_7 = 7, settings.gun_id_8 = 8;
        settings.gun_id_9 = 9;
        CONFIG::ConfigSetting = settings;
        VantoraMainPlayerInfo::Instance().Reset();
        VantoraMainPlayerInfo::Instance().nickName = "Tester";
        PathStore::Reset();
        server.SetRandom(&random);
        manager.server = &server;
        manager.createScheduler = [this](LogicOfflineServer&) -> ICheckLogicOffline* { return &scheduler; };
        Step();
    }
    ~OfflineServerTest() override {
        server.Clear();
        manager.vurevGameLogic.reset();
        PathStore::Reset();
        CONFIG::ConfigSetting.reset();
        VantoraMainPlayerInfo::Instance().Reset();
    }

    // Starts the table; its first turn brings `firstTurn`.
    bool Start(std::vector<std::string> firstTurn = {}) {
        scheduler.turns.insert(scheduler.turns.begin(), std::move(firstTurn));
        const bool started = manager.HandleJoinGameOfflineResponse();
        room = manager.vurevGameLogic.get();
        return started;
    }
    // A fish text of the supply's form, entering now.
    std::string FishText(int32_t id, int32_t type, int32_t health) const {
        OfflineFishSupply::FishText f;
        f.id = id, f.type = type, f.road = 1, f.timeMove = 12, f.health = health;
        f.entry = OfflineFishSupply::GetTimeServerBonus(0, server.Now());
        return OfflineFishSupply::Write(f, type > 100);
    }
    // A fish on the board, swimming, with `health`.
    Fish* AddFish(int32_t id, int32_t type, float health) {
        room->HandleCreateFish({FishText(id, type, 1)});
        room->fishCollection.HandleCheckListFish(server.Now());
        Fish* fish = room->fishCollection.GetFishById(id);
        if (fish) fish->fishProperties.healthFish = health;
        return fish;
    }
    Actor* Seat(int32_t seat) const { return room->actorCollection.GetActorBySittingId(seat); }
    int64_t Money(int32_t seat) const { return Seat(seat)->Properties().money; }
    // Every seat's balance in the room's order.
    std::vector<int64_t> SeatMoney() const {
        std::vector<int64_t> out;
        for (const auto& a : room->actorCollection.Actors()) out.push_back(a->Properties().money);
        return out;
    }
    // A hit text: fish id, gun id, bullet id.
    static std::string Hit(int32_t fish, int32_t gun = 1) { return std::to_string(fish) + "," + std::to_string(gun) + ",7"; }
    // The first HUD call starting with `prefix`, from the last; empty when none.
    std::string Last(const std::string& prefix) const {
        for (auto it = views.calls.rbegin(); it != views.calls.rend(); ++it)
            if (it->rfind(prefix, 0) == 0) return *it;
        return {};
    }

    FakeViews screens;
    OfflineRoomViews views;
    FakeEffects effects;
    Darorud2ApiConfig* holder = nullptr;
    SyncTimeControl* clock = nullptr;
    Platform::RandomSource random{42};
    RecordingScheduler scheduler;
    LogicOfflineServer server;
    OflineLogicManager manager;
    VurevGameLogic* room = nullptr;
};

}  // namespace Vantora::Testing
