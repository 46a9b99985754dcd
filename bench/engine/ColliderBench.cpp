// The once-a-frame trigger contact search on a fish table of 200 fish (turned boxes) and 200
// bullets (circles) that move every frame: the sweep over sorted bounds against the plain pair loop on the
// same scene. The goal is well under 0.5 ms a frame for the sweep.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/Transform.h"

namespace {

using namespace Platform;

struct Table {
    Engine engine{std::make_unique<ManualClock>()};
    std::vector<Transform*> movers;
    std::vector<Vector2> velocity;

    Table() {
        RandomSource rnd(42);
        for (int i = 0; i < 200; ++i) {
            GameObject* fish = GameObject::Create("Fish");
            fish->SetTag("Fish");
            fish->GetTransform()->SetLocalPosition({rnd.Range(-640.f, 640.f), rnd.Range(-360.f, 360.f)});
            fish->GetTransform()->SetLocalEulerAngles({0, 0, rnd.Range(0.f, 360.f)});
            fish->AddComponent<BoxCollider2D>()->SetSize({rnd.Range(40.f, 160.f), rnd.Range(20.f, 60.f)});
            Add(fish->GetTransform(), rnd, 2);
        }
        for (int i = 0; i < 200; ++i) {
            GameObject* bullet = GameObject::Create("Bullet");
            bullet->GetTransform()->SetLocalPosition({rnd.Range(-640.f, 640.f), rnd.Range(-360.f, 360.f)});
            bullet->AddComponent<CircleCollider2D>()->SetRadius(8);
            Add(bullet->GetTransform(), rnd, 12);
        }
    }
    void Add(Transform* t, RandomSource& rnd, float speed) {
        movers.push_back(t);
        velocity.push_back({rnd.Range(-speed, speed), rnd.Range(-speed, speed)});
    }
    // One frame of motion, wrapping at the table's edges.
    void Move() {
        for (size_t i = 0; i < movers.size(); ++i) {
            Vector3 p = movers[i]->LocalPosition();
            p.x += velocity[i].x;
            p.y += velocity[i].y;
            if (p.x > 640) p.x -= 1280;
            if (p.x < -640) p.x += 1280;
            if (p.y > 360) p.y -= 720;
            if (p.y < -360) p.y += 720;
            movers[i]->SetLocalPosition(p);
        }
    }
};

void Run(benchmark::State& state, Physics2D::BroadPhase broadPhase) {
    Table table;
    Physics2D& physics = table.engine.Service<Physics2D>();
    physics.SetBroadPhase(broadPhase);
    for (auto _ : state) {
        table.Move();
        physics.Step();
    }
    state.counters["touching"] = static_cast<double>(physics.TouchingPairs());
    state.counters["candidates"] = static_cast<double>(physics.CandidatePairs());
}

void BM_ContactsSweep(benchmark::State& state) { Run(state, Physics2D::BroadPhase::Sweep); }
void BM_ContactsPairLoop(benchmark::State& state) { Run(state, Physics2D::BroadPhase::BruteForce); }

BENCHMARK(BM_ContactsSweep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ContactsPairLoop)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
