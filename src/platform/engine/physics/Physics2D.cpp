#include "platform/engine/physics/Physics2D.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <typeinfo>

#include "platform/engine/animation/TweenManager.h"
#include "platform/engine/core/Engine.h"

namespace Platform {

namespace {
bool CircleBox(const Collider2D::Shape& c, const Collider2D::Shape& b) {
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
        apart |= std::fabs(Vector2::Dot(d, n)) > ra + rb;
    }
    return !apart;
}
bool Finite(const Rect& r) { return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height); }

constexpr float kInf = std::numeric_limits<float>::infinity();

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
    order_.push_back({kInf, -kInf, kInf, -kInf, c->slot_});  // sorted in by the next search
}

void Physics2D::Remove(Collider2D* c) {
    if (c->slot_ < 0 || c->slot_ >= static_cast<int>(colliders_.size()) || colliders_[c->slot_] != c) return;
    const int slot = c->slot_;
    const int last = static_cast<int>(colliders_.size()) - 1;
    colliders_[slot] = colliders_.back();
    colliders_[slot]->slot_ = slot;
    colliders_.pop_back();
    c->slot_ = -1;
    // The sweep order loses the slot and the last slot takes its number.
    std::erase_if(order_, [slot](const Box& b) { return b.slot == slot; });
    for (Box& b : order_)
        if (b.slot == last) b.slot = slot;
    for (auto& [a, b] : started_)
        if (a == c || b == c) a = b = nullptr;
}

void Physics2D::UpdateShapes() {
    const size_t n = colliders_.size();
    entries_.resize(n);
    bounds_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        Collider2D* c = colliders_[i];
        Box& box = bounds_[i];
        box = {kInf, -kInf, kInf, -kInf, static_cast<int>(i)};
        if (!c->IsActiveAndEnabled()) continue;  // a hidden one touches nothing
        Entry& e = entries_[i];
        if (e.cachedFor != c) {
            e.cachedFor = c;
            e.angle = {};
        }
        e.shape = c->ComputeShape(&e.angle);
        e.owner = c->GetGameObject();
        e.trigger = c->IsTrigger();
        e.serial = c->serial_;
        const Rect r = e.shape.Bounds();
        if (!Finite(r)) continue;
        box = {r.x, r.XMax(), r.y, r.YMax(), static_cast<int>(i), 0, e.trigger};
    }
}

void Physics2D::BruteOverlaps(std::vector<std::pair<int, int>>& out) {
    const int n = static_cast<int>(bounds_.size());
    for (int i = 0; i < n; ++i) {
        const Box& a = bounds_[i];
        for (int j = i + 1; j < n; ++j) {
            const Box& b = bounds_[j];
            if (a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY) out.emplace_back(i, j);
        }
    }
}

namespace {
// Makes room for `need` more pairs after the first `w` (grown rarely, trimmed once at the end).
void Room(std::vector<std::pair<int, int>>& out, size_t w, size_t need) {
    if (out.size() < w + need) out.resize(std::max(out.size() * 2, w + need + 256));
}
}  // namespace

// The pairs of `boxes` (sorted by left edge) that overlap; with strips, a pair lying in several is
// kept only in the first strip both lie in. Pairs go to out[w...].
void Physics2D::SweepRange(const Box* boxes, int n, int strip, std::vector<std::pair<int, int>>& out, size_t& w) {
    for (int a = 0; a < n; ++a) {
        const Box bi = boxes[a];
        int end = a + 1;
        while (end < n && boxes[end].minX <= bi.maxX) ++end;
        // Those overlapping along x, kept without a branch when they overlap along y too.
        Room(out, w, static_cast<size_t>(end - a - 1));
        std::pair<int, int>* o = out.data();
        const int mine = static_cast<int>(bi.strip == strip);
        for (int b = a + 1; b < end; ++b) {
            const Box& bj = boxes[b];
            o[w] = {bi.slot, bj.slot};
            w += static_cast<size_t>(static_cast<int>(bj.minY <= bi.maxY) & static_cast<int>(bi.minY <= bj.maxY) &
                                     (mine | static_cast<int>(bj.strip == strip)));
        }
    }
}

