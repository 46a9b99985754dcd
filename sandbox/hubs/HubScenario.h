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
//       {"method": "Drop", "result": 0, "drop": true}       // the transport is cut, not closed
//     ]
//   }
//
// A call matches the first rule with its method name (letter case ignored) whose "arguments",
// when given, equal the call's. The reply comes first, then the pushes, each after its delay
// ("to": "caller" by default, or "all"); a close or drop comes last. "onConnect" pushes go to a
// client as soon as it is connected.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Sandbox {

// Ordered, so pushes go out with their keys in the order the scenario lists them, as a real
// server writes its records.
using Json = nlohmann::ordered_json;

struct HubPush {
    std::string target;
    Json arguments = Json::array();
    int delayMs = 0;
    bool toAll = false;
};

struct HubClose {
    std::optional<std::string> error;
    int delayMs = 0;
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
};

struct HubScenario {
    std::string hub;
    std::vector<HubPush> onConnect;
    std::vector<HubRule> methods;

    static std::optional<HubScenario> Parse(std::string_view json, std::string* error = nullptr);
    static std::optional<HubScenario> Load(const std::string& path, std::string* error = nullptr);

    // The first rule for this call, or none.
    const HubRule* Match(std::string_view method, const Json& arguments) const;
};

}  // namespace Sandbox
