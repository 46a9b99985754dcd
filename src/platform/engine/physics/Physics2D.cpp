#include "platform/engine/physics/Physics2D.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <typeinfo>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "platform/engine/animation/TweenManager.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Transform.h"

namespace Platform {

namespace {
[[gnu::always_inline]] inline bool CircleBox(const Collider2D::Shape& c, const Collider2D::Shape& b) {
    const Vector2 d = c.center - b.center;
    const float lx = std::clamp(Vector2::Dot(d, b.axisX), -b.halfSize.x, b.halfSize.x);
    const float ly = std::clamp(Vector2::Dot(d, b.axisY), -b.halfSize.y, b.halfSize.y);
    const Vector2 nearest = b.center + b.axisX * lx + b.axisY * ly;
    return (c.center - nearest).SqrMagnitude() <= c.radius * c.radius;
}

// Separating axes, all four tested without early exits (cheaper than mispredicted branches).
bool BoxBox(const Collider2D::Shape& a, const Collider2D::Shape& b) {
    const Vector2 d = b.center - a.center;
    const Vector2 axes[4] = {a.axisX, a.axisY, b.axisX, b.axisY};
    bool apart = false;
    for (const Vector2& n : axes) {
        const float ra = a.halfSize.x * std::fabs(Vector2::Dot(a.axisX, n)) + a.halfSize.y * std::fabs(Vector2::Dot(a.axisY, n));
        const float rb = b.halfSize.x * std::fabs(Vector2::Dot(b.axisX, n)) + b.halfSize.y * std::fabs(Vector2::Dot(b.axisY, n));
        apart |= !(std::fabs(Vector2::Dot(d, n)) <= ra + rb);  // a shape with NaN in it is apart from all
    }
    return !apart;
}

// The sine and cosine of an angle in degrees, to within a few units in the last place. The angle
// is reduced by quarter turns in degrees, so quarter turns come out exact; the polynomials are the
// usual minimax ones on [-pi/4, pi/4]. Several times cheaper than the library's pair of calls, and
// objects that turn every frame pay it every frame.
inline void SinCosDegrees(float degrees, float& s, float& c) {
    if (!(std::fabs(degrees) < 1.0e7f)) {  // huge or not a number: the library's answer
        const float z = degrees * Mathf::Deg2Rad;
        s = std::sin(z);
        c = std::cos(z);
        return;
    }
    const float scaled = degrees * (1.f / 90.f);
    const int quarter = static_cast<int>(scaled + (scaled >= 0 ? 0.5f : -0.5f));
    // Exact in float: 90 * quarter is a whole number below 2^24, and the difference of two floats
    // within a factor of two of each other is exact.
    const float x = (degrees - static_cast<float>(quarter) * 90.f) * Mathf::Deg2Rad;
    const float x2 = x * x;
    const float sn = x + x * x2 * (-1.6666654611e-1f + x2 * (8.3321608736e-3f + x2 * -1.9515295891e-4f));
    const float cs = 1.f - 0.5f * x2 + x2 * x2 * (4.166664568298827e-2f + x2 * (-1.388731625493765e-3f + x2 * 2.443315711809948e-5f));
    // Turned by `quarter` quarter turns: odd ones swap sine and cosine; selected, not branched on
    // (the quarters of many objects come in no order).
    const bool odd = (quarter & 1) != 0;
    const float ss = odd ? cs : sn, cc = odd ? sn : cs;
    s = (quarter & 2) != 0 ? -ss : ss;
    c = ((quarter + 1) & 2) != 0 ? -cc : cc;
}

// Four floats at once, and which of them a comparison held for (all bits set, or none). The
// compiler makes these the target's vector instructions, or plain code where it has none.
using Lanes = float __attribute__((vector_size(16)));
using LaneMask = int32_t __attribute__((vector_size(16)));

inline Lanes LoadLanes(const float* p) {
    Lanes v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
inline void StoreLanes(float* p, Lanes v) { std::memcpy(p, &v, sizeof v); }
inline Lanes Select(LaneMask m, Lanes a, Lanes b) { return (Lanes)(((LaneMask)a & m) | ((LaneMask)b & ~m)); }
inline Lanes Abs(Lanes v) { return (Lanes)((LaneMask)v & 0x7fffffff); }

// SinCosDegrees of four angles: the same operations in the same order, so the same bits; a zero
// angle gives exactly (0, 1), as an unturned object has.
inline void SinCosDegrees4(const float* degrees, Lanes& s, Lanes& c) {
    const Lanes d = LoadLanes(degrees);
    const Lanes scaled = d * (1.f / 90.f), half = Lanes{} + 0.5f;
    const LaneMask quarter = __builtin_convertvector(scaled + Select(scaled >= 0.f, half, -half), LaneMask);
    const Lanes x = (d - __builtin_convertvector(quarter, Lanes) * 90.f) * Mathf::Deg2Rad;
    const Lanes x2 = x * x;
    const Lanes sn = x + x * x2 * (-1.6666654611e-1f + x2 * (8.3321608736e-3f + x2 * -1.9515295891e-4f));
    const Lanes cs = 1.f - 0.5f * x2 + x2 * x2 * (4.166664568298827e-2f + x2 * (-1.388731625493765e-3f + x2 * 2.443315711809948e-5f));
    const LaneMask odd = (quarter & 1) != 0;
    const Lanes ss = Select(odd, cs, sn), cc = Select(odd, sn, cs);
    const LaneMask zero = d == 0.f;
    s = Select(zero, Lanes{}, Select((quarter & 2) != 0, -ss, ss));
    c = Select(zero, Lanes{} + 1.f, Select(((quarter + 1) & 2) != 0, -cc, cc));
    const LaneMask wide = !(Abs(d) < 1.0e7f);  // huge or not a number: the library's answer
    if (wide[0] | wide[1] | wide[2] | wide[3])
        for (int j = 0; j < 4; ++j) {
            if (wide[j]) {
                float sj, cj;
                SinCosDegrees(degrees[j], sj, cj);
                s[j] = sj;
                c[j] = cj;
            }
        }
}

// The 2D affine map x' = a*x + c*y + tx, y' = b*x + d*y + ty of a transform chain that only turns
// about z (the usual case for 2D objects); false when some level turns about x or y.
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
};
// `unit` tells whether every level has a scale of 1 (the axes are then of length 1). `cache` holds
// the sine and cosine of the first level's angle.
template <class Cache>
[[gnu::always_inline]] inline bool PlanarLocalToWorld(const Transform* t, Cache* cache, Affine2D& m, bool& unit) {
    unit = true;
    for (bool first = true; t; first = false) {
        const Vector3 e = t->LocalEulerAngles();
        if (e.x != 0 || e.y != 0) return false;
        float cz = 1, sz = 0;
        if (first && cache && cache->degrees == e.z) {
            cz = cache->cos;
            sz = cache->sin;
        } else if (e.z != 0) {
            SinCosDegrees(e.z, sz, cz);
            if (first && cache) *cache = {e.z, cz, sz};
        }
        const Vector3 s = t->LocalScale(), p = t->LocalPosition();
        unit = unit && s.x == 1 && s.y == 1;
        const float la = cz * s.x, lb = sz * s.x, lc = -sz * s.y, ld = cz * s.y;
        if (first) {
            m = {la, lb, lc, ld, p.x, p.y};
        } else {
            m = {la * m.a + lc * m.b, lb * m.a + ld * m.b, la * m.c + lc * m.d, lb * m.c + ld * m.d,
                 la * m.tx + lc * m.ty + p.x, lb * m.tx + ld * m.ty + p.y};
        }
        const GameObject* go = t->GetGameObject();
        t = go && go->Parent() ? go->Parent()->GetTransform() : nullptr;
    }
    return true;
}

constexpr float kInf = std::numeric_limits<float>::infinity();

// v within [lo, hi], and NaN at lo (std::clamp passes NaN through, and a NaN cell or column number
// is no number at all): the searches' cells and columns come from sums that overflow in scenes
// spread over the whole float range.
[[gnu::always_inline]] inline float InRange(float v, float lo, float hi) { return std::min(hi, std::max(lo, v)); }

int64_t Now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Whether a component implements ITriggerHandler2D, remembered by its type: the cross-cast is
// costly and the answer is the same for every object of one type.
bool IsTriggerHandler(const Component* c) {
    thread_local std::vector<std::pair<const std::type_info*, bool>> known;
    const std::type_info* type = &typeid(*c);
    for (auto& [t, is] : known)
        if (t == type) return is;
    const bool is = dynamic_cast<const ITriggerHandler2D*>(c) != nullptr;
    known.emplace_back(type, is);
    return is;
}
}  // namespace

bool Collider2D::Overlap(const Shape& a, const Shape& b) {
    if (a.circle && b.circle) {
        const float r = a.radius + b.radius;
        return (a.center - b.center).SqrMagnitude() <= r * r;
    }
    if (a.circle) return CircleBox(a, b);
    if (b.circle) return CircleBox(b, a);
    return BoxBox(a, b);
}

[[gnu::always_inline]] inline Collider2D::Shape Physics2D::ShapeOf(const Collider2D& col, Collider2D::AngleCache* cache) {
    Collider2D::Shape s;
    s.circle = col.circle_;
    const GameObject* go = col.GetGameObject();
    const Transform* t = go ? go->GetTransform() : nullptr;
    Vector2 ax, ay;
    bool unit = false;
    if (Affine2D m; t && PlanarLocalToWorld(t, cache, m, unit)) {
        s.center = {m.a * col.offset_.x + m.c * col.offset_.y + m.tx, m.b * col.offset_.x + m.d * col.offset_.y + m.ty};
        ax = {m.a, m.b};
        ay = {m.c, m.d};
    } else {
        unit = false;
        const Matrix4x4 w = t ? t->LocalToWorld() : Matrix4x4{};
        const Vector3 c = w.MultiplyPoint({col.offset_.x, col.offset_.y, 0});
        s.center = {c.x, c.y};
        const Vector3 x = w.MultiplyVector({1, 0, 0}), y = w.MultiplyVector({0, 1, 0});
        ax = {x.x, x.y};
        ay = {y.x, y.y};
    }
    // Turning alone keeps the axes' length at 1, so the common case needs no square roots.
    const float sx = unit ? 1.f : ax.Magnitude(), sy = unit ? 1.f : ay.Magnitude();
    if (col.circle_) {
        s.radius = col.extent_.x * std::max(sx, sy);
        return s;
    }
    if (unit) {
        s.axisX = ax;
        s.axisY = ay;
    } else {
        s.axisX = sx > 0 ? ax / sx : Vector2(1, 0);
        s.axisY = sy > 0 ? ay / sy : Vector2(0, 1);
    }
    s.halfSize = {col.extent_.x * 0.5f * sx, col.extent_.y * 0.5f * sy};
    return s;
}

// The world shape and half extent of a collider on a root object that only turns about z at a
// scale of 1, the usual case: its local transform is its world one, so it needs no chain of levels,
// no lengths of axes and no general matrix. The same values as ShapeOf, bit for bit. False, writing
// nothing, for any other collider.
[[gnu::always_inline]] inline bool Physics2D::RootShape(const Collider2D& col, const GameObject& owner,
                                                       Collider2D::AngleCache& cache, Collider2D::Shape& s, Vector2& h) {
    const Transform* t = owner.GetTransform();
    if (!t || owner.Parent()) return false;
    const Vector3 e = t->LocalEulerAngles(), scale = t->LocalScale(), p = t->LocalPosition();
    // No turn about x or y (either zero) and a scale of 1, told from the bits at once: cheaper than
    // four comparisons that must each allow for not-a-number.
    uint32_t ex, ey, sx, sy;
    std::memcpy(&ex, &e.x, sizeof ex);
    std::memcpy(&ey, &e.y, sizeof ey);
    std::memcpy(&sx, &scale.x, sizeof sx);
    std::memcpy(&sy, &scale.y, sizeof sy);
    constexpr uint32_t kOne = 0x3f800000;  // 1.0f
    if ((((ex | ey) << 1) | (sx ^ kOne) | (sy ^ kOne)) != 0) return false;
    float cz = 1, sz = 0;
    if (cache.degrees == e.z) {
        cz = cache.cos;
        sz = cache.sin;
    } else if (e.z != 0) {
        SinCosDegrees(e.z, sz, cz);
        cache = {e.z, cz, sz};
    }
    const Vector2 o = col.offset_;
    s.circle = col.circle_;
    s.center = {cz * o.x + -sz * o.y + p.x, sz * o.x + cz * o.y + p.y};
    if (col.circle_) {
        const float r = col.extent_.x;
        s.radius = r;
        s.halfSize = {};
        s.axisX = {1, 0};
        s.axisY = {0, 1};
        h = {r, r};
        return true;
    }
    const Vector2 half{col.extent_.x * 0.5f, col.extent_.y * 0.5f};
    s.radius = 0;
    s.halfSize = half;
    s.axisX = {cz, sz};
    s.axisY = {-sz, cz};
    h = {std::fabs(cz) * half.x + std::fabs(sz) * half.y, std::fabs(sz) * half.x + std::fabs(cz) * half.y};
    return true;
}

// Any other collider's shape and half extent, kept out of the search's loop so that the loop's
// usual case keeps its values in registers.
[[gnu::noinline]] Vector2 Physics2D::OtherShape(const Collider2D& c, Collider2D::AngleCache& cache, Collider2D::Shape& s) {
    s = ShapeOf(c, &cache);
    return s.HalfExtent();
}

Collider2D::Shape Collider2D::ComputeShape(AngleCache* cache) const { return Physics2D::ShapeOf(*this, cache); }

Physics2D::Physics2D(Engine& engine) : engine_(engine) {
    engine_.Service<TweenManager>();  // tweens move things first in the frame
    hook_ = engine_.AddSystem(FramePhase::AfterRoutines, [this] { Step(); });
}

Physics2D::~Physics2D() {
    engine_.RemoveSystem(hook_);
    for (Collider2D* c : colliders_) c->slot_ = -1;
}

Physics2D& Physics2D::Current() { return Engine::Current().Service<Physics2D>(); }

void Physics2D::Add(Collider2D* c) {
    if (c->slot_ >= 0) return;
    c->slot_ = static_cast<int>(colliders_.size());
    c->serial_ = nextSerial_++;  // a collider back in the search starts its contacts anew
    colliders_.push_back(c);
}

void Physics2D::Remove(Collider2D* c) {
    if (c->slot_ < 0 || c->slot_ >= static_cast<int>(colliders_.size()) || colliders_[c->slot_] != c) return;
    const int slot = c->slot_;
    colliders_[slot] = colliders_.back();
    colliders_[slot]->slot_ = slot;
    books_[lastBook_].Move(colliders_.size() - 1, static_cast<size_t>(slot));  // its contacts go with it
    colliders_.pop_back();
    c->slot_ = -1;
    for (auto& [a, b] : started_)
        if (a == c || b == c) a = b = nullptr;
}

static_assert(alignof(GameObject) >= 4, "the low bits of an object's address carry a pair's kind");

// The world shapes by slot, and the bounds of the live ones: for the sweep packed in arrays of
// their own, in slot order (it reads nothing else of them), for the other searches by slot.
void Physics2D::UpdateShapes() {
    const size_t n = colliders_.size();
    const bool sweep = broadPhase_ == BroadPhase::Sweep;
    shapes_.resize(n);
    angles_.resize(n);
    serials_.resize(n);
    tags_.resize(n);
    SweepLists::Bounds& packed = sweep_.live;
    if (sweep) {
        packed.Resize(n);
        sweep_.liveTrigger.resize(n);
    } else {
        bounds_.resize(n);
    }
    float* const pMinX = packed.minX.data();
    float* const pMaxX = packed.maxX.data();
    float* const pMinY = packed.minY.data();
    float* const pMaxY = packed.maxY.data();
    int* const pSlot = packed.slot.data();
    uint8_t* const pTrigger = sweep_.liveTrigger.data();
    // Raw pointers throughout: the byte stores could otherwise alias each vector's own pointer,
    // which would then be read again for every collider.
    Collider2D* const* const colliders = colliders_.data();
    Collider2D::Shape* const shapes = shapes_.data();
    Angle* const angles = angles_.data();
    uint32_t* const serials = serials_.data();
    uintptr_t* const tags = tags_.data();
    Box* const boxes = bounds_.data();
    // The sines and cosines of the angles that changed, first and four at a time, so the loop
    // below finds every angle it needs kept.
    turnedSlots_.resize(n);
    turnedDegrees_.resize(n + 3);
    int* const turnedSlots = turnedSlots_.data();
    float* const turnedDegrees = turnedDegrees_.data();
    int turned = 0;
    for (size_t i = 0; i < n; ++i) {
        const Collider2D& c = *colliders[i];
        Angle& a = angles[i];
        if (a.cachedFor != &c) a = {&c, {}};
        const GameObject* owner = c.GetGameObject();
        const Transform* t = owner ? owner->GetTransform() : nullptr;
        if (!t) continue;
        const float z = t->LocalEulerAngles().z;
        turnedSlots[turned] = static_cast<int>(i);
        turnedDegrees[turned] = z;
        turned += a.angle.degrees != z;
    }
    for (int k = turned; k % 4 != 0; ++k) turnedDegrees[k] = 0;
    for (int k = 0; k < turned; k += 4) {
        Lanes sin, cos;
        SinCosDegrees4(turnedDegrees + k, sin, cos);
        for (int j = 0; j < std::min(4, turned - k); ++j) angles[turnedSlots[k + j]].angle = {turnedDegrees[k + j], cos[j], sin[j]};
    }
    float minLeft = kInf, maxLeft = -kInf, widths = 0;
    int live = 0, triggers = 0;
    for (size_t i = 0; i < n; ++i) {
        const Collider2D& c = *colliders[i];
        if (!sweep) boxes[i] = Box{};
        const GameObject* owner = c.GetGameObject();
        // As IsActiveAndEnabled; a hidden one touches nothing.
        if (!c.Enabled() || !owner || !owner->ActiveInHierarchy() || c.IsDestroying()) continue;
        Angle& a = angles[i];
        Collider2D::Shape& shape = shapes[i];
        Vector2 h;
        if (!RootShape(c, *owner, a.angle, shape, h)) h = OtherShape(c, a.angle, shape);
        const bool trigger = c.isTrigger_;
        serials[i] = c.serial_;
        tags[i] = reinterpret_cast<uintptr_t>(owner) | static_cast<uintptr_t>(shape.circle) | uintptr_t{trigger} << 1;
        const Vector2 at = shape.center;
        const float minX = at.x - h.x, maxX = at.x + h.x, minY = at.y - h.y, maxY = at.y + h.y;
        if (!(std::isfinite(minX) & std::isfinite(maxX) & std::isfinite(minY) & std::isfinite(maxY))) continue;
        if (sweep) {
            pMinX[live] = minX;
            pMaxX[live] = maxX;
            pMinY[live] = minY;
            pMaxY[live] = maxY;
            pSlot[live] = static_cast<int>(i);
            pTrigger[live] = trigger;
        } else {
            boxes[i] = {minX, maxX, minY, maxY, 0, 0, 0, 0, trigger};
        }
        minLeft = std::min(minLeft, minX);
        maxLeft = std::max(maxLeft, minX);
        widths += maxX - minX;
        ++live;
        triggers += trigger;
    }
    live_ = {minLeft, maxLeft, widths, live, triggers};
}

void Physics2D::BruteOverlaps(std::vector<std::pair<int, int>>& out) {
    const int n = static_cast<int>(bounds_.size());
    for (int i = 0; i < n; ++i) {
        const Box& a = bounds_[i];
        for (int j = i + 1; j < n; ++j) {
            const Box& b = bounds_[j];
            if (a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY && (a.trigger || b.trigger))
                out.emplace_back(i, j);
        }
    }
}

// The pairs with a trigger whose bounds overlap, from a uniform grid over the live boxes: each box
// is listed in the cells it covers (counting sort, triggers before the rest in each cell), and a
// pair is looked at in every cell both lie in but kept only in the first one (the cell of the
// lower-left corner of their common part), so it is listed once. Pairs go lower slot first.
void Physics2D::GridOverlaps(std::vector<std::pair<int, int>>& out) {
    const int n = static_cast<int>(bounds_.size());
    float x0 = kInf, x1 = -kInf, y0 = kInf, y1 = -kInf, sides = 0;
    int live = 0, triggers = 0;
    for (const Box& b : bounds_) {
        if (!(b.minX <= b.maxX)) continue;
        x0 = std::min(x0, b.minX);
        x1 = std::max(x1, b.maxX);
        y0 = std::min(y0, b.minY);
        y1 = std::max(y1, b.maxY);
        sides += (b.maxX - b.minX) + (b.maxY - b.minY);
        ++live;
        triggers += b.trigger;
    }
    if (live < 2 || triggers == 0) return;
    // Cells about as large as the average box side, and not many more cells than boxes.
    const float w = x1 - x0, h = y1 - y0;
    const float maxCells = static_cast<float>(std::clamp(live * 2, 16, 4096));
    float cell = std::max(sides / static_cast<float>(2 * live), std::sqrt(w * h / maxCells));
    if (!(cell > 0) || !std::isfinite(cell)) cell = std::max(w, h);
    auto cellsAlong = [&](float extent) {
        const float c = cell > 0 ? std::floor(extent / cell) + 1 : 1;
        return static_cast<int>(InRange(c, 1.f, 256.f));
    };
    const int gx = cellsAlong(w), gy = cellsAlong(h);
    const float sx = w > 0 ? static_cast<float>(gx) / w : 0, sy = h > 0 ? static_cast<float>(gy) / h : 0;
    auto cellOf = [](float v, float origin, float scale, int cells) {
        return static_cast<int16_t>(InRange((v - origin) * scale, 0.f, static_cast<float>(cells - 1)));
    };
    const size_t runs = static_cast<size_t>(gx) * static_cast<size_t>(gy) * 2;
    cellStart_.assign(runs + 1, 0);
    for (Box& b : bounds_) {
        if (!(b.minX <= b.maxX)) continue;
        b.cx0 = cellOf(b.minX, x0, sx, gx);
        b.cx1 = cellOf(b.maxX, x0, sx, gx);
        b.cy0 = cellOf(b.minY, y0, sy, gy);
        b.cy1 = cellOf(b.maxY, y0, sy, gy);
        for (int y = b.cy0; y <= b.cy1; ++y)
            for (int x = b.cx0; x <= b.cx1; ++x) ++cellStart_[static_cast<size_t>((y * gx + x) * 2 + !b.trigger) + 1];
    }
    for (size_t r = 0; r < runs; ++r) cellStart_[r + 1] += cellStart_[r];
    cellItems_.resize(static_cast<size_t>(cellStart_[runs]));
    cellFill_.assign(cellStart_.begin(), cellStart_.end() - 1);
    for (int i = 0; i < n; ++i) {
        const Box& b = bounds_[static_cast<size_t>(i)];
        if (!(b.minX <= b.maxX)) continue;
        for (int y = b.cy0; y <= b.cy1; ++y)
            for (int x = b.cx0; x <= b.cx1; ++x)
                cellItems_[static_cast<size_t>(cellFill_[static_cast<size_t>((y * gx + x) * 2 + !b.trigger)]++)] = i;
    }
    size_t written = out.size();
    const Box* boxes = bounds_.data();
    for (int y = 0; y < gy; ++y) {
        for (int x = 0; x < gx; ++x) {
            const size_t c = static_cast<size_t>(y * gx + x) * 2;
            const int* t = cellItems_.data() + cellStart_[c];
            const int nt = cellStart_[c + 1] - cellStart_[c];
            const int nAll = cellStart_[c + 2] - cellStart_[c];  // the triggers, then the rest
            if (nt == 0) continue;
            size_t need = 0;
            for (int i = 0; i < nt; ++i) need += static_cast<size_t>(nAll - i - 1);
            if (out.size() < written + need) out.resize(std::max(out.size() * 2, written + need + 256));
            std::pair<int, int>* o = out.data();
            for (int i = 0; i < nt; ++i) {
                const int ia = t[i];
                const Box a = boxes[ia];
                for (int j = i + 1; j < nAll; ++j) {
                    const int ib = t[j];
                    const Box& b = boxes[ib];
                    const int hit = static_cast<int>(a.minX <= b.maxX) & static_cast<int>(b.minX <= a.maxX) &
                                    static_cast<int>(a.minY <= b.maxY) & static_cast<int>(b.minY <= a.maxY) &
                                    static_cast<int>(std::max(a.cx0, b.cx0) == x) & static_cast<int>(std::max(a.cy0, b.cy0) == y);
                    o[written] = {std::min(ia, ib), std::max(ia, ib)};
                    written += static_cast<size_t>(hit);
                }
            }
        }
    }
    out.resize(written);
}

namespace {
// The lanes [from, from + Lanes) of sorted bounds that overlap the box x0..x1, y0..y1, as bits.
// The arrays are padded with kLanes boxes that meet nothing, so a window may run past the end.
// (SSE2 is the baseline of x86-64; elsewhere the plain loop, which compilers vectorise too.)
constexpr int kLanes = 32;
template <int Lanes>
uint64_t MeetsWindow(const float* minX, const float* maxX, const float* minY, const float* maxY, int from, float x0,
                     float x1, float y0, float y1) {
    uint64_t mask = 0;
#ifdef __SSE2__
    const __m128 vx0 = _mm_set1_ps(x0), vx1 = _mm_set1_ps(x1), vy0 = _mm_set1_ps(y0), vy1 = _mm_set1_ps(y1);
    for (int k = 0; k < Lanes; k += 4) {
        const int j = from + k;
        const __m128 meet = _mm_and_ps(
            _mm_and_ps(_mm_cmple_ps(_mm_loadu_ps(minX + j), vx1), _mm_cmple_ps(vx0, _mm_loadu_ps(maxX + j))),
            _mm_and_ps(_mm_cmple_ps(_mm_loadu_ps(minY + j), vy1), _mm_cmple_ps(vy0, _mm_loadu_ps(maxY + j))));
        mask |= static_cast<uint64_t>(_mm_movemask_ps(meet)) << k;
    }
#else
    for (int k = 0; k < Lanes; ++k) {
        const int j = from + k;
        mask |= static_cast<uint64_t>((minX[j] <= x1) & (x0 <= maxX[j]) & (minY[j] <= y1) & (y0 <= maxY[j])) << k;
    }
#endif
    return mask;
}

// The sorted bounds one box is tested against.
struct LaneArrays {
    const float *minX, *maxX, *minY, *maxY;
    const int* slot;
};

// Box `sa` (bounds x0..x1, y0..y1) against the boxes [first, last) of `to`, Lanes at a time, its
// pairs written from `o` on; returns the end of what was written. Most windows hold at most two
// hits, written without a branch (a lane past the window names the padding).
template <int Lanes>
[[gnu::always_inline]] inline std::pair<int, int>* WindowHits(const LaneArrays& to, int first, int last, float x0, float x1,
                                                              float y0, float y1, int sa, std::pair<int, int>* o) {
    auto pair = [sa](int sb) { return std::pair<int, int>{sa, sb}; };
    for (int f = first; f < last; f += Lanes) {
        uint64_t mask = MeetsWindow<Lanes>(to.minX, to.maxX, to.minY, to.maxY, f, x0, x1, y0, y1);
        if (last - f < Lanes) mask &= (uint64_t{1} << (last - f)) - 1;
        const uint64_t rest = mask & (mask - 1);
        if ((rest & (rest - 1)) == 0) {
            constexpr uint64_t past = uint64_t{1} << Lanes;
            o[0] = pair(to.slot[f + std::countr_zero(mask | past)]);
            o[1] = pair(to.slot[f + std::countr_zero(rest | past)]);
            o += static_cast<int>(mask != 0) + static_cast<int>(rest != 0);
            continue;
        }
        for (; mask; mask &= mask - 1) *o++ = pair(to.slot[f + std::countr_zero(mask)]);
    }
    return o;
}
}  // namespace

// One more place past the padding takes the writes that are dropped (written there rather than
// branched around).
void Physics2D::SweepLists::Bounds::Resize(size_t n) {
    for (auto* v : {&minX, &maxX, &minY, &maxY}) v->resize(n + kLanes + 1);
    slot.resize(n + kLanes + 1);
    // The padding meets nothing, whatever the box (every comparison with NaN is false).
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (size_t i = n; i < n + kLanes; ++i) Put(i, nan, nan, nan, nan, 0);
}

void Physics2D::SweepLists::Bounds::Put(size_t i, float x0, float x1, float y0, float y1, int s) {
    minX[i] = x0;
    maxX[i] = x1;
    minY[i] = y0;
    maxY[i] = y1;
    slot[i] = s;
}

// The pairs with a trigger whose bounds overlap, by sweeping along x: the boxes are sorted into
// narrow columns by their left edge (a counting sort, triggers first in each column), and each box
// is tested, in windows of several lanes at once, against the later boxes up to the column its
// right edge lies in: a trigger against all of them, any other box against the triggers only. So
// each pair is tested once, by whichever of the two comes first, and without branches that depend
// on the data. Pairs go from the start of `out`, in no order within a pair (the exact tests put
// the lower slot first); returns how many.
size_t Physics2D::SweepOverlaps(std::vector<std::pair<int, int>>& out) {
    const int live = live_.count, triggers = live_.triggers;
    if (live < 2 || triggers == 0) return 0;
    // Columns about a quarter of the average width, not many more than boxes. Boxes far apart at
    // both ends of the float range make the extent infinite and the scale 0 (and boxes packed
    // closer than the smallest normal float make the scale infinite), and then (v - x0) * scale
    // can be NaN; InRange still gives each box a column in range, never falling as v grows.
    const float x0 = live_.minLeft, extent = live_.maxLeft - x0, width = live_.widths / static_cast<float>(4 * live);
    const float columns =
        width > 0 && extent > 0 ? InRange(std::floor(extent / width) + 1, 1.f, static_cast<float>(2 * live)) : 1.f;
    const int nc = static_cast<int>(columns);
    const float scale = extent > 0 ? columns / extent : 0.f, lastColumn = columns - 1;
    auto columnOf = [x0, scale, lastColumn](float v) { return static_cast<int>(InRange((v - x0) * scale, 0.f, lastColumn)); };

    SweepLists& l = sweep_;
    // start[2c] .. start[2c + 1]: the triggers of column c, then its other boxes. byKind: the live
    // boxes, the triggers then the others, each kind in live order (so that each is placed below
    // in its own loop, without telling the kinds apart box by box).
    l.start.assign(static_cast<size_t>(2 * nc + 1), 0);
    l.byKind.resize(static_cast<size_t>(live));
    int* start = l.start.data();
    int* const triggerOrder = l.byKind.data();
    int* const bodyOrder = triggerOrder + triggers;
    const float* const lMinX = l.live.minX.data();
    const float* const lMaxX = l.live.maxX.data();
    const float* const lMinY = l.live.minY.data();
    const float* const lMaxY = l.live.maxY.data();
    const int* const lSlot = l.live.slot.data();
    const uint8_t* const lTrigger = l.liveTrigger.data();
    int nt = 0, nb = 0;
    for (int k = 0; k < live; ++k) {
        const int trigger = lTrigger[k];
        ++start[2 * columnOf(lMinX[k]) + 1 + (trigger ^ 1)];
        (trigger ? triggerOrder + nt : bodyOrder + nb)[0] = k;
        nt += trigger;
        nb += trigger ^ 1;
    }
    // triggersBefore[c]: the triggers of the columns before c.
    l.triggersBefore.resize(static_cast<size_t>(nc + 1));
    int* triggersBefore = l.triggersBefore.data();
    triggersBefore[0] = 0;
    for (int c = 0; c < nc; ++c) triggersBefore[c + 1] = triggersBefore[c] + start[2 * c + 1];
    for (int k = 0; k < 2 * nc; ++k) start[k + 1] += start[k];
    l.all.Resize(static_cast<size_t>(live));
    l.triggers.Resize(static_cast<size_t>(triggers));
    l.fill.assign(l.start.begin(), l.start.end() - 1);
    int* fill = l.fill.data();
    // Each box's window, by its order among the triggers or among the others (column order): where
    // it starts and ends, in all for a trigger, among the triggers for any other box, and for the
    // others their place among all. So the tests run in two plain loops.
    const int bodies = live - triggers;
    l.places.resize(static_cast<size_t>(bodies));
    l.spans.resize(static_cast<size_t>(live));
    std::pair<int, int>* const spans = l.spans.data();
    int* const places = l.places.data();  // of the other boxes, among all
    std::pair<int, int>* const bodySpans = spans + triggers;
    // The most pairs the windows can yield: every lane of every window.
    size_t most = static_cast<size_t>(live) * kLanes;
    for (int t = 0; t < triggers; ++t) {
        const int k = triggerOrder[t];
        const float minX = lMinX[k], maxX = lMaxX[k], minY = lMinY[k], maxY = lMaxY[k];
        const int c = columnOf(minX), key = 2 * c;
        const int p = fill[key]++;
        l.all.Put(static_cast<size_t>(p), minX, maxX, minY, maxY, lSlot[k]);
        // A trigger's order among the triggers follows from its place among all.
        const int at = p - start[key] + triggersBefore[c];
        l.triggers.Put(static_cast<size_t>(at), minX, maxX, minY, maxY, lSlot[k]);
        const int end = start[2 * (columnOf(maxX) + 1)];
        spans[at] = {p + 1, end};
        most += static_cast<size_t>(std::max(0, end - p - 1));
    }
    for (int b = 0; b < bodies; ++b) {
        const int k = bodyOrder[b];
        const float minX = lMinX[k], maxX = lMaxX[k];
        const int c = columnOf(minX), key = 2 * c + 1;
        const int p = fill[key]++;
        l.all.Put(static_cast<size_t>(p), minX, maxX, lMinY[k], lMaxY[k], lSlot[k]);
        // And any other box's order among the others.
        const int at = p - triggersBefore[c + 1];
        const int first = triggersBefore[c + 1], end = triggersBefore[columnOf(maxX) + 1];
        bodySpans[at] = {first, end};
        places[at] = p;
        most += static_cast<size_t>(std::max(0, end - first));
    }
    if (out.size() < most) out.resize(most + most / 2);

    const LaneArrays all{l.all.minX.data(), l.all.maxX.data(), l.all.minY.data(), l.all.maxY.data(), l.all.slot.data()};
    const LaneArrays trig{l.triggers.minX.data(), l.triggers.maxX.data(), l.triggers.minY.data(), l.triggers.maxY.data(),
                          l.triggers.slot.data()};
    std::pair<int, int>* const begin = out.data();
    std::pair<int, int>* o = begin;
    // Triggers are short against all boxes (narrow windows), the others wider against the
    // triggers; each kind in column order, half the lanes a step (a wide window takes a second
    // step, which costs less than testing all the lanes every time).
    for (int k = 0; k < triggers; ++k)
        o = WindowHits<kLanes / 2>(all, spans[k].first, spans[k].second, trig.minX[k], trig.maxX[k], trig.minY[k], trig.maxY[k], trig.slot[k], o);
    for (int k = 0; k < bodies; ++k) {
        const int p = places[k];
        o = WindowHits<kLanes / 2>(trig, bodySpans[k].first, bodySpans[k].second, all.minX[p], all.maxX[p], all.minY[p], all.maxY[p], all.slot[p], o);
    }
    return static_cast<size_t>(o - begin);
}

namespace {
// CircleBox for the search's loop over candidates: the same operations in the same order, so it
// finds exactly the same pairs, on lanes of four read straight from the shapes (the circle's
// centre and radius, the box's centre, half size and axes), in fewer instructions.
[[gnu::always_inline]] inline bool CircleBoxInLanes(const Collider2D::Shape& c, const Collider2D::Shape& b) {
#ifdef __SSE2__
    using S = Collider2D::Shape;
    static_assert(offsetof(S, radius) == offsetof(S, center) + 8 && offsetof(S, halfSize) == offsetof(S, radius) + 4 &&
                      offsetof(S, axisX) == offsetof(S, halfSize) + 8 && offsetof(S, axisY) == offsetof(S, axisX) + 8 &&
                      sizeof(S) >= offsetof(S, axisY) + 8,
                  "a shape's fields are read four at a time");
    const __m128 cv = _mm_loadu_ps(&c.center.x);    // cx cy r -
    const __m128 bv = _mm_loadu_ps(&b.center.x);    // cx cy - -
    const __m128 hv = _mm_loadu_ps(&b.halfSize.x);  // hx hy - -
    const __m128 axes = _mm_loadu_ps(&b.axisX.x);   // ax.x ax.y ay.x ay.y
    const __m128 d = _mm_sub_ps(cv, bv);
    const __m128 m = _mm_mul_ps(axes, _mm_shuffle_ps(d, d, _MM_SHUFFLE(1, 0, 1, 0)));
    const __m128 dots = _mm_add_ps(m, _mm_shuffle_ps(m, m, _MM_SHUFFLE(2, 3, 0, 1)));  // lx lx ly ly
    const __m128 half = _mm_shuffle_ps(hv, hv, _MM_SHUFFLE(1, 1, 0, 0));
    // As std::clamp(v, -h, h) for h >= 0, NaN included: min keeps v unless h < v, max the result
    // unless it is below -h.
    const __m128 l = _mm_max_ps(_mm_xor_ps(half, _mm_set1_ps(-0.f)), _mm_min_ps(half, dots));
    const __m128 t = _mm_mul_ps(axes, l);
    const __m128 nearest = _mm_add_ps(_mm_add_ps(bv, t), _mm_movehl_ps(t, t));
    const __m128 e = _mm_sub_ps(cv, nearest);
    const __m128 sq = _mm_mul_ps(e, e);
    const __m128 dist = _mm_add_ss(sq, _mm_shuffle_ps(sq, sq, _MM_SHUFFLE(1, 1, 1, 1)));
    const __m128 r = _mm_shuffle_ps(cv, cv, _MM_SHUFFLE(2, 2, 2, 2));
    return (_mm_movemask_ps(_mm_cmple_ss(dist, _mm_mul_ss(r, r))) & 1) != 0;
#else
    return CircleBox(c, b);
#endif
}
}  // namespace

// The candidates are sorted by the kind of test first (boxes, box and circle, circles, none), so
// each kind runs in a loop of its own without mispredicted branches. Writes the overlapping pairs,
// lower slot first, from the start of `out`; returns how many.
size_t Physics2D::ExactTests(std::vector<std::pair<int, int>>& out) {
    const size_t n = pairCount_;
    for (auto& k : kinds_)
        if (k.size() < n) k.resize(n + n / 2);
    if (out.size() < n) out.resize(n + n / 2);
    size_t count[4] = {0, 0, 0, 0};
    std::pair<int, int> skipped;
    const Collider2D::Shape* e = shapes_.data();
    const uintptr_t* tags = tags_.data();
    std::pair<int, int>* kinds[3] = {kinds_[0].data(), kinds_[1].data(), kinds_[2].data()};
    for (size_t k = 0; k < n; ++k) {
        const auto [i, j] = pairs_[k];
        const uintptr_t a = tags[i], b = tags[j];
        const bool skip = ((a ^ b) >> 2) == 0 || ((a | b) & 2) == 0;  // one object, or no trigger
        const int kind = skip ? 3 : static_cast<int>((a & 1) + (b & 1));
        (kind == 3 ? skipped : kinds[kind][count[kind]]) = {std::min(i, j), std::max(i, j)};
        ++count[kind];
    }
    std::pair<int, int>* o = out.data();
    size_t w = 0;
    auto emit = [&](std::pair<int, int> p, bool hit) {
        o[w] = p;
        w += hit;
    };
    for (size_t k = 0; k < count[0]; ++k) emit(kinds[0][k], BoxBox(e[kinds[0][k].first], e[kinds[0][k].second]));
    for (size_t k = 0; k < count[1]; ++k) {
        const Collider2D::Shape* a = &e[kinds[1][k].first];
        const Collider2D::Shape* b = &e[kinds[1][k].second];
        if (!a->circle) std::swap(a, b);
        emit(kinds[1][k], CircleBoxInLanes(*a, *b));
    }
    for (size_t k = 0; k < count[2]; ++k) {
        const Collider2D::Shape& a = e[kinds[2][k].first];
        const Collider2D::Shape& b = e[kinds[2][k].second];
        const float r = a.radius + b.radius;
        emit(kinds[2][k], (a.center - b.center).SqrMagnitude() <= r * r);
    }
    return w;
}

void Physics2D::FindOverlaps(std::vector<std::pair<Collider2D*, Collider2D*>>& out) {
    out.clear();
    Search();
    for (size_t k = 0; k < hitCount_; ++k) out.emplace_back(colliders_[hits_[k].first], colliders_[hits_[k].second]);
}

void Physics2D::Search() {
    const int64_t t0 = Now();
    UpdateShapes();
    const int64_t t1 = Now();
    if (broadPhase_ == BroadPhase::Sweep) {
        pairCount_ = SweepOverlaps(pairs_);
    } else {
        pairs_.clear();
        if (broadPhase_ == BroadPhase::Grid) GridOverlaps(pairs_);
        else BruteOverlaps(pairs_);
        pairCount_ = pairs_.size();
    }
    const int64_t t2 = Now();
    hitCount_ = ExactTests(hits_);
    const int64_t t3 = Now();
    costs_ = {t1 - t0, t2 - t1, t3 - t2, 0};
}

namespace {
// Where a pair (lower serial high) goes in a hash set of `mask + 1` places; the product's high
// bits mix both serials (its low ones would see only the lower half).
size_t PairPlace(uint64_t key, size_t mask) { return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & mask; }
}  // namespace

void Physics2D::ContactBook::Grow(size_t slots) {
    if (entries.size() >= slots) return;
    entries.resize(slots);
    counts.resize(slots, 0);
}

[[gnu::always_inline]] inline bool Physics2D::ContactBook::Has(size_t slot, uint32_t owner, uint32_t partner) const {
    static_assert(sizeof(Entry) == 32, "an entry is read as two lanes of four");
    const Entry& e = entries[slot];
    const uint32_t n = counts[slot];
    // Bit 0: the entry is the owner's; bit q + 1: partner q is the one asked for.
    uint32_t match = 0;
#ifdef __SSE2__
    const __m128i head = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&e));
    const __m128i tail = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&e) + 1);
    const __m128i p = _mm_set1_epi32(static_cast<int>(partner));
    const __m128i want = _mm_set_epi32(static_cast<int>(partner), static_cast<int>(partner), static_cast<int>(partner), static_cast<int>(owner));
    match = static_cast<uint32_t>(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(head, want)))) |
            static_cast<uint32_t>(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(tail, p)))) << 4;
