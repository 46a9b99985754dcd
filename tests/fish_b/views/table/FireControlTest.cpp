// The room's fire control: a press on the open water or on a fish aims at that place of the
// room; a tap fires once, a held press at the cadence, and only on a game screen.
#include <gtest/gtest.h>

#include <cmath>

#include "TableFixture.h"
#include "fish_b/views/table/FireControl.h"
#include "platform/engine/ui/EventSystem.h"

namespace FishBTable {
namespace {

class FireControlTest : public TableFixture {
protected:
    FireControlTest() {
        fire = room->GetComponent<Vantora::FireControl>();
        if (!fire) return;
        fire->Touch().normalShootingMs = 200;
        fire->Touch().RegisterAction(this, [this](Vantora::TYPE_SHOT kind) {
            shots.push_back({kind, fire->Touch().pointer});
        });
    }
    ~FireControlTest() override {
        if (fire) fire->Touch().RemoveAction(this);
    }
    Platform::EventSystem& Events() { return engine.Service<Platform::EventSystem>(); }
    // An object of the room at (x, y), as a fish's view is.
    GameObject* FishAt(float x, float y) {
        GameObject* fish = GameObject::Create("Fish1", room->Find("Fish"));
        fish->GetTransform()->SetSizeDelta({80, 40});
        fish->GetTransform()->SetLocalPosition({x, y, 0});
        return fish;
    }

    struct Shot {
        Vantora::TYPE_SHOT kind;
        Platform::Vector2 at;
    };
    Vantora::FireControl* fire = nullptr;
    std::vector<Shot> shots;
};

TEST_F(FireControlTest, APressOnAFishFiresAtItsPlaceOnceForATapAndAtTheCadenceWhileHeld) {
    ASSERT_NE(fire, nullptr);
    ASSERT_NE(room->Find("FireControl"), nullptr);
    GameObject* fish = FishAt(200, 120);
    Events().ClickObject(fish);
    RunFor(1);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].kind, Vantora::TYPE_SHOT::NORMAL);
    EXPECT_NEAR(shots[0].at.x, 200, 1);
    EXPECT_NEAR(shots[0].at.y, 120, 1);

    // Held for a second on the open water (the area's centre): every 0.2 s, then no more.
    shots.clear();
    Events().PointerDownOn(room->Find("FireControl"));
    RunFor(1);
    Events().PointerUpOn(room->Find("FireControl"));
    RunFor(1);
    EXPECT_GE(shots.size(), 5u);
    EXPECT_LE(shots.size(), 6u);
    for (const auto& s : shots) EXPECT_NEAR(std::hypot(s.at.x, s.at.y), 0, 1);
}

TEST_F(FireControlTest, OffTheGameScreensAPressFiresNothing) {
    ASSERT_NE(fire, nullptr);
    for (auto screen : {Vantora::SCREEN_CODE::LOBBY, Vantora::SCREEN_CODE::LOGIN, Vantora::SCREEN_CODE::UNSET}) {
        screens.current = screen;
        Events().ClickObject(room->Find("FireControl"));
        RunFor(0.5);
    }
    EXPECT_TRUE(shots.empty());
}

}  // namespace
}  // namespace FishBTable
