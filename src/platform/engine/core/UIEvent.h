#pragma once
// UIEvent<Args...>: the listener list of a widget (a button's click, a toggle's value change).
// Listeners run in the order they were added; one may add or remove listeners while the event runs.
// A copy of a widget (Instantiate) starts with no listeners: listeners are added by code at run
// time, so a copied template never calls back into the template's owner.

#include <utility>

#include "platform/engine/core/Event.h"

namespace Platform {

template <class... Args>
class UIEvent {
public:
    UIEvent() = default;
    UIEvent(const UIEvent&) {}
    UIEvent& operator=(const UIEvent&) { return *this; }

    SubscriptionId AddListener(typename Event<Args...>::Handler fn) { return event_.Subscribe(std::move(fn)); }
    // Dropped automatically once `owner` is destroyed.
    SubscriptionId AddListener(const Object* owner, typename Event<Args...>::Handler fn) {
        return event_.Subscribe(owner, std::move(fn));
    }
    void RemoveListener(SubscriptionId id) { event_.Unsubscribe(id); }
    void RemoveAllListeners() { event_.Clear(); }
    size_t ListenerCount() const { return event_.Count(); }
    void Invoke(Args... args) const { event_.Raise(args...); }

private:
    Event<Args...> event_;
};

}  // namespace Platform
