#pragma once
// Clocks. The engine reads time only from its clock: the real clock serves the program, the manual
// clock serves tests, which move time on purpose. Time is kept in whole nanoseconds so that waits
// and timers compare exactly (0.1 s ten times is exactly 1 s).

#include <chrono>
#include <cstdint>

namespace Platform {

using Nanos = int64_t;

constexpr Nanos SecondsToNanos(double s) { return static_cast<Nanos>(s * 1e9 + (s >= 0 ? 0.5 : -0.5)); }
constexpr double NanosToSeconds(Nanos n) { return static_cast<double>(n) / 1e9; }

class IClock {
public:
    virtual ~IClock() = default;
    // Monotonic time since the clock was made.
    virtual Nanos Now() const = 0;
};

class RealClock final : public IClock {
public:
    RealClock() : start_(std::chrono::steady_clock::now()) {}
    Nanos Now() const override {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_;
};

class ManualClock final : public IClock {
public:
    Nanos Now() const override { return now_; }
    void Advance(double seconds) { now_ += SecondsToNanos(seconds); }
    void AdvanceNanos(Nanos n) { now_ += n; }
    void Set(Nanos n) { now_ = n; }

private:
    Nanos now_ = 0;
};

}  // namespace Platform
