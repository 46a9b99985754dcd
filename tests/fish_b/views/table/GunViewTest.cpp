// The gun: corner placement with the top guns turned, pictures and muzzle frames by gun, the
// muzzle flash and change flash on the clock, aiming and the keyboard limits.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "fish_b/views/table/GunTable.h"
#include "platform/engine/ui/Image.h"

namespace FishBTable {
namespace {

using Vantora::GunUI;

// Checks the gun view of a seated actor by reading back its transform, sprites and flash objects
// after seating, firing, aiming and changing guns. Seat places an actor as seen from the own seat
// and Gun then gives that seat's view, so seating comes first. The flash checks advance time with
// RunFor in small steps, while the box test reads the gun table directly and needs no seat.
class GunViewTest : public TableFixture {};

// The own gun is expected at the lower left whatever its seat number. Seat 5 is at the upper right
// and turned 180 when the own seat is 2, but at the lower left and unturned when it is the own
// seat itself.
TEST_F(GunViewTest, GunsSitAtMirroredCornersAndTopOnesPointDown) {
    struct Case {
        int32_t seat, own;
        Vector3 at;
        float turn;
    };
    const Case table[] = {
        {2, 2, {-235, -300, 0}, 0}, {3, 2, {235, -300, 0}, 0},   {5, 2, {235, 300, 0}, 180},
        {7, 2, {-235, 300, 0}, 180}, {5, 5, {-235, -300, 0}, 0}, {2, 5, {235, 300, 0}, 180},
        {7, 3, {235, 300, 0}, 180},  {3, 3, {-235, -300, 0}, 0},
    };
    for (const auto& c : table) {
        SCOPED_TRACE("seat " + std::to_string(c.seat) + " own " + std::to_string(c.own));
        ClearSeats();
        Seat(c.seat, c.own);
        GunUI* gun = Gun(c.seat);
        ASSERT_NE(gun, nullptr);
        EXPECT_EQ(gun->GetTransform()->LocalPosition(), c.at);
        EXPECT_FLOAT_EQ(gun->GetTransform()->LocalEulerAngles().z, c.turn);
    }
}

TEST_F(GunViewTest, PicturesAndMuzzleFramesFollowTheGun) {
    struct Case {
        int32_t gun;
        std::string picture, frame1, frame3;
        int frames;
    };
    const Case table[] = {
        {1, "Gun01", "Gun01_Fire_01", "Gun01_Fire_03", 3}, {7, "Gun07", "Gun07_Fire_01", "Gun07_Fire_03", 3},
        {8, "Gun08", "Gun08_Fire", "Gun08_Fire", 1},       {9, "Gun09", "Gun09_Fire_01", "Gun09_Fire_03", 3},
        {42, "Gun01", "Gun01_Fire_01", "Gun01_Fire_03", 3},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.gun);
        ClearSeats();
        Seat(2, 2, "Me", 10, c.gun);
        GunUI* gun = Gun(2);
        ASSERT_NE(gun, nullptr);
        EXPECT_EQ(gun->imgGun->SpriteName(), c.picture);
        EXPECT_EQ(gun->listSpriteFire[0]->name, c.frame1);
        // Index 3 is read although the flash has three pictures, so the list needs at least four
        // entries, with frame 03 at that place. Gun 8 repeats its single picture.
        EXPECT_EQ(gun->listSpriteFire[3]->name, c.frame3);
        EXPECT_EQ(gun->numberFrameFire, c.frames);
    }
}

// Half the gun plus half the flash gives 60 + 30 = 90, which the kind then shifts: guns 1 and 2 by
// -15 to 75, guns 4 and 6 by +23 to 113. Gun 8 is expected at 120, not at the 60 + 40 = 100 of its
// half heights.
TEST_F(GunViewTest, MuzzleFlashSitsByGunKind) {
    // Sheet sizes: guns 120 high, three-frame flashes 60, the one-frame flash 80.
    const std::pair<int32_t, float> table[] = {{1, 60 + 30 - 15}, {2, 60 + 30 - 15}, {3, 60 + 30}, {4, 60 + 30 + 23},
                                               {6, 60 + 30 + 23}, {8, 120},          {9, 60 + 30}};
    for (auto [id, y] : table) {
        ClearSeats();
        Seat(2, 2, "Me", 10, id);
        ASSERT_NE(Gun(2), nullptr);
        EXPECT_FLOAT_EQ(Gun(2)->fireImg->GetTransform()->LocalPosition().y, y) << id;
    }
}

TEST_F(GunViewTest, ShotFlashesThroughItsFramesAndChangeFlashLastsATenth) {
    Vantora::Actor& own = Seat(2, 2);
    GunUI* gun = Gun(2);
    ASSERT_NE(gun, nullptr);
    auto* change = gun->imgChangeGun->GetGameObject();
    EXPECT_TRUE(change->ActiveSelf());
    RunFor(0.12, 0.02);
    EXPECT_FALSE(change->ActiveSelf());

    gun->EffectShot();
    EXPECT_TRUE(gun->fireImg->GetGameObject()->ActiveSelf());
    // Five steps of 0.05 s leave the flash on its third frame, index 2. The three steps after that
    // bring the total to 0.4 s, when it must be hidden.
    RunFor(0.25, 0.05);
    EXPECT_EQ(gun->indexSpriteFire, 2);
    EXPECT_EQ(gun->fireImg->SpriteName(), "Gun01_Fire_03");
    RunFor(0.15, 0.05);
    EXPECT_FALSE(gun->fireImg->GetGameObject()->ActiveSelf());

    own.ChangeGun(8);
    EXPECT_EQ(gun->imgGun->SpriteName(), "Gun08");
    EXPECT_TRUE(change->ActiveSelf());
    RunFor(0.12, 0.02);
    EXPECT_FALSE(change->ActiveSelf());
}

// Angles grow anticlockwise from straight up and stay within 0 to 360, so right is 270 rather than
// -90.
TEST_F(GunViewTest, AimingAnglesPointTheUpAxisAlongTheDirection) {
    const std::tuple<float, float, float> table[] = {{0, 1, 0}, {-1, 0, 90}, {1, 0, 270}, {0, -1, 180}, {-1, 1, 45}};
    Seat(2, 2);
    GunUI* gun = Gun(2);
    ASSERT_NE(gun, nullptr);
    for (auto [dx, dy, angle] : table) {
        EXPECT_NEAR(GunUI::AngleOf(dx, dy), angle, 1e-3) << dx << "," << dy;
        gun->GunLookAt(dx, dy);
        EXPECT_NEAR(gun->GetTransform()->LocalEulerAngles().z, angle, 1e-3);
    }
    // Towards a point of the gun container: from (-235, -300) to (-335, -200) is up-left.
    gun->GunLookAtAuto(-335, -200, 0);
    EXPECT_NEAR(gun->GetTransform()->LocalEulerAngles().z, 45, 1e-3);
}

// A turn is refused by the angle it starts from, not by where it would end, so a step may cross
// the limit: 271 turned right by 5 gives 266, while 270 stays. Right subtracts and left adds,
// wrapping at zero. The rows refuse right from 151 to 270 and left from 90 to 199.
TEST_F(GunViewTest, KeyboardTurnsStopAtTheirLimits) {
    struct Case {
        float from;
        bool right;
        float to;
    };
    const Case table[] = {
        {270, true, 270}, {271, true, 266}, {150, true, 145}, {151, true, 151}, {200, true, 200}, {0, true, 355},
        {90, false, 90},  {89, false, 94},  {200, false, 205}, {199, false, 199}, {150, false, 150}, {355, false, 0},
    };
    Seat(2, 2);
    GunUI* gun = Gun(2);
    ASSERT_NE(gun, nullptr);
    for (const auto& c : table) {
        gun->GetTransform()->SetLocalEulerAngles({0, 0, c.from});
        gun->RotationByKeyBoard(c.right, 5);
        EXPECT_NEAR(gun->GetTransform()->LocalEulerAngles().z, c.to, 1e-3) << c.from << (c.right ? " right" : " left");
    }
}

TEST_F(GunViewTest, BulletBoxesByGunWithUnknownAsSlotOne) {
    struct Case {
        int32_t gun;
        Platform::Vector2 size, offset;
    };
    const Case table[] = {{1, {36, 81}, {0, 27}}, {3, {80, 130}, {0, 27}}, {8, {75, 65}, {0, 0}},
                          {9, {40, 130}, {0, -30}}, {0, {36, 81}, {0, 27}}, {10, {36, 81}, {0, 27}}};
    for (const auto& c : table) {
        const auto box = Vantora::GunTable::Box(c.gun);
        EXPECT_EQ(box.size, c.size) << c.gun;
        EXPECT_EQ(box.offset, c.offset) << c.gun;
    }
}

}  // namespace
}  // namespace FishBTable
