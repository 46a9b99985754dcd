#pragma once
// Resumable routines as C++20 coroutines. A routine is a function returning Routine that awaits
// engine waits:
//
//     Routine Blink() {
//         co_await WaitForSeconds(0.6);     // resumes on the first frame at or after 0.6 s
//         co_await NextFrame();
//         co_await WaitUntil([&] { return ready; });
//         co_await OtherRoutine();          // runs it as a child and resumes when it ends
//     }
//     component->StartCoroutine(Blink());
//
// A routine runs synchronously up to its first wait when started. It belongs to a component and
// ends when that component's object is hidden or destroyed, or when it is stopped by handle. An
// exception inside a routine is caught, logged, and ends that routine only (a parent awaiting it
// goes on). Routines are main-thread only.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "platform/engine/core/Clock.h"

namespace Platform {

class Component;
class RoutineScheduler;
struct RoutineEntry;

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using CoHandle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(CoHandle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        std::coroutine_handle<> continuation;
        Routine get_return_object() { return Routine(CoHandle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    explicit Routine(CoHandle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Awaiting a routine runs it as a child of the awaiting one.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept {
        h_.promise().continuation = parent;
        return h_;
    }
    void await_resume() const noexcept {}

    bool Valid() const { return static_cast<bool>(h_); }
    CoHandle Release() { return std::exchange(h_, {}); }

private:
    CoHandle h_;
};

// Identifies a started routine; stale handles are harmless.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// How a suspended routine waits. Filled by the awaitables below.
struct RoutineWait {
    enum class Kind { Frame, Time, RealTime, Predicate };
    Kind kind = Kind::Frame;
    int64_t afterFrame = 0;  // resume only on a later frame than this
    Nanos deadline = 0;      // Time / RealTime
    std::function<bool()> predicate;
};

namespace detail {
// Registers the wait of the routine being resumed now; returns false outside a routine.
bool SuspendCurrent(std::coroutine_handle<> h, RoutineWait wait);
int64_t CurrentFrame();
Nanos CurrentTime();
Nanos CurrentRealTime();
}  // namespace detail

// Resumes on the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const {
        RoutineWait w;
        w.kind = RoutineWait::Kind::Frame;
        w.afterFrame = detail::CurrentFrame();
        detail::SuspendCurrent(h, std::move(w));
    }
    void await_resume() const noexcept {}
};

// Resumes on the first frame whose game time is at least `seconds` after the wait began.
struct WaitForSeconds {
    double seconds;
    explicit WaitForSeconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const {
        RoutineWait w;
        w.kind = RoutineWait::Kind::Time;
        w.afterFrame = detail::CurrentFrame();
        w.deadline = detail::CurrentTime() + SecondsToNanos(seconds);
        detail::SuspendCurrent(h, std::move(w));
    }
    void await_resume() const noexcept {}
};

// The same in unscaled real time.
struct WaitForSecondsRealtime {
    double seconds;
    explicit WaitForSecondsRealtime(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const {
        RoutineWait w;
        w.kind = RoutineWait::Kind::RealTime;
        w.afterFrame = detail::CurrentFrame();
        w.deadline = detail::CurrentRealTime() + SecondsToNanos(seconds);
        detail::SuspendCurrent(h, std::move(w));
    }
    void await_resume() const noexcept {}
};

// Goes on at once when the condition already holds, else checks it once a frame.
struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const { return condition(); }
    void await_suspend(std::coroutine_handle<> h) {
        RoutineWait w;
        w.kind = RoutineWait::Kind::Predicate;
        w.afterFrame = detail::CurrentFrame();
        w.predicate = std::move(condition);
        detail::SuspendCurrent(h, std::move(w));
    }
    void await_resume() const noexcept {}
};

struct WaitWhile : WaitUntil {
    explicit WaitWhile(std::function<bool()> c) : WaitUntil([c = std::move(c)] { return !c(); }) {}
};

// A value that arrives later (an answer, a finished download). The producer calls Set; a routine
// awaits it and receives the value. Copies share one state.
template <class T>
class Completion {
public:
    Completion() : state_(std::make_shared<std::optional<T>>()) {}
    void Set(T value) const {
        if (!state_->has_value()) *state_ = std::move(value);
    }
    bool IsDone() const { return state_->has_value(); }
    const T& Value() const { return **state_; }

    bool await_ready() const noexcept { return IsDone(); }
    void await_suspend(std::coroutine_handle<> h) const {
        RoutineWait w;
        w.kind = RoutineWait::Kind::Predicate;
        w.afterFrame = detail::CurrentFrame();
        w.predicate = [s = state_] { return s->has_value(); };
        detail::SuspendCurrent(h, std::move(w));
    }
    T await_resume() const { return **state_; }

private:
    std::shared_ptr<std::optional<T>> state_;
};

// Runs the routines of one engine.
class RoutineScheduler {
public:
    explicit RoutineScheduler(class Engine& engine);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(Component* owner);
    // Resumes every routine whose wait is over (those started during the call wait for the next).
    void Tick();
    // Frees the frames of routines that ended or were stopped.
    void Sweep();
    void Clear();
    size_t Count() const;
    bool IsRunning(RoutineHandle handle) const;

private:
    void Resume(RoutineEntry& e, std::coroutine_handle<> h);
    bool Ready(const RoutineEntry& e) const;
    static void Uncount(RoutineEntry& e);

    Engine& engine_;
    std::vector<std::unique_ptr<RoutineEntry>> entries_;
    uint64_t nextId_ = 1;
    bool sweepNeeded_ = false;
};

}  // namespace Platform
