/*
 * Gives components their link to the engine: enabling and disabling, routines, named timers, and
 * the table of copy functions that Instantiate looks up by type. The calls reach the engine
 * through the owner object, and the scheduler and timer service get the component as the key for
 * what it started. The routine and timer counts let the cancel and query calls return early when
 * there is nothing to look up.
 */
#include "platform/engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <mutex>
#include <typeindex>
#include <typeinfo>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"

namespace Platform {

namespace {
// Keyed by a component's exact dynamic type, so a derived class needs its own entry; one
// registered for its base is not found.
struct Cloners {
    std::mutex lock;  // objects may be made off the main thread (loading)
    std::unordered_map<std::type_index, std::unique_ptr<Component> (*)(const Component&)> byType;
};
Cloners& SharedCloners() {
    static auto* cloners = new Cloners;  // never freed: objects may outlive statics
    return *cloners;
}
}  // namespace

void Component::RegisterCloner(const std::type_info& type, Cloner cloner) {
    Cloners& c = SharedCloners();
    std::lock_guard<std::mutex> hold(c.lock);
    c.byType[std::type_index(type)] = cloner;
}

Component::Cloner Component::ClonerOf(const std::type_info& type) {
    Cloners& c = SharedCloners();
    std::lock_guard<std::mutex> hold(c.lock);
    auto it = c.byType.find(std::type_index(type));
    return it == c.byType.end() ? nullptr : it->second;
}

Component::Component() = default;

// A copy starts unattached: no owner, no hooks run yet, no routines or timers.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() = default;

Transform* Component::GetTransform() const { return owner_ ? owner_->GetTransform() : nullptr; }

// An unattached component falls back to the current engine, and Engine::Current throws when there
// is none.
Engine& Component::GetEngine() const { return owner_ ? owner_->GetEngine() : Engine::Current(); }

bool Component::IsActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->ActiveInHierarchy() && !destroying_;
}

// On an inactive object just the flag changes; ActivateComponent reads it once the object becomes
// active. Unlike hiding the object, disabling the component leaves its routines running.
void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!owner_ || !owner_->ActiveInHierarchy() || destroying_) return;
    Engine& e = owner_->GetEngine();
    if (enabled) e.ActivateComponent(this);
    else if (onEnabled_) {
        // Cleared before the hook, so that OnDisable runs once for each OnEnable even if the hook
        // changes the enabled state again.
        onEnabled_ = false;
        e.Unregister(this);
        OnDisable();
    }
}

std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    // __cxa_demangle allocates with malloc, so the text is released with free; null is allowed
    // when it failed.
    std::free(demangled);
    // Drop namespaces: the dump shows the plain class name.
    if (auto pos = name.rfind("::"); pos != std::string::npos) name = name.substr(pos + 2);
    return name;
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    if (!owner_ || !owner_->ActiveInHierarchy() || destroying_) {
        Log::Warning("a routine cannot start on '" + (owner_ ? owner_->Name() : std::string("?")) +
                     "' because the object is not active");
        return {};
    }
    return GetEngine().Routines().Start(this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) { GetEngine().Routines().Stop(handle); }

void Component::StopAllCoroutines() {
    if (routineCount_ > 0) GetEngine().Routines().StopAll(this);
}

void Component::Invoke(std::string name, double delaySeconds, std::function<void()> action) {
    Engine& e = GetEngine();
    e.Timers().Add(this, std::move(name), e.TimeNanos() + SecondsToNanos(delaySeconds), -1, std::move(action));
}

// A negative period is raised to 0, since -1 is what Invoke passes for a timer that does not
// repeat.
void Component::InvokeRepeating(std::string name, double delaySeconds, double periodSeconds,
                                std::function<void()> action) {
    Engine& e = GetEngine();
    e.Timers().Add(this, std::move(name), e.TimeNanos() + SecondsToNanos(delaySeconds),
                   SecondsToNanos(periodSeconds < 0 ? 0 : periodSeconds), std::move(action));
}

void Component::CancelInvoke(std::string_view name) {
    if (timerCount_ > 0) GetEngine().Timers().Cancel(this, name);
}

void Component::CancelInvoke() {
    if (timerCount_ > 0) GetEngine().Timers().CancelAll(this);
}

bool Component::IsInvoking(std::string_view name) const {
    return timerCount_ > 0 && GetEngine().Timers().IsRunning(this, name);
}

bool Component::IsInvoking() const { return timerCount_ > 0; }

}  // namespace Platform