#else
    match = static_cast<uint32_t>(e.owner == owner);
    for (uint32_t q = 0; q < kInline; ++q) match |= static_cast<uint32_t>(e.partners[q] == partner) << (q + 1);
#endif
    const bool owned = (match & 1) != 0;  // else a collider new to the search (or to this slot)
    const bool found = owned & (((match >> 1) & (n >= kInline ? (1u << kInline) - 1 : (1u << n) - 1)) != 0);
    if (!found & owned & (n > kInline)) [[unlikely]]
        return InExtra(uint64_t{owner} << 32 | partner);
    return found;
}

bool Physics2D::ContactBook::InExtra(uint64_t key) const {
    if (extra.empty()) return false;
    // Stops as soon as the key is found, before looking at the next place.
    const size_t mask = extra.size() - 1;
    bool was = false;
    for (size_t g = PairPlace(key, mask); !was && extra[g] != 0; g = (g + 1) & mask) was = extra[g] == key;
    return was;
}

// The size changes only when the set leaves a quarter to a sixteenth full, so a count that wavers
// about a power of two does not clear a new table every frame; otherwise only the places used
// are cleared.
void Physics2D::ContactBook::Fill(const std::vector<uint64_t>& pairs) {
    size_t size = std::max<size_t>(extra.size(), 64);
    while (size < pairs.size() * 4) size *= 2;
    while (size > 64 && size > pairs.size() * 16) size /= 2;
    if (extra.size() != size) {
        extra.assign(size, 0);
    } else {
        for (uint32_t at : extraUsed) extra[at] = 0;
    }
    extraUsed.clear();
    const size_t mask = size - 1;
    for (uint64_t key : pairs) {
        size_t h = PairPlace(key, mask);
        while (extra[h] != 0) h = (h + 1) & mask;
        extra[h] = key;
        extraUsed.push_back(static_cast<uint32_t>(h));
    }
}

