#pragma once
// ServiceSlot<I, Program>: a service a component reaches through interface I: the program's own
// (made on first use) unless a test put a stand-in in its place.

#include <memory>
#include <utility>

template <class I, class Program>
class ServiceSlot {
public:
    // nullptr puts the program's own back.
    static void Set(std::shared_ptr<I> service) { Slot() = std::move(service); }
    static I& Get() {
        auto& slot = Slot();
        if (!slot) slot = std::make_shared<Program>();
        return *slot;
    }

private:
    static std::shared_ptr<I>& Slot() {
        static std::shared_ptr<I> slot;
        return slot;
    }
};
