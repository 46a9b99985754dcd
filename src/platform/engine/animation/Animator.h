#pragma once
// Animator: plays the named states of its controller. A state has a length in seconds, may loop,
// and may carry animation events at given times (an event at the state's length is the end-of-clip
// event) that call a named operation on the animator's object: every component there that
// implements IAnimationEventReceiver gets it, and so does every listener of OnAnimationEvent.
// Parameters (bool, int, float, trigger) drive the controller's transitions; a trigger stays set
// until a transition uses it. Time runs on the engine clock times the animator's speed and the
// state's speed, kept in whole nanoseconds, and lengths and event times count in whole
// microseconds, so a test on the manual clock sees an event in the first frame at or after its
// time exactly. Transitions switch at once (no blending).
//
// Controllers were editor assets; scene builders make them in code and share them between copies.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/core/Clock.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/UIEvent.h"

namespace Platform {

struct AnimationEvent {
    float time = 0;
    std::string functionName;
    float floatParameter = 0;
    int intParameter = 0;
    std::string stringParameter;
};

struct AnimatorState {
    std::string name;
    float length = 1;
    bool loop = false;
    float speed = 1;
    std::vector<AnimationEvent> events;
};

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultValue = 0;  // also for int and bool (non-zero is true)
};

struct AnimatorCondition {
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    Mode mode = Mode::If;
    std::string parameter;
    float threshold = 0;
};

struct AnimatorTransition {
    std::string from;  // empty: from any state (never to the state it is in)
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;  // normalised time of `from` at which it may leave
};

struct AnimatorController {
    std::vector<AnimatorState> states;
    std::string defaultState;  // the first state when empty
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorTransition> transitions;

    const AnimatorState* FindState(const std::string& name) const;
};

struct IAnimationEventReceiver {
    virtual ~IAnimationEventReceiver() = default;
    // Returns true when it has the named operation.
    virtual bool OnAnimationEvent(const AnimationEvent& e) = 0;
};

class Animator : public Component {
public:
    const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }
    void SetController(std::shared_ptr<const AnimatorController> controller);

    // Plays a state from its start (or the given normalised time); an unknown state logs a warning.
    void Play(const std::string& state, float normalizedTime = 0);
    bool HasState(const std::string& state) const;
    const std::string& CurrentStateName() const;
    bool IsInState(const std::string& state) const { return CurrentStateName() == state; }
    // Seconds into the current state, and that divided by its length (past 1 for loops).
    float StateTime() const { return static_cast<float>(NanosToSeconds(stateTime_)); }
    float NormalizedTime() const;
    float CurrentStateLength() const;

    float Speed() const { return speed_; }
    void SetSpeed(float s) { speed_ = s; }

    void SetBool(const std::string& name, bool v);
    bool GetBool(const std::string& name) const;
    void SetInteger(const std::string& name, int v);
    int GetInteger(const std::string& name) const;
    void SetFloat(const std::string& name, float v);
    float GetFloat(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool HasParameter(const std::string& name) const;

    UIEvent<const AnimationEvent&>& OnAnimationEvent() { return onEvent_; }
    // Advances the animator to the engine's present time (normally once a frame).
    void Advance();

    std::string Describe() const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override { Advance(); }

private:
    struct Param {
        AnimatorParameterType type;
        float value;
    };
    Param* FindParam(const std::string& name, AnimatorParameterType type, bool warn);
    const Param* FindParam(const std::string& name) const;
    void Enter(const AnimatorState* state, Nanos time);
    // Fires the events of the current state in (from, to] ([from, to] with includeStart); false
    // when one of them changed the state.
    bool FireEvents(Nanos from, Nanos to, bool includeStart);
    void Dispatch(const AnimationEvent& e);
    bool CheckTransitions();
    bool ConditionsHold(const AnimatorTransition& t) const;

    std::shared_ptr<const AnimatorController> controller_;
    const AnimatorState* state_ = nullptr;
    Nanos stateTime_ = 0;
    bool atStart_ = true;  // events at time 0 not fired yet
    uint64_t generation_ = 0;
    float speed_ = 1;
    Nanos lastTick_ = 0;
    std::unordered_map<std::string, Param> params_;
    UIEvent<const AnimationEvent&> onEvent_;
};

}  // namespace Platform