void Physics2D::ContactBook::Move(size_t from, size_t to) {
    if (to >= counts.size()) return;
    if (from < counts.size()) {
        entries[to] = entries[from];
        counts[to] = counts[from];
    } else {
        counts[to] = 0;
    }
}

void Physics2D::Step() {
    Search();
    const int64_t t0 = Now();
    // This search's pairs go into the other book, each with its side of the lower serial; a pair
    // missing from the last book started now. A slot's entry is looked up with one load and a few
    // compares, without a branch on what it holds.
    const size_t n = colliders_.size();
    ContactBook& last = books_[lastBook_];
    ContactBook& next = books_[1 - lastBook_];
    last.Grow(n);
    next.Grow(n);
    std::fill(next.counts.begin(), next.counts.end(), 0u);
    extraPairs_.clear();
    ContactBook::Entry* const entries = next.entries.data();
    uint32_t* const counts = next.counts.data();
    const uint32_t* const serials = serials_.data();
    const std::pair<int, int>* const hits = hits_.data();
    const size_t hitCount = hitCount_;
    if (startedNow_.size() < hitCount) startedNow_.resize(hitCount + hitCount / 2);
    std::pair<int, int>* const startedNow = startedNow_.data();
    size_t fresh = 0;
    for (size_t k = 0; k < hitCount; ++k) {
        const auto [a, b] = hits[k];
        const uint32_t sa = serials[static_cast<size_t>(a)], sb = serials[static_cast<size_t>(b)];
        const bool aLower = sa < sb;
        const size_t x = static_cast<size_t>(aLower ? a : b);
        const uint32_t owner = aLower ? sa : sb, partner = aLower ? sb : sa;
        const uint32_t at = counts[x]++;
        if (at < ContactBook::kInline) [[likely]] {
            entries[x].owner = owner;
            entries[x].partners[at] = partner;
        } else {
            extraPairs_.push_back(uint64_t{owner} << 32 | partner);
        }
        // Written always and kept when new: whether a pair is new comes in no order.
        startedNow[fresh] = hits[k];
        fresh += !last.Has(x, owner, partner);
    }
    const size_t base = started_.size();
    for (size_t k = 0; k < fresh; ++k)
        started_.emplace_back(colliders_[static_cast<size_t>(startedNow[k].first)], colliders_[static_cast<size_t>(startedNow[k].second)]);
    next.Fill(extraPairs_);
    lastBook_ = 1 - lastBook_;
    touchingCount_ = hitCount_;
    costs_.bookkeeping = Now() - t0;

    // Reports; a side that was removed meanwhile has been cleared from started_.
    const size_t end = started_.size();
    auto bothOn = [this](size_t i) {
        auto [a, b] = started_[i];
        return a && b && a->IsActiveAndEnabled() && b->IsActiveAndEnabled();
    };
    auto report = [this](size_t i, bool second) {
        Collider2D* self = second ? started_[i].second : started_[i].first;
        Collider2D* other = second ? started_[i].first : started_[i].second;
        // Most colliders have no listeners: the raise, which copies its list, is skipped then.
        if (self->onEnter_.ListenerCount() != 0) {
            self->onEnter_.Invoke(other);
            if (!started_[i].first) return;
        }
        Component* only = nullptr;
        std::vector<Handle<Component>> handlers;
        for (auto& c : self->GetGameObject()->Components()) {
            if (!IsTriggerHandler(c.get()) || !c->IsActiveAndEnabled()) continue;
            if (!only && handlers.empty()) {
                only = c.get();
                continue;
            }
            if (only) handlers.emplace_back(std::exchange(only, nullptr));
            handlers.emplace_back(c.get());
        }
        if (only) {
            dynamic_cast<ITriggerHandler2D*>(only)->OnTriggerEnter2D(other);
            return;
        }
        for (auto& h : handlers)
            if (Component* c = h.Get(); c && c->IsActiveAndEnabled()) dynamic_cast<ITriggerHandler2D*>(c)->OnTriggerEnter2D(other);
    };
    for (size_t i = base; i < end; ++i) {
        if (!bothOn(i)) continue;
        report(i, false);
        if (!bothOn(i)) continue;
        report(i, true);
    }
    started_.resize(base);
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 p) const {
    std::vector<Collider2D*> out;
    for (Collider2D* c : colliders_)
        if (c->IsActiveAndEnabled() && c->OverlapPoint(p)) out.push_back(c);
    return out;
}

}  // namespace Platform
