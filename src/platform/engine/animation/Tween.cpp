/*
 * Runs tweens and sequences by absolute local time. GotoLocal turns a time into a pass and an
 * eased progress and hands both to Apply, which a concrete tween uses to set its value and
 * SequenceCore uses to drive its own items through their GotoLocal. Tween and Sequence are handles
 * that share one core, so copies act on the same animation. User callbacks may kill a tween in the
 * middle of a step, which is why active is tested again after them.
 */
#include "platform/engine/animation/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/animation/TweenManager.h"

namespace Platform {

// ---- core ----

double TweenCore::FullDuration() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    // The delay counts once, not per pass: a delay of 1 and 3 passes of 2 seconds give 7.
    return delay + duration * std::max(1, loops);
}

float TweenCore::EaseValue(float t) const {
    // Unset must be resolved here, because Evaluate would treat it as linear.
    return Easing::Evaluate(ease == Ease::Unset ? defaultEase : ease, t, overshoot, period);
}

// With a delay of 1, a duration of 2 and 3 loops, t = 3.5 gives pos 2.5, pass 1 and u 0.25; a yoyo
// is then on its way back and eases 0.75 instead.
void TweenCore::GotoLocal(double t) {
    elapsed = std::max(0.0, t);
    const double pos = elapsed - delay;
    if (pos < 0) return;
    if (!started) {
        // Set before Setup and onStart, so a nested GotoLocal from the callback does not set the
        // tween up twice.
        started = true;
        Setup();
        if (onStart) onStart();
        if (!active) return;
    }
    const int passes = loops < 0 ? -1 : std::max(1, loops);
    int pass = 0;
    double u = 1;
    bool finished = false;
    if (duration <= 0) {
        // Without a duration a finite tween goes straight to the end of its last pass, while an
        // endless one stays on pass 0 and does not finish.
        finished = passes > 0;
        pass = passes > 0 ? passes - 1 : 0;
    } else if (passes > 0 && pos >= duration * passes) {
        // u stays 1, so the last step lands on the end of the final pass and not on the start of
        // another.
        finished = true;
        pass = passes - 1;
    } else {
        // The cap keeps the conversion to int in range for an endless tween with a tiny duration.
        pass = static_cast<int>(std::min(std::floor(pos / duration), 2.0e9));
        u = (pos - pass * duration) / duration;
    }
    // Odd passes run backwards, so a yoyo of 2 loops finishes at progress 0, where it began.
    const bool back = loopType == LoopType::Yoyo && pass % 2 == 1;
    Apply(EaseValue(static_cast<float>(back ? 1 - u : u)), pass);
    if (!active) return;
    if (onUpdate) onUpdate();
    const int done = finished ? passes : pass;
    // A step that crosses several passes calls onStepComplete once. Moving back does not lower the
    // count; Rewind resets it.
    if (done > completedLoops) {
        completedLoops = done;
        if (onStepComplete) onStepComplete();
    }
    if (finished && !completed) {
        completed = true;
        if (onComplete) {
            auto fn = onComplete;  // the callback may replace or drop it
            fn();
        }
        // A tween in a sequence stays active after completing, so that the sequence can rewind and
        // replay it.
        if (autoKill && !inSequence) Kill(false);
    }
}

void TweenCore::Rewind() {
    // Before Setup there is no start value to put back.
    if (started) Apply(EaseValue(0), 0);
    elapsed = 0;
    completed = false;
    completedLoops = 0;
}

void TweenCore::Kill(bool complete) {
    if (!active) return;
    // Completing may already kill the tween through autoKill, hence the second test of active,
    // which keeps onKill from running twice. An endless tween has no end to jump to and is just
    // stopped.
    if (complete && !completed && loops >= 0) GotoLocal(FullDuration());
    if (!active) return;
    active = false;
    playing = false;
    if (onKill) {
        auto fn = std::move(onKill);
        fn();
    }
}

// ---- sequence ----

class SequenceCore final : public TweenCore {
public:
    struct Item {
        std::shared_ptr<TweenCore> tween;
        double at;
        double last = -1;  // the local time last applied; -1 before the first
    };
    struct Callback {
        double at;
        std::function<void()> fn;
    };
    std::vector<Item> items;
    std::vector<Callback> callbacks;
    double lastInsert = 0;

    // The length is rebuilt from the furthest item end or callback, so an empty interval survives
    // only through a callback entry at its end.
    void Recalc() {
        double d = 0;
        for (auto& i : items) d = std::max(d, i.at + i.tween->FullDuration());
        for (auto& c : callbacks) d = std::max(d, c.at);
        duration = d;
    }

