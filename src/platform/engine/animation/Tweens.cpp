/*
 * Builds tweens from a getter, a setter and an end value. A factory refuses a null target through
 * Missing; otherwise it fills a ValueCore, JumpCore or PathCore with closures that reach the
 * component through a handle, and Register hands the core to the current TweenManager. From then
 * on the core works through two steps: Setup reads the start and works out the distance to cover,
 * and Apply turns an eased progress into a value and writes it. The start is therefore read in
 * Setup, not when the factory is called.
 */
#include "platform/engine/animation/Tweens.h"

#include <array>
#include <cmath>

#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/animation/TweenManager.h"

namespace Platform {

namespace {
using Values = std::array<float, 4>;

// A tween of up to four numbers read and written through functions.
class ValueCore final : public TweenCore {
public:
    // How Setup turns end into change: Shortest wraps the difference to the nearer way round, Add
    // treats end as an offset from the start, and None and Plain both take the plain difference.
    enum class Angles { None, Shortest, Plain, Add };
    int dims = 1;
    std::function<bool(Values&)> get;  // false once the target is gone
    std::function<void(const Values&)> set;
    // end is what the caller asked for, given is a start set by hand, and start and change are
    // worked out by Setup. Only the first dims slots carry meaning.
    Values end{}, start{}, change{}, given{};
    bool startGiven = false;
    Angles angles = Angles::None;

