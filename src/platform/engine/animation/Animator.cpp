/*
 * Plays the states of a controller as a clock over authored clips: Advance moves the time in the
 * current state, fires the events passed on the way and then takes at most one transition. Enter
 * is the common way into a state, used by SetController, Play and transitions alike. Event
 * handlers may call back into the animator or destroy it, so Enter raises a generation counter,
 * and FireEvents uses it to tell its caller to stop. Parameters of every type live in one map as
 * floats.
 */
#include "platform/engine/animation/Animator.h"

#include <cmath>

#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/core/Log.h"

namespace Platform {

namespace {
// Authored times (clip lengths, event times) in whole microseconds, so 0.3 means 0.3.
Nanos AuthoredNanos(float seconds) { return std::llround(static_cast<double>(seconds) * 1e6) * 1000; }
}  // namespace

// The first state with the name wins. The pointer leads into the controller's own list, so it is
// valid only while that list is alive and unchanged.
const AnimatorState* AnimatorController::FindState(const std::string& name) const {
    for (auto& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    params_.clear();
    // The old state belongs to the previous controller, which may just have been freed. A null
    // controller leaves the animator without a state.
    state_ = nullptr;
    if (!controller_) return;
    for (auto& p : controller_->parameters) params_[p.name] = {p.type, p.defaultValue};
    // An empty or unknown default name falls back to the first state in the list; with no states
    // at all, Enter receives null.
    const AnimatorState* first = controller_->defaultState.empty() ? nullptr : controller_->FindState(controller_->defaultState);
    if (!first && !controller_->states.empty()) first = &controller_->states.front();
    Enter(first, 0);
}

void Animator::Awake() { lastTick_ = GetEngine().TimeNanos(); }

// Restarting the clock here keeps the time spent disabled out of the next step.
void Animator::OnEnable() { lastTick_ = GetEngine().TimeNanos(); }

void Animator::Enter(const AnimatorState* state, Nanos time) {
    state_ = state;
    stateTime_ = time;
    // At time 0 the next Advance must also fire the events at the very start, which its window
    // would otherwise exclude.
    atStart_ = time <= 0;
    ++generation_;
    if (GetGameObject()) lastTick_ = GetEngine().TimeNanos();
}

// An unknown name only logs a warning, and the current state plays on. Naming the current state
// restarts it.
void Animator::Play(const std::string& name, float normalizedTime) {
    const AnimatorState* s = controller_ ? controller_->FindState(name) : nullptr;
    if (!s) {
        Log::Warning("animator on '" + (GetGameObject() ? GetGameObject()->Name() : std::string("?")) +
                     "' has no state '" + name + "'");
        return;
    }
    // Half of a 2 s clip starts at 1,000,000,000 ns; negative values start at 0.
    Enter(s, static_cast<Nanos>(static_cast<double>(std::max(0.f, normalizedTime)) * AuthoredNanos(s->length)));
}

bool Animator::HasState(const std::string& name) const { return controller_ && controller_->FindState(name); }

const std::string& Animator::CurrentStateName() const {
    static const std::string none;
    return state_ ? state_->name : none;
}

float Animator::CurrentStateLength() const { return state_ ? state_->length : 0; }

// For a looping state this counts passes: 3 s into a 2 s clip gives 1.5. A clip without length
// reports 1, as if finished.
float Animator::NormalizedTime() const {
    if (!state_) return 0;
    const Nanos length = AuthoredNanos(state_->length);
    return length > 0 ? static_cast<float>(static_cast<double>(stateTime_) / static_cast<double>(length)) : 1.f;
}

// A parameter of another type counts as missing, so a setter cannot change it. The overload below
// ignores the type, and the getters convert whatever is stored.
Animator::Param* Animator::FindParam(const std::string& name, AnimatorParameterType type, bool warn) {
    auto it = params_.find(name);
    if (it == params_.end() || it->second.type != type) {
        if (warn) Log::Warning("animator parameter '" + name + "' does not exist");
        return nullptr;
    }
    return &it->second;
}

const Animator::Param* Animator::FindParam(const std::string& name) const {
    auto it = params_.find(name);
    return it == params_.end() ? nullptr : &it->second;
}

void Animator::SetBool(const std::string& n, bool v) {
    if (Param* p = FindParam(n, AnimatorParameterType::Bool, true)) p->value = v ? 1.f : 0.f;
}
bool Animator::GetBool(const std::string& n) const {
    const Param* p = FindParam(n);
    return p && p->value != 0;
}
void Animator::SetInteger(const std::string& n, int v) {
    if (Param* p = FindParam(n, AnimatorParameterType::Int, true)) p->value = static_cast<float>(v);
}
int Animator::GetInteger(const std::string& n) const {
    const Param* p = FindParam(n);
    return p ? static_cast<int>(p->value) : 0;
}
void Animator::SetFloat(const std::string& n, float v) {
    if (Param* p = FindParam(n, AnimatorParameterType::Float, true)) p->value = v;
}
float Animator::GetFloat(const std::string& n) const {
    const Param* p = FindParam(n);
    return p ? p->value : 0.f;
}
// The trigger stays set until a transition that lists it is taken or ResetTrigger clears it.
void Animator::SetTrigger(const std::string& n) {
    if (Param* p = FindParam(n, AnimatorParameterType::Trigger, true)) p->value = 1;
}
void Animator::ResetTrigger(const std::string& n) {
    if (Param* p = FindParam(n, AnimatorParameterType::Trigger, true)) p->value = 0;
}
bool Animator::HasParameter(const std::string& n) const { return params_.count(n) != 0; }

void Animator::Dispatch(const AnimationEvent& e) {
    bool handled = onEvent_.ListenerCount() > 0;
    onEvent_.Invoke(e);
    if (GameObject* go = GetGameObject()) {
        // Receivers are gathered as handles first, because a handler may add, remove or destroy
        // components while the events go out.
        std::vector<Handle<Component>> receivers;
        for (auto& c : go->Components())
            if (dynamic_cast<IAnimationEventReceiver*>(c.get()) && c->IsActiveAndEnabled()) receivers.emplace_back(c.get());
        // The call stands left of ||, so each live receiver gets the event even when an earlier
        // one has handled it.
        for (auto& h : receivers)
            if (Component* c = h.Get()) handled = dynamic_cast<IAnimationEventReceiver*>(c)->OnAnimationEvent(e) || handled;
    }
    if (!handled)
        Log::Warning("animation event '" + e.functionName + "' on '" +
                     (GetGameObject() ? GetGameObject()->Name() : std::string("?")) + "' has no receiver");
}

// Fires the events later than from and up to to, so neighbouring windows never share one: an event
// at 0.4 s belongs to the window 0.2 to 0.4, not to 0.4 to 0.6. includeStart adds those exactly at
// from. False means that the animator is gone or has entered a state, and the caller must not
// touch its members further.
bool Animator::FireEvents(Nanos from, Nanos to, bool includeStart) {
    if (!state_) return true;
    const uint64_t gen = generation_;
    Handle<Animator> self(this);
    // Events in time order; a copy, as a handler may change the controller.
    std::vector<AnimationEvent> due;
    for (auto& e : state_->events)
        if (const Nanos at = AuthoredNanos(e.time); (at > from || (includeStart && at >= from)) && at <= to)
            due.push_back(e);
    // Stable, so events at the same time keep their authored order.
    std::stable_sort(due.begin(), due.end(), [](auto& a, auto& b) { return a.time < b.time; });
    for (auto& e : due) {
        Dispatch(e);
        // The handle is tested first, since generation_ cannot be read once the animator is
        // destroyed.
        if (!self || generation_ != gen) return false;
    }
    return true;
}

// Every condition must hold; an unknown parameter fails the transition, and an empty list passes.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (auto& c : t.conditions) {
        const Param* p = FindParam(c.parameter);
        if (!p) return false;
        switch (c.mode) {
            case AnimatorCondition::Mode::If: if (p->value == 0) return false; break;
            case AnimatorCondition::Mode::IfNot: if (p->value != 0) return false; break;
            case AnimatorCondition::Mode::Greater: if (!(p->value > c.threshold)) return false; break;
            case AnimatorCondition::Mode::Less: if (!(p->value < c.threshold)) return false; break;
            case AnimatorCondition::Mode::Equals: if (p->value != c.threshold) return false; break;
            case AnimatorCondition::Mode::NotEqual: if (p->value == c.threshold) return false; break;
        }
    }
    return true;
}

