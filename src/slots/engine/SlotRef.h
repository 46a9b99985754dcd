#pragma once
// SlotRef<I>: what the slot framework keeps of a scene component it knows only through one of
// its faces (a sub-game view, a message shower, a theme's view manager). When the component is an
// engine object the reference reads as none once that object is gone, so a stale view is skipped
// instead of used; anything else is kept as a plain reference for as long as its owner says.

#include <memory>

#include "platform/engine/core/Object.h"

template <class I>
class SlotRef {
public:
    SlotRef() = default;
    SlotRef(std::nullptr_t) {}
    SlotRef(I* face) : face_(face) {
        if (const auto* object = dynamic_cast<const Platform::Object*>(face)) {
            life_ = object->LifeToken();
            tracked_ = true;
        }
    }

    // The face, or nullptr when none is set or its object is gone.
    I* Get() const { return face_ && (!tracked_ || !life_.expired()) ? face_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    I* operator->() const { return Get(); }
    // Identity, alive or not (never dereferenced).
    bool Is(const I* face) const { return face_ == face; }

private:
    I* face_ = nullptr;
    std::weak_ptr<const void> life_;
    bool tracked_ = false;
};
