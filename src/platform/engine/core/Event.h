#pragma once
// Event<Args...>: a list of handlers that Raise calls in subscription order. Handlers may subscribe
// or unsubscribe (themselves or others) while the event is being raised; a handler added during a
// raise is first called on the next raise. A handler bound to an owner object is skipped and dropped
// once the owner is gone. An exception from a handler is logged and does not stop the others.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Object.h"

namespace Platform {

using SubscriptionId = uint64_t;

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    SubscriptionId Subscribe(Handler fn) { return Add(std::move(fn), {}, false); }
    // Dropped automatically when `owner` is destroyed.
    SubscriptionId Subscribe(const Object* owner, Handler fn) { return Add(std::move(fn), owner->LifeToken(), true); }
    SubscriptionId operator+=(Handler fn) { return Subscribe(std::move(fn)); }

    void Unsubscribe(SubscriptionId id) {
        for (auto& s : subs_)
            if (s->id == id) s->removed = true;
        Compact();
    }
    void Clear() {
        for (auto& s : subs_) s->removed = true;
        Compact();
    }
    bool HasSubscribers() const {
        for (auto& s : subs_)
            if (!s->removed && (!s->owned || !s->owner.expired())) return true;
        return false;
    }
    size_t Count() const {
        size_t n = 0;
        for (auto& s : subs_) n += !s->removed && (!s->owned || !s->owner.expired());
        return n;
    }

    void Raise(Args... args) const {
        auto snapshot = subs_;  // shared entries: removal during the raise is seen through the flag
        ++raising_;
        for (auto& s : snapshot) {
            if (s->removed) continue;
            if (s->owned && s->owner.expired()) {
                s->removed = true;
                continue;
            }
            try {
                s->fn(args...);
            } catch (const std::exception& e) {
                Log::Error(std::string("event handler failed: ") + e.what());
            } catch (...) {
                Log::Error("event handler failed");
            }
        }
        --raising_;
        const_cast<Event*>(this)->Compact();
    }
    void operator()(Args... args) const { Raise(args...); }

private:
    struct Sub {
        SubscriptionId id;
        Handler fn;
        std::weak_ptr<const void> owner;
        bool owned;
        bool removed = false;
    };
    SubscriptionId Add(Handler fn, std::weak_ptr<const void> owner, bool owned) {
        auto s = std::make_shared<Sub>(Sub{++nextId_, std::move(fn), std::move(owner), owned});
        subs_.push_back(s);
        return s->id;
    }
    void Compact() {
        if (raising_) return;
        std::erase_if(subs_, [](const std::shared_ptr<Sub>& s) { return s->removed; });
    }

    std::vector<std::shared_ptr<Sub>> subs_;
    SubscriptionId nextId_ = 0;
    mutable int raising_ = 0;
};

}  // namespace Platform
