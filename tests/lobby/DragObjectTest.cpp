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

// A floating window kept on the screen: dragged past any edge it stops at that edge; one larger
// than the screen keeps its left and top edges in view. Without the flag it goes where it is taken.
TEST_F(DragObjectTest, AWindowKeptOnScreenStopsAtTheEdges) {
    auto* canvas = handle->Parent()->GetTransform();
    canvas->SetSizeDelta({1280, 720});
    Step();
    const auto edges = [&] { return handle->GetTransform()->WorldRect(); };
    const Platform::Rect screen = canvas->WorldRect();
    drag->KeepOnScreen = true;
    struct Row {
        const char* name;
        Platform::Vector2 by;
        Platform::Vector2 size;
    } rows[] = {
        {"right", {2000, 0}, {200, 200}},  {"left", {-2000, 0}, {200, 200}}, {"top", {0, 1500}, {200, 200}},
        {"bottom", {0, -1500}, {200, 200}}, {"far corner", {3000, 3000}, {200, 200}},
        {"larger than the screen", {-2000, -2000}, {1500, 900}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        handle->GetTransform()->SetSizeDelta(row.size);
        handle->GetTransform()->SetLocalPosition({0, 0, 0});
        Platform::EventSystem::Current().DragOn(handle, row.by);
        const Platform::Rect r = edges();
        if (row.size.x <= screen.width) {
            EXPECT_GE(r.x, screen.x - 0.5f);
            EXPECT_LE(r.XMax(), screen.XMax() + 0.5f);
            EXPECT_GE(r.y, screen.y - 0.5f);
            EXPECT_LE(r.YMax(), screen.YMax() + 0.5f);
        } else {
            EXPECT_NEAR(r.x, screen.x, 0.5f);
            EXPECT_NEAR(r.YMax(), screen.YMax(), 0.5f);
        }
        if (row.by.x > 0) EXPECT_NEAR(r.XMax(), screen.XMax(), 0.5f);
        if (row.by.y > 0) EXPECT_NEAR(r.YMax(), screen.YMax(), 0.5f);
    }
    drag->KeepOnScreen = false;
    handle->GetTransform()->SetSizeDelta({200, 200});
    handle->GetTransform()->SetLocalPosition({0, 0, 0});
    Platform::EventSystem::Current().DragOn(handle, {2000, 0});
    EXPECT_GT(edges().XMax(), screen.XMax() + 100);
}

}  // namespace
