#include "platform/engine/core/Object.h"

#include <atomic>

namespace Platform {

namespace {
std::atomic<uint64_t> g_nextId{1};
}  // namespace

Object::Object(std::string name) : name_(std::move(name)), id_(g_nextId++) {}

// The copy gets a token of its own when a handle to it is first taken.
Object::Object(const Object& other) : name_(other.name_), id_(g_nextId++) {}

void Object::MakeLife() const {
    auto made = std::allocate_shared<Life>(PoolAllocator<Life>{});
    made->self = made;
    life_ = made.get();
}

Object::~Object() {
    if (life_) std::shared_ptr<const void> last = std::move(life_->self);  // expires every handle
}

}  // namespace Platform
