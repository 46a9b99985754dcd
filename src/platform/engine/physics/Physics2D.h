#pragma once
// Physics2D: the once-a-frame contact search of the 2D trigger colliders (see Collider2D.h). It runs
// after the routines and tweens of the frame, so positions are this frame's. The broad phase sweeps
// the colliders' bounds sorted by their left edge, so only pairs that overlap along x are looked at
// further, instead of the quadratic pair loop (kept, for comparison, as BroadPhase::BruteForce).
// The order of the last frame is kept and mended by insertion, since things move little between
// frames, and the sweep runs in horizontal strips so that boxes far apart in y are not paired;
// within a strip triggers are swept against each other and against the rest, never the rest
// against itself (two non-triggers never meet).
// The pairs touching after the last search are kept in a small hash set, so a pair that starts
// touching is found with one probe. Callbacks run after the search, so they may move, hide or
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
    // Where the last Step's time went, in nanoseconds: world shapes and bounds, the broad phase
    // (order and sweep), the exact shape tests, and the bookkeeping of which pairs started
    // touching (reports excluded).
    struct StepCosts {
        int64_t shapes = 0, broadPhase = 0, exact = 0, bookkeeping = 0;
    };
    const StepCosts& LastStepCosts() const { return costs_; }
    // Colliders whose shape contains the point.
    std::vector<Collider2D*> OverlapPointAll(Vector2 worldPoint) const;

private:
    friend class Collider2D;
    void Add(Collider2D* c);
    void Remove(Collider2D* c);
    void UpdateShapes();
    void SweepOverlaps(std::vector<std::pair<int, int>>& out);
    void BruteOverlaps(std::vector<std::pair<int, int>>& out);
    void ExactTests(std::vector<std::pair<int, int>>& out);
    void Search();  // shapes, broad phase and exact tests into hits_

    // Per collider, by its slot in colliders_.
    struct Entry {
        Collider2D::Shape shape;
        const GameObject* owner = nullptr;
        bool trigger = false;
        uint32_t serial = 0;
        const Collider2D* cachedFor = nullptr;  // whose angle `angle` holds
        Collider2D::AngleCache angle;
    };
    // Bounds in sweep order; an unused slot has an empty box that sorts last and meets nothing.
    // `strip` is the first strip the box lies in.
    struct Box {
        float minX, maxX, minY, maxY;
        int slot;
        int strip = 0;
        bool trigger = false;
    };
    static void SweepRange(const Box* boxes, int n, int strip, std::vector<std::pair<int, int>>& out, size_t& w);
    static void SweepAcross(const Box* triggers, int nt, const Box* others, int no, int strip,
                            std::vector<std::pair<int, int>>& out, size_t& w);
    Engine& engine_;
    uint64_t hook_ = 0;
    BroadPhase broadPhase_ = BroadPhase::Sweep;
    std::vector<Collider2D*> colliders_;
    std::vector<Entry> entries_;
    std::vector<Box> bounds_;  // by slot
    std::vector<Box> order_;   // the slots by left edge, kept from frame to frame
    std::vector<Box> strips_;  // the boxes of each strip in turn, by left edge
    std::vector<int> stripStart_, stripFill_;
    std::vector<std::pair<int, int>> pairs_, kinds_[3];
    // The touching pairs (lower serial high), of the last search and of this one; 0 is free.
    std::vector<uint64_t> touching_, touchingNext_;
    uint32_t nextSerial_ = 1;
    std::vector<std::pair<int, int>> hits_;  // the overlapping pairs, by slot
    // Pairs that started touching, waiting to be reported; a collider removed meanwhile is cleared
    // from them (callbacks of one Step may run another).
    std::vector<std::pair<Collider2D*, Collider2D*>> started_;
    size_t touchingCount_ = 0;
    StepCosts costs_;
};

}  // namespace Platform
