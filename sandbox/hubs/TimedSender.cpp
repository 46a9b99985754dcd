/*
 * Writes immediate messages straight away and hands the others to SendSchedule, driven by timers
 * on the host. Run is the common end of each path: it writes what is due, moves the schedule's log
 * under the lock for Timed, and arms a timer for the next due time. The two Http functions build
 * callbacks that post marks and books to another server.
 */
#include "sandbox/hubs/TimedSender.h"

#include <algorithm>
#include <cctype>

#include "sandbox/hubs/HttpForward.h"

namespace Sandbox {

std::function<void(const std::string&)> HttpMarkRaiser(std::string base) {
    return [base = std::move(base)](const std::string& mark) {
        // The mark goes in the path: letters, digits and "-._~" as they are, the rest escaped.
        static const char* hex = "0123456789ABCDEF";
        std::string path = "/sandbox/marks/";
        // Unsigned, so that bytes above 127 give a table index of 0 to 15. A space (0x20) becomes
        // "%20".
        for (unsigned char c : mark) {
            if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
                path += static_cast<char>(c);
            } else {
                path += '%';
                path += hex[c >> 4];
                path += hex[c & 15];
            }
        }
        HttpExchange(base, "POST", path, {}, {});
    };
}

std::function<void(const Json&)> HttpBooksKeeper(std::string base) {
    return [base = std::move(base)](const Json& books) {
        HttpExchange(base, "POST", "/sandbox/books", {{"content-type", "application/json"}}, books.dump());
    };
}

int64_t TimedSender::NowMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now() - start_).count();
}

void TimedSender::Send(uint64_t client, const std::string& name, const MessageTiming& timing, const std::string& sets,
                       std::function<void()> write) {
    if (timing.Immediate()) {
        write();
        return Wrote(client, name, sets);
    }
    // The mark travels with the write: a dropped message raises none, and one sent twice raises it
    // with each copy.
    if (!sets.empty() && raiseMark_)
        write = [write = std::move(write), sets, raise = raiseMark_] {
            write();
            raise(sets);
        };
    schedule_.Add(NowMs(), client, name, timing, std::move(write));
    Run();
}

void TimedSender::Wrote(uint64_t client, const std::string& name, const std::string& sets) {
    if (!sets.empty() && raiseMark_) raiseMark_(sets);
    if (schedule_.Pending() == 0) return;
    schedule_.Wrote(NowMs(), client, name);
    Run();
}

std::vector<SendSchedule::Sent> TimedSender::Timed() const {
    std::lock_guard lock(logLock_);
    return log_;
}

void TimedSender::Settle() {
    host_.Post([this] {
        // ReleaseAll discards the next due time, so Run follows to arm the timer and collect the
        // log.
        schedule_.ReleaseAll(NowMs());
        Run();
    });
}

void TimedSender::Run() {
    const int64_t now = NowMs();
    const std::optional<int64_t> next = schedule_.Run(now);
    if (!schedule_.Log().empty()) {
        std::vector<SendSchedule::Sent> done = schedule_.TakeLog();
        std::lock_guard lock(logLock_);
        log_.insert(log_.end(), done.begin(), done.end());
    }
    // A timer armed for an earlier time still ahead is enough, since its Run looks again. Armed
    // for 500, a message due at 800 adds none, but one due at 300 does.
    if (!next || (armedMs_ && *armedMs_ <= *next && *armedMs_ > now)) return;
    armedMs_ = *next;
    const int64_t at = *next;
    host_.Post(
        [this, at] {
            // A timer overtaken by an earlier one must not clear the newer time.
            if (armedMs_ == at) armedMs_.reset();
            Run();
        },
        static_cast<int>(std::max<int64_t>(1, at - now)));
}

}  // namespace Sandbox
