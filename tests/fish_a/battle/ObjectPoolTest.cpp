// The object pool: idle copies are reused first, destroyed idle copies are skipped, untracked
// copies and copies from before a clear are destroyed when they come back.
#include <gtest/gtest.h>

#include <functional>

#include "fish_a/battle/ObjectPool.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "support/EngineTest.h"

namespace {

using Platform::GameObject;
using Vurev::ObjectPool;

// Step is made public because the table's lambdas call it through an ObjectPoolTest&, which
// protected access would refuse from inside the test's own derived class.
class ObjectPoolTest : public Platform::Testing::EngineTest {
public:
    using EngineTest::Step;

protected:
    ObjectPoolTest() {
        tmpl = GameObject::Create("Coin");
        parent = GameObject::Create("Layer");
    }
    GameObject* tmpl = nullptr;
    GameObject* parent = nullptr;
};

// One row of the table: act runs against a fresh pool and must push at least one object into out.
// The two counts are read right after act; firstDestroyed is read one frame later, when a
// destroyed object is really gone.
struct PoolCase {
    const char* what;
    int poolSize;  // -1: no pool
    std::function<void(ObjectPoolTest&, GameObject* tmpl, GameObject* parent, std::vector<GameObject*>& out)> act;
    int idle, spawned;
    bool firstDestroyed;  // the first copy handed out is gone after the frame
};

TEST_F(ObjectPoolTest, HandsOutTakesBackAndForgetsAsATable) {
    const PoolCase cases[] = {
        {"spawn takes an idle copy", 3,
         [](auto&, GameObject* t, GameObject* p, auto& out) { out.push_back(ObjectPool::Spawn(t, p)); }, 2, 1, false},
        {"recycle puts it back", 3,
         [](auto&, GameObject* t, GameObject* p, auto& out) {
             out.push_back(ObjectPool::Spawn(t, p));
             ObjectPool::Recycle(out.back());
         },
         3, 0, false},
        {"a dry pool makes a tracked copy", 1,
         [](auto&, GameObject* t, GameObject* p, auto& out) {
             out.push_back(ObjectPool::Spawn(t, p));
             // The pool of one is empty by now, so this copy is newly made yet still counted: 0
             // idle, 2 spawned.
             out.push_back(ObjectPool::Spawn(t, p));
         },
         0, 2, false},
        {"destroyed idle copies are skipped", 2,
         [](ObjectPoolTest& f, GameObject* t, GameObject* p, auto& out) {
             // The frame after the destroy makes both idle copies dead while the pool may still
             // list them; Spawn has to pass over them and make a new one, leaving 0 idle and 1
             // spawned.
             for (GameObject* idle : ObjectPool::GetPooled(t)) Platform::Destroy(idle);
             f.Step();
             out.push_back(ObjectPool::Spawn(t, p));
         },
         0, 1, false},
        {"no pool: untracked, destroyed on recycle", -1,
         [](auto&, GameObject* t, GameObject* p, auto& out) {
             out.push_back(ObjectPool::Spawn(t, p));
             ObjectPool::Recycle(out.back());
         },
         0, 0, true},
        {"unknown object destroyed on recycle", 2,
         [](auto&, GameObject*, GameObject* p, auto& out) {
             // This object did not come from Spawn, so recycling it must not add it to the pool:
             // the two idle copies stay two.
             out.push_back(GameObject::Create("Stray", p));
             ObjectPool::Recycle(out.back());
         },
         2, 0, true},
        {"after a clear: empty, and an old copy is destroyed when it returns", 2,
         [](auto&, GameObject* t, GameObject* p, auto& out) {
             out.push_back(ObjectPool::Spawn(t, p));
             // The clear comes while the copy is out, so on its return there is no pool to take
             // it.
             ObjectPool::Instance()->ClearAllPool();
             ObjectPool::Recycle(out.back());
         },
         0, 0, true},
    };
    for (const PoolCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The pool instance is shared by all the rows; the clear and the frame after it keep one
        // row's copies out of the next row's counts.
        ObjectPool::Instance()->ClearAllPool();
        Step();
        if (c.poolSize >= 0) ObjectPool::CreatePool(tmpl, c.poolSize);
        std::vector<GameObject*> out;
        c.act(*this, tmpl, parent, out);
        ASSERT_FALSE(out.empty());
        // The handle is taken before the frame because the raw pointer in out may dangle once Step
        // has carried out a destroy.
        Platform::Handle<GameObject> first(out.front());
        EXPECT_EQ(ObjectPool::CountPooled(tmpl), c.idle);
        EXPECT_EQ(ObjectPool::CountSpawned(tmpl), c.spawned);
        Step();
        EXPECT_EQ(!first.IsAlive(), c.firstDestroyed);
        // A recycled copy is alive too, but it sits inactive under the pool's own object, so the
        // parent test limits these checks to copies still handed out.
        if (first.IsAlive() && first->Parent() == parent) {
            EXPECT_EQ(first->Name(), "Coin(Clone)");
            EXPECT_TRUE(first->ActiveSelf());
        }
    }
}

TEST_F(ObjectPoolTest, PoolCopiesWaitInactiveAndSpawnPlacesUnderTheParent) {
    ObjectPool::CreatePool(tmpl, 3);
    // A second call for the same template changes nothing: the count below stays 3 and does not
    // become 9 or 12.
    ObjectPool::CreatePool(tmpl, 9);  // once per template
    EXPECT_TRUE(tmpl->ActiveSelf());
    ASSERT_EQ(ObjectPool::CountPooled(tmpl), 3);
    for (GameObject* idle : ObjectPool::GetPooled(tmpl)) {
        EXPECT_FALSE(idle->ActiveSelf());
        EXPECT_EQ(idle->Parent(), ObjectPool::Instance()->GetGameObject());
    }
    GameObject* copy = ObjectPool::Spawn(tmpl, parent, {5, 6, 0}, {0, 0, 30});
    EXPECT_EQ(copy->Parent(), parent);
    EXPECT_EQ(copy->GetTransform()->LocalPosition(), (Platform::Vector3{5, 6, 0}));
    ObjectPool::Recycle(copy);
    // Spawned without a placement, a copy must be put back at zero, or a reused one would still
    // stand at (5, 6, 0), turned by 30 degrees.
    GameObject* again = ObjectPool::Spawn(tmpl, parent);
    EXPECT_EQ(again->GetTransform()->LocalPosition(), (Platform::Vector3{0, 0, 0}));
    EXPECT_EQ(again->GetTransform()->LocalEulerAngles(), (Platform::Vector3{0, 0, 0}));
    EXPECT_TRUE(ObjectPool::IsSpawned(again));
    // Two copies are idle and one is out, so taking back all that are out gives 3 again.
    ObjectPool::RecycleAll(tmpl);
    EXPECT_EQ(ObjectPool::CountPooled(tmpl), 3);
    EXPECT_EQ(ObjectPool::CountAllPooled(), 3);
}

}  // namespace
