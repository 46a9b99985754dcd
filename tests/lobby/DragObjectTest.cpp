// DragObject: the element follows the pointer at the offset it had when the drag began, its local
// depth is 0 at the end, and Finish runs once per drag; a target other than its own object moves.

#include <gtest/gtest.h>

#include "lobby/DragObject.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "support/EngineTest.h"

namespace {

class DragObjectTest : public Platform::Testing::EngineTest {
protected:
    void SetUp() override {
        engine.Service<Platform::EventSystem>();
        auto* root = Platform::GameObject::Create("Canvas");
        root->AddComponent<Platform::Canvas>();
        handle = Platform::GameObject::Create("Bowl", root);
        handle->GetTransform()->SetSizeDelta({200, 200});
        handle->AddComponent<Platform::Image>();
        drag = handle->AddComponent<DragObject>();
        drag->Finish = [this] { ++finished; };
        Step();
    }
    void TearDown() override {
        for (auto& r : engine.Roots()) Platform::Destroy(r.get());
        engine.ProcessDestroys();
    }
    Platform::GameObject* handle = nullptr;
    DragObject* drag = nullptr;
    int finished = 0;
};

TEST_F(DragObjectTest, TheElementFollowsThePointerAndFinishRunsAtTheEnd) {
    handle->GetTransform()->SetLocalPosition({10, 20, 5});
    const Platform::Vector3 before = handle->GetTransform()->Position();
    Platform::EventSystem::Current().DragOn(handle, {120, -80});
    const Platform::Vector3 after = handle->GetTransform()->Position();
    // The drag begins once the first of the four moves passes the threshold; from there the
    // element keeps its offset to the pointer: three quarters of the way.
    EXPECT_NEAR(after.x - before.x, 90, 0.5);
    EXPECT_NEAR(after.y - before.y, -60, 0.5);
    EXPECT_EQ(handle->GetTransform()->LocalPosition().z, 0);
    EXPECT_EQ(finished, 1);
}

TEST_F(DragObjectTest, ATargetObjectMovesInsteadOfTheHandle) {
    auto* lid = Platform::GameObject::Create("Lid", handle->Parent());
    drag->TargetObject = lid;
    const Platform::Vector3 handleAt = handle->GetTransform()->Position();
    const float lidAt = lid->GetTransform()->Position().x;
    Platform::EventSystem::Current().DragOn(handle, {40, 0});
    EXPECT_NEAR(lid->GetTransform()->Position().x - lidAt, 30, 0.5);
    EXPECT_EQ(handle->GetTransform()->Position().x, handleAt.x);
    EXPECT_EQ(finished, 1);
}

}  // namespace