    // The length is taken from the tween's settings as they are now: one with a delay of 0.5 and a
    // duration of 1, placed at 2, ends at 3.5.
    void Place(std::shared_ptr<TweenCore> t, double at) {
        if (!t) return;
        if (t->inSequence) {
            Log::Error("a tween can be in one sequence only");
            return;
        }
        if (t->loops < 0) {
            Log::Warning("an endless tween in a sequence plays once");
            t->loops = 1;
        }
        t->inSequence = true;
        lastInsert = at;
        items.push_back({std::move(t), at});
        // Apply relies on this order by start time; the stable sort keeps tweens with equal starts
        // in the order they were added.
        std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.at < b.at; });
        Recalc();
    }

    bool Targets(const void* identity) const override {
        if (targetIdentity == identity) return true;
        for (auto& i : items)
            if (i.tween->Targets(identity)) return true;
        return false;
    }

    void Shift(double by) {
        for (auto& i : items) i.at += by;
        for (auto& c : callbacks) c.at += by;
        lastInsert += by;
    }

protected:
    // Nothing to read here: each item reads its own start value when GotoLocal first takes it past
    // its delay.
    void Setup() override {}

    void Apply(float eased, int pass) override {
        if (pass != pass_ && loopType != LoopType::Yoyo) {
            // Rewinding in reverse lets the earliest of several tweens on one target put its start
            // value back last.
            for (auto it = items.rbegin(); it != items.rend(); ++it) {
                it->tween->Rewind();
                it->last = -1;
            }
            // A time before 0 makes callbacks at 0 due again in the new pass.
            time_ = -1;
        }
        pass_ = pass;
        const double t = static_cast<double>(eased) * duration;
        if (t >= time_) {
            // Callbacks fire when time moves forward over them, in the order they were added and
            // before the items move; the way back of a yoyo skips them. Those without a function
            // merely mark intervals.
            for (auto& c : callbacks)
                if (c.at <= t && (c.at > time_ || (time_ < 0 && c.at >= 0)) && c.fn) {
                    auto fn = c.fn;
                    fn();
                    if (!active) return;
                }
            for (auto& i : items) {
                if (t < i.at) continue;
                const double local = std::min(t - i.at, i.tween->FullDuration());
                // An item that has reached its end is not applied again, so it does not overwrite
                // a later tween on the same target.
                if (local == i.last) continue;
                i.last = local;
                i.tween->GotoLocal(local);
                if (!active) return;
            }
        } else {
            // Going back, later items are undone first, and those not yet applied are left alone.
            for (auto it = items.rbegin(); it != items.rend(); ++it) {
                if (it->last < 0) continue;
                const double local = std::clamp(t - it->at, 0.0, it->tween->FullDuration());
                if (local == it->last) continue;
                it->last = local;
                // GotoLocal(0) would return early for an item with a delay and leave its value in
                // place; Rewind puts the start value back.
                if (local <= 0) it->tween->Rewind();
                else it->tween->GotoLocal(local);
                if (!active) return;
            }
        }
        time_ = t;
    }

private:
    int pass_ = 0;
    double time_ = -1;
};

// ---- handles ----

Tween& Tween::SetDelay(float s) {
    if (core_) core_->delay = std::max(0.f, s);
    if (core_ && core_->inSequence) Log::Warning("the delay of a tween already in a sequence does not move it");
    return *this;
}

Tween& Tween::SetEase(Ease e) {
    if (core_) core_->ease = e;
    return *this;
}