    // Takes at least dims numbers and ignores extra ones; with fewer it returns false and changes
    // nothing. On a tween that has already started, Setup runs again at once, so change fits the
    // new start: with end 10, a start of 5 gives a change of 5.
    bool SetStartValue(const float* v, int n) override {
        if (n < dims) return false;
        for (int i = 0; i < dims; ++i) given[i] = v[i];
        startGiven = true;
        if (started) Setup();
        return true;
    }

protected:
    void Setup() override {
        // A start set by hand wins over the target's present value. When the target is gone the
        // start falls back to zeros, so the arithmetic below still has defined input.
        if (startGiven) start = given;
        else if (!get(start)) start = {};
        const bool add = relative || angles == Angles::Add;
        for (int i = 0; i < dims; ++i) {
            const float e = add ? start[i] + end[i] : end[i];
            // From 350 to 10 degrees, Shortest gives +20 where the plain difference gives -340.
            // From 0 to 720 the plain difference makes two full turns, while Shortest gives 0 and
            // does not turn.
            change[i] = angles == Angles::Shortest ? Mathf::DeltaAngle(start[i], e) : e - start[i];
        }
    }
    // Writes start + change * k. An Incremental loop adds the pass number to the progress, so each
    // pass goes on from where the last one ended: start 0, change 10, pass 2 and eased 0.5 give k
    // 2.5 and the value 25. Other loop types repeat the same range. The progress is not clamped,
    // so an ease that overshoots 1 carries the value past its end.
    void Apply(float eased, int pass) override {
        const float k = eased + (loopType == LoopType::Incremental ? static_cast<float>(pass) : 0.f);
        Values v{};
        for (int i = 0; i < dims; ++i) v[i] = start[i] + change[i] * k;
        set(v);
    }
};

// Arcs on top of a straight move.
class JumpCore final : public TweenCore {
public:
    std::function<bool(Vector3&)> get;
    std::function<void(Vector3)> set;
    Vector3 end, start;
    float power = 0;
    int count = 1;

protected:
    // For a relative jump, end arrives as an offset and is turned into a point here, since Apply
    // blends between two absolute points.
    void Setup() override {
        if (!get(start)) start = {};
        if (relative) end = start + end;
    }
    // The pass number is not used, so the pass alone does not shift the arcs.
    void Apply(float eased, int) override {
        Vector3 p = Vector3::LerpUnclamped(start, end, eased);
        // The whole part of e is the number of arcs done and the fraction f is the place within
        // the present arc. The clamp keeps an overshooting ease from starting an extra arc, though
        // the straight part above still overshoots.
        const float e = Mathf::Clamp01(eased) * static_cast<float>(count);
        const float f = e - std::floor(e);
        // A parabola that is 0 at f 0 and full power at f 0.5. With count 2, eased 0.25 gives e
        // 0.5 and the top of the first arc; eased 0.5 gives e 1, f 0 and a touch on the straight
        // line between the arcs. From eased 1 on no height is added, so the jump lands on its end.
        if (eased < 1) p.y += power * (1 - (1 - 2 * f) * (1 - 2 * f));
        set(p);
    }
};

// Straight legs through points at an even speed.
class PathCore final : public TweenCore {
public:
    std::function<bool(Vector3&)> get;
    std::function<void(Vector3)> set;
    std::vector<Vector3> points;

protected:
    // Builds the node list as the start followed by the points, and the total length that Apply
    // needs to keep the speed even over legs of different length. Relative points are first
    // shifted by the start.
    void Setup() override {
        Vector3 s;
        if (!get(s)) s = {};
        if (relative)
            for (auto& p : points) p = p + s;
        nodes_.clear();
        nodes_.push_back(s);
        nodes_.insert(nodes_.end(), points.begin(), points.end());
        total_ = 0;
        for (size_t i = 1; i < nodes_.size(); ++i) total_ += Vector3::Distance(nodes_[i - 1], nodes_[i]);
    }
    // Turns progress into a distance along the path, then walks the legs, taking off each one's
    // length until the distance falls inside a leg. With legs of 3 and 1, eased 0.875 gives 3.5 of
    // 4; the first leg takes 3 and the remaining 0.5 is halfway along the second.
    void Apply(float eased, int) override {
        // With no points, or with points that all lie on the start, there is no length to divide
        // up, so the last node is written directly.
        if (nodes_.size() < 2 || total_ <= 0) {
            if (!nodes_.empty()) set(nodes_.back());
            return;
        }
        // Clamped because there is no leg before the first node or after the last; an overshooting
        // ease waits at the end.
        float d = Mathf::Clamp01(eased) * total_;
        for (size_t i = 1; i < nodes_.size(); ++i) {
            const float leg = Vector3::Distance(nodes_[i - 1], nodes_[i]);
            // The last leg accepts whatever is left, since rounding in the subtractions can leave
            // d slightly above its length. The min below then holds the result at the last node,
            // and a leg of length 0, from a repeated point, counts as done instead of dividing by
            // zero.
            if (d <= leg || i + 1 == nodes_.size()) {
                set(Vector3::LerpUnclamped(nodes_[i - 1], nodes_[i], leg > 0 ? std::min(1.f, d / leg) : 1.f));
                return;
            }
            d -= leg;
        }
    }

private:
    std::vector<Vector3> nodes_;
    float total_ = 0;
};

// The last step of every successful factory. A negative duration becomes 0, and duration and
// target are set before Add, so the manager gets a core that is already filled in. target may be
// null for tweens made by To.
Tween Register(std::shared_ptr<TweenCore> core, const Object* target, float duration) {
    core->duration = std::max(0.f, duration);
    Tween t(core);
    t.SetTarget(target);
    TweenManager::Current().Add(core);
    return t;
}

// Logs and returns an empty handle, so a caller can go on chaining from a factory without a null
// check of its own.
Tween Missing(const char* what) {
    Log::Error(std::string("tween of ") + what + " without a target");
    return Tween();
}

// A value tween over a component through its handle (the setter does nothing once it is gone).
template <class T, class G, class S>
Tween MakeValue(T* target, int dims, G getter, S setter, Values end, float duration,
                ValueCore::Angles angles = ValueCore::Angles::None) {
    auto core = std::make_shared<ValueCore>();
    // The closures keep this handle rather than the raw pointer, because the component may be
    // destroyed while the tween still runs.
    Handle<T> h(target);
    core->dims = dims;
    // Returning false tells Setup that there was nothing to read.
    core->get = [h, getter](Values& v) {
        T* t = h.Get();
        if (!t) return false;
        getter(*t, v);
        return true;
    };
    core->set = [h, setter](const Values& v) {
        if (T* t = h.Get()) setter(*t, v);
    };
    core->end = end;
    core->angles = angles;
    return Register(core, target, duration);
}

// The fourth slot is only padding; tweens built with this use three dims.
Values V3(Vector3 v) { return {v.x, v.y, v.z, 0}; }
Vector3 ToV3(const Values& v) { return {v[0], v[1], v[2]}; }

// Axis 0 is x and any other value is y.
Tween MoveAxis(Transform* t, int axis, float to, float duration, bool local) {
    return MakeValue(
        t, 1,
        [axis, local](Transform& x, Values& v) {
            Vector3 p = local ? x.LocalPosition() : x.Position();
            v[0] = axis == 0 ? p.x : p.y;
        },
        [axis, local](Transform& x, const Values& v) {
            // The position is read afresh at each write and only one axis is replaced, so a MoveX
            // and a MoveY on the same transform can run together without undoing each other.
            Vector3 p = local ? x.LocalPosition() : x.Position();
            (axis == 0 ? p.x : p.y) = v[0];
            if (local) x.SetLocalPosition(p);
            else x.SetPosition(p);
        },
        {to}, duration);
}

// WorldAxisAdd and LocalAxisAdd both fall to the default and add the end angles to the start.
ValueCore::Angles AnglesOf(RotateMode m) {
    switch (m) {
        case RotateMode::Fast: return ValueCore::Angles::Shortest;
        case RotateMode::FastBeyond360: return ValueCore::Angles::Plain;
        default: return ValueCore::Angles::Add;
    }
}

// Serves JumpCore and PathCore alike, as both have get and set with the same Vector3 signatures.
// Local or world space is fixed here, and the core does not know which one it works in.
template <class Core>
Tween MakeMover(Transform* t, bool local, std::shared_ptr<Core> core, float duration) {
    Handle<Transform> h(t);
    core->get = [h, local](Vector3& out) {
        Transform* x = h.Get();
        if (!x) return false;
        out = local ? x->LocalPosition() : x->Position();
        return true;
    };
    core->set = [h, local](Vector3 p) {
        if (Transform* x = h.Get()) local ? x->SetLocalPosition(p) : x->SetPosition(p);
    };
    return Register(core, t, duration);
}
}  // namespace

// Writes all three axes at each step, so another tween that moves the same transform on one axis
// would be overwritten or would overwrite this one.
Tween Tweens::Move(Transform* t, Vector3 to, float d) {
    if (!t) return Missing("a position");
    return MakeValue(t, 3, [](Transform& x, Values& v) { v = V3(x.Position()); },
                     [](Transform& x, const Values& v) { x.SetPosition(ToV3(v)); }, V3(to), d);
}
Tween Tweens::MoveX(Transform* t, float to, float d) { return t ? MoveAxis(t, 0, to, d, false) : Missing("a position"); }
Tween Tweens::MoveY(Transform* t, float to, float d) { return t ? MoveAxis(t, 1, to, d, false) : Missing("a position"); }

Tween Tweens::LocalMove(Transform* t, Vector3 to, float d) {
    if (!t) return Missing("a position");
    return MakeValue(t, 3, [](Transform& x, Values& v) { v = V3(x.LocalPosition()); },
                     [](Transform& x, const Values& v) { x.SetLocalPosition(ToV3(v)); }, V3(to), d);
}
Tween Tweens::LocalMoveX(Transform* t, float to, float d) { return t ? MoveAxis(t, 0, to, d, true) : Missing("a position"); }
Tween Tweens::LocalMoveY(Transform* t, float to, float d) { return t ? MoveAxis(t, 1, to, d, true) : Missing("a position"); }

Tween Tweens::AnchorPos(Transform* t, Vector2 to, float d) {
    if (!t) return Missing("an anchored position");
    return MakeValue(
        t, 2, [](Transform& x, Values& v) { Vector2 p = x.AnchoredPosition(); v = {p.x, p.y}; },
        [](Transform& x, const Values& v) { x.SetAnchoredPosition({v[0], v[1]}); }, {to.x, to.y}, d);
}

// The setter takes y from the transform at the moment of writing, which leaves y free for
// AnchorPosY or other code. AnchorPosY does the same for x.
Tween Tweens::AnchorPosX(Transform* t, float to, float d) {
    if (!t) return Missing("an anchored position");
    return MakeValue(
        t, 1, [](Transform& x, Values& v) { v[0] = x.AnchoredPosition().x; },
        [](Transform& x, const Values& v) { x.SetAnchoredPosition({v[0], x.AnchoredPosition().y}); }, {to}, d);
}

Tween Tweens::AnchorPosY(Transform* t, float to, float d) {
    if (!t) return Missing("an anchored position");
    return MakeValue(
        t, 1, [](Transform& x, Values& v) { v[0] = x.AnchoredPosition().y; },
        [](Transform& x, const Values& v) { x.SetAnchoredPosition({x.AnchoredPosition().x, v[0]}); }, {to}, d);
}

Tween Tweens::Scale(Transform* t, Vector3 to, float d) {
    if (!t) return Missing("a scale");
    return MakeValue(t, 3, [](Transform& x, Values& v) { v = V3(x.LocalScale()); },
                     [](Transform& x, const Values& v) { x.SetLocalScale(ToV3(v)); }, V3(to), d);
}
Tween Tweens::Scale(Transform* t, float to, float d) { return Scale(t, Vector3{to, to, to}, d); }

// Only x is replaced in the scale read at that moment, so ScaleX and ScaleY can run side by side.
Tween Tweens::ScaleX(Transform* t, float to, float d) {
    if (!t) return Missing("a scale");
    return MakeValue(
        t, 1, [](Transform& x, Values& v) { v[0] = x.LocalScale().x; },
        [](Transform& x, const Values& v) { Vector3 s = x.LocalScale(); s.x = v[0]; x.SetLocalScale(s); }, {to}, d);
}

Tween Tweens::ScaleY(Transform* t, float to, float d) {
    if (!t) return Missing("a scale");
    return MakeValue(
        t, 1, [](Transform& x, Values& v) { v[0] = x.LocalScale().y; },
        [](Transform& x, const Values& v) { Vector3 s = x.LocalScale(); s.y = v[0]; x.SetLocalScale(s); }, {to}, d);
}

// The start is read as Euler angles and each of the three is tweened as a number of its own; the
// mode decides how the difference is taken. LocalRotate differs only in the angles it reads and
// writes.
Tween Tweens::Rotate(Transform* t, Vector3 to, float d, RotateMode mode) {
    if (!t) return Missing("a rotation");
    return MakeValue(t, 3, [](Transform& x, Values& v) { v = V3(x.EulerAngles()); },
                     [](Transform& x, const Values& v) { x.SetEulerAngles(ToV3(v)); }, V3(to), d, AnglesOf(mode));
}

Tween Tweens::LocalRotate(Transform* t, Vector3 to, float d, RotateMode mode) {
    if (!t) return Missing("a rotation");
    return MakeValue(t, 3, [](Transform& x, Values& v) { v = V3(x.LocalEulerAngles()); },
                     [](Transform& x, const Values& v) { x.SetLocalEulerAngles(ToV3(v)); }, V3(to), d, AnglesOf(mode));
}

Tween Tweens::Fade(Graphic* g, float to, float d) {
    if (!g) return Missing("an alpha");
    return MakeValue(g, 1, [](Graphic& x, Values& v) { v[0] = x.Alpha(); },
                     [](Graphic& x, const Values& v) { x.SetAlpha(v[0]); }, {to}, d);
}

Tween Tweens::Fade(CanvasGroup* g, float to, float d) {
    if (!g) return Missing("an alpha");
    return MakeValue(g, 1, [](CanvasGroup& x, Values& v) { v[0] = x.Alpha(); },
                     [](CanvasGroup& x, const Values& v) { x.SetAlpha(v[0]); }, {to}, d);
}

// Alpha is tweened along with the three colour channels, so the end colour must carry the alpha
// wanted at the end.
Tween Tweens::ToColor(Graphic* g, Color to, float d) {
    if (!g) return Missing("a colour");
    return MakeValue(
        g, 4, [](Graphic& x, Values& v) { Color c = x.GetColor(); v = {c.r, c.g, c.b, c.a}; },
        [](Graphic& x, const Values& v) { x.SetColor({v[0], v[1], v[2], v[3]}); }, {to.r, to.g, to.b, to.a}, d);
}

Tween Tweens::FillAmount(Image* image, float to, float d) {
    if (!image) return Missing("a fill amount");
    return MakeValue(image, 1, [](Image& x, Values& v) { v[0] = x.FillAmount(); },
                     [](Image& x, const Values& v) { x.SetFillAmount(v[0]); }, {to}, d);
}

Tween Tweens::SizeDelta(Transform* t, Vector2 to, float d) {
    if (!t) return Missing("a size");
    return MakeValue(
        t, 2, [](Transform& x, Values& v) { Vector2 s = x.SizeDelta(); v = {s.x, s.y}; },
        [](Transform& x, const Values& v) { x.SetSizeDelta({v[0], v[1]}); }, {to.x, to.y}, d);
}

Tween Tweens::Jump(Transform* t, Vector3 to, float power, int count, float d) {
    if (!t) return Missing("a jump");
    auto core = std::make_shared<JumpCore>();
    core->end = to;
    core->power = power;
    // At least one arc: a count of 0 would hold e at 0 in Apply and flatten the jump into a
    // straight move.
    core->count = std::max(1, count);
    return MakeMover(t, false, core, d);
}

Tween Tweens::LocalJump(Transform* t, Vector3 to, float power, int count, float d) {
    if (!t) return Missing("a jump");
    auto core = std::make_shared<JumpCore>();
    core->end = to;
    core->power = power;
    core->count = std::max(1, count);
    return MakeMover(t, true, core, d);
}

Tween Tweens::Path(Transform* t, std::vector<Vector3> points, float d) {
    if (!t) return Missing("a path");
    auto core = std::make_shared<PathCore>();
    // The points are taken over by the core, which rewrites them in Setup when the tween is
    // relative.
    core->points = std::move(points);
    return MakeMover(t, false, core, d);
}

Tween Tweens::LocalPath(Transform* t, std::vector<Vector3> points, float d) {
    if (!t) return Missing("a path");
    auto core = std::make_shared<PathCore>();
    core->points = std::move(points);
    return MakeMover(t, true, core, d);
}

// Nothing here goes through a handle, so whatever get and set capture must stay valid while the
// tween runs. An empty getter starts the tween from 0 and an empty setter drops the values.
Tween Tweens::To(std::function<float()> get, std::function<void(float)> set, float to, float d, const Object* target) {
    auto core = std::make_shared<ValueCore>();
    core->dims = 1;
    core->get = [get](Values& v) { v[0] = get ? get() : 0.f; return true; };
    core->set = [set](const Values& v) { if (set) set(v[0]); };
    core->end = {to};
    return Register(core, target, d);
}

Tween Tweens::To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 to, float d,
                 const Object* target) {
    // The same scheme with three dims; an empty getter starts from a default Vector3.
    auto core = std::make_shared<ValueCore>();
    core->dims = 3;
    core->get = [get](Values& v) { v = V3(get ? get() : Vector3{}); return true; };
    core->set = [set](const Values& v) { if (set) set(ToV3(v)); };
    core->end = V3(to);
    return Register(core, target, d);
}

int Tweens::Kill(const Object* target, bool complete) {
    // Null is answered here with 0, and the manager is not asked.
    return target ? TweenManager::Current().Kill(target, complete) : 0;
}
int Tweens::KillById(const std::string& id, bool complete) { return TweenManager::Current().KillById(id, complete); }
int Tweens::KillAll(bool complete) { return TweenManager::Current().KillAll(complete); }
bool Tweens::IsTweening(const Object* target) { return TweenManager::Current().IsTweening(target); }
std::vector<Tween> Tweens::TweensOf(const Object* target) { return TweenManager::Current().TweensOf(target); }

}  // namespace Platform
