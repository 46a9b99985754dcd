#pragma once
// FishScenario: what the sandbox fish server says, read from a JSON scenario file: which
// applications it runs, how many users it takes, which responses answer which requests, what it
// pushes on connect and on a timer, when each message is written (delayed, twice, dropped) and how
// far its clock runs from the client's. The file format is in docs/realtime-protocol.md.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/realtime/LinkProtocol.h"
#include "platform/realtime/Operation.h"
#include "sandbox/timing/SendSchedule.h"

namespace Sandbox {

// One scripted message from the server.
struct ScenarioMessage {
    bool isEvent = false;
    Platform::Realtime::OperationResponse response;  // when !isEvent
    Platform::Realtime::ServerEvent event;             // when isEvent
    bool reliable = true;
    // Keys filled from the request that is being answered: (response key, request key).
    std::vector<std::pair<uint8_t, uint8_t>> fromRequest;
    // Keys filled with one comma-separated field of a request text, as text or as an int32.
    struct FieldCopy {
        uint8_t to = 0, from = 0;
        int32_t field = 0;
        bool asInt32 = false;
    };
    std::vector<FieldCopy> fromRequestField;
    // Keys filled with the server's clock at sending, plus an offset in milliseconds, as fish game
    // A's time text "dd/MM/yyyy HH:mm:ss.ffff": (key, offset).
    std::vector<std::pair<uint8_t, double>> serverTime;
    // Some text (or text in an array) holds a placeholder filled at sending: "@SERVERTIME@" or
    // "@SERVERTIME+N@" / "@SERVERTIME-N@" becomes that time text with an offset of N
    // milliseconds, "@N@" the number of times this message has been sent (1 first).
    bool stamped = false;
    // When it is written: "delay" (seconds), "twice" with "gap" (seconds), "drop", "after" (the
    // code of the message it waits for, as text; "*" any).
    MessageTiming timing;
};

struct ScenarioRule {
    std::optional<std::string> application;  // the client's application; any when empty
    std::optional<uint8_t> operation;   // matches any operation code when empty
    std::optional<int32_t> requestCode;  // the int32 under key 200; any when empty
    bool echo = false;                   // answer with the request's own code and table
    bool echoReliable = true;
    // Answers only the nth matching request of a client (1 first), counted apart for each value
    // of `countBy`; the other matches go on to the later rules.
    std::optional<int64_t> nth;
    // What the count goes by: the text under a request key, or one comma-separated field of it
    // (field -1: the whole text).
    std::optional<std::pair<uint8_t, int32_t>> countBy;
    std::vector<ScenarioMessage> respond;
    // Closes the client's connection after answering.
    std::optional<Platform::Realtime::Link::DisconnectReason> disconnect;
};

struct ScenarioTimer {
    std::optional<std::string> application;  // only for clients of this application; all when empty
    double after = 0;  // seconds after the client was accepted (or after the request that starts it)
    double every = 0;  // repeat interval; 0: once
    // A client's request with this code (the int32 under key 200) starts the timer afresh; such
    // a timer does not run from acceptance.
    std::optional<int32_t> startedBy;
    // Of the requests that start it, only the startNth (1 first) and every startEvery-th after it
    // do, so timers can take turns: by default every one does.
    int64_t startNth = 1, startEvery = 1;
    // A client's request with one of these codes stops the timer until it is started again.
    std::vector<int32_t> stoppedBy;
    std::optional<ScenarioMessage> message;  // none for a timer that only disconnects
    // Closes the client's connection when due, after the message.
    std::optional<Platform::Realtime::Link::DisconnectReason> disconnect;
};

struct FishScenario {
    std::vector<std::string> applications = {"ServerApplication", "Darorud2Application"};
    size_t maxUsers = 64;
    std::vector<ScenarioRule> rules;        // the first that matches answers
    std::vector<ScenarioMessage> onConnect;  // pushed when a client is accepted
    std::vector<ScenarioTimer> timers;
    // Milliseconds the server's clock runs ahead of the client's (behind when negative), in every
    // server time it sends ("serverTime", "@SERVERTIME@"): by application, "" for all.
    std::map<std::string, double> clockOffsetMs;

    double ClockOffsetMs(const std::string& application) const;

    // Adds another scenario's applications, rules, pushes and timers after this one's; when the
    // other names exactly one application, its rules and timers without one apply to it alone,
    // so that one server plays several games.
    void Merge(FishScenario other);

    static std::optional<FishScenario> Parse(const std::string& json, std::string* error);
    static std::optional<FishScenario> Load(const std::string& path, std::string* error);
};

}  // namespace Sandbox
