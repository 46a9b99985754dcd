/*
 * Runs coroutines frame by frame. Start wraps a coroutine in an entry and resumes it up to its
 * first wait; the awaitable then calls SuspendCurrent, which stores the innermost handle and the
 * wait in the entry t_current points to. Tick tests those waits and resumes the ones that are
 * over. Ending or stopping only sets flags on the entry, and Sweep frees the frames later, when no
 * resume of them is on the stack.
 */
#include "platform/engine/core/Routine.h"

#include <exception>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"

namespace Platform {

struct RoutineEntry {
    uint64_t id = 0;
    Component* owner = nullptr;
    // Tells whether owner still exists; check it before following the raw pointer.
    Handle<Component> ownerHandle;
    // The outermost frame, owned by the entry. Child frames belong to Routine objects inside their
    // parents, so destroying top frees them too.
    Routine::CoHandle top;
    // The innermost suspended coroutine, which is the one to resume; it differs from top while a
    // child is awaited.
    std::coroutine_handle<> leaf;
    RoutineWait wait;
    bool stopped = false;
    bool finished = false;
    bool counted = true;  // still counted in owner->routineCount_
    // Above zero while a resume is on the stack; the frame must not be destroyed then.
    int running = 0;
};

namespace {
thread_local RoutineEntry* t_current = nullptr;
}

// ---- Routine ----

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = std::exchange(o.h_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(CoHandle h) noexcept {
    // A child hands control straight back to the parent awaiting it; only a top routine, which has
    // no continuation, marks the entry finished.
    if (auto c = h.promise().continuation) return c;
    if (t_current) t_current->finished = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrows the active exception just to learn its type. Returning normally lets the
        // coroutine reach its final suspend, so a waiting parent is still resumed.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("routine failed: ") + e.what());
    } catch (...) {
        Log::Error("routine failed");
    }
}

// ---- waits ----

namespace detail {
bool SuspendCurrent(std::coroutine_handle<> h, RoutineWait wait) {
    if (!t_current) {
        Log::Error("a routine waited outside the routine scheduler; it will not resume");
        return false;
    }
    t_current->leaf = h;
    t_current->wait = std::move(wait);
    return true;
}
int64_t CurrentFrame() { return Engine::Current().FrameCount(); }
Nanos CurrentTime() { return Engine::Current().TimeNanos(); }
Nanos CurrentRealTime() { return Engine::Current().RealNanos(); }
}  // namespace detail

// ---- scheduler ----

RoutineScheduler::RoutineScheduler(Engine& engine) : engine_(engine) {}

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_)
        if (e->top) e->top.destroy();
}

void RoutineScheduler::Uncount(RoutineEntry& e) {
    if (!e.counted) return;
    // Clearing the flag first makes the decrement happen once, though both Stop and the end of
    // Resume may come here.
    e.counted = false;
    if (e.owner && e.ownerHandle.IsAlive()) --e.owner->routineCount_;
}

void RoutineScheduler::Resume(RoutineEntry& e, std::coroutine_handle<> h) {
    // A routine may start another one while it runs, so the outer entry has to be put back
    // afterwards for its own next wait.
    RoutineEntry* saved = t_current;
    t_current = &e;
    ++e.running;
    h.resume();
    --e.running;
    t_current = saved;
    if (e.top.done()) e.finished = true;
    if (e.finished || e.stopped) {
        Uncount(e);
        sweepNeeded_ = true;
    }
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    auto h = routine.Release();
    if (!h) return {};
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = nextId_++;
    entry->owner = owner;
    entry->ownerHandle = Handle<Component>(owner);
    entry->top = h;
    entry->leaf = h;
    entry->wait.afterFrame = engine_.FrameCount();
    RoutineEntry* raw = entry.get();
    // Counted before the first resume, because the routine may finish inside it and be uncounted
    // at once.
    if (owner) ++owner->routineCount_;
    entries_.push_back(std::move(entry));
    // The raw pointer stays good even if the routine starts others: entries_ may reallocate, but
    // the entries themselves do not move.
    Resume(*raw, h);
    return {raw->id};
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!handle) return;
    for (auto& e : entries_) {
        if (e->id != handle.id) continue;
        // Only flagged here, since a routine may stop itself and its frame is then still
        // executing.
        e->stopped = true;
        Uncount(*e);
        sweepNeeded_ = true;
        return;
    }
}

void RoutineScheduler::StopAll(Component* owner) {
    for (auto& e : entries_) {
        if (e->owner != owner || e->stopped || e->finished) continue;
        e->stopped = true;
        Uncount(*e);
        sweepNeeded_ = true;
    }
}

bool RoutineScheduler::Ready(const RoutineEntry& e) const {
    // A wait begun in frame 10 is ready in frame 11 at the earliest, even with a zero delay.
    if (engine_.FrameCount() <= e.wait.afterFrame) return false;
    switch (e.wait.kind) {
        case RoutineWait::Kind::Frame: return true;
        case RoutineWait::Kind::Time: return engine_.TimeNanos() >= e.wait.deadline;
        case RoutineWait::Kind::RealTime: return engine_.RealNanos() >= e.wait.deadline;
        case RoutineWait::Kind::Predicate: return e.wait.predicate && e.wait.predicate();
    }
    return false;
}

void RoutineScheduler::Tick() {
    // The size is fixed up front so routines started during this pass wait for the next one;
    // indexing survives the growth of entries_.
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineEntry& e = *entries_[i];
        if (e.stopped || e.finished || e.running) continue;
        if (e.owner && !e.ownerHandle.IsAlive()) {
            e.stopped = true;
            // The owner is gone, so its counter must not be touched any more.
            e.counted = false;
            sweepNeeded_ = true;
            continue;
        }
        bool ready = false;
        try {
            ready = Ready(e);
        } catch (const std::exception& ex) {
            Log::Error(std::string("routine wait condition failed: ") + ex.what());
            e.stopped = true;
            Uncount(e);
            sweepNeeded_ = true;
            continue;
        }
        if (ready) Resume(e, e.leaf);
    }
    Sweep();
}

void RoutineScheduler::Sweep() {
    if (!sweepNeeded_) return;
    sweepNeeded_ = false;
    std::vector<std::unique_ptr<RoutineEntry>> keep, doomed;
    keep.reserve(entries_.size());
    for (auto& e : entries_) {
        if ((e->stopped || e->finished) && !e->running) doomed.push_back(std::move(e));
        else {
            // Still on the stack: keep the entry and ask for another sweep.
            if (e->stopped || e->finished) sweepNeeded_ = true;
            keep.push_back(std::move(e));
        }
    }
    entries_ = std::move(keep);
    // Frames are freed after the list is consistent: their destructors may start or stop routines.
    for (auto& d : doomed)
        if (d->top) d->top.destroy();
}

void RoutineScheduler::Clear() {
    for (auto& e : entries_) {
        e->stopped = true;
        Uncount(*e);
    }
    sweepNeeded_ = true;
    Sweep();
}

size_t RoutineScheduler::Count() const {
    size_t n = 0;
    for (auto& e : entries_) n += !(e->stopped || e->finished);
    return n;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    for (auto& e : entries_)
        if (e->id == handle.id) return !(e->stopped || e->finished);
    return false;
}

}  // namespace Platform
