// The Tai Xiu road of the demo run with one timing rule added to the mini-game hub's scenario
// each time (tests/support/RoadWithRules.h): a late push, a repeated one, an answer crossing a
// later push and a dropped push, each where the rule put it in the screens and in what the hub
// says it sent; the panels road with its history answer held until a later hub push; and the fish
// B room road with the chat line the server echoes sent twice, or dropped; the fish B table road
// with the gun change's answer delayed; the fish A table and fish B fish roads with the fish
// server's clock at an offset.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <map>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "support/FishBRoadRun.h"
#include "support/RoadWithRules.h"

#ifndef PORTAL_PROGRAM
#define PORTAL_PROGRAM ""
#endif

namespace {

using Platform::Testing::AnswerOf;
using Platform::Testing::ConnectPush;
using Platform::Testing::Push;
using Platform::Testing::RoadWithRules;
using Copies = std::vector<int>;

class TimingRoad : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::string(PORTAL_PROGRAM).empty()) GTEST_SKIP() << "the program is not part of this build";
    }
    RoadWithRules road{"timing", {{"chat.json", "/chatHub"}, {"taixiu.json", "/miniGameHub"}}};
    static constexpr const char* kMyStake = "MyBetXiu [Text \"20.000\"]";
    // The road to the stake with fixed waits after it (the demo road waits for the confirmation).
    const std::string kStakeRoad = std::string(PORTAL_SOURCE_DIR) + "/tests/roads/timing/taixiu-stake.txt";
};

bool Has(const std::string& dump, const std::string& what) { return dump.find(what) != std::string::npos; }

TEST_F(TimingRoad, ALateStakeConfirmationShowsOnlyOnceItArrives) {
    road.Hub("taixiu.json", Push("betOfAccount"), R"({"delayMs": 2500})");
    const auto dumps = road.Run(kStakeRoad);
    ASSERT_EQ(dumps.size(), 3u) << road.output;
    // Half a second after the stake: not confirmed yet; four and a half seconds after: confirmed.
    EXPECT_FALSE(Has(dumps[1], kMyStake)) << dumps[1];
    EXPECT_TRUE(Has(dumps[2], kMyStake)) << dumps[2];
    EXPECT_EQ(road.Timed("betOfAccount"), Copies{1});
}

TEST_F(TimingRoad, ARepeatedSettlementPushGoesOutTwice) {
    road.Hub("taixiu.json", Push("resultOfAccount"), R"({"twice": true, "gapMs": 300})");
    const auto dumps = road.Run("taixiu.txt");
    ASSERT_EQ(dumps.size(), 6u) << road.output;
    EXPECT_EQ(road.Timed("resultOfAccount"), (Copies{1, 2}));
    EXPECT_TRUE(Has(dumps[4], "TxtPrize [Text \"+ 39.200\"")) << dumps[4];
    // What the header shows after both copies: the record's balance, once.
    EXPECT_TRUE(Has(dumps[5], "TxtNumberSao [Text \"2.519.200\"]")) << dumps[5];
}

TEST_F(TimingRoad, AStakeAnswerHeldUntilBettingClosedCrossesTheSessionPush) {
    road.Hub("taixiu.json", AnswerOf("SetBet"), R"({"after": "currentSession"})");
    const auto dumps = road.Run("taixiu.txt");
    ASSERT_EQ(dumps.size(), 6u) << road.output;
    // The session push of the closed round went out before the stake's answer.
    const auto timed = road.Timed();
    const auto session = std::find(timed.begin(), timed.end(), "currentSession");
    const auto answer = std::find(timed.begin(), timed.end(), "SetBet");
    ASSERT_NE(answer, timed.end());
    EXPECT_LT(session, answer);
    const auto sets = road.hubs->Invocations("SetBet", "/miniGameHub");
    ASSERT_EQ(sets.size(), 1u);
    // The stake's own push still arrived at once.
    EXPECT_TRUE(Has(dumps[1], kMyStake)) << dumps[1];
    EXPECT_TRUE(Has(dumps[4], ", paid]")) << dumps[4];
}

TEST_F(TimingRoad, ADroppedStakeConfirmationNeverShows) {
    road.Hub("taixiu.json", Push("betOfAccount"), R"({"drop": true})");
    const auto dumps = road.Run(kStakeRoad);
    ASSERT_EQ(dumps.size(), 3u) << road.output;
    for (size_t i = 1; i < dumps.size(); ++i) EXPECT_FALSE(Has(dumps[i], kMyStake)) << i << "\n" << dumps[i];
    EXPECT_EQ(road.Timed("betOfAccount"), Copies{0});
}

