#pragma once
// What a sandbox hub does, read from a scenario file (JSON):
//
//   {
//     "hub": "gameHub",                  // classic hubs: the hub the pushes come from
//     "onConnect": [ {"target": "welcome", "arguments": [1], "delayMs": 0} ],
//     "methods": [
//       {"method": "Add", "arguments": [1, 2], "result": 3},
//       {"method": "Add", "echo": true},                  // the first argument comes back
//       {"method": "Bet", "error": "not enough money"},
//       {"method": "Join", "result": true,
//        "push": [ {"target": "joined", "arguments": ["x"], "delayMs": 50, "to": "all"} ]},
//       {"method": "Quit", "noReply": true, "close": {"error": "bye", "delayMs": 0}},
//       {"method": "Drop", "result": 0, "drop": true},      // the transport is cut, not closed
//       {"method": "Enter", "result": 0,                    // rounds of pushes (HubLoop)
//        "loop": {"periodMs": 50000, "bump": ["SessionID"], "push": [ ... ]}},
//       {"method": "Spin", "inTurn": true, "result": 1},    // successive calls: these rules in turn
//       {"method": "Spin", "inTurn": true, "result": 2},
//       {"method": "Bet", "result": 0, "reply": {"delayMs": 900}},      // timing of the answer
//       {"method": "Join", "result": 1, "reply": {"after": "joined"}}   // (see below)
//     ]
//   }
//
// Rules marked "inTurn": a call whose first matching rule is one is answered by the next of the
// "inTurn" rules of its method that match it, in the order listed, starting over after the last
// (one count a method, shared by every client).
//
// A call matches the first rule with its method name (letter case ignored) whose "arguments",
// when given, equal the call's. The reply comes first, then the pushes, each after its delay
// ("to": "caller" by default, or "all"); a close or drop comes last. "onConnect" pushes go to a
// client as soon as it is connected.
//
// Timing. Every message a call or the connection makes (a push, or the answer under "reply") is
// written when its own rule says, so a late answer lets later pushes pass it; frames once written
// are never reordered:
//   {"target": "result", "delayMs": 300}                  written 300 ms after the call
//   {"target": "result", "twice": true, "gapMs": 200}     written, and again 200 ms later
//   {"method": "Bet", "result": 0, "reply": {"after": "result"}}
//                                    held until a message named "result" has gone out to the
//                                    caller (after the call), then written (after its delay)
//   {"target": "result", "drop": true}                    never written
//   {"target": "result", "sets": "rolled"}                once written, raises the HTTP
//                                    sandbox's mark "rolled" (CoreHubOptions::raiseMark)
//
// Books. A rule or a push may carry what it does to an account's balances, e.g.
//   {"method": "SetBet", "books": {"AccountID": 1001, "GoldBalance": -20000}, ...}
//   {"target": "currentResult", "books": {"AccountID": 1001, "GoldBalance": 39200}, ...}
// kept on the HTTP sandbox's account (CoreHubOptions::keepBooks) when the call is taken or the
// push is made, before its timing rule: a stake or prize the server settled counts whether its
// message comes late, twice or never, so the account answers the balance the server played. A
// push's books with "ifCalled": "SetBet" are kept only on a connection that called SetBet (a
// prize for a player who staked); a loop's pushes keep theirs in its first round only. A push
// with "ifCalled" of its own is made only on a connection that called that method (a player's
// result only for a player who staked). Both are decided when the push is due by its own delay,
// before its timing rule holds or drops it: a player who stakes after a loop's round began is
// paid that round's prize.
// A push is named by its target, an answer by its method as the rule writes it; "name" gives
// another ("name": "late result"), so that "after" can tell two pushes of one target apart.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "sandbox/timing/SendSchedule.h"

namespace Sandbox {

// Ordered, so pushes go out with their keys in the order the scenario lists them, as a real
// server writes its records.
using Json = nlohmann::ordered_json;

// Numbers keep the digits the scenario writes: a push or result written "1.900" goes out as
// 1.900, as a server's decimal type writes it, not as the shortest double text 1.9. Such a number
// is held as a marked text inside the tree; ExactDump writes it back as a bare number and
// PlainNumbers turns it into an ordinary number for comparisons.
Json ParseKeepingNumbers(std::string_view text);
std::string ExactDump(const Json& j);
Json PlainNumbers(const Json& j);

struct HubPush {
    std::string target;
    Json arguments = Json::array();
    bool toAll = false;
    std::string name;      // what "after" calls it: the target unless the scenario names it
    MessageTiming timing;  // delayMs included
    std::string sets;      // the HTTP sandbox's mark raised once it is written
    Json books;            // what the push does to an account's balances (null: nothing)
    std::string ifCalled;  // sent only on a connection that called this method (empty: always)
};

// When a call's answer is written, what it is called and the mark it raises.
struct HubReply {
    std::string name;
    MessageTiming timing;
    std::string sets;
};

struct HubClose {
    std::optional<std::string> error;
    int delayMs = 0;
};

// Pushes a call starts once per connection and repeats every `periodMs` for as long as the
// connection lives, each push after its delay within the round. In round n (from 0) every integer
// field named in `bump`, at any depth of the arguments, goes out increased by n: a new session id
// each round.
struct HubLoop {
    int periodMs = 0;
    std::vector<std::string> bump;
    std::vector<HubPush> pushes;

    // The arguments of `push` as round `round` sends them.
    Json Round(const HubPush& push, int64_t round) const;
};

struct HubRule {
    std::string method;
    std::optional<Json> arguments;  // match these exactly when given
    Json result;                    // null: no return value
    std::optional<std::string> error;
    bool echo = false;
    bool noReply = false;
    std::vector<HubPush> pushes;
    std::optional<HubClose> close;
    bool drop = false;
    std::optional<HubLoop> loop;
    bool inTurn = false;
    HubReply reply;
    Json books;  // what taking the call does to an account's balances (null: nothing)
};

struct HubScenario {
    std::string hub;
    std::vector<HubPush> onConnect;
    std::vector<HubRule> methods;

    static std::optional<HubScenario> Parse(std::string_view json, std::string* error = nullptr);
    static std::optional<HubScenario> Load(const std::string& path, std::string* error = nullptr);

    // The rule for this call (for "inTurn" rules, the next in turn), or none.
    const HubRule* Match(std::string_view method, const Json& arguments) const;

    // How many calls each method's "inTurn" rules have answered (shared by copies of the scenario).
    struct Turns {
        std::mutex lock;
        std::map<std::string, size_t> next;
    };
    std::shared_ptr<Turns> turns = std::make_shared<Turns>();
};

}  // namespace Sandbox
