#include "platform/engine/core/Object.h"

#include <atomic>

namespace Platform {

namespace {
std::atomic<uint64_t> g_nextId{1};
std::shared_ptr<const void> NewLife() { return std::make_shared<char>(0); }
}  // namespace

Object::Object(std::string name) : name_(std::move(name)), id_(g_nextId++), life_(NewLife()) {}

Object::Object(const Object& other) : name_(other.name_), id_(g_nextId++), life_(NewLife()) {}

Object::~Object() = default;

}  // namespace Platform
