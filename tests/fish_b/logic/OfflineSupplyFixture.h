#pragma once
// The practice table's scheduler on the engine's manual clock against a recording local server:
// a seeded random source, fish multipliers 1 to 19 by slot, target turns of 30 s, a path table
// with every road the supply draws, and the server clock at the engine's seconds.

#include <string>
#include <vector>

#include "fish_b/logic/CheckLogicOffline.h"
#include "fish_b/logic/FishProperties.h"
#include "fish_b/logic/GameDataConfig.h"
#include "fish_b/logic/PathStore.h"
#include "support/EngineTest.h"

namespace Vantora::Testing {

struct RecordingSupplyServer : CheckLogicOffline::IServer {
    explicit RecordingSupplyServer(Platform::Engine& engine) : engine_(engine) {
        // Slot m - 1 holds m, so a fish of type t, read from slot t - 1, has multiplier t.
        for (int32_t m = 1; m <= 19; ++m) data.FishMultiMoney.push_back(m);
        data.TargetObjectItemInfo = {30};
    }
    double Now() const override { return engine_.Time(); }
    Platform::RandomSource& Random() override { return random; }
    const GameDataConfig& GameData() const override { return data; }
    // The counter starts at 1 and is raised before use, so the first fish gets id 2.
    int32_t NextFishId() override { return ++createFishId; }
    float EnergyX2() const override { return energy; }
    void SetEnergyX2(float e) override { energy = e; }
    std::vector<std::string> OtherPeers() const override { return peers; }
    // The id is ignored; a test sets the answer through the flag.
    bool IsFishOnBoard(int32_t) const override { return jackpotOnBoard; }

    void SendCreateFish(const std::vector<std::string>& texts) override {
        turns.push_back(texts);
        // The size is part of the event's name, as in "turn 47".
        Note("turn " + std::to_string(texts.size()));
    }
    void SendCreateElecticFish(const std::string& text) override { Special("electric", text); }
    void SendCreateJackpot(const std::string& text) override { Special("jackpot", text); }
    void SendCreateDoubleFish(const std::string& text, int32_t life) override {
        // The life goes into the event's name, so a test looking for "double 80" checks the life
        // as well.
        Special("double " + std::to_string(life), text);
    }
    void SendClearJackpot() override { Note("clear jackpot"); }
    void SendClearDoubleFish() override { Note("clear double"); }
    void SendStartTurnTarget() override { Note("target start"); }
    void SendEndTurnTarget() override { Note("target end"); }
    void SendTakeItemTarget(int32_t count) override { Note("items " + std::to_string(count)); }
    void SendCanGamBlingDoubleMoney() override { Note("gamble"); }
    void SendChangeGunOffline(int32_t gun, const std::string& peer) override {
        guns.push_back(gun);
        Note("gun " + peer);
    }

    // Events are stamped with engine time and later found by exact text, so names here and in the
    // tests must match to the letter.
    void Note(std::string what) { events.push_back({engine_.Time(), std::move(what)}); }
    void Special(const std::string& what, const std::string& text) {
        specials.push_back(text);
        Note(what);
    }
    // The game time of the first event named `what`; -1 when none.
    double TimeOf(const std::string& what) const {
        for (const auto& e : events)
            if (e.what == what) return e.at;
        return -1;
    }
    size_t CountOf(const std::string& what) const {
        size_t n = 0;
        for (const auto& e : events) n += e.what == what;
        return n;
    }

    struct Event {
        double at;
        std::string what;
    };
    GameDataConfig data;
    Platform::RandomSource random{7};
    int32_t createFishId = 1;
    float energy = 0;
    // Empty unless a test fills it, which leaves no computer seats to give guns to.
    std::vector<std::string> peers;
    bool jackpotOnBoard = true;
    std::vector<std::vector<std::string>> turns;
    std::vector<std::string> specials;
    std::vector<int32_t> guns;
    std::vector<Event> events;

private:
    Platform::Engine& engine_;
};

// Every road the supply draws (roads 300 to 349, 301 among them, only when asked), on one path.
inline std::string AllRoads(bool with300s = true) {
    std::string roads;
    auto add = [&](int from, int to) {
        // Both ends are included, and each road leads to path 9.
        for (int r = from; r <= to; ++r) roads += "\"" + std::to_string(r) + "\":{\"listRoad\":[9]},";
    };
    add(1, 98);
    add(200, 249);
    if (with300s) add(300, 349);
    add(1001, 1004);
    // Drops the comma after the last road, which JSON does not allow.
    roads.pop_back();
    return R"({"path":{"9":{"id":9,"x":[-600,1400],"y":[0,0],"radius":[0],"duration":[20]}},"listRoad":{)" + roads +
           "}}";
}

class OfflineSupplyTest : public Platform::Testing::EngineTest {
protected:
    static constexpr double kFrame = 1.0 / 40;

    OfflineSupplyTest() {
        // Clears roads left by an earlier test before the full table is read.
        PathStore::Reset();
        PathStore::Inst().ReadPathtCfg(AllRoads());
        scheduler = CheckLogicOffline::Instance()->Setup(&server);
    }
    ~OfflineSupplyTest() override {
        // `server` is destroyed only after this body, so the scheduler lets go of it first. The
        // pointer is null when a test has already ended the scheduler itself.
        if (scheduler) scheduler->Destroy();
        PathStore::Reset();
    }
    // The table's first turn, as the local server makes it when the table starts.
    std::vector<std::string> FirstTurn() { return scheduler->CreateFishProPerties(); }
    // Frames(kFrame) advances a single frame.
    void Frames(double seconds) { RunFor(seconds, kFrame); }
    static FishProperties Read(const std::string& text) {
        auto fish = FishProperties::Parse(text);
        EXPECT_TRUE(fish) << text;
        // An unreadable text is reported above and gives a default fish, so the test can go on to
        // its other checks.
        return fish.value_or(FishProperties{});
    }

    RecordingSupplyServer server{engine};
    CheckLogicOffline* scheduler = nullptr;
};

}  // namespace Vantora::Testing
