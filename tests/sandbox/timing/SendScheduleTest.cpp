// The sandbox's message timing on a clock the test sets: each rule a hub scenario can give a push
// or an answer (delayed, sent twice, held until another message, dropped), the time each message
// is written, and what the schedule does with several at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sandbox/hubs/HubScenario.h"
#include "sandbox/timing/SendSchedule.h"

namespace Sandbox {
namespace {

using Sent = SendSchedule::Sent;

// A call of the scenario's first method by client 1 at time 0, its answer and pushes handed to
// the schedule as the hub servers hand them (the answer first, then the pushes in order).
std::vector<Sent> Call(const std::string& scenario, const std::vector<int64_t>& clock) {
    std::string error;
    auto s = HubScenario::Parse(scenario, &error);
    EXPECT_TRUE(s) << error;
    if (!s) return {};
    SendSchedule schedule;
    schedule.keepLog = true;
    const HubRule& rule = s->methods.at(0);
    if (!rule.noReply) schedule.Add(0, 1, rule.reply.name, rule.reply.timing, {});
    for (const HubPush& p : rule.pushes) schedule.Add(0, 1, p.name, p.timing, {});
    for (int64_t t : clock) schedule.Run(t);
    return schedule.Log();
}

struct Case {
    const char* rule;
    const char* scenario;
    std::vector<int64_t> clock;  // the times the test runs the schedule at, after the call at 0
    std::vector<Sent> sent;
};

TEST(SendSchedule, EachRuleWritesItsMessageWhenItSays) {
    const std::vector<Case> cases = {
        {"no rule: the answer, then its pushes, at once",
         R"({"methods": [{"method": "Bet", "result": 0, "push": [{"target": "bet"}, {"target": "rooms"}]}]})",
         {},
         {{0, 1, "Bet", 1, false}, {0, 1, "bet", 1, false}, {0, 1, "rooms", 1, false}}},
        {"a delayed push waits for its time, not for the clock's next look",
         R"({"methods": [{"method": "Bet", "result": 0, "push": [{"target": "rooms", "delayMs": 50}]}]})",
         {49, 120},
         {{0, 1, "Bet", 1, false}, {50, 1, "rooms", 1, false}}},
        {"a delayed answer lets the later pushes pass it",
         R"({"methods": [{"method": "Bet", "result": 0, "reply": {"delayMs": 300},
                          "push": [{"target": "bet"}, {"target": "rooms", "delayMs": 100}]}]})",
         {100, 299, 300},
         {{0, 1, "bet", 1, false}, {100, 1, "rooms", 1, false}, {300, 1, "Bet", 1, false}}},
        {"sent twice: the second copy a gap after the first",
         R"({"methods": [{"method": "Bet", "result": 0,
                          "push": [{"target": "settle", "delayMs": 20, "twice": true, "gapMs": 200}]}]})",
         {20, 219, 220, 1000},
         {{0, 1, "Bet", 1, false}, {20, 1, "settle", 1, false}, {220, 1, "settle", 2, false}}},
        {"an answer sent twice with no gap goes out twice at once",
         R"({"methods": [{"method": "Bet", "result": 0, "reply": {"twice": true}}]})",
         {},
         {{0, 1, "Bet", 1, false}, {0, 1, "Bet", 2, false}}},
        {"an answer held until a later push crosses it",
         R"({"methods": [{"method": "Bet", "result": 0, "reply": {"after": "result"},
                          "push": [{"target": "result", "delayMs": 400}]}]})",
         {399, 400},
         {{400, 1, "result", 1, false}, {400, 1, "Bet", 1, false}}},
        {"held and delayed: the delay runs, then the hold",
         R"({"methods": [{"method": "Bet", "result": 0, "reply": {"after": "result", "delayMs": 500},
                          "push": [{"target": "result", "delayMs": 100}]}]})",
         {100, 499, 500},
         {{100, 1, "result", 1, false}, {500, 1, "Bet", 1, false}}},
        {"a push named apart is what the hold waits for",
         R"({"methods": [{"method": "Bet", "result": 0, "reply": {"after": "second"},
                          "push": [{"target": "result", "delayMs": 10},
                                   {"target": "result", "name": "second", "delayMs": 30}]}]})",
         {10, 29, 30},
         {{10, 1, "result", 1, false}, {30, 1, "second", 1, false}, {30, 1, "Bet", 1, false}}},
        {"held until \"*\": the next message of any name lets it go",
         R"({"methods": [{"method": "Bet", "result": 0, "reply": {"after": "*"},
                          "push": [{"target": "rooms", "delayMs": 50}, {"target": "result", "delayMs": 80}]}]})",
         {49, 50, 80},
         {{50, 1, "rooms", 1, false}, {50, 1, "Bet", 1, false}, {80, 1, "result", 1, false}}},
        {"a dropped push is never written, and what waits for it waits on",
         R"({"methods": [{"method": "Bet", "result": 0, "reply": {"after": "result"},
                          "push": [{"target": "result", "drop": true}]}]})",
         {0, 10000},
         {{0, 1, "result", 1, true}}},
        {"a dropped answer: the pushes still go",
         R"({"methods": [{"method": "Bet", "result": 0, "reply": {"drop": true}, "push": [{"target": "bet"}]}]})",
         {},
         {{0, 1, "Bet", 1, true}, {0, 1, "bet", 1, false}}},
        {"one late look writes what fell due in the order of its times",
         R"({"methods": [{"method": "Bet", "result": 0, "reply": {"delayMs": 300},
                          "push": [{"target": "late", "delayMs": 200}, {"target": "early", "delayMs": 100}]}]})",
         {1000},
         {{100, 1, "early", 1, false}, {200, 1, "late", 1, false}, {300, 1, "Bet", 1, false}}},
    };
    for (const Case& c : cases) EXPECT_EQ(Call(c.scenario, c.clock), c.sent) << c.rule;
}

