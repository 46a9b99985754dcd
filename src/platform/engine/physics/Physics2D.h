#pragma once
// Physics2D: the once-a-frame contact search of the 2D trigger colliders (see Collider2D.h). It runs
// after the routines and tweens of the frame, so positions are this frame's. The broad phase sweeps
// the colliders' bounds along x: sorted into narrow columns by their left edge, each box is tested
// against the boxes after it up to its right edge, many at once; triggers meet each other and the
// rest, never the rest the rest (two non-triggers never meet). A uniform grid and the quadratic
// pair loop are kept as BroadPhase::Grid and BroadPhase::BruteForce, for comparison.
// The pairs touching after the last search are kept by slot with one of their sides, so a pair
// that starts touching is found with one look at that slot. Callbacks run after the search, so
// they may move, hide or destroy colliders freely.

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/engine/physics/Collider2D.h"

namespace Platform {

class Engine;

class Physics2D {
public:
    enum class BroadPhase { Sweep, Grid, BruteForce };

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
    size_t CandidatePairs() const { return pairCount_; }
    // Where the last Step's time went, in nanoseconds: world shapes and bounds, the broad phase
    // (grid and candidate pairs), the exact shape tests, and the bookkeeping of which pairs started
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
    size_t SweepOverlaps(std::vector<std::pair<int, int>>& out);
    void GridOverlaps(std::vector<std::pair<int, int>>& out);
    void BruteOverlaps(std::vector<std::pair<int, int>>& out);
    size_t ExactTests(std::vector<std::pair<int, int>>& out);
    void Search();  // shapes, broad phase and exact tests into hits_

    // The world shape of a collider, made inline in the search's loop over the colliders
    // (Collider2D::ComputeShape calls it for a single one).
    static Collider2D::Shape ShapeOf(const Collider2D& c, Collider2D::AngleCache* cache);
    static bool RootShape(const Collider2D& c, const GameObject& owner, Collider2D::AngleCache& cache, Collider2D::Shape& s,
                          Vector2& halfExtent);
    static Vector2 OtherShape(const Collider2D& c, Collider2D::AngleCache& cache, Collider2D::Shape& s);

    // A slot's kept sine and cosine, and the collider they belong to.
    struct Angle {
        const Collider2D* cachedFor = nullptr;
        Collider2D::AngleCache angle;
    };
    static constexpr float kEmpty = 3.0e38f;
    // Bounds by slot; an unused slot has an empty box that meets nothing. cx0..cx1 and cy0..cy1
    // are the grid cells the box covers in this search.
    struct Box {
        float minX = kEmpty, maxX = -kEmpty, minY = kEmpty, maxY = -kEmpty;
        int16_t cx0 = 0, cx1 = 0, cy0 = 0, cy1 = 0;
        bool trigger = false;
    };
    Engine& engine_;
    uint64_t hook_ = 0;
    BroadPhase broadPhase_ = BroadPhase::Sweep;
    std::vector<Collider2D*> colliders_;
    std::vector<Collider2D::Shape> shapes_;  // by slot in colliders_: what the exact tests read
    std::vector<Angle> angles_;
    // The slots whose angle changed since it was kept, and the new angles (padded to fours).
    std::vector<int> turnedSlots_;
    std::vector<float> turnedDegrees_;
    std::vector<Box> bounds_;  // by slot, for the grid and the pair loop
    // What the sweep needs of the live boxes, gathered with their shapes.
    struct LiveBoxes {
        float minLeft = 0, maxLeft = 0, widths = 0;
        int count = 0, triggers = 0;
    } live_;
    // The sweep's boxes: the live ones as the shapes left them (with whether each is a trigger),
    // then in column order all of them and the triggers alone; `spans` holds what each box is
    // tested against, `byKind` the live boxes split by kind, `places` the other boxes' places
    // among all.
    struct SweepLists {
        struct Bounds {
            std::vector<float> minX, maxX, minY, maxY;
            std::vector<int> slot;
            void Resize(size_t n);
            void Put(size_t i, float minX, float maxX, float minY, float maxY, int slot);
        };
        Bounds live, all, triggers;
        std::vector<uint8_t> liveTrigger;
        std::vector<int> start, fill, triggersBefore, byKind, places;
        std::vector<std::pair<int, int>> spans;
    } sweep_;
    std::vector<int> cellStart_, cellFill_, cellItems_;  // the grid: slots by cell, triggers first
    // Candidate pairs and overlapping pairs (by slot): buffers that only grow, so a frame does not
    // clear what it will overwrite; the counts say how much of them the last search filled.
    std::vector<std::pair<int, int>> pairs_, kinds_[3];
    size_t pairCount_ = 0, hitCount_ = 0;
    // The touching pairs of a search, each kept with the side of the lower serial, by its slot:
    // that side's serial and its first partners' serials, how many it has, and the partners past
    // those as pairs (lower serial high) in a hash set at most a quarter full (0 is free). One
    // book holds the last search's pairs, the other takes this one's; a collider moved to another
    // slot takes its entry with it.
    struct ContactBook {
        static constexpr uint32_t kInline = 7;
        struct Entry {  // read as two lanes of four
            uint32_t owner = 0;
            uint32_t partners[kInline] = {};
        };
        std::vector<Entry> entries;
        std::vector<uint32_t> counts;
        std::vector<uint64_t> extra;
        std::vector<uint32_t> extraUsed;  // the places taken in extra
        void Grow(size_t slots);
        bool Has(size_t slot, uint32_t owner, uint32_t partner) const;
        bool InExtra(uint64_t pair) const;
        void Fill(const std::vector<uint64_t>& pairs);  // extra from scratch
        void Move(size_t from, size_t to);                // a slot's entry, when its collider moves
    };
    ContactBook books_[2];
    int lastBook_ = 0;
    std::vector<uint64_t> extraPairs_;  // this search's pairs past the entries' room
    std::vector<std::pair<int, int>> startedNow_;  // this search's new pairs, by slot
    std::vector<uint32_t> serials_;          // by slot
    // By slot, what sorts a candidate pair: the owner's address, with "circle" in bit 0 and
    // "trigger" in bit 1 (objects are aligned to at least 4 bytes).
    std::vector<uintptr_t> tags_;
    uint32_t nextSerial_ = 1;
    std::vector<std::pair<int, int>> hits_;
    // Pairs that started touching, waiting to be reported; a collider removed meanwhile is cleared
    // from them (callbacks of one Step may run another).
    std::vector<std::pair<Collider2D*, Collider2D*>> started_;
    size_t touchingCount_ = 0;
    StepCosts costs_;
};

}  // namespace Platform