size_t Occurrences(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

TEST(TimingFishRoad, AChatLineTheServerSendsTwiceShowsTwiceAndADroppedOneNever) {
    if (std::string(PORTAL_PROGRAM).empty()) GTEST_SKIP() << "the program is not part of this build";
    struct Case {
        const char* rule;
        Sandbox::MessageTiming timing;
        size_t lines;         // how often the player's line shows in the room's chat
        int secondCopies;     // chat messages (code 23) the server wrote again
    };
    Sandbox::MessageTiming twice, drop;
    twice.twiceGapMs = 300;
    drop.drop = true;
    // Twice: the player's line and the other player's answer each go out again.
    for (const Case& c : {Case{"twice", twice, 2, 2}, Case{"drop", drop, 0, 0}}) {
        Platform::Testing::FishBRoadRun road;
        road.edit = [&](Sandbox::FishScenario& s) { EXPECT_GT(Platform::Testing::FishRule(s, 23, c.timing), 0); };
        ASSERT_NO_FATAL_FAILURE(road.Run(PORTAL_PROGRAM, "fish-b-room.txt", 120)) << c.rule;
        const auto dumps = road.Dumps();
        ASSERT_GE(dumps.size(), 7u) << road.run.out;
        // The seventh dump: the room after the chat line (the rank popup's two lists come first).
        EXPECT_EQ(Occurrences(dumps[6], "Tester Fishwright</color>: Hello room"), c.lines) << c.rule << "\n" << dumps[6];
        int copies = 0, dropped = 0;
        for (const auto& sent : road.fish->SentMessages()) {
            copies += sent.code == 23 && sent.copy == 2;
            dropped += sent.code == 23 && sent.dropped;
        }
        EXPECT_EQ(copies, c.secondCopies) << c.rule;
        EXPECT_EQ(dropped > 0, c.timing.drop) << c.rule;
    }
}

TEST_F(TimingRoad, AHistoryAnswerHeldUntilALaterHubPushOpensThePanelOnlyThen) {
    // The history answer waits for the mark the session's result push raises (10.4 s into the
    // hub's timeline); the panel opens once the answer is there.
    road.Hub("taixiu.json", ConnectPush("currentResult"), R"({"sets": "history"})");
    road.Http("/api/LuckyDice/GetAccountHistory", R"({"after": "history"})");
    const auto dumps = road.Run("taixiu-panels.txt");
    ASSERT_EQ(dumps.size(), 5u) << road.output;
    EXPECT_TRUE(Has(dumps[0], "[HistoryMiniGame gold, page 1 of 3, 23 records]")) << dumps[0];
    // Asked before the hub's push went out (the mark's POST), so answered after it.
    const auto requests = road.http.Requests();
    const auto asked = std::find_if(requests.begin(), requests.end(),
                                    [](const auto& r) { return r.path == "/api/LuckyDice/GetAccountHistory"; });
    const auto raised = std::find_if(requests.begin(), requests.end(),
                                     [](const auto& r) { return r.path == "/sandbox/marks/history"; });
    ASSERT_NE(raised, requests.end());
    EXPECT_LT(asked, raised);
    EXPECT_EQ(road.Timed("currentResult"), Copies{1});
}

// The answer to the own gun change (request 7, answered with 11) delayed 2 s by its rule: 0.8 s
// after the press the own seat still shows gun 1 and its price; 3.3 s after it (the dump after
// the shot's), gun 2 and its price.
TEST(TimingFishRoad, AGunChangeAnswerDelayedShowsOnlyInTheDumpAfterTheDelay) {
    if (std::string(PORTAL_PROGRAM).empty()) GTEST_SKIP() << "the program is not part of this build";
    Platform::Testing::FishBRoadRun road;
    Sandbox::MessageTiming late;
    late.delayMs = 2000;
    road.edit = [late](Sandbox::FishScenario& s) { EXPECT_GT(Platform::Testing::FishRule(s, 11, late), 0); };
    ASSERT_NO_FATAL_FAILURE(road.Run(PORTAL_PROGRAM, "fish-b-table.txt", 120));
    const auto dumps = road.Dumps();
    ASSERT_EQ(dumps.size(), 5u) << road.run.out;  // the fifth is after the pause and return
    using Expect = Platform::Testing::DumpExpect;
    const Expect expectations[] = {
        {0, "Seat5 [ActorUI Tester ... 126.000 shot 100 at (-300, -375) scale (1, 1)]", true},
        {1, "Seat5 [ActorUI Tester ... 126.000 shot 100 at (-300, -375) scale (1, 1)]", true},
        {1, "Gun5 [GunUI Gun01 at (-235, -300) turned 0]", true},
        {3, "Gun5 [GunUI Gun02 at (-235, -300) turned ", true},
        {3, "Gun5 [GunUI Gun01", false},
    };
    Platform::Testing::CheckDumps(dumps, expectations);
    EXPECT_TRUE(std::regex_search(dumps[3], std::regex(R"(Seat5 \[ActorUI Tester \.\.\. [0-9.]+ shot 200 )"))) << dumps[3];
    // The answer went out once.
    int answers = 0;
    for (const auto& sent : road.fish->SentMessages()) answers += sent.code == 11 && !sent.dropped;
    EXPECT_EQ(answers, 1);
}

// Milliseconds since 1970 of the fish games' time text "dd/MM/yyyy HH:mm:ss.ffff" (UTC).
double FishTimeMs(const std::smatch& m) {
    std::tm t{};
    t.tm_mday = std::stoi(m[1]);
    t.tm_mon = std::stoi(m[2]) - 1;
    t.tm_year = std::stoi(m[3]) - 1900;
    t.tm_hour = std::stoi(m[4]);
    t.tm_min = std::stoi(m[5]);
    t.tm_sec = std::stoi(m[6]);
    return static_cast<double>(timegm(&t)) * 1000 + std::stoi(m[7]) / 10.0;
}

double WallClockMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(system_clock::now().time_since_epoch()).count();
}

