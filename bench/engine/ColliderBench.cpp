// The once-a-frame trigger contact search on a fish table of 200 fish (turned boxes) and 200
// bullets (circles), moving as on a real table: the fish swim along gentle curves and turn to
// their heading, the bullets fly straight and fast and bounce off the table's edges.
// Goal it is held to: under 30 us a frame for 200 x 200 with this motion, and at most 1/10 of a
// plain exact all-pairs loop over the same shapes (BM_ExactAllPairs); the frame's broad phase,
// exact tests and bookkeeping are reported separately (shapes_us, broad_us, exact_us, books_us),
// and step_us is the whole search with its reports, without the motion.
// BM_ContactsSweep is the engine's search; the grid and the pair loop run the other broad phases
// on the same table.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/Physics2D.h"

namespace {

using namespace Platform;

struct Mover {
    Transform* t;
    float heading;  // degrees
    float speed;    // per frame
    float turn;     // degrees per frame; 0 for bullets
    Vector2 step;   // this frame's motion; a bullet keeps it until it bounces
    void Aim() {
        const float rad = heading * Mathf::Deg2Rad;
        step = {speed * std::cos(rad), speed * std::sin(rad)};
    }
};

struct Table {
    Engine engine{std::make_unique<ManualClock>()};
    std::vector<Mover> movers;
    RandomSource rnd{42};
    int frame = 0;

    Table() {
        for (int i = 0; i < 200; ++i) {
            GameObject* fish = GameObject::Create("Fish");
            fish->SetTag("Fish");
            auto* body = fish->AddComponent<BoxCollider2D>();
            body->SetSize({rnd.Range(40.f, 160.f), rnd.Range(20.f, 60.f)});
            body->SetIsTrigger(false);  // fish are bodies, bullets the triggers that hit them
            Add(fish->GetTransform(), rnd.Range(0.5f, 2.5f), rnd.Range(-1.f, 1.f));
        }
        for (int i = 0; i < 200; ++i) {
            GameObject* bullet = GameObject::Create("Bullet");
            bullet->AddComponent<CircleCollider2D>()->SetRadius(8);
            Add(bullet->GetTransform(), 12, 0);
        }
    }
    void Add(Transform* t, float speed, float turn) {
        const float heading = rnd.Range(0.f, 360.f);
        t->SetLocalPosition({rnd.Range(-640.f, 640.f), rnd.Range(-360.f, 360.f)});
        t->SetLocalEulerAngles({0, 0, heading});
        movers.push_back({t, heading, speed, turn, {}});
        movers.back().Aim();
    }
    // One frame of motion: fish wrap at the edges and now and then change their curve.
    void Move() {
        ++frame;
        for (size_t i = 0; i < movers.size(); ++i) {
            Mover& m = movers[i];
            // A fish steers every frame; a bullet flies straight on.
            if (m.turn != 0) m.Aim();
            Vector3 p = m.t->LocalPosition();
            p.x += m.step.x;
            p.y += m.step.y;
            if (m.turn != 0) {
                if ((frame + static_cast<int>(i)) % 120 == 0) m.turn = -m.turn;
                m.heading += m.turn;
                m.t->SetLocalEulerAngles({0, 0, m.heading});
                if (p.x > 640) p.x -= 1280;
                if (p.x < -640) p.x += 1280;
                if (p.y > 360) p.y -= 720;
                if (p.y < -360) p.y += 720;
            } else if (std::fabs(p.x) > 640 || std::fabs(p.y) > 360) {
                m.heading = std::fabs(p.x) > 640 ? 180 - m.heading : -m.heading;
                m.t->SetLocalEulerAngles({0, 0, m.heading});
                m.Aim();
                p.x = std::clamp(p.x, -640.f, 640.f);
                p.y = std::clamp(p.y, -360.f, 360.f);
            }
            m.t->SetLocalPosition(p);
        }
    }
};

void Run(benchmark::State& state, Physics2D::BroadPhase broadPhase) {
    Table table;
    Physics2D& physics = table.engine.Service<Physics2D>();
    physics.SetBroadPhase(broadPhase);
    Physics2D::StepCosts sum;
    int64_t steps = 0;
    for (auto _ : state) {
        table.Move();
        const auto t0 = std::chrono::steady_clock::now();
        physics.Step();
        steps += std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - t0).count();
        const auto& c = physics.LastStepCosts();
        sum.shapes += c.shapes;
        sum.broadPhase += c.broadPhase;
        sum.exact += c.exact;
        sum.bookkeeping += c.bookkeeping;
    }
    const double n = static_cast<double>(state.iterations()) * 1000;
    state.counters["step_us"] = static_cast<double>(steps) / n;
    state.counters["shapes_us"] = static_cast<double>(sum.shapes) / n;
    state.counters["broad_us"] = static_cast<double>(sum.broadPhase) / n;
    state.counters["exact_us"] = static_cast<double>(sum.exact) / n;
    state.counters["books_us"] = static_cast<double>(sum.bookkeeping) / n;
    state.counters["touching"] = static_cast<double>(physics.TouchingPairs());
    state.counters["candidates"] = static_cast<double>(physics.CandidatePairs());
}

void BM_ContactsSweep(benchmark::State& state) { Run(state, Physics2D::BroadPhase::Sweep); }
void BM_ContactsGrid(benchmark::State& state) { Run(state, Physics2D::BroadPhase::Grid); }
void BM_ContactsPairLoop(benchmark::State& state) { Run(state, Physics2D::BroadPhase::BruteForce); }

// The yardstick: the exact test of each of the 40,000 fish-bullet pairs of the same shapes, and
// nothing else (no motion, no shapes, no bookkeeping, no bullet-bullet pairs).
void BM_ExactAllPairs(benchmark::State& state) {
    Table table;
    table.Move();
    std::vector<Collider2D::Shape> fish, bullets;
    for (auto* c : table.engine.FindObjectsOfType<Collider2D>()) (c->IsTrigger() ? bullets : fish).push_back(c->WorldShape());
    size_t touching = 0;
    for (auto _ : state) {
        touching = 0;
        for (const auto& f : fish)
            for (const auto& b : bullets) touching += Collider2D::Overlap(f, b);
        benchmark::DoNotOptimize(touching);
    }
    state.counters["touching"] = static_cast<double>(touching);
}

BENCHMARK(BM_ContactsSweep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ContactsGrid)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ContactsPairLoop)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExactAllPairs)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