Tween& Tween::SetEase(Ease e, float overshootOrAmplitude, float period) {
    if (core_) {
        core_->ease = e;
        core_->overshoot = overshootOrAmplitude;
        core_->period = period;
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (!core_) return *this;
    core_->loops = loops < 0 ? -1 : std::max(1, loops);
    core_->loopType = type;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (core_) core_->relative = relative;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (core_) core_->autoKill = autoKill;
    return *this;
}

Tween& Tween::SetId(std::string id) {
    if (core_) core_->id = std::move(id);
    return *this;
}

Tween& Tween::SetTarget(const Object* target) {
    if (core_) {
        // Targets compares this bare address, while hasTarget remembers that a target was set,
        // apart from what the handle holds.
        core_->targetIdentity = target;
        core_->target = Handle<Object>(const_cast<Object*>(target));
        core_->hasTarget = target != nullptr;
    }
    return *this;
}

Tween& Tween::OnStart(std::function<void()> fn) {
    if (core_) core_->onStart = std::move(fn);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (core_) core_->onUpdate = std::move(fn);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
    if (core_) core_->onComplete = std::move(fn);
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> fn) {
    if (core_) core_->onStepComplete = std::move(fn);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> fn) {
    if (core_) core_->onKill = std::move(fn);
    return *this;
}

void Tween::Kill(bool complete) {
    if (core_) core_->Kill(complete);
}

void Tween::Complete() {
    // The kill, if any, comes from GotoLocal, so with autoKill off the tween stays active and can
    // be restarted.
    if (core_ && core_->active && core_->loops >= 0) core_->GotoLocal(core_->FullDuration());
}

void Tween::Pause() {
    if (core_) core_->playing = false;
}

void Tween::Play() {
    if (core_ && core_->active) core_->playing = true;
}

void Tween::Restart() {
    if (!core_ || !core_->active) return;
    core_->Rewind();
    core_->playing = true;
    // Ticks measured from here leave out the time before the restart.
    if (Engine* e = Engine::CurrentOrNull()) core_->lastTick = e->TimeNanos();
}

void Tween::Goto(float seconds) {
    if (core_ && core_->active) core_->GotoLocal(seconds);
}

float Tween::Duration(bool includeLoops) const {
    if (!core_) return 0;
    if (!includeLoops) return static_cast<float>(core_->duration);
    // Passes count but the delay does not: 3 loops of 2 seconds give 6, and endless loops give
    // infinity.
    return static_cast<float>(core_->FullDuration() - core_->delay);
}

Tween& Tween::ChangeStartValue(Vector3 v) {
    // The array is local, so the core has to copy what it wants to keep.
    const float a[3] = {v.x, v.y, v.z};
    if (core_ && !core_->SetStartValue(a, 3)) Log::Warning("this tween takes no start value");
    return *this;
}

Tween& Tween::ChangeStartValue(Color c) {
    const float a[4] = {c.r, c.g, c.b, c.a};
    if (core_ && !core_->SetStartValue(a, 4)) Log::Warning("this tween takes no start value");
    return *this;
}

Tween& Tween::ChangeStartValue(float v) {
    if (core_ && !core_->SetStartValue(&v, 1)) Log::Warning("this tween takes no start value");
    return *this;
}

void Tween::await_suspend(std::coroutine_handle<> h) const {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Predicate;
    w.afterFrame = detail::CurrentFrame();
    // The predicate shares ownership of the core, so the state it tests lasts as long as the wait.
    w.predicate = [c = core_] { return !c || !c->active; };
    detail::SuspendCurrent(h, std::move(w));
}

Sequence::Sequence() : Tween(std::make_shared<SequenceCore>()) {
    // The default ease would bend the whole time line, so a sequence starts out linear.
    core_->ease = Ease::Linear;
    TweenManager::Current().Add(core_);
}

// The unchecked cast relies on the constructor having made a SequenceCore.
SequenceCore& Sequence::Seq() const { return static_cast<SequenceCore&>(*core_); }

Sequence& Sequence::Append(Tween t) {
    Seq().Place(t.Core(), core_->duration);
    return *this;
}

Sequence& Sequence::Join(Tween t) {
    Seq().Place(t.Core(), Seq().lastInsert);
    return *this;
}

Sequence& Sequence::Insert(float at, Tween t) {
    // The join point is put back, so a later Join lines up with the tween placed before this one.
    const double keep = Seq().lastInsert;
    Seq().Place(t.Core(), std::max(0.f, at));
    Seq().lastInsert = keep;
    return *this;
}

Sequence& Sequence::Prepend(Tween t) {
    if (!t.Core() || t.Core()->inSequence) return Append(t);
    auto c = t.Core();
    // This must come before FullDuration, which would otherwise shift everything by infinity.
    // Prepending 1.5 seconds moves items at 0 and 2 to 1.5 and 3.5.
    if (c->loops < 0) c->loops = 1;
    Seq().Shift(c->FullDuration());
    Seq().Place(c, 0);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    core_->duration += std::max(0.f, seconds);
    // The empty callback holds the new end: without it Recalc would drop the gap. An interval of
    // 0.5 after 2 seconds puts it at 2.5.
    Seq().callbacks.push_back({core_->duration, nullptr});
    Seq().Recalc();
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    Seq().Shift(std::max(0.f, seconds));
    Seq().callbacks.push_back({0, nullptr});
    Seq().Recalc();
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    // It sits exactly at the present end, so the length needs no Recalc, and the join point stays
    // with the last tween.
    Seq().callbacks.push_back({core_->duration, std::move(fn)});
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
    Seq().callbacks.push_back({std::max(0.f, at), std::move(fn)});
    // A callback past the end lengthens the time line: one at 3 in a sequence of 2 seconds makes
    // it 3.
    Seq().Recalc();
    return *this;
}

}  // namespace Platform