TEST(SendSchedule, AHoldWaitsForItsOwnClientAndForAMessageAfterIt) {
    SendSchedule schedule;
    schedule.keepLog = true;
    std::vector<std::string> written;
    auto write = [&](std::string what) { return [&written, what] { written.push_back(what); }; };
    MessageTiming held;
    held.after = "result";
    // "result" went out to client 1 before the hold began: it does not count.
    schedule.Wrote(0, 1, "result");
    schedule.Add(10, 1, "answer", held, write("answer to 1"));
    // Another client's "result" does not release it.
    schedule.Wrote(20, 2, "result");
    EXPECT_EQ(schedule.Run(30), std::nullopt);  // nothing waits on the clock
    EXPECT_TRUE(written.empty());
    // A message written straight (not by the schedule) releases it.
    schedule.Wrote(40, 1, "result");
    EXPECT_EQ(written, std::vector<std::string>{"answer to 1"});
    EXPECT_EQ(schedule.Log(), (std::vector<Sent>{{40, 1, "answer", 1, false}}));
    EXPECT_EQ(schedule.Pending(), 0u);
}

TEST(SendSchedule, ReleaseAllLetsGoOfEveryHeldMessage) {
    // The end of a perturbed run: what waits for a name that never comes goes out now, a held
    // message whose delay has not run yet at its own time, and the clock's messages are untouched.
    SendSchedule schedule;
    schedule.keepLog = true;
    MessageTiming held, heldLate, any, late;
    held.after = "never";
    heldLate.after = "never";
    heldLate.delayMs = 500;
    any.after = "*";
    late.delayMs = 300;
    schedule.Add(0, 1, "held", held, {});
    schedule.Add(0, 2, "held late", heldLate, {});
    schedule.Add(0, 3, "any", any, {});
    schedule.Add(0, 1, "late", late, {});
    schedule.ReleaseAll(100);
    EXPECT_EQ(schedule.Log(), (std::vector<Sent>{{100, 1, "held", 1, false}, {100, 3, "any", 1, false}}));
    EXPECT_EQ(schedule.Run(299), 300);
    schedule.Run(500);
    EXPECT_EQ(schedule.Log().size(), 4u);
    EXPECT_EQ(schedule.Log()[2], (Sent{300, 1, "late", 1, false}));
    EXPECT_EQ(schedule.Log()[3], (Sent{500, 2, "held late", 1, false}));
    EXPECT_EQ(schedule.Pending(), 0u);
}

TEST(SendSchedule, EachReleaseSaysWhetherALaterMessageOrTheSettlingLetItGo) {
    // A perturbed run's judge tells a hold that a later message ended from one that only the
    // settling ended (the road had no later message: the player never got it in time).
    SendSchedule schedule;
    std::vector<SendSchedule::Released> released;
    schedule.onRelease = [&](const SendSchedule::Released& r) { released.push_back(r); };
    MessageTiming any, named;
    any.after = "*";
    named.after = "result";
    schedule.Add(0, 1, "answer", any, {});
    schedule.Add(0, 2, "answer", any, {});
    schedule.Add(5, 1, "push", named, {});
    schedule.Wrote(10, 1, "ping");  // releases client 1's "answer" only
    schedule.Add(20, 1, "ping", MessageTiming{}, {});  // nothing left held for a name-less wait
    schedule.ReleaseAll(30);
    schedule.ReleaseAll(40);  // nothing held any more: nothing told
    EXPECT_EQ(released, (std::vector<SendSchedule::Released>{
                            {10, 1, "answer", false}, {30, 2, "answer", true}, {30, 1, "push", true}}));
    EXPECT_EQ(schedule.Pending(), 0u);
}

TEST(SendSchedule, RunSaysWhenTheNextMessageFallsDue) {
    SendSchedule schedule;
    MessageTiming late, twice;
    late.delayMs = 250;
    twice.twiceGapMs = 40;
    schedule.Add(0, 1, "late", late, {});
    schedule.Add(100, 1, "twice", twice, {});  // the first copy now, the second at 140
    EXPECT_EQ(schedule.Run(100), 140);
    EXPECT_EQ(schedule.Run(140), 250);
    EXPECT_EQ(schedule.Run(250), std::nullopt);
}

TEST(SendSchedule, TimingKeysOfTheWrongKindRefuseTheScenario) {
    for (const char* bad : {R"({"methods": [{"method": "A", "reply": {"delayMs": -1}}]})",
                            R"({"methods": [{"method": "A", "reply": {"twice": 1}}]})",
                            R"({"methods": [{"method": "A", "reply": {"gapMs": 10}}]})",
                            R"({"methods": [{"method": "A", "reply": {"after": ""}}]})",
                            R"({"methods": [{"method": "A", "reply": 5}]})",
                            R"({"onConnect": [{"target": "x", "drop": "yes"}]})"}) {
        std::string error;
        EXPECT_FALSE(HubScenario::Parse(bad, &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

}  // namespace
}  // namespace Sandbox
