#pragma once
// Physics2D: the once-a-frame contact search of the 2D trigger colliders (see Collider2D.h). It runs
// after the routines and tweens of the frame, so positions are this frame's. The broad phase sweeps
// the colliders' bounds sorted by their left edge, so only pairs that overlap along x are looked at
// further, instead of the quadratic pair loop (kept, for comparison, as BroadPhase::BruteForce).
// Each collider remembers the partners it touched after the last search, so telling new contacts
// from lasting ones needs no global set. Callbacks run after the search, so they may move, hide or
// destroy colliders freely.

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/engine/physics/Collider2D.h"

namespace Platform {

class Engine;

class Physics2D {
public:
    enum class BroadPhase { Sweep, BruteForce };

    explicit Physics2D(Engine& engine);
    ~Physics2D();
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;
    static Physics2D& Current();

    BroadPhase GetBroadPhase() const { return broadPhase_; }
    void SetBroadPhase(BroadPhase b) { broadPhase_ = b; }

    // The overlapping pairs now (each pair once, lower slot first), without reporting anything.
    void FindOverlaps(std::vector<std::pair<Collider2D*, Collider2D*>>& out);
    // The search and the reports of new contacts; the engine calls it once a frame.
    void Step();
    size_t ColliderCount() const { return colliders_.size(); }
    size_t TouchingPairs() const { return touchingCount_; }
    // Pairs whose bounds overlapped in the last search (before the exact shape test).
    size_t CandidatePairs() const { return pairs_.size(); }
    // Colliders whose shape contains the point.
    std::vector<Collider2D*> OverlapPointAll(Vector2 worldPoint) const;

private:
    friend class Collider2D;
    void Add(Collider2D* c);
    void Remove(Collider2D* c);
    void SweepOverlaps(std::vector<std::pair<int, int>>& out);
    void BruteOverlaps(std::vector<std::pair<int, int>>& out);

    struct Entry {
        Collider2D::Shape shape;
        Rect bounds;
        const GameObject* owner;
        bool trigger;
    };
    Engine& engine_;
    uint64_t hook_ = 0;
    BroadPhase broadPhase_ = BroadPhase::Sweep;
    std::vector<Collider2D*> colliders_;
    std::vector<Entry> entries_;
    struct Box {
        float minX, maxX, minY, maxY;
    };
    std::vector<std::pair<float, int>> order_;  // left edges, sorted
    std::vector<Box> box_;                      // bounds in that order
    std::vector<std::pair<int, int>> pairs_;
    std::vector<Collider2D*> live_;
    std::vector<std::pair<Collider2D*, Collider2D*>> overlaps_;
    std::vector<std::pair<Handle<Collider2D>, Handle<Collider2D>>> started_;
    size_t touchingCount_ = 0;
};

}  // namespace Platform
