#pragma once
// Object: the base of everything that lives in the engine's object tree (game objects and their
// components). It carries a name, an id and a life token. Handle<T> is the weak reference to an
// Object: it reports "gone" once the object has been destroyed, so code that runs after a scene
// change (timers, network callbacks) can test its target instead of touching freed memory.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <utility>

#include "platform/engine/core/ObjectPool.h"

namespace Platform {

class Object {
public:
    explicit Object(std::string name = {});
    Object(const Object& other);             // a copy is a new object: new id, new life token
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // Objects live in the engine's size-grouped pools (see ObjectPool.h).
    static void* operator new(size_t size) { return ObjectPool::Allocate(size); }
    static void operator delete(void* p, size_t size) noexcept { ObjectPool::Free(p, size); }
    static void* operator new(size_t size, std::align_val_t a) { return ::operator new(size, a); }
    static void operator delete(void* p, std::align_val_t a) noexcept { ::operator delete(p, a); }

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    uint64_t InstanceId() const { return id_; }

    // Shared with every Handle; expires when the object is freed. Made when first asked for: most
    // objects never have a handle taken, and the token is a block of its own.
    std::weak_ptr<const void> LifeToken() const {
        if (!life_) MakeLife();
        return life_->self;
    }

private:
    // The token's block holds the only strong reference to itself, so the object keeps one pointer
    // rather than a shared_ptr's two; freeing the object drops that reference.
    struct Life {
        std::shared_ptr<const void> self;
    };
    void MakeLife() const;

    std::string name_;
    uint64_t id_;
    mutable Life* life_ = nullptr;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* p) : ptr_(p) {
        if (p) life_ = static_cast<const Object*>(p)->LifeToken();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    // The object, or nullptr once it is gone.
    T* Get() const { return ptr_ && !life_.expired() ? ptr_ : nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsAlive(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    void Reset() { ptr_ = nullptr; life_.reset(); }

    // Compares identity, alive or not.
    bool operator==(const Handle& o) const { return ptr_ == o.ptr_; }
    bool operator==(const T* p) const { return Get() == p; }

    // The raw pointer even when dead; only for identity (never dereference).
    const void* Identity() const { return ptr_; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace Platform