void Physics2D::SweepOverlaps(std::vector<std::pair<int, int>>& out) {
    const int n = static_cast<int>(order_.size());
    for (Box& b : order_) b = bounds_[b.slot];
    // Insertion into last frame's order, which is nearly right; a scene that jumped is sorted anew.
    auto before = [](const Box& x, const Box& y) { return x.minX < y.minX || (x.minX == y.minX && x.slot < y.slot); };
    long budget = 8L * n + 64;
    for (int i = 1; i < n && budget >= 0; ++i) {
        const Box v = order_[i];
        int j = i;
        for (; j > 0 && before(v, order_[j - 1]); --j) order_[j] = order_[j - 1];
        order_[j] = v;
        budget -= i - j;
    }
    if (budget < 0) std::sort(order_.begin(), order_.end(), before);
    int live = 0;
    float y0 = kInf, y1 = -kInf, heights = 0;
    for (; live < n && order_[live].minX != kInf; ++live) {
        y0 = std::min(y0, order_[live].minY);
        y1 = std::max(y1, order_[live].maxY);
        heights += order_[live].maxY - order_[live].minY;
    }
    // Strips about twice as high as the average box.
    const float height = std::max(2 * heights / static_cast<float>(std::max(live, 1)), (y1 - y0) / 64);
    const int strips = live < 32 || !(height > 0) ? 1 : std::clamp(static_cast<int>((y1 - y0) / height) + 1, 1, 64);
    const float scale = strips == 1 ? 0.f : static_cast<float>(strips) / (y1 - y0);
    auto stripOf = [&](float y) { return std::clamp(static_cast<int>((y - y0) * scale), 0, strips - 1); };
    // Each strip's boxes in two runs, triggers then the others, both by left edge.
    const size_t runs = static_cast<size_t>(strips) * 2;
    size_t w = out.size();
    stripStart_.assign(runs + 1, 0);
    for (int i = 0; i < live; ++i) {
        Box& b = order_[i];
        b.strip = stripOf(b.minY);
        for (int s = b.strip, last = stripOf(b.maxY); s <= last; ++s) ++stripStart_[static_cast<size_t>(2 * s + !b.trigger) + 1];
    }
    for (size_t r = 0; r < runs; ++r) stripStart_[r + 1] += stripStart_[r];
    strips_.resize(static_cast<size_t>(stripStart_[runs]));
    stripFill_.assign(stripStart_.begin(), stripStart_.end() - 1);
    for (int i = 0; i < live; ++i) {
        const Box& b = order_[i];
        for (int s = b.strip, last = stripOf(b.maxY); s <= last; ++s)
            strips_[static_cast<size_t>(stripFill_[static_cast<size_t>(2 * s + !b.trigger)]++)] = b;
    }
    for (int s = 0; s < strips; ++s) {
        const Box* triggers = strips_.data() + stripStart_[2 * static_cast<size_t>(s)];
        const Box* others = strips_.data() + stripStart_[2 * static_cast<size_t>(s) + 1];
        const int nt = static_cast<int>(others - triggers);
        const int no = stripStart_[2 * static_cast<size_t>(s) + 2] - stripStart_[2 * static_cast<size_t>(s) + 1];
        SweepRange(triggers, nt, s, out, w);
        SweepAcross(triggers, nt, others, no, s, out, w);
    }
    out.resize(w);
}

// The pairs of a trigger and a non-trigger (two pairs never meet), each listed once: with the
// trigger's left edge first when the other's is not left of it, else the other way round.
void Physics2D::SweepAcross(const Box* t, int nt, const Box* o, int no, int strip, std::vector<std::pair<int, int>>& out,
                            size_t& w) {
    auto sweep = [&](const Box* a, int na, const Box* b, int nb, bool strictly) {
        int first = 0;
        for (int i = 0; i < na; ++i) {
            const Box ai = a[i];
            while (first < nb && (b[first].minX < ai.minX || (strictly && b[first].minX == ai.minX))) ++first;
            int end = first;
            while (end < nb && b[end].minX <= ai.maxX) ++end;
            Room(out, w, static_cast<size_t>(end - first));
            std::pair<int, int>* p = out.data();
            const int mine = static_cast<int>(ai.strip == strip);
            for (int k = first; k < end; ++k) {
                const Box& bk = b[k];
                p[w] = {ai.slot, bk.slot};
                w += static_cast<size_t>(static_cast<int>(bk.minY <= ai.maxY) & static_cast<int>(ai.minY <= bk.maxY) &
                                         (mine | static_cast<int>(bk.strip == strip)));
            }
        }
    };
    sweep(t, nt, o, no, false);
    sweep(o, no, t, nt, true);
}

