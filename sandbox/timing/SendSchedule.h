#pragma once
// SendSchedule: when a sandbox server writes the messages its scenario scripts. Each message has
// its own timing rule (MessageTiming): written at once, after a delay, twice (the second copy a
// gap after the first), held until another named message has gone out to the same client, or
// dropped; held until "*" waits for the next message of any name to that client (its stream).
// A message is handed to its writer when its rule says, so a delayed answer lets later
// pushes pass it; what is written is never reordered afterwards (the writer appends to the
// client's stream).
//
// The schedule keeps no clock of its own: the server passes its time (milliseconds on any steady
// clock) to every call and arms a timer for the time Run returns, and a test passes the times it
// chooses. Not thread-safe: the server's own thread only.

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Sandbox {

struct MessageTiming {
    int64_t delayMs = 0;                // written this long after the call or event that made it
    std::optional<int64_t> twiceGapMs;  // written a second time, this long after the first
    std::string after;                  // held until a message of this name ("*": any) has gone out to the client
    bool drop = false;                  // never written

    bool Immediate() const { return delayMs <= 0 && !twiceGapMs && after.empty() && !drop; }

    // Reads the timing keys of a scenario message (any nlohmann JSON type). `delayKey` and
    // `gapKey` name the times in the file's own unit, `unitMs` milliseconds each: "delayMs" and
    // "gapMs" for the hubs, "delay" and "gap" (seconds) for the fish server. Throws
    // std::runtime_error for a key of the wrong type.
    template <class Json>
    static MessageTiming Read(const Json& j, const char* delayKey, const char* gapKey, double unitMs);
};

class SendSchedule {
public:
    using Write = std::function<void()>;

    // What the schedule did with a message, for tests: written (copy 1 or 2) or dropped, at which
    // time, for which client.
    struct Sent {
        int64_t atMs = 0;
        uint64_t client = 0;
        std::string name;
        int copy = 1;
        bool dropped = false;
        bool operator==(const Sent&) const = default;
    };

    // A message for `client` (named `name` for other messages' "after") that a call or event at
    // `nowMs` made; `write` writes it. An immediate message is written before Add returns.
    void Add(int64_t nowMs, uint64_t client, std::string name, const MessageTiming& timing, Write write);
    // Notes a message that went out without the schedule, releasing the messages held for it.
    void Wrote(int64_t nowMs, uint64_t client, const std::string& name);
    // Writes every message due by `nowMs`, earliest first (equal times in the order added); the
    // time the next one falls due, or none when nothing waits on the clock (held messages wait
    // on a name instead).
    std::optional<int64_t> Run(int64_t nowMs);
    // Lets go of every held message: each is due at `nowMs` or at its own time when later (the
    // end of a perturbed run, so that nothing stays held for a message that never comes).
    void ReleaseAll(int64_t nowMs);

    // A held message let go: by a later message to its client, or only by ReleaseAll (the
    // settling), when the road had no later message for it.
    struct Released {
        int64_t atMs = 0;
        uint64_t client = 0;
        std::string name;
        bool atSettle = false;
        bool operator==(const Released&) const = default;
    };
    // Told of each release as it happens (a server logs it); none by default.
    std::function<void(const Released&)> onRelease;
    // Messages still waiting, held or not.
    size_t Pending() const { return items_.size(); }

    // With keepLog, every message written or dropped is recorded here.
    bool keepLog = false;
    const std::vector<Sent>& Log() const { return log_; }
    std::vector<Sent> TakeLog() { return std::exchange(log_, {}); }

private:
    struct Item {
        int64_t atMs = 0;
        uint64_t seq = 0;
        uint64_t client = 0;
        std::string name;
        std::string after;  // empty once released
        std::optional<int64_t> twiceGapMs;
        bool drop = false;
        int copy = 1;
        Write write;
    };
    void Release(int64_t atMs, uint64_t client, const std::string& name);
    void LetGo(Item& item, int64_t atMs, bool atSettle);
    void Note(int64_t atMs, const Item& item);

    std::vector<Item> items_;
    uint64_t nextSeq_ = 0;
    std::vector<Sent> log_;
};

template <class Json>
MessageTiming MessageTiming::Read(const Json& j, const char* delayKey, const char* gapKey, double unitMs) {
    MessageTiming t;
    const auto time = [&](const char* key) {
        const auto& v = j[key];
        if (!v.is_number() || v.template get<double>() < 0)
            throw std::runtime_error(std::string("\"") + key + "\" must be a number, not negative");
        return static_cast<int64_t>(v.template get<double>() * unitMs + 0.5);
    };
    if (j.contains(delayKey)) t.delayMs = time(delayKey);
    if (j.contains("twice")) {
        if (!j["twice"].is_boolean()) throw std::runtime_error("\"twice\" must be true or false");
        if (j["twice"].template get<bool>()) t.twiceGapMs = j.contains(gapKey) ? time(gapKey) : 0;
    } else if (j.contains(gapKey)) {
        throw std::runtime_error(std::string("\"") + gapKey + "\" belongs to a message sent \"twice\"");
    }
    if (j.contains("after")) {
        if (!j["after"].is_string() || j["after"].template get<std::string>().empty())  // "*": any
            throw std::runtime_error("\"after\" must name a message");
        t.after = j["after"].template get<std::string>();
    }
    if (j.contains("drop")) {
        if (!j["drop"].is_boolean()) throw std::runtime_error("\"drop\" must be true or false");
        t.drop = j["drop"].template get<bool>();
    }
    return t;
}

}  // namespace Sandbox
