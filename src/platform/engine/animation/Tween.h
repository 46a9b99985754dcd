#pragma once
// Tween: an animation of one value over time on the engine clock (a position, a scale, an alpha),
// made by the factories in Tweens.h. The handle configures it fluently, as in
//
//     Tweens::LocalMove(t, {0, 100, 0}, 0.3f).SetDelay(0.1f).SetEase(Ease::OutBack).OnComplete(done);
//     co_await Tweens::Fade(image, 0, 0.5f);   // a routine waits for the end (or the kill)
//
// A tween starts by itself: after its delay it reads its start value from the target (unless a
// start value was given), then moves to the end value over its duration along its easing curve.
// Loops repeat it (restart), play it back and forth (yoyo) or add each pass to the last
// (incremental); -1 loops for ever. When it ends it calls its completion callback and is killed.
// Killing stops it where it stands without the callback (or completes it first when asked). A tween
// whose target object is destroyed ends silently. Because time comes from the engine clock, a test
// on the manual clock reads exact values at chosen times.
//
// Sequence chains tweens, intervals and callbacks on one time line; the tweens in it are driven by
// the sequence alone, and the sequence's own ease and loops shape the whole time line.

#include <coroutine>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/Clock.h"
#include "platform/engine/animation/Ease.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/core/Routine.h"

namespace Platform {

enum class LoopType { Restart = 0, Yoyo = 1, Incremental = 2 };

// The shared state of a tween; handles refer to it.
class TweenCore {
public:
    virtual ~TweenCore() = default;

    // Settings.
    double delay = 0;
    double duration = 0;
    Ease ease = Ease::Unset;
    float overshoot = Easing::DefaultOvershoot;
    float period = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    bool autoKill = true;
    std::string id;
    const void* targetIdentity = nullptr;
    Handle<Object> target;
    bool hasTarget = false;
    std::function<void()> onStart, onUpdate, onComplete, onKill, onStepComplete;

    // State.
    bool active = true;     // not killed
    bool playing = true;
    bool started = false;   // start values read
    bool completed = false;
    bool inSequence = false;
    double elapsed = 0;     // seconds since its start, delay included
    Nanos lastTick = 0;
    int completedLoops = 0;

    // Seconds from the start to the end, delay and loops included (infinite for endless loops).
    double FullDuration() const;
    // Moves the tween to `t` seconds after its start (delay included) and applies the value.
    void GotoLocal(double t);
    // Back to the state before its start (used when a sequence restarts).
    void Rewind();
    void Kill(bool complete);

protected:
    // Reads the start values; called once, when the tween first passes its delay.
    virtual void Setup() = 0;
    // Applies the progress `eased` (the curve at the pass's time, mirrored on a yoyo's way back)
    // of pass number `pass`.
    virtual void Apply(float eased, int pass) = 0;
    float EaseValue(float t) const;

public:
    // Value tweens take a start value instead of reading their target; false for other kinds.
    virtual bool SetStartValue(const float* values, int count) {
        (void)values;
        (void)count;
        return false;
    }
    // Whether the tween (or a tween inside it) animates this target.
    virtual bool Targets(const void* identity) const { return targetIdentity == identity; }
    // The ease that "unset" means for every tween.
    static inline Ease defaultEase = Ease::OutQuad;
};

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    Tween& SetEase(int easeNumber) { return SetEase(Easing::FromNumber(easeNumber)); }
    Tween& SetEase(Ease ease, float overshootOrAmplitude, float period = 0);
    // `loops` passes (-1 endless, 0 counts as 1).
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The end value is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    Tween& SetAutoKill(bool autoKill);
    Tween& SetId(std::string id);
    // The object that Tweens::Kill(target) finds it by (the animated component by default).
    Tween& SetTarget(const Object* target);
    Tween& OnStart(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);
    Tween& OnComplete(std::function<void()> fn);
    Tween& OnStepComplete(std::function<void()> fn);
    Tween& OnKill(std::function<void()> fn);

    // Stops it where it stands (no completion callback), or completes it first.
    void Kill(bool complete = false);
    // Jumps to the end and completes (nothing for endless loops).
    void Complete();
    void Pause();
    void Play();
    // From the start again (the start value read anew unless given).
    void Restart();
    // To `seconds` after the start, delay included.
    void Goto(float seconds);

    bool IsActive() const { return core_ && core_->active; }
    bool IsPlaying() const { return IsActive() && core_->playing; }
    bool IsComplete() const { return core_ && core_->completed; }
    float Duration(bool includeLoops = true) const;
    float Elapsed() const { return core_ ? static_cast<float>(core_->elapsed) : 0.f; }
    int CompletedLoops() const { return core_ ? core_->completedLoops : 0; }
    const std::shared_ptr<TweenCore>& Core() const { return core_; }
    explicit operator bool() const { return core_ != nullptr; }

    // The tween starts from this value instead of reading the target (value tweens only).
    Tween& ChangeStartValue(Vector3 v);
    Tween& ChangeStartValue(Color c);
    Tween& ChangeStartValue(float v);

    // co_await in a routine: resumes once the tween has completed or was killed.
    bool await_ready() const noexcept { return !IsActive(); }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
    const Tween& AwaitCompletion() const { return *this; }

protected:
    std::shared_ptr<TweenCore> core_;
};

class SequenceCore;

class Sequence : public Tween {
public:
    Sequence();  // an empty sequence, started
    // At the end of the time line.
    Sequence& Append(Tween t);
    // At the start of the last tween appended or inserted.
    Sequence& Join(Tween t);
    Sequence& Insert(float atSeconds, Tween t);
    // Moves everything later.
    Sequence& Prepend(Tween t);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float atSeconds, std::function<void()> fn);

private:
    SequenceCore& Seq() const;
};

}  // namespace Platform
