#include "platform/engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/Engine.h"
#include "platform/engine/animation/TweenManager.h"

namespace Platform {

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
    colliders_.push_back(c);
}

void Physics2D::Remove(Collider2D* c) {
    if (c->slot_ < 0 || c->slot_ >= static_cast<int>(colliders_.size()) || colliders_[c->slot_] != c) return;
    const int slot = c->slot_;
    colliders_[slot] = colliders_.back();
    colliders_[slot]->slot_ = slot;
    colliders_.pop_back();
    c->slot_ = -1;
    c->touching_.clear();
}

namespace {
bool Finite(const Rect& r) { return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height); }
bool BoundsTouch(const Rect& a, const Rect& b) { return a.x <= b.XMax() && b.x <= a.XMax() && a.y <= b.YMax() && b.y <= a.YMax(); }
}  // namespace

void Physics2D::BruteOverlaps(std::vector<std::pair<int, int>>& out) {
    const int n = static_cast<int>(entries_.size());
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (BoundsTouch(entries_[i].bounds, entries_[j].bounds)) out.emplace_back(i, j);
}

void Physics2D::SweepOverlaps(std::vector<std::pair<int, int>>& out) {
    const int n = static_cast<int>(entries_.size());
    order_.clear();
    for (int i = 0; i < n; ++i) order_.emplace_back(entries_[i].bounds.x, i);
    std::sort(order_.begin(), order_.end());
    // The bounds in sweep order, packed, so the inner loop reads memory in a row.
    box_.resize(static_cast<size_t>(n));
    for (int a = 0; a < n; ++a) {
        const Rect& r = entries_[order_[a].second].bounds;
        box_[a] = {r.x, r.XMax(), r.y, r.YMax()};
    }
    for (int a = 0; a < n; ++a) {
        const Box bi = box_[a];
        int end = a + 1;
        while (end < n && box_[end].minX <= bi.maxX) ++end;
        // Those overlapping along x, kept without a branch when they overlap along y too.
        size_t w = out.size();
        out.resize(w + static_cast<size_t>(end - a - 1));
        const int i = order_[a].second;
        for (int b = a + 1; b < end; ++b) {
            out[w] = {i, order_[b].second};
            w += static_cast<size_t>(static_cast<int>(box_[b].minY <= bi.maxY) & static_cast<int>(bi.minY <= box_[b].maxY));
        }
        out.resize(w);
    }
}

void Physics2D::FindOverlaps(std::vector<std::pair<Collider2D*, Collider2D*>>& out) {
    out.clear();
    entries_.clear();
    std::vector<Collider2D*>& live = live_;
    live.clear();
    for (Collider2D* c : colliders_) {
        if (!c->IsActiveAndEnabled()) {
            c->touching_.clear();  // a hidden one touches nothing
            continue;
        }
        Entry e{c->WorldShape(), {}, c->GetGameObject(), c->IsTrigger()};
        e.bounds = e.shape.Bounds();
        if (!Finite(e.bounds)) continue;
        entries_.push_back(e);
        live.push_back(c);
    }
    pairs_.clear();
    if (broadPhase_ == BroadPhase::Sweep) SweepOverlaps(pairs_);
    else BruteOverlaps(pairs_);
    for (auto [i, j] : pairs_) {
        const Entry& a = entries_[i];
        const Entry& b = entries_[j];
        if (a.owner == b.owner || (!a.trigger && !b.trigger)) continue;
        if (Collider2D::Overlap(a.shape, b.shape)) out.emplace_back(live[i], live[j]);
    }
}

void Physics2D::Step() {
    FindOverlaps(overlaps_);
    for (Collider2D* c : live_) c->touchingNext_.clear();
    // A pair that the lower id did not touch after the last search started touching now.
    started_.clear();
    for (auto [a, b] : overlaps_) {
        Collider2D* lo = a->InstanceId() < b->InstanceId() ? a : b;
        Collider2D* hi = lo == a ? b : a;
        const uint64_t id = hi->InstanceId();
        lo->touchingNext_.push_back(id);
        if (std::find(lo->touching_.begin(), lo->touching_.end(), id) == lo->touching_.end())
            started_.emplace_back(Handle<Collider2D>(a), Handle<Collider2D>(b));
    }
    for (Collider2D* c : live_) c->touching_.swap(c->touchingNext_);
    touchingCount_ = overlaps_.size();
    std::vector<std::pair<Handle<Collider2D>, Handle<Collider2D>>> started;
    started.swap(started_);  // callbacks may run another search
    auto report = [](Collider2D* self, Collider2D* other) {
        self->onEnter_.Invoke(other);
        std::vector<Handle<Component>> handlers;
        for (auto& c : self->GetGameObject()->Components())
            if (dynamic_cast<ITriggerHandler2D*>(c.get()) && c->IsActiveAndEnabled()) handlers.emplace_back(c.get());
        for (auto& h : handlers)
            if (Component* c = h.Get(); c && c->IsActiveAndEnabled()) dynamic_cast<ITriggerHandler2D*>(c)->OnTriggerEnter2D(other);
    };
    for (auto& [ha, hb] : started) {
        Collider2D* a = ha.Get();
        Collider2D* b = hb.Get();
        if (!a || !b || !a->IsActiveAndEnabled() || !b->IsActiveAndEnabled()) continue;
        report(a, b);
        a = ha.Get();
        b = hb.Get();
        if (!a || !b || !a->IsActiveAndEnabled() || !b->IsActiveAndEnabled()) continue;
        report(b, a);
    }
    started.clear();
    if (started_.empty()) started_.swap(started);
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 p) const {
    std::vector<Collider2D*> out;
    for (Collider2D* c : colliders_)
        if (c->IsActiveAndEnabled() && c->OverlapPoint(p)) out.push_back(c);
    return out;
}

}  // namespace Platform