// The candidates are sorted by the kind of test first (boxes, box and circle, circles, none), so
// each kind runs in a loop of its own without mispredicted branches.
void Physics2D::ExactTests(std::vector<std::pair<int, int>>& out) {
    for (auto& k : kinds_) k.resize(pairs_.size());
    size_t count[4] = {0, 0, 0, 0};
    std::pair<int, int> skipped;
    for (auto [i, j] : pairs_) {
        const Entry& a = entries_[i];
        const Entry& b = entries_[j];
        const bool skip = a.owner == b.owner || (!a.trigger && !b.trigger);
        const int kind = skip ? 3 : static_cast<int>(a.shape.circle) + static_cast<int>(b.shape.circle);
        (kind == 3 ? skipped : kinds_[kind][count[kind]]) = {i, j};
        ++count[kind];
    }
    size_t w = out.size();
    out.resize(w + pairs_.size());
    auto emit = [&](std::pair<int, int> p, bool hit) {
        out[w] = p;
        w += hit;
    };
    for (size_t k = 0; k < count[0]; ++k)
        emit(kinds_[0][k], BoxBox(entries_[kinds_[0][k].first].shape, entries_[kinds_[0][k].second].shape));
    for (size_t k = 0; k < count[1]; ++k) {
        const Collider2D::Shape& a = entries_[kinds_[1][k].first].shape;
        const Collider2D::Shape& b = entries_[kinds_[1][k].second].shape;
        emit(kinds_[1][k], a.circle ? CircleBox(a, b) : CircleBox(b, a));
    }
    for (size_t k = 0; k < count[2]; ++k) {
        const Collider2D::Shape& a = entries_[kinds_[2][k].first].shape;
        const Collider2D::Shape& b = entries_[kinds_[2][k].second].shape;
        const float r = a.radius + b.radius;
        emit(kinds_[2][k], (a.center - b.center).SqrMagnitude() <= r * r);
    }
    out.resize(w);
}

void Physics2D::FindOverlaps(std::vector<std::pair<Collider2D*, Collider2D*>>& out) {
    out.clear();
    Search();
    for (auto [i, j] : hits_) out.emplace_back(colliders_[i], colliders_[j]);
}

void Physics2D::Search() {
    const int64_t t0 = Now();
    UpdateShapes();
    const int64_t t1 = Now();
    pairs_.clear();
    if (broadPhase_ == BroadPhase::Sweep) SweepOverlaps(pairs_);
    else BruteOverlaps(pairs_);
    const int64_t t2 = Now();
    hits_.clear();
    ExactTests(hits_);
    const int64_t t3 = Now();
    costs_ = {t1 - t0, t2 - t1, t3 - t2, 0};
}

void Physics2D::Step() {
    Search();
    const int64_t t0 = Now();
    // This search's pairs go into a fresh set; a pair missing from the last one started now.
    size_t size = 16;
    while (size < hits_.size() * 2) size *= 2;
    touchingNext_.assign(size, 0);
    const size_t mask = size - 1, lastMask = touching_.size() - 1;
    auto slotOf = [](uint64_t key, size_t m) { return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 20) & m; };
    const size_t base = started_.size();
    for (auto [a, b] : hits_) {
        const uint64_t sa = entries_[static_cast<size_t>(a)].serial, sb = entries_[static_cast<size_t>(b)].serial;
        const uint64_t key = sa < sb ? sa << 32 | sb : sb << 32 | sa;
        size_t h = slotOf(key, mask);
        while (touchingNext_[h] != 0) h = (h + 1) & mask;
        touchingNext_[h] = key;
        bool was = false;
        if (!touching_.empty()) {
            for (size_t g = slotOf(key, lastMask); touching_[g] != 0 && !was; g = (g + 1) & lastMask) was = touching_[g] == key;
        }
        if (!was) started_.emplace_back(colliders_[static_cast<size_t>(a)], colliders_[static_cast<size_t>(b)]);
    }
    touching_.swap(touchingNext_);
    touchingCount_ = hits_.size();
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
        self->onEnter_.Invoke(other);
        if (!started_[i].first) return;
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
