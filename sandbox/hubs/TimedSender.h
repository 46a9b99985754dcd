#pragma once
// TimedSender: a hub server's scripted messages written when their timing rules say
// (SendSchedule on the host's steady clock, with one timer armed for the next due message), and
// the HTTP sandbox's marks raised by the messages that set one. Host thread only.

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "sandbox/hubs/HubHost.h"
#include "sandbox/hubs/HubScenario.h"
#include "sandbox/timing/SendSchedule.h"

namespace Sandbox {

// Raises a mark of the HTTP sandbox (its "sets"/"after" marks) from another process: POSTs
// <base>/sandbox/marks/<mark>. Blocking, for a sandbox on loopback.
std::function<void(const std::string&)> HttpMarkRaiser(std::string base);
// Keeps a scenario's "books" (an account's balance changes) on the HTTP sandbox's accounts: POSTs
// them to <base>/sandbox/books. Blocking, for a sandbox on loopback.
std::function<void(const Json&)> HttpBooksKeeper(std::string base);

class TimedSender {
public:
    TimedSender(HubHost& host, std::function<void(const std::string& mark)> raiseMark)
        : host_(host), raiseMark_(std::move(raiseMark)) {
        schedule_.keepLog = true;
    }

    // Writes a message for `client` by `timing` (at once when it is immediate), raising `sets`
    // after it is written.
    void Send(uint64_t client, const std::string& name, const MessageTiming& timing, const std::string& sets,
              std::function<void()> write);
    // Notes a message written straight to `client`, for the messages held until it.
    void Wrote(uint64_t client, const std::string& name, const std::string& sets);
    // The messages that went by a timing rule (not the immediate ones): written or dropped, when
    // (milliseconds since the server started), to which client. Safe from any thread.
    std::vector<SendSchedule::Sent> Timed() const;
    // Lets go of every held message (SendSchedule::ReleaseAll) on the host's thread. Safe from any
    // thread.
    void Settle();
    // Told of each held message's release (SendSchedule::onRelease), on the host's thread. Set
    // before the first message.
    void OnRelease(std::function<void(const SendSchedule::Released&)> note) { schedule_.onRelease = std::move(note); }

private:
    int64_t NowMs() const;
    void Run();

    HubHost& host_;
    std::function<void(const std::string&)> raiseMark_;
    SendSchedule schedule_;
    std::optional<int64_t> armedMs_;
    mutable std::mutex logLock_;
    std::vector<SendSchedule::Sent> log_;
    const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace Sandbox
