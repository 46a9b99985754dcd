// The practice table's fish supply and timed events: turns by type and count, the fish texts,
// the special fish's windows and lives, the gamble's offer, target turns and items, and a path
// table that lacks roads.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <locale>
#include <map>

#include "OfflineSupplyFixture.h"
#include "fish_b/logic/LogicOfflineServer.h"
#include "fish_b/logic/OfflineFishSupply.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"

namespace Vantora::Testing {
namespace {

// A number format that would write 1234.5 as 1.234,5. Made global while a turn is written, it
// would put extra commas into the fish texts if their numbers followed the global locale.
struct Comma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

// All ranges include both ends; times are the whole seconds a fish takes over its road.
struct TypeRule {
    int32_t fromType, toType;
    int32_t roadLow, roadHigh;
    int32_t timeLow, timeHigh;
};
// The type ranges don't overlap, so the order of the rows doesn't matter. Type 12, for example,
// falls in the third row: roads 200 to 249 in 20 to 22 s.
constexpr TypeRule kRules[] = {
    {1, 9, 1, 98, 12, 18},        {10, 10, 200, 249, 12, 18}, {11, 13, 200, 249, 20, 22},
    {14, 17, 300, 349, 26, 26},   {101, 101, 300, 349, 26, 26}, {102, 102, 1001, 1004, 26, 26},
    {1000, 1000, 300, 349, 26, 26},
};

const TypeRule& RuleOf(int32_t type) {
    for (const auto& r : kRules)
        if (type >= r.fromType && type <= r.toType) return r;
    ADD_FAILURE() << "no rule for type " << type;
    // The function returns a reference and needs some rule to give; the failure is already
    // recorded.
    return kRules[0];
}

// Every value of a written fish within its type's ranges; health as given.
void ExpectDrawnByRule(const FishProperties& f, int32_t health) {
    // The health is passed in because it doesn't follow from the type alone: a turn's fish take
    // their multiplier, the special fish fixed values.
    const auto& rule = RuleOf(f.fishType);
    EXPECT_GE(f.roadId, rule.roadLow) << f.fishId;
    EXPECT_LE(f.roadId, rule.roadHigh) << f.fishId;
    EXPECT_GE(f.timeMove, rule.timeLow) << f.fishId;
    EXPECT_LE(f.timeMove, rule.timeHigh) << f.fishId;
    EXPECT_GE(f.radius, -5) << f.fishId;
    EXPECT_LE(f.radius, 4) << f.fishId;
    EXPECT_EQ(f.healthFish, health) << f.fishId;
}

TEST_F(OfflineSupplyTest, FirstTurnBringsFortySevenFishInTypeOrderOverFiftySeconds) {
    const std::locale old = std::locale::global(std::locale(std::locale::classic(), new Comma));
    // Without a server the scheduler stays idle, so the two seconds pass without a turn. They make
    // `now` differ from zero, which would expose start times not counted from the current clock.
    scheduler->Setup(nullptr);
    Frames(2);  // the table starts 2 s into the run
    scheduler->Setup(&server);
    server.random.Seed(99);
    const double now = engine.Time();
    const auto texts = FirstTurn();
    // Put back before the first ASSERT, which could otherwise leave the test early with the comma
    // format still global.
    std::locale::global(old);
    ASSERT_EQ(texts.size(), 47u);
    EXPECT_EQ(scheduler->currentPoolFish, 47);
    std::vector<int32_t> types;
    double latest = 0;
    for (size_t i = 0; i < texts.size(); ++i) {
        // Seven fields have six commas; a decimal comma or one more field would raise the count.
        EXPECT_EQ(std::count(texts[i].begin(), texts[i].end(), ','), 6) << texts[i];
        EXPECT_EQ(texts[i].find(' ', texts[i].find(' ') + 1), std::string::npos) << "a blank only in the date";
        const auto f = Read(texts[i]);
        // The server's counter starts at 1 and is raised before use, so the turn runs from id 2 to
        // 48.
        EXPECT_EQ(f.fishId, static_cast<int32_t>(i) + 2);
        types.push_back(f.fishType);
        ExpectDrawnByRule(f, f.fishType);  // multiplier of slot t - 1 is t
        const double delay = f.startTimeCreated - now;
        EXPECT_GE(delay, -1e-3);
        EXPECT_LE(delay, 49 + 1e-3);
        EXPECT_NEAR(delay, std::round(delay), 1e-3) << "whole seconds";
        latest = std::max(latest, delay);
    }
    EXPECT_GT(latest, 40) << "entries spread over the fifty seconds";
    // The texts must come in the planned order of types, not only with the right number of each.
    EXPECT_EQ(types, OfflineFishSupply::TurnTypes(47));
    EXPECT_EQ(std::count(types.begin(), types.begin() + 5, 1), 5);
    EXPECT_EQ(types.back(), 17);
    EXPECT_TRUE(server.guns.empty()) << "no computer seats yet";
}

TEST_F(OfflineSupplyTest, TurnCountFillsTheBoardUpToTheCapAndNeverBelowNothing) {
    struct Case {
        int32_t before, fish, after;
    };
    // 85 stands for a board past the cap (specials on top of a full one): nothing, count kept.
    for (const Case c : {Case{0, 47, 47}, Case{32, 47, 79}, Case{33, 46, 79}, Case{60, 19, 79}, Case{78, 1, 79},
                         Case{79, 0, 79}, Case{85, 0, 85}}) {
        SCOPED_TRACE(c.before);
        scheduler->currentPoolFish = c.before;
        // Three computer seats make a turn visible through three new guns; the list is cleared for
        // each case because the scheduler and server are shared by the whole loop.
        server.peers = {"1:1", "2:1", "3:1"};
        server.guns.clear();
        // Cleared so that a true value afterwards can only come from this call's planning.
        scheduler->isExistElectricFish = false;
        const auto texts = scheduler->CreateFishProPerties();
        // The count is 47 or the room left under 79, whichever is smaller: 33 on the board leave
        // 46, and 85 leave none rather than -6.
        EXPECT_EQ(static_cast<int32_t>(texts.size()), c.fish);
        EXPECT_EQ(scheduler->currentPoolFish, c.after);
        // No turn when nothing fits: no planning, no new guns.
        EXPECT_EQ(scheduler->isExistElectricFish, c.fish > 0);
        EXPECT_EQ(server.guns.size(), c.fish > 0 ? 3u : 0u);
    }
}

TEST_F(OfflineSupplyTest, TurnAtSixtyHasNineteenFishOfTheFirstFiveTypes) {
    scheduler->currentPoolFish = 60;
    std::map<int32_t, int> byType;
    for (const auto& text : scheduler->CreateFishProPerties()) ++byType[Read(text).fishType];
    // The board has room for 79 - 60 = 19 fish, and 5 + 3 + 5 + 4 + 2 uses it up within type 5, so
    // later types don't come at all.
    EXPECT_EQ(byType, (std::map<int32_t, int>{{1, 5}, {2, 3}, {3, 5}, {4, 4}, {5, 2}}));
}

TEST_F(OfflineSupplyTest, BoardOfNineteenBringsATurnNextFrameAndTwentyDoesNot) {
    FirstTurn();
    // 20 goes first because the turn that 19 sets off raises the count, and the checks below read
    // what that turn left.
    for (int32_t count : {20, 19}) {
        scheduler->currentPoolFish = count;
        server.turns.clear();
        Frames(kFrame);
        EXPECT_EQ(server.turns.size(), count < 20 ? 1u : 0u) << count;
    }
    EXPECT_EQ(server.turns.at(0).size(), 47u);
    // 19 + 47 = 66, still under the cap, so the turn is not cut.
    EXPECT_EQ(scheduler->currentPoolFish, 66);
}

TEST_F(OfflineSupplyTest, ComputerSeatsGetNewGunsEveryTurn) {
    server.peers = {"1:1", "2:1", "3:1"};
    for (int turn = 0; turn < 40; ++turn) {
        // Emptied each time, or the board would reach its cap after two turns and later calls
        // would give no guns.
        scheduler->currentPoolFish = 0;
        scheduler->CreateFishProPerties();
    }
    // 40 turns with three seats each. That many draws are expected to show both ends of the range,
    // 1 and 9.
    ASSERT_EQ(server.guns.size(), 120u);
    EXPECT_EQ(*std::min_element(server.guns.begin(), server.guns.end()), 1);
    EXPECT_EQ(*std::max_element(server.guns.begin(), server.guns.end()), 9);
    EXPECT_EQ(server.CountOf("gun 3:1"), 40u);
}

// Seeded tables started at 0 s: each special fish is made inside its window, shows 4 to 7 s
// later, and the jackpot and double fish go 60 and 80 s after they were made.
TEST_F(OfflineSupplyTest, SpecialFishComeInTheirWindowsAndLiveTheirLives) {
    struct Window {
        const char* made;
        double low, high;
        int32_t type;
    };
    // Times are seconds after the table's start, and the names are the ones the recording server
    // writes.
    const Window windows[] = {{"electric", 30, 49, 101}, {"double 80", 40, 59, 102}, {"jackpot", 60, 79, 1000}};
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        if (scheduler) scheduler->Destroy();
        // A frame passes between Destroy and the next Instance, so that the new table doesn't get
        // the old scheduler.
        Step();
        // Hides the fixture's server inside the loop, giving each seed empty records and a fresh
        // id counter.
        RecordingSupplyServer server(engine);
        server.random.Seed(seed);
        scheduler = CheckLogicOffline::Instance()->Setup(&server);
        const double start = engine.Time();
        FirstTurn();
        // Long enough for each clear: a jackpot made at 79 s goes at 139 s, and a double fish made
        // at 59 s goes at 139 s too.
        Frames(170);
        for (const auto& w : windows) {
            const double made = server.TimeOf(w.made) - start;
            EXPECT_GE(made, w.low - kFrame) << w.made;
            EXPECT_LE(made, w.high + 2 * kFrame) << w.made;
            // No fish is killed here, so the board stays above 19, no second turn comes and
            // nothing is planned twice.
            EXPECT_EQ(server.CountOf(w.made), 1u) << w.made;
        }
        ASSERT_EQ(server.specials.size(), 3u);
        for (const auto& text : server.specials) {
            EXPECT_NE(text.find(", "), std::string::npos) << "blank before the health: " << text;
            const auto f = Read(text);
            const auto& w = *std::find_if(std::begin(windows), std::end(windows),
                                          [&](const Window& x) { return x.type == f.fishType; });
            // The entry is measured from the recorded moment of making, not from the table's
            // start.
            const double entry = f.startTimeCreated - server.TimeOf(w.made);
            EXPECT_GE(entry, 4 - 1e-3) << text;
            EXPECT_LE(entry, 7 + 1e-3) << text;
            ExpectDrawnByRule(f, f.fishType == 101 ? 18 : 30);
            // The first turn used ids 2 to 48, so the three special fish take 49 to 51 in the
            // order they are made.
            EXPECT_GE(f.fishId, 49) << "ids follow the turn's";
            EXPECT_LE(f.fishId, 51);
        }
        EXPECT_NEAR(server.TimeOf("clear jackpot") - server.TimeOf("jackpot"), 60, 1.5 * kFrame);
        EXPECT_NEAR(server.TimeOf("clear double") - server.TimeOf("double 80"), 80, 1.5 * kFrame);
        // Made +1 each, cleared -1 each; the electric fish swims on, still planned.
        EXPECT_EQ(scheduler->currentPoolFish, 48);
        EXPECT_TRUE(scheduler->isExistElectricFish && scheduler->isCreateElectricFish);
        EXPECT_FALSE(scheduler->isExistJackpot || scheduler->isExistDoubleFish);
        // Must come before the loop's local server goes out of scope, as the scheduler still
        // points to it.
        scheduler->Destroy();
        scheduler = nullptr;
    }
    Step();
    // Leaves a scheduler on the fixture's own server again for the destructor to end.
    scheduler = CheckLogicOffline::Instance()->Setup(&server);
}

TEST_F(OfflineSupplyTest, ElectricFishPaysOnceAndTheNextTurnPlansAnother) {
    FirstTurn();
    // Past the end of the electric fish's window at 49 s, so it has been made whatever time was
    // drawn.
    Frames(50);
    ASSERT_TRUE(scheduler->isCreateElectricFish);
    // The first call claims the kill and the second is refused, which keeps the fish from paying
    // twice.
    EXPECT_TRUE(scheduler->HaveKillElectricFish());
    EXPECT_FALSE(scheduler->HaveKillElectricFish());
    scheduler->ClearElectricFish();
    scheduler->UpdateCurrentFish(1);
    Frames(20);
    EXPECT_EQ(server.CountOf("electric"), 1u) << "no turn, no new plan";
    // Below 20, so the next frame brings a turn, and with it a new plan.
    scheduler->currentPoolFish = 10;
    Frames(kFrame);
    ASSERT_TRUE(scheduler->isExistElectricFish);
    // Only the newly drawn time is checked; the second fish itself is not awaited.
    EXPECT_GE(scheduler->timeCreateElectricFish, 29);
    EXPECT_LE(scheduler->timeCreateElectricFish, 49);
}

TEST_F(OfflineSupplyTest, JackpotClearCountsOffOnlyAFishStillOnTheBoard) {
    for (bool onBoard : {true, false}) {
        // Set again in each pass, because the first clear changes the count.
        scheduler->currentPoolFish = 50;
        server.jackpotOnBoard = onBoard;
        scheduler->ClearJackpot();
        EXPECT_EQ(scheduler->currentPoolFish, onBoard ? 49 : 50) << "a won jackpot fish was counted off at the win";
    }
}

TEST_F(OfflineSupplyTest, GambleIsOfferedOnceAtEnergyPointTwoWhileTheDoubleFishLives) {
    FirstTurn();
    // Energy is ample from the start, so only the missing double fish can hold the offer back.
    server.energy = 1;
    // Stops just short of 40 s, the earliest time for the double fish.
    Frames(39);
    EXPECT_EQ(server.CountOf("gamble"), 0u) << "not before the double fish is made";
    // 39 s plus at most 25 s reaches 64 s, past the window's end at 59 s.
    ASSERT_TRUE(RunUntil([&] { return scheduler->isCreateDoubleFish; }, 25, kFrame));
    Frames(kFrame);
    EXPECT_EQ(server.CountOf("gamble"), 1u);
    Frames(1);
    EXPECT_EQ(server.CountOf("gamble"), 1u) << "once";
    // The bet: energy gone, the offer open again, and the next offer when the energy is back.
    server.energy = 0;
    scheduler->HaveSendGamBlingDoubleMoney();
    // Just under the threshold for a whole second, then exactly on it: 0.2 itself is enough.
    server.energy = 0.19f;
    Frames(1);
    EXPECT_EQ(server.CountOf("gamble"), 1u);
    server.energy = 0.2f;
    Frames(kFrame);
    EXPECT_EQ(server.CountOf("gamble"), 2u);
    // The clear drops the energy and the offer.
    ASSERT_TRUE(RunUntil([&] { return server.CountOf("clear double") == 1; }, 81, kFrame));
    EXPECT_EQ(server.energy, 0);
    EXPECT_FALSE(scheduler->isSendCanGamBlingDoubleMoney);
}

TEST_F(OfflineSupplyTest, TenTargetItemsGiveTenTurnsAndAnEleventhPressNeedsAWonItem) {
    FirstTurn();
    for (int press = 1; press <= 10; ++press) {
        scheduler->StartEventTarget();
        // Must neither take a second item nor start a second turn; the next line would show one
        // item too few.
        scheduler->StartEventTarget();  // while a turn runs: nothing
        EXPECT_EQ(scheduler->currentTarget, 10 - press);
        // 29.9 s and then 0.2 s put the end of the turn between the two checks, at 30 s.
        Frames(29.9);
        EXPECT_EQ(server.CountOf("target end"), static_cast<size_t>(press - 1));
        Frames(0.2);
        EXPECT_EQ(server.CountOf("target end"), static_cast<size_t>(press)) << "30 s, the configuration's time";
    }
    EXPECT_EQ(server.CountOf("target start"), 10u);
    // All ten items are used and no turn is running, so only the lack of an item can refuse this
    // press.
    scheduler->StartEventTarget();
    EXPECT_EQ(server.CountOf("target start"), 10u) << "the eleventh press";
    // Items are won after about one kill in ten.
    int won = 0;
    for (int kill = 0; kill < 2000; ++kill) {
        const int32_t before = scheduler->currentTarget;
        scheduler->CheckBonusItemTarget();
        // Adds the growth of the item count, so kills that give nothing add 0.
        won += scheduler->currentTarget - before;
    }
    // One in ten of 2000 kills is about 200; the bounds leave 50 on either side for chance.
    EXPECT_GT(won, 150);
    EXPECT_LT(won, 250);
    // The count stood at 0 before the kills, so the last one sent equals the number won.
    EXPECT_EQ(server.CountOf("items " + std::to_string(won)), 1u) << "each new count sent";
    scheduler->StartEventTarget();
    EXPECT_EQ(server.CountOf("target start"), 11u);
}

// Roads the path table lacks swim road 301; without road 301 as well the fish is dropped with a
// log line, the rest of the turn comes and the count holds only what was made.
// (Types 14 to 17 draw roads 300 to 349.)
TEST_F(OfflineSupplyTest, RoadsMissingFromThePathTable) {
    PathStore::Reset();
    PathStore::Inst().ReadPathtCfg(
        R"({"path":{"9":{"id":9,"x":[-600,1400],"y":[0,0],"radius":[0],"duration":[20]}},)"
        R"("listRoad":{"301":{"listRoad":[9]}}})");
    auto texts = FirstTurn();
    ASSERT_EQ(texts.size(), 47u);
    // Only road 301 exists in this table and it leads to path 9, so a fish that drew any other
    // road must have fallen back to it.
    for (const auto& t : texts) EXPECT_EQ(Read(t).pathArray, std::vector<int32_t>{9}) << t;

    PathStore::Reset();
    // Now the table has every road but 300 to 349, so types 14 to 17 find neither their own road
    // nor the fallback.
    PathStore::Inst().ReadPathtCfg(AllRoads(false));
    Platform::LogCapture log;
    scheduler->currentPoolFish = 0;
    // Started over so that the id check below can again expect 2 for the first fish.
    server.createFishId = 1;
    texts = scheduler->CreateFishProPerties();
    std::vector<int32_t> ids, types;
    for (const auto& t : texts) {
        const auto f = Read(t);
        ids.push_back(f.fishId);
        types.push_back(f.fishType);
    }
    auto kept = OfflineFishSupply::TurnTypes(47);
    std::erase_if(kept, [](int32_t t) { return t >= 14; });
    EXPECT_EQ(types, kept);
    // 47 less the six fish of types 14 to 17; counting the dropped ones would fill the board with
    // fish that never came.
    EXPECT_EQ(scheduler->currentPoolFish, 41);
    // A dropped fish must not use up an id, or a gap would show here.
    for (size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(ids[i], static_cast<int32_t>(i) + 2) << "ids stay consecutive";
    EXPECT_TRUE(log.Contains("fallback road are missing"));
}

TEST_F(OfflineSupplyTest, SchedulerWithoutServerDoesNothingAndANewTableStartsFresh) {
    FirstTurn();
    scheduler->StartEventTarget();
    scheduler->Destroy();
    scheduler = nullptr;
    Step();
    auto* fresh = CheckLogicOffline::Instance();
    EXPECT_EQ(fresh->currentPoolFish, 0);
    // The old table had used one of its ten items; the new one has them all again.
    EXPECT_EQ(fresh->currentTarget, 10);
    EXPECT_FALSE(fresh->isExistJackpot || fresh->isExistDoubleFish || fresh->isExistElectricFish);
    EXPECT_TRUE(fresh->CreateFishProPerties().empty());
    Frames(1);
    // FirstTurn returns its texts straight to the caller and records nothing, so the list stays
    // empty unless a frame sends a turn.
    EXPECT_EQ(server.turns.size(), 0u);
    scheduler = fresh->Setup(&server);
}

// Quitting the game from the practice table unloads the scene with the scheduler in it; the
// server, which lives for the run, forgets it rather than ending it again at the next table.
TEST_F(OfflineSupplyTest, SchedulerGoneWithItsSceneIsForgottenByTheServer) {
    LogicOfflineServer local;
    local.checkLogicOffline = scheduler->Setup(local);
    // Removes the object directly, as a scene unload would, without calling the scheduler's own
    // Destroy.
    Platform::Destroy(scheduler->GetGameObject());
    scheduler = nullptr;
    // The removal is checked only after a frame, when the server must have dropped its pointer.
    Step();
    EXPECT_EQ(local.checkLogicOffline, nullptr);
    EXPECT_NE(CheckLogicOffline::Instance(), nullptr) << "a new one for the next table";
    // The destructor ends this one; it also takes the scheduler's place on the fixture's server,
    // since `local` is about to go.
    scheduler = CheckLogicOffline::Instance()->Setup(&server);
}

}  // namespace
}  // namespace Vantora::Testing
