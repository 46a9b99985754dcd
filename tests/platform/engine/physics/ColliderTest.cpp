// 2D trigger contacts: reported once per start of touch to both sides, shapes, and the sweep and
// grid searches finding exactly what the pair loop finds, also over many frames of a moving table.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/Transform.h"
#include "support/EngineTest.h"

namespace Platform {
namespace {

using Testing::EngineTest;

class Hits : public Component, public ITriggerHandler2D {
public:
    std::vector<std::string> seen;
    std::function<void(Collider2D*)> then;
    void OnTriggerEnter2D(Collider2D* other) override {
        seen.push_back(other->GetGameObject()->Name());
        if (then) then(other);
    }
};

class Colliders : public EngineTest {
protected:
    GameObject* Fish(Vector2 at, Vector2 size, float angle = 0) {
        GameObject* go = GameObject::Create("Fish");
        go->SetTag("Fish");
        go->GetTransform()->SetLocalPosition(at);
        go->GetTransform()->SetLocalEulerAngles({0, 0, angle});
        go->AddComponent<BoxCollider2D>()->SetSize(size);
        return go;
    }
    GameObject* Bullet(Vector2 at, float radius) {
        GameObject* go = GameObject::Create("Bullet");
        go->GetTransform()->SetLocalPosition(at);
        go->AddComponent<CircleCollider2D>()->SetRadius(radius);
        return go;
    }
    // The overlapping pairs one broad phase finds, by instance ids; each must come once.
    static std::set<std::pair<uint64_t, uint64_t>> FoundBy(Physics2D::BroadPhase b) {
        Physics2D& p = Physics2D::Current();
        p.SetBroadPhase(b);
        std::vector<std::pair<Collider2D*, Collider2D*>> pairs;
        p.FindOverlaps(pairs);
        std::set<std::pair<uint64_t, uint64_t>> out;
        for (auto [a, c] : pairs) out.emplace(std::min(a->InstanceId(), c->InstanceId()), std::max(a->InstanceId(), c->InstanceId()));
        EXPECT_EQ(out.size(), pairs.size()) << "a pair found twice";
        return out;
    }
    // The pairs that may meet whose own world shapes overlap, by instance ids.
    std::set<std::pair<uint64_t, uint64_t>> WorldShapeOverlaps() {
        const auto all = engine.FindObjectsOfType<Collider2D>();
        std::set<std::pair<uint64_t, uint64_t>> out;
        for (size_t i = 0; i < all.size(); ++i)
            for (size_t j = i + 1; j < all.size(); ++j)
                if (all[i]->GetGameObject() != all[j]->GetGameObject() && (all[i]->IsTrigger() || all[j]->IsTrigger()) &&
                    Collider2D::Overlap(all[i]->WorldShape(), all[j]->WorldShape()))
                    out.emplace(std::min(all[i]->InstanceId(), all[j]->InstanceId()), std::max(all[i]->InstanceId(), all[j]->InstanceId()));
        return out;
    }
};

TEST_F(Colliders, StartOfTouchIsReportedOnceToBothSides) {
    GameObject* fish = Fish({0, 0}, {100, 40});
    auto* fishHits = fish->AddComponent<Hits>();
    int fishEvents = 0;
    fish->GetComponent<BoxCollider2D>()->OnTriggerEnter().AddListener([&](Collider2D* other) {
        EXPECT_EQ(other->GetGameObject()->Name(), "Bullet");
        ++fishEvents;
    });
    GameObject* bullet = Bullet({-200, 0}, 5);
    auto* bulletHits = bullet->AddComponent<Hits>();
    // The bullet crosses the fish in steps of 20: it touches for several frames, reported once.
    for (int i = 0; i < 20; ++i) {
        bullet->GetTransform()->SetLocalPosition({-200.f + 20 * i, 0});
        Step();
    }
    EXPECT_EQ(fishEvents, 1);
    EXPECT_EQ(bulletHits->seen, (std::vector<std::string>{"Fish"}));
    EXPECT_EQ(fishHits->seen, (std::vector<std::string>{"Bullet"}));
    // Touching anew after leaving is a new start; so is re-enabling a side while touching.
    bullet->GetTransform()->SetLocalPosition({0, 0});
    Step();
    EXPECT_EQ(fishEvents, 2);
    bullet->GetComponent<CircleCollider2D>()->SetEnabled(false);
    Step();
    bullet->GetComponent<CircleCollider2D>()->SetEnabled(true);
    Step();
    Step();
    EXPECT_EQ(fishEvents, 3);
    // Hidden objects take no part.
    fish->SetActive(false);
    bullet->GetTransform()->SetLocalPosition({300, 0});
    Step();
    bullet->GetTransform()->SetLocalPosition({0, 0});
    Step();
    EXPECT_EQ(fishEvents, 3);
}

TEST_F(Colliders, ShapesFollowOffsetScaleAndRotation) {
    struct Case {
        const char* what;
        Vector2 bulletAt;
        float angle;  // of the fish
        bool touches;
    } cases[] = {
        {"inside", {0, 0}, 0, true},
        {"just past the long side", {0, 26}, 0, false},
        {"grazing the short side", {54, 0}, 0, true},
        {"beyond the corner, square box", {55, 25}, 0, false},
        {"turned upright, the old end is empty", {45, 0}, 90, false},
        {"turned upright, the new end", {0, 52}, 90, true},
        {"turned 45 degrees, on its long axis", {30, 30}, 45, true},
        {"turned 45 degrees, off its short axis", {30, -30}, 45, false},
    };
    for (const Case& c : cases) {
        Physics2D& physics = Physics2D::Current();
        GameObject* fish = Fish({0, 0}, {100, 40}, c.angle);
        GameObject* bullet = Bullet(c.bulletAt, 5);
        std::vector<std::pair<Collider2D*, Collider2D*>> pairs;
        physics.FindOverlaps(pairs);
        EXPECT_EQ(pairs.size(), c.touches ? 1u : 0u) << c.what;
        Destroy(fish);
        Destroy(bullet);
        engine.ProcessDestroys();
    }
    // Offsets and scale, and colliders of one object never pair with each other.
    GameObject* fish = Fish({0, 0}, {10, 10});
    fish->GetTransform()->SetLocalScale({4, 4, 1});  // a box of 40 x 40
    fish->GetComponent<BoxCollider2D>()->SetOffset({10, 0});  // centred at x 40
    fish->AddComponent<CircleCollider2D>()->SetRadius(100);
    GameObject* bullet = Bullet({63, 0}, 4);
    std::vector<std::pair<Collider2D*, Collider2D*>> pairs;
    Physics2D::Current().FindOverlaps(pairs);
    EXPECT_EQ(pairs.size(), 2u);  // the box and the big circle, not the box with the circle
    bullet->GetTransform()->SetLocalPosition({65, 0});
    Physics2D::Current().FindOverlaps(pairs);
    EXPECT_EQ(pairs.size(), 1u);
}

// A turned box's axes are the cosine and sine of its angle in every quarter, for angles past a
// full turn and below zero, and exact at quarter turns.
TEST_F(Colliders, TurnedBoxAxesFollowTheAngleInEveryQuarter) {
    const float angles[] = {0,    1,     30,    44.9f, 45,   45.1f, 89.99f, 90,    135,  179.5f, 180,  200,
                            270,  300,   359.9f, 360,  405,  720,   -1,     -45,   -90,  -135,   -180, -270,
                            -359, -721,  1234.5f, 9999.25f, -54321.75f};
    auto* box = Fish({0, 0}, {10, 4})->GetComponent<BoxCollider2D>();
    for (float angle : angles) {
        box->GetTransform()->SetLocalEulerAngles({0, 0, angle});
        const Collider2D::Shape s = box->WorldShape();
        const double rad = static_cast<double>(angle) * 3.14159265358979323846 / 180;
        EXPECT_NEAR(s.axisX.x, std::cos(rad), 1e-6) << angle;
        EXPECT_NEAR(s.axisX.y, std::sin(rad), 1e-6) << angle;
        EXPECT_NEAR(s.axisY.x, -std::sin(rad), 1e-6) << angle;
        EXPECT_NEAR(s.axisY.y, std::cos(rad), 1e-6) << angle;
        if (std::fmod(angle, 90.f) == 0) {
            EXPECT_TRUE(std::fabs(s.axisX.x) == 0 || std::fabs(s.axisX.x) == 1) << angle;
            EXPECT_TRUE(std::fabs(s.axisX.y) == 0 || std::fabs(s.axisX.y) == 1) << angle;
        }
    }
}

// The search makes the shapes of plain root objects its own quick way; whatever the transform
// (turned, scaled, turned about x, under a turned and scaled parent, with offsets), it must pair
// exactly the colliders whose own world shapes overlap, also for boxes placed to just touch.
TEST_F(Colliders, SearchShapesAgreeWithWorldShapes) {
    RandomSource rnd(5);
    GameObject* parent = GameObject::Create("Parent");
    parent->GetTransform()->SetLocalPosition({30, -20});
    parent->GetTransform()->SetLocalEulerAngles({0, 0, 33});
    parent->GetTransform()->SetLocalScale({1.5f, 0.75f, 1});
    for (int i = 0; i < 120; ++i) {
        const bool box = i % 2 == 0;
        GameObject* go = box ? Fish({rnd.Range(-200.f, 200.f), rnd.Range(-120.f, 120.f)}, {rnd.Range(5.f, 60.f), rnd.Range(5.f, 30.f)},
                                    rnd.Range(-400.f, 400.f))
                             : Bullet({rnd.Range(-200.f, 200.f), rnd.Range(-120.f, 120.f)}, rnd.Range(1.f, 15.f));
        Collider2D* c = box ? static_cast<Collider2D*>(go->GetComponent<BoxCollider2D>()) : go->GetComponent<CircleCollider2D>();
        switch (i % 5) {  // kept as made, offset, scaled, under the parent, turned about x
            case 1: c->SetOffset({rnd.Range(-10.f, 10.f), rnd.Range(-10.f, 10.f)}); break;
            case 2: go->GetTransform()->SetLocalScale({2, 0.5f, 1}); break;
            case 3: go->SetParent(parent, false); break;
            case 4: go->GetTransform()->SetLocalEulerAngles({180, 0, rnd.Range(0.f, 90.f)}); break;
            default: break;
        }
    }
    // Squares side by side, turned by quarter turns: their edges meet exactly.
    for (int i = 0; i < 4; ++i) Fish({300.f + 20 * i, 0}, {20, 20}, 90.f * i);
    const auto expected = WorldShapeOverlaps();
    EXPECT_GT(expected.size(), 20u);
    for (auto b : {Physics2D::BroadPhase::Sweep, Physics2D::BroadPhase::Grid, Physics2D::BroadPhase::BruteForce})
        EXPECT_EQ(FoundBy(b), expected) << static_cast<int>(b);
}

// A shape at an undefined place or angle (an object sent to NaN, or turned by an infinite angle)
// touches nothing, as the search leaves it out; every kind of pair, with it on either side.
TEST_F(Colliders, ShapesWithNaNTouchNothing) {
    const float nan = std::nanf("");
    Collider2D::Shape box;
    box.circle = false;
    box.halfSize = {10, 10};
    Collider2D::Shape circle;
    circle.radius = 10;
    for (const auto& good : {box, circle})
        for (const auto& base : {box, circle})
            for (int field = 0; field < 3; ++field) {
                Collider2D::Shape bad = base;
                if (field == 0) bad.center.x = nan;
                if (field == 1) bad.center.y = nan;
                if (field == 2) (bad.circle ? bad.center.x : bad.axisX.y) = nan;
                EXPECT_TRUE(Collider2D::Overlap(good, base));
                EXPECT_FALSE(Collider2D::Overlap(good, bad)) << good.circle << base.circle << field;
                EXPECT_FALSE(Collider2D::Overlap(bad, good)) << good.circle << base.circle << field;
            }
    // And the search agrees: a box at an undefined angle over a body pairs with nothing.
    Fish({0, 0}, {40, 40}, nan);
    Fish({5, 5}, {40, 40})->GetComponent<BoxCollider2D>()->SetIsTrigger(false);
    Bullet({50, 0}, 30);
    const auto expected = WorldShapeOverlaps();
    EXPECT_EQ(expected.size(), 1u);
    for (auto b : {Physics2D::BroadPhase::Sweep, Physics2D::BroadPhase::Grid, Physics2D::BroadPhase::BruteForce})
        EXPECT_EQ(FoundBy(b), expected) << static_cast<int>(b);
}

// The search keeps the sines and cosines of its objects' angles and makes new ones several at a
// time; at every angle (quarter turns, below zero, past a turn, zero of either sign, huge enough
// for the library's sine) and after the angles change, it must pair exactly as the world shapes
// do. Each bullet's radius is the least that touches the box's world shape, so a box whose shape
// in the search differs in the last bit of an axis is likely to be paired differently.
TEST_F(Colliders, SearchShapesAgreeWithWorldShapesAtEveryAngle) {
    const std::vector<float> angles = {0,    -0.f,   1e-30f, 1,      30,   45,      89.99f,     90,   -90,   135,    180, -180,
                                       270.5f, 300, 359.9f, 360, -721, 1234.5f, -54321.75f, 1e7f, -3e7f, 9.9e6f, 0.25f};
    std::vector<GameObject*> boxes, bullets;
    for (size_t k = 0; k < angles.size(); ++k) {
        boxes.push_back(Fish({100.f * static_cast<float>(k), 0}, {10, 4}, angles[k]));
        for (int b = 0; b < 3; ++b) bullets.push_back(Bullet({}, 1));
    }
    auto place = [&] {
        for (size_t k = 0; k < boxes.size(); ++k) {
            const Collider2D::Shape box = boxes[k]->GetComponent<BoxCollider2D>()->WorldShape();
            const Vector2 at[3] = {box.center + box.axisX * 7.f + box.axisY * 1.f, box.center + box.axisX * 6.f + box.axisY * 3.5f,
                                   box.center - box.axisX * 2.f - box.axisY * 4.25f};
            for (int b = 0; b < 3; ++b) {
                // The least radius that touches, by halving between one that does not and one that does.
                Collider2D::Shape probe;
                probe.center = at[b];
                float apart = 0, touching = 1;
                for (probe.radius = touching; !Collider2D::Overlap(probe, box); probe.radius = touching) touching *= 2;
                for (;;) {
                    probe.radius = apart + (touching - apart) / 2;
                    if (probe.radius <= apart || probe.radius >= touching) break;
                    (Collider2D::Overlap(probe, box) ? touching : apart) = probe.radius;
                }
                probe.radius = touching;
                GameObject* bullet = bullets[3 * k + static_cast<size_t>(b)];
                bullet->GetTransform()->SetLocalPosition({at[b].x, at[b].y});
                bullet->GetComponent<CircleCollider2D>()->SetRadius(touching);
            }
        }
    };
    for (int round = 0; round < 3; ++round) {
        place();
        const auto expected = WorldShapeOverlaps();
        EXPECT_GE(expected.size(), bullets.size()) << round;  // each bullet its box, some each other
        for (auto b : {Physics2D::BroadPhase::Sweep, Physics2D::BroadPhase::Grid, Physics2D::BroadPhase::BruteForce})
            EXPECT_EQ(FoundBy(b), expected) << round << " " << static_cast<int>(b);
        // Turned on: every box takes the next one's angle, so each search sees new angles.
        for (size_t k = 0; k < boxes.size(); ++k)
            boxes[k]->GetTransform()->SetLocalEulerAngles({0, 0, angles[(k + static_cast<size_t>(round) + 1) % angles.size()]});
    }
}

TEST_F(Colliders, GridFindsExactlyWhatThePairLoopFinds) {
    RandomSource rnd(7);
    // Some fish are plain bodies: two of those never pair, in either search.
    for (int i = 0; i < 200; ++i)
        Fish({rnd.Range(-640.f, 640.f), rnd.Range(-360.f, 360.f)}, {rnd.Range(20.f, 160.f), rnd.Range(10.f, 60.f)},
             rnd.Range(0.f, 360.f))
            ->GetComponent<BoxCollider2D>()
            ->SetIsTrigger(i % 3 != 0);
    for (int i = 0; i < 200; ++i) Bullet({rnd.Range(-640.f, 640.f), rnd.Range(-360.f, 360.f)}, rnd.Range(3.f, 12.f));
    Fish({0, 0}, {2000, 10});  // one spanning the table
    auto run = FoundBy;
    auto grid = run(Physics2D::BroadPhase::Grid);
    auto brute = run(Physics2D::BroadPhase::BruteForce);
    EXPECT_GT(brute.size(), 50u);
    EXPECT_EQ(grid, brute);
    // Again after everything moved a little and a few jumped across the table (the grid is laid
    // last frame's order).
    for (Transform* t : engine.FindObjectsOfType<Transform>()) {
        Vector3 p = t->LocalPosition();
        p.x += rnd.Range(-15.f, 15.f);
        if (rnd.Range(0.f, 1.f) < 0.02f) p.x = -p.x;
        t->SetLocalPosition(p);
    }
    grid = run(Physics2D::BroadPhase::Grid);
    brute = run(Physics2D::BroadPhase::BruteForce);
    EXPECT_EQ(grid, brute);
}

// Scenes that stress the broad phases: one column crowded with more boxes than a window holds,
// equal left edges, everything at one point, a lone pair, hidden and broken colliders, and finite
// boxes spread over the whole float range or packed closer than its smallest normal numbers.
TEST_F(Colliders, EverySearchFindsWhatThePairLoopFinds) {
    struct Scene {
        const char* name;
        std::function<void(RandomSource&)> build;
    };
    const Scene scenes[] = {
        {"a crowded column",
         [this](RandomSource& rnd) {
             for (int i = 0; i < 60; ++i) Bullet({rnd.Range(-2.f, 2.f), rnd.Range(-300.f, 300.f)}, rnd.Range(4.f, 40.f));
             for (int i = 0; i < 40; ++i)
                 Fish({0, rnd.Range(-300.f, 300.f)}, {30, 20})->GetComponent<BoxCollider2D>()->SetIsTrigger(false);
         }},
        {"equal left edges and a wide body",
         [this](RandomSource& rnd) {
             for (int i = 0; i < 50; ++i) Bullet({100, static_cast<float>(i * 7)}, 5);
             Fish({0, 150}, {4000, 400})->GetComponent<BoxCollider2D>()->SetIsTrigger(false);
             for (int i = 0; i < 50; ++i) Fish({rnd.Range(-900.f, 900.f), rnd.Range(-50.f, 400.f)}, {60, 30}, 45);
         }},
        {"everything at one point",
         [this](RandomSource&) {
             for (int i = 0; i < 20; ++i) Bullet({5, 5}, 0);
             Fish({5, 5}, {0, 0})->GetComponent<BoxCollider2D>()->SetIsTrigger(false);
         }},
        {"a lone pair",
         [this](RandomSource&) {
             Bullet({0, 0}, 1);
             Bullet({1.5f, 0}, 1);
         }},
        {"hidden and broken ones",
         [this](RandomSource& rnd) {
             for (int i = 0; i < 100; ++i) {
                 GameObject* b = Bullet({rnd.Range(-200.f, 200.f), rnd.Range(-100.f, 100.f)}, 10);
                 if (i % 7 == 0) b->SetActive(false);
                 if (i % 11 == 0) b->GetTransform()->SetLocalPosition({std::nanf(""), 0, 0});
                 if (i % 13 == 0) b->GetComponent<CircleCollider2D>()->SetEnabled(false);
             }
         }},
        // The sweep's columns and the grid's cells must neither overflow nor come out NaN.
        {"both ends of the float range",
         [this](RandomSource&) {
             for (Vector2 at : {Vector2{-3e38f, -3e38f}, Vector2{-2.9e38f, -2.9e38f}, Vector2{2.9e38f, 2.9e38f}, Vector2{3e38f, 3e38f}})
                 Bullet(at, 1e37f);
             Bullet({0, 0}, 1);
             Bullet({1.5f, 0}, 1);
         }},
        {"closer than the smallest normal float",
         [this](RandomSource&) {
             for (Vector2 at : {Vector2{0, 0}, Vector2{1e-40f, 0}, Vector2{2e-40f, 1e-40f}}) Bullet(at, 1);
         }},
    };
    for (const Scene& scene : scenes) {
        SCOPED_TRACE(scene.name);
        RandomSource rnd(11);
        scene.build(rnd);
        const auto brute = FoundBy(Physics2D::BroadPhase::BruteForce);
        EXPECT_FALSE(brute.empty());
        EXPECT_EQ(FoundBy(Physics2D::BroadPhase::Sweep), brute);
        EXPECT_EQ(FoundBy(Physics2D::BroadPhase::Grid), brute);
        for (auto& g : engine.Roots()) Destroy(g.get());
        engine.ProcessDestroys();
    }
}

// Many frames of a small fish table in motion (fish drift and turn, bullets fly fast), with
// colliders teleported, disabled and enabled, hidden and shown, destroyed while touching, created
// late, moved under a turning parent and back, and made triggers or bodies. After each frame the
// reports must be exactly the pairs that touch now (by their own world shapes) and did not touch at
// the last Step, told to both sides; a collider that comes back (enabled, shown) starts its
// contacts anew, and an object destroyed between frames still takes part in the next Step (the
// frame frees it at its end). Between Steps every search must find the pairs that touch, and
// asking does not change what the next Step reports.
TEST_F(Colliders, ReportsOverManyFramesAreTheStartsOfTheExactContacts) {
    using Key = std::pair<uint64_t, uint64_t>;
    for (auto mode : {Physics2D::BroadPhase::Sweep, Physics2D::BroadPhase::Grid, Physics2D::BroadPhase::BruteForce}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Physics2D& physics = Physics2D::Current();
        physics.SetBroadPhase(mode);
        RandomSource rnd(23);
        struct Body {
            GameObject* go;
            Collider2D* c;
            Vector2 step;
            float turn;
            int generation = 0;  // counts the times it came back
            bool dying = false;  // destroyed this frame: freed at the end of the next Step
        };
        std::vector<Body> bodies;
        std::vector<Key> reports;  // (self, other) by instance id, this frame
        GameObject* parent = GameObject::Create("Parent");
        auto watch = [&](Collider2D* c) {
            const uint64_t self = c->InstanceId();
            c->OnTriggerEnter().AddListener([&reports, self](Collider2D* other) { reports.emplace_back(self, other->InstanceId()); });
        };
        auto make = [&](bool fish) {
            const Vector2 at{rnd.Range(-320.f, 320.f), rnd.Range(-180.f, 180.f)};
            GameObject* go = fish ? Fish(at, {rnd.Range(20.f, 80.f), rnd.Range(10.f, 30.f)}, rnd.Range(0.f, 360.f)) : Bullet(at, 4);
            Collider2D* c = fish ? static_cast<Collider2D*>(go->GetComponent<BoxCollider2D>()) : go->GetComponent<CircleCollider2D>();
            if (fish) c->SetIsTrigger(false);
            const float heading = rnd.Range(0.f, 360.f) * Mathf::Deg2Rad, speed = fish ? rnd.Range(0.5f, 2.5f) : 12.f;
            bodies.push_back({go, c, {speed * std::cos(heading), speed * std::sin(heading)}, fish ? rnd.Range(-2.f, 2.f) : 0.f});
            watch(c);
        };
        for (int i = 0; i < 60; ++i) make(i % 2 == 0);
        // The pairs touching now, by id and generation, from each collider's own world shape.
        auto touching = [&] {
            std::set<std::pair<std::pair<uint64_t, int>, std::pair<uint64_t, int>>> out;
            for (size_t i = 0; i < bodies.size(); ++i)
                for (size_t j = i + 1; j < bodies.size(); ++j) {
                    const Body &a = bodies[i], &b = bodies[j];
                    if (!a.c || !b.c || a.go == b.go || !a.c->IsActiveAndEnabled() || !b.c->IsActiveAndEnabled()) continue;
                    if (!a.c->IsTrigger() && !b.c->IsTrigger()) continue;
                    if (!Collider2D::Overlap(a.c->WorldShape(), b.c->WorldShape())) continue;
                    auto ka = std::make_pair(a.c->InstanceId(), a.generation), kb = std::make_pair(b.c->InstanceId(), b.generation);
                    out.emplace(std::min(ka, kb), std::max(ka, kb));
                }
            return out;
        };
        std::set<std::pair<std::pair<uint64_t, int>, std::pair<uint64_t, int>>> last;  // no Step yet
        int started = 0;
        for (int frame = 0; frame < 400; ++frame) {
            parent->GetTransform()->SetLocalPosition({20 * std::sin(frame * 0.05f), 0});
            parent->GetTransform()->SetLocalEulerAngles({0, 0, frame * 1.5f});
            for (Body& b : bodies) {
                if (!b.c) continue;
                Transform* t = b.go->GetTransform();
                Vector3 p = t->LocalPosition();
                p.x += b.step.x;
                p.y += b.step.y;
                if (std::fabs(p.x) > 320) b.step.x = -b.step.x;
                if (std::fabs(p.y) > 180) b.step.y = -b.step.y;
                t->SetLocalPosition(p);
                if (b.turn != 0) t->SetLocalEulerAngles({0, 0, t->LocalEulerAngles().z + b.turn});
            }
            // A few changes a frame, each to a different body.
            std::set<size_t> changed;
            for (int n = 0; n < 3; ++n) {
                const size_t i = static_cast<size_t>(rnd.Range(0, static_cast<int>(bodies.size())));
                Body& b = bodies[i];
                if (!b.c || b.dying || !changed.insert(i).second) continue;
                switch (rnd.Range(0, 9)) {
                    case 0:  // a teleport
                        b.go->GetTransform()->SetLocalPosition({rnd.Range(-320.f, 320.f), rnd.Range(-180.f, 180.f)});
                        break;
                    case 1:
                        if (!b.c->Enabled()) ++b.generation;
                        b.c->SetEnabled(!b.c->Enabled());
                        break;
                    case 2: {  // every collider of the object comes back when it is shown
                        GameObject* go = b.go;
                        for (Body& o : bodies)
                            if (o.go == go && o.c && !go->ActiveSelf()) ++o.generation;
                        go->SetActive(!go->ActiveSelf());
                        break;
                    }
                    case 3: {  // destroyed, touching or not; a new one comes
                        GameObject* go = b.go;
                        Destroy(go);
                        for (Body& o : bodies)
                            if (o.go == go) o.dying = true;
                        make(rnd.Range(0, 2) == 0);
                        break;
                    }
                    case 4:
                        b.go->SetParent(b.go->Parent() ? nullptr : parent, rnd.Range(0, 2) == 0);
                        break;
                    case 5:
                        b.c->SetIsTrigger(!b.c->IsTrigger());
                        break;
                    case 6: {  // a second collider, on an object already moving
                        auto* extra = b.go->AddComponent<CircleCollider2D>();
                        extra->SetRadius(rnd.Range(2.f, 20.f));
                        extra->SetOffset({rnd.Range(-10.f, 10.f), 0});
                        bodies.push_back({b.go, extra, {}, 0});
                        watch(extra);
                        break;
                    }
                    default: break;
                }
            }
            const auto now = touching();
            std::set<Key> undirected;
            for (const auto& [a, b] : now) undirected.emplace(a.first, b.first);
            // Asking between Steps, in every mode, finds what touches and reports nothing.
            if (frame % 3 == 0) {
                for (auto other : {Physics2D::BroadPhase::Sweep, Physics2D::BroadPhase::Grid, Physics2D::BroadPhase::BruteForce})
                    EXPECT_EQ(FoundBy(other), undirected) << "frame " << frame;
            }
            physics.SetBroadPhase(mode);
            std::multiset<Key> expected;
            for (const auto& pair : now)
                if (!last.count(pair)) {
                    expected.emplace(pair.first.first, pair.second.first);
                    expected.emplace(pair.second.first, pair.first.first);
                }
            reports.clear();
            Step();
            EXPECT_EQ(std::multiset<Key>(reports.begin(), reports.end()), expected) << "frame " << frame;
            EXPECT_EQ(physics.TouchingPairs(), now.size()) << "frame " << frame;
            started += static_cast<int>(expected.size() / 2);
            last = now;
            for (Body& b : bodies)
                if (b.dying) b.c = nullptr;
        }
        EXPECT_GT(started, 300);
        for (auto& g : engine.Roots()) Destroy(g.get());
        engine.ProcessDestroys();
    }
}

// A crowd where each collider touches far more others than most do (a wide body under a cluster
// of bullets that all overlap), stirred each frame: bullets leave and come back, are destroyed
// (moving others to new slots) and replaced, disabled and enabled. Each Step must report exactly
// the pairs that started touching, to both sides.
TEST_F(Colliders, CrowdedContactsAreReportedOnceEachAcrossFrames) {
    using Key = std::pair<uint64_t, uint64_t>;
    RandomSource rnd(31);
    std::multiset<Key> reports;
    std::vector<Collider2D*> all;
    auto watch = [&](Collider2D* c) {
        const uint64_t self = c->InstanceId();
        c->OnTriggerEnter().AddListener([&reports, self](Collider2D* other) { reports.emplace(self, other->InstanceId()); });
        all.push_back(c);
    };
    auto bullet = [&] { watch(Bullet({rnd.Range(-20.f, 20.f), rnd.Range(-20.f, 20.f)}, 30)->GetComponent<CircleCollider2D>()); };
    auto* body = Fish({0, 0}, {400, 400})->GetComponent<BoxCollider2D>();
    body->SetIsTrigger(false);
    watch(body);
    for (int i = 0; i < 24; ++i) bullet();
    std::set<Key> last;
    int started = 0;
    for (int frame = 0; frame < 60; ++frame) {
        std::set<Collider2D*> dying, changed;  // the dying take part in this Step still
        for (int n = 0; n < 4 && frame > 0; ++n) {
            const size_t i = 1 + static_cast<size_t>(rnd.Range(0, static_cast<int>(all.size()) - 1));
            Collider2D* c = all[i];
            if (!changed.insert(c).second) continue;  // one change a collider a frame
            switch (rnd.Range(0, 4)) {
                case 0: {  // away from the crowd, or back into it
                    Transform* t = c->GetTransform();
                    t->SetLocalPosition(t->LocalPosition().x > 500 ? Vector3{0, 0, 0} : Vector3{1000, 0, 0});
                    break;
                }
                case 1:  // destroyed now, freed at the end of the Step; a new one comes
                    Destroy(c->GetGameObject());
                    dying.insert(c);
                    bullet();
                    break;
                case 2:
                    c->SetEnabled(!c->Enabled());
                    break;
                default: break;
            }
        }
        std::set<Key> now;
        for (size_t i = 0; i < all.size(); ++i)
            for (size_t j = i + 1; j < all.size(); ++j)
                if (all[i]->IsActiveAndEnabled() && all[j]->IsActiveAndEnabled() &&
                    Collider2D::Overlap(all[i]->WorldShape(), all[j]->WorldShape()))
                    now.emplace(std::min(all[i]->InstanceId(), all[j]->InstanceId()), std::max(all[i]->InstanceId(), all[j]->InstanceId()));
        std::multiset<Key> expected;
        for (const auto& [a, b] : now)
            if (!last.count({a, b})) {
                expected.emplace(a, b);
                expected.emplace(b, a);
            }
        reports.clear();
        Step();
        EXPECT_EQ(reports, expected) << "frame " << frame;
        EXPECT_EQ(Physics2D::Current().TouchingPairs(), now.size()) << "frame " << frame;
        started += static_cast<int>(expected.size() / 2);
        // A disabled collider comes back with its contacts anew: forget its pairs.
        last.clear();
        for (const Key& k : now) last.insert(k);
        std::erase_if(all, [&](Collider2D* c) { return dying.count(c) != 0; });
        for (Collider2D* c : all)
            if (!c->Enabled()) std::erase_if(last, [c](const Key& k) { return k.first == c->InstanceId() || k.second == c->InstanceId(); });
    }
    EXPECT_GT(started, 400);
}

TEST_F(Colliders, HandlersMayDestroyWhatTheyTouch) {
    GameObject* fish = Fish({0, 0}, {100, 40});
    Handle<GameObject> h1(Bullet({0, 0}, 5)), h2(Bullet({10, 0}, 5));
    auto* hits = fish->AddComponent<Hits>();
    hits->then = [](Collider2D* other) { Destroy(other->GetGameObject()); };
    Step();
    EXPECT_EQ(hits->seen.size(), 2u);
    EXPECT_FALSE(h1);
    EXPECT_FALSE(h2);
    Step();
    EXPECT_EQ(Physics2D::Current().TouchingPairs(), 0u);
}

}  // namespace
}  // namespace Platform
