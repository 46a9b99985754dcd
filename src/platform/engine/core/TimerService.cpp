/*
 * Runs named callbacks at due times. timers_ holds the timers by id, byOwner_ finds them by
 * component, and queue_ holds due times that Fire consumes. Cancelling removes a timer from the
 * two maps but leaves its queue entry, which Fire later recognises as stale and skips.
 */
#include "platform/engine/core/TimerService.h"

#include <exception>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Log.h"

namespace Platform {

TimerService::TimerId TimerService::Add(Component* owner, std::string name, Nanos due, Nanos period,
                                        std::function<void()> action) {
    TimerId id = nextId_++;
    timers_.emplace(id, Timer{owner, Handle<Component>(owner), std::move(name), due, period,
                              std::make_shared<std::function<void()>>(std::move(action))});
    byOwner_.emplace(owner, id);
    if (owner) owner->timerCount_++;
    queue_.push({due, seq_++, id});
    return id;
}

void TimerService::Erase(TimerId id) {
    auto it = timers_.find(id);
    if (it == timers_.end()) return;
    const Component* owner = it->second.owner;
    auto range = byOwner_.equal_range(owner);
    // An owner may have several timers, so the pair with this id has to be searched for.
    for (auto o = range.first; o != range.second; ++o) {
        if (o->second == id) {
            byOwner_.erase(o);
            break;
        }
    }
    // The pointer serves as a plain lookup key above; it is followed only if the component still
    // lives.
    if (owner && it->second.ownerHandle.IsAlive()) it->second.owner->timerCount_--;
    timers_.erase(it);
}

void TimerService::Cancel(TimerId id) { Erase(id); }

void TimerService::Cancel(const Component* owner, std::string_view name) {
    // Ids are collected first because Erase removes from byOwner_, which would break the loop over
    // it.
    std::vector<TimerId> ids;
    auto range = byOwner_.equal_range(owner);
    for (auto o = range.first; o != range.second; ++o)
        if (timers_.at(o->second).name == name) ids.push_back(o->second);
    for (TimerId id : ids) Erase(id);
}

void TimerService::CancelAll(const Component* owner) {
    std::vector<TimerId> ids;
    auto range = byOwner_.equal_range(owner);
    for (auto o = range.first; o != range.second; ++o) ids.push_back(o->second);
    for (TimerId id : ids) Erase(id);
}

bool TimerService::IsRunning(const Component* owner, std::string_view name) const {
    auto range = byOwner_.equal_range(owner);
    for (auto o = range.first; o != range.second; ++o)
        if (timers_.at(o->second).name == name) return true;
    return false;
}

bool TimerService::IsRunning(const Component* owner) const { return byOwner_.count(owner) > 0; }

void TimerService::Fire(Nanos now) {
    // A period of zero would fire forever within one frame; such a timer fires once a frame.
    constexpr int kMaxFiresPerFrame = 100000;
    int fired = 0;
    // When the cap is reached, timers still due stay queued for the next call.
    while (!queue_.empty() && queue_.top().due <= now && fired < kMaxFiresPerFrame) {
        Due d = queue_.top();
        queue_.pop();
        auto it = timers_.find(d.id);
        if (it == timers_.end() || it->second.due != d.due) continue;  // cancelled or stale
        Timer& t = it->second;
        if (t.owner && !t.ownerHandle.IsAlive()) {
            Erase(d.id);
            continue;
        }
        auto action = t.action;  // keeps the callable alive if it cancels its own timer
        // Copied because Erase may destroy the timer before the name is needed for a log line.
        std::string name = t.name;
        if (t.period < 0) {
            Erase(d.id);  // one-shot
        } else {
            // Counts from the old due time, not from now, so missed periods are caught up: due
            // 100, period 30 and now 170 fire for 100, 130 and 160, leaving 190.
            t.due = t.period > 0 ? t.due + t.period : now + 1;  // zero period: once a frame
            // Rescheduled before the action runs, so an action that cancels its own timer has the
            // last word.
            queue_.push({t.due, seq_++, d.id});
        }
        ++fired;
        try {
            (*action)();
        } catch (const std::exception& e) {
            Log::Error("timer '" + name + "' failed: " + e.what());
        } catch (...) {
            Log::Error("timer '" + name + "' failed");
        }
    }
}

void TimerService::Clear() {
    for (auto& [id, t] : timers_)
        if (t.owner && t.ownerHandle.IsAlive()) t.owner->timerCount_--;
    timers_.clear();
    byOwner_.clear();
    // nextId_ keeps counting, so an id from before the clear does not match a newer timer.
    queue_ = {};
}

}  // namespace Platform
