#pragma once
// Named one-shot and repeating timers on the engine clock. A timer belongs to a component, keeps
// running while the component's object is hidden and ends when the component is destroyed. A
// repeating timer that fell several periods behind (a long frame) fires once for each period.
// Only due timers cost anything in a frame.

#include <cstdint>
#include <functional>
#include <memory>
#include <queue>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/core/Clock.h"
#include "platform/engine/core/Object.h"

namespace Platform {

class Component;

class TimerService {
public:
    using TimerId = uint64_t;

    // `owner` may be null for engine-internal timers. `period` below 0 makes a one-shot timer,
    // 0 a timer that fires once a frame, above 0 a repeating one.
    TimerId Add(Component* owner, std::string name, Nanos due, Nanos period, std::function<void()> action);
    void Cancel(TimerId id);
    void Cancel(const Component* owner, std::string_view name);
    void CancelAll(const Component* owner);
    bool IsRunning(const Component* owner, std::string_view name) const;
    bool IsRunning(const Component* owner) const;
    // Fires every timer due at or before `now`.
    void Fire(Nanos now);
    size_t Count() const { return timers_.size(); }
    void Clear();

private:
    struct Timer {
        Component* owner;
        Handle<Component> ownerHandle;
        std::string name;
        Nanos due;
        Nanos period;
        std::shared_ptr<std::function<void()>> action;
    };
    struct Due {
        Nanos due;
        uint64_t seq;
        TimerId id;
        bool operator>(const Due& o) const { return due != o.due ? due > o.due : seq > o.seq; }
    };
    void Erase(TimerId id);

    std::unordered_map<TimerId, Timer> timers_;
    std::unordered_multimap<const Component*, TimerId> byOwner_;
    std::priority_queue<Due, std::vector<Due>, std::greater<Due>> queue_;
    TimerId nextId_ = 1;
    uint64_t seq_ = 0;
};

}  // namespace Platform
