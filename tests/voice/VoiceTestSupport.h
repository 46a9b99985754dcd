#pragma once
// Helpers shared by the voice tests: hex text to bytes and back, a ping timer fired on a manual
// clock, and a wait for work done on the voice client's own threads.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <algorithm>
#include <vector>

#include "platform/engine/core/Clock.h"
#include "voice/RepeatingTimer.h"

namespace Voice::Testing {

// "08 88 84 04" or "08888404" to bytes.
inline std::vector<uint8_t> Bytes(std::string_view hex) {
    std::vector<uint8_t> out;
    int high = -1;
    for (char c : hex) {
        int v = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        if (v < 0) continue;
        if (high < 0) high = v;
        else {
            out.push_back(static_cast<uint8_t>(high << 4 | v));
            high = -1;
        }
    }
    return out;
}

inline std::string Hex(std::span<const uint8_t> bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i) out += ' ';
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}

inline std::string Hex(const std::string& raw) {
    return Hex(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(raw.data()), raw.size()));
}

// A repeating timer that fires on a manual clock: Advance moves the clock and fires the
// action once for every period that has passed, on the calling thread.
class ManualTimers {
public:
    class Timer final : public RepeatingTimer {
    public:
        explicit Timer(ManualTimers& owner) : owner_(owner) {}
        ~Timer() override { std::erase(owner_.timers_, this); }
        void Start(int periodMs, std::function<void()> action) override {
            period_ = Platform::SecondsToNanos(periodMs / 1000.0);
            next_ = owner_.clock_.Now() + period_;
            action_ = std::move(action);
        }
        void Stop() override { action_ = nullptr; }
        bool IsRunning() const override { return action_ != nullptr; }
        Platform::Nanos period_ = 0;
        Platform::Nanos next_ = 0;
        std::function<void()> action_;

    private:
        ManualTimers& owner_;
    };

    RepeatingTimerFactory Factory() {
        return [this] {
            auto timer = std::make_unique<Timer>(*this);
            timers_.push_back(timer.get());
            return timer;
        };
    }

    void Advance(double seconds) {
        Platform::Nanos end = clock_.Now() + Platform::SecondsToNanos(seconds);
        for (;;) {
            Timer* due = nullptr;
            for (Timer* t : timers_)
                if (t->action_ && t->next_ <= end && (!due || t->next_ < due->next_)) due = t;
            if (!due) break;
            clock_.Set(due->next_);
            due->next_ += due->period_;
            due->action_();
        }
        clock_.Set(end);
    }

    // Timers alive (their owners hold them).
    size_t Count() const { return timers_.size(); }
    bool Running(size_t index) const { return timers_.at(index)->action_ != nullptr; }
    int PeriodMs(size_t index) const { return static_cast<int>(timers_.at(index)->period_ / 1000000); }

private:
    Platform::ManualClock clock_;
    std::vector<Timer*> timers_;
};

// Waits, in real time, for something another thread does after real I/O (a datagram arriving).
// Never used to wait for a timer.
inline bool WaitFor(const std::function<bool()>& condition, double seconds = 5) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

}  // namespace Voice::Testing