// The first transition in list order that qualifies wins, so the order of the list is its
// priority.
bool Animator::CheckTransitions() {
    if (!controller_ || !state_) return false;
    for (auto& t : controller_->transitions) {
        // An empty source name means any state; such a transition does not re-enter its own
        // target, while one that names its source may.
        const bool any = t.from.empty();
        if (!any && t.from != state_->name) continue;
        if (any && t.to == state_->name) continue;
        // With neither an exit time nor a condition there is nothing to start it, so it is never
        // taken.
        if (!t.hasExitTime && t.conditions.empty()) continue;
        if (t.hasExitTime && NormalizedTime() < t.exitTime) continue;
        if (!ConditionsHold(t)) continue;
        const AnimatorState* target = controller_->FindState(t.to);
        if (!target) continue;
        // Triggers are used up only once the target is known to exist; a skipped transition leaves
        // them set.
        for (auto& c : t.conditions)
            if (auto it = params_.find(c.parameter); it != params_.end() && it->second.type == AnimatorParameterType::Trigger)
                it->second.value = 0;
        Enter(target, 0);
        return true;
    }
    return false;
}

void Animator::Advance() {
    if (!GetGameObject()) return;
    const Nanos now = GetEngine().TimeNanos();
    const Nanos dt = now - lastTick_;
    lastTick_ = now;
    if (!state_) return;
    const Nanos length = AuthoredNanos(state_->length);
    const double rate = static_cast<double>(speed_) * static_cast<double>(state_->speed);
    // A rate of 1 keeps the exact integer step. A negative rate gives 0, so the time stands still
    // and never runs backwards.
    const Nanos step = rate == 1 ? dt : std::max<Nanos>(0, std::llround(static_cast<double>(dt) * rate));
    const Nanos from = stateTime_;
    // Taken and cleared before any event fires: a handler that calls Play sets atStart_ again, and
    // clearing it later would lose that.
    bool includeStart = atStart_;
    atStart_ = false;
    if (!state_->loop || length <= 0) {
        // Time stops at the clip's end. From then on from equals to, the window is empty and the
        // last events do not repeat.
        const Nanos to = std::min(from + step, std::max<Nanos>(length, 0));
        stateTime_ = to;
        if (!FireEvents(from, to, includeStart)) return;
    } else {
        // Not wrapped, so NormalizedTime keeps growing over the passes and exit times above 1 can
        // be reached.
        stateTime_ = from + step;
        // Walk the passes over the clip: the events up to its end, then from its start again.
        Nanos pos = from % length;
        Nanos remaining = step;
        // With a 1 s clip, a step of 0.3 s from 0.9 s fires 0.9 to 1.0, then 0 to 0.2 including
        // the start. The cap bounds the work after a very long step to 100 windows.
        for (int pass = 0; pass < 100; ++pass) {
            const Nanos end = pos + remaining;
            // A step that ends exactly on the clip's end goes on to a window from 0 to 0, which
            // fires the start events now; the next call begins at 0 without includeStart, so they
            // do not fire twice.
            if (end < length) {
                if (!FireEvents(pos, end, includeStart)) return;
                break;
            }
            if (!FireEvents(pos, length, includeStart)) return;
            remaining = end - length;
            pos = 0;
            includeStart = true;
        }
    }
    // A transition switches at once; the new state's events at its start fire in this frame.
    if (CheckTransitions()) {
        // Enter has just set this; left on, the next Advance would fire the start events a second
        // time.
        atStart_ = false;
        FireEvents(0, 0, true);
    }
}

std::string Animator::Describe() const {
    if (!state_) return "no state";
    return "state=" + state_->name + (speed_ != 1 ? " speed=" + FormatNumber(speed_) : std::string());
}

}  // namespace Platform