// The fish server's clock at an offset from the client's for the whole scenario: the client sets
// its estimate of the server's clock from the ping, so every dump's server clock stands the
// offset away from the wall clock of the run, and the fish the server stamped on its own clock
// swim where they do without the offset (on the client's own clock they would not have come yet
// when the server runs ahead, or would long have left when it runs behind).
TEST(TimingFishRoad, AServerClockOffsetMovesTheClientsServerClockAndLeavesTheFishSwimming) {
    if (std::string(PORTAL_PROGRAM).empty()) GTEST_SKIP() << "the program is not part of this build";
    struct Case {
        const char* script;
        double offsetMs;
        const char* clock;  // the dump's server clock, before its time text
        const char* fish;   // a fish view: its id, state and x in the groups below
        int stateGroup, xGroup;
        const char* swimming;
        std::vector<int> first;  // the fish swimming in the dump with the fish in
        size_t fishDump;         // which dump that is
    };
    const Case cases[] = {
        {"fish-a-table.txt", 90 * 60e3, "SyncTimeControl synced, server time ",
         R"(fish (\d+) type \d+ (\w+) at \((-?\d+), -?\d+\))", 2, 3, "swim", {1, 2}, 1},
        {"fish-b-fish.txt", -36 * 3600e3, "server clock ",
         R"(Fish(\d+) \[FishUI type \d+ at \((-?\d+), -?\d+\) ([A-Z_]+)\])", 3, 2, "MOVE", {11, 12, 13, 21, 22, 23}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        Platform::Testing::FishBRoadRun road;
        road.edit = [&c](Sandbox::FishScenario& s) { s.clockOffsetMs[""] = c.offsetMs; };
        const double startMs = WallClockMs();
        ASSERT_NO_FATAL_FAILURE(road.Run(PORTAL_PROGRAM, c.script, 150));
        const double endMs = WallClockMs();
        const auto dumps = road.Dumps();
        ASSERT_GE(dumps.size(), 2u) << road.run.out;
        const std::regex clock(std::string(c.clock) + R"((\d\d)/(\d\d)/(\d{4}) (\d\d):(\d\d):(\d\d)\.(\d{4}))");
        for (size_t i = 0; i < dumps.size(); ++i) {
            std::smatch m;
            if (!std::regex_search(dumps[i], m, clock)) continue;  // off the game's scene
            const double shownMs = FishTimeMs(m) - c.offsetMs;
            EXPECT_GE(shownMs, startMs - 1000) << i << ": " << m[0];
            EXPECT_LE(shownMs, endMs + 1000) << i << ": " << m[0];
        }
        std::smatch first;
        const std::string& withFish = dumps[c.fishDump];
        ASSERT_TRUE(std::regex_search(withFish, first, clock)) << withFish;
        const std::regex fish(c.fish);
        std::map<int, std::pair<std::string, int>> seen;  // id: state, x
        for (std::sregex_iterator it(withFish.begin(), withFish.end(), fish), end; it != end; ++it)
            seen[std::stoi((*it)[1])] = {(*it)[c.stateGroup], std::stoi((*it)[c.xGroup])};
        for (int id : c.first) {
            ASSERT_TRUE(seen.count(id)) << id << "\n" << withFish;
            EXPECT_EQ(seen[id].first, c.swimming) << id;
            EXPECT_LE(std::abs(seen[id].second), 820) << id;
        }
    }
}

}  // namespace
