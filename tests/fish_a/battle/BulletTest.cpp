// Shots and bullets: the shot text, bullet ids, bounces and lives, the place after a time, the
// fire area's timing, one hit per bullet, and a shot against the sandbox server from the fire
// to the kill.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

#include "BattleFixture.h"
#include "fish_a/battle/Actor.h"
#include "fish_a/battle/ActorCollection.h"
#include "fish_a/battle/Bullet.h"
#include "fish_a/battle/ShotController.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/InputField.h"

namespace {

using FishTesting::BattleFixture;
using Vurev::Bullet;
using Vurev::BulletDirection;
using Vurev::BulletInfo;

TEST(ShotText, RoundTripsInTheSevenDigitGeneralForm) {
    const struct {
        float vx, vy;
        const char* written;
    } cases[] = {
        {10.5f, -3, "10.5,-3"},
        {1.5e-05f, 0.0001f, "1.5E-05,0.0001"},
        {12345678, -0.123456789f, "1.234568E+07,-0.1234568"},
        {9999999, 0, "9999999,0"},
    };
    const char* had = std::setlocale(LC_NUMERIC, nullptr);
    const std::string before = had ? had : "C";
    for (const char* locale : {"C", "de_DE.UTF-8", "fr_FR.UTF-8"}) {
        if (!std::setlocale(LC_NUMERIC, locale)) continue;  // a "," locale, when the system has one
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(locale) + " " + c.written);
            BulletInfo shot;
            shot.sittingId = 2, shot.velocityX = c.vx, shot.velocityY = c.vy, shot.gunId = 4, shot.bulletId = "4245";
            shot.createTimeString = "01/02/0001 00:00:00.1000";
            const std::string text = shot.GetInfoStringJson();
            EXPECT_EQ(text, std::string("2,") + c.written + ",4,4245,01/02/0001 00:00:00.1000");
            const auto back = BulletInfo::Parse(text);
            ASSERT_TRUE(back);
            EXPECT_NEAR(back->velocityX, c.vx, std::fabs(c.vx) * 1e-6f);
            EXPECT_NEAR(back->velocityY, c.vy, std::fabs(c.vy) * 1e-6f);
        }
    }
    std::setlocale(LC_NUMERIC, before.c_str());
    // The worked example: seat 2, 10.5 and -3, gun 4, id 4245, 31 days and 100 ms after the epoch.
    const auto shot = BulletInfo::Parse("2,10.5,-3,4,4245,01/02/0001 00:00:00.1000");
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->sittingId, 2);
    EXPECT_FLOAT_EQ(shot->velocityX, 10.5f);
    EXPECT_FLOAT_EQ(shot->velocityY, -3);
    EXPECT_EQ(shot->gunId, 4);
    EXPECT_EQ(shot->bulletId, "4245");
    EXPECT_DOUBLE_EQ(shot->GetCreateTime(), 31.0 * 86400000 + 100);
    // Short, bad numbers, bad times: dropped.
    for (const char* bad : {"2,10.5,-3,4,4245", "2,ten,-3,4,4245,01/02/0001 00:00:00.1000",
                            "2,10.5,-3,4,4245,1/2/0001 00:00:00.1000", "2,1e99,-3,4,x,01/02/0001 00:00:00.1000"})
        EXPECT_FALSE(BulletInfo::Parse(bad)) << bad;
}

class BulletTest : public BattleFixture {
protected:
    BulletTest() {
        auto& parameters = RivuDazaruApiConfig::Instance().gameData->gameParameter;
        parameters.BulletVelocity = 40;
        parameters.NormalShootingVelocity = 200;
    }
    void SetUp() override {
        if (!sandbox) Open();
    }
    // The test plays against the sandbox server: it connects before it opens the table.
    bool sandbox = false;
    void Lives(int32_t bulletTime) {
        Vurev::ConfigSetting s = *Vurev::Config::GetInstance()->configSetting;
        s.bulletTime = bulletTime;
        Vurev::Config::GetInstance(s);
    }
    // A bullet at (x, y) flying at `tan` with the given directions, not reported.
    Bullet* Fire(float x, float y, float tan, int dx, int dy, int32_t sittingId = -1, int gun = 1) {
        auto* go = Vurev::ObjectPool::Spawn(logic->prefabs->bullet, logic->actors->bulletPack.Get(), {x, y, 0});
        auto* bullet = go->GetComponent<Bullet>();
        logic->listBullet.emplace_back(bullet);
        bullet->Init(sittingId, gun, tan, dx, dy, 45, "", false);
        return bullet;
    }
    bool Flying(const Bullet* b) const { return b->GetGameObject()->ActiveSelf(); }
    // Fish 1 and 2 of one type released together on one road, so at one place; false when either
    // is not live.
    bool TwoFishOnOneRoad() {
        Sync();
        control->CreateFish({FishText(1, 3, 0, 301), FishText(2, 3, 0, 301)});
        Step();
        Step();
        return Live(1) && Live(2);
    }
    // Moves until the bullet is pooled; the number of the step that pooled it, 0 when none did.
    int StepsToExpire(Bullet* b, int most) {
        for (int i = 1; i <= most; ++i) {
            b->Move(1.0f / 30);
            if (!Flying(b)) return i;
        }
        return 0;
    }
};

TEST_F(BulletTest, IdsComeFromGunSeatAndTimeUnlessGiven) {
    Bullet* own = Fire(0, 0, 1, 1, 1, 3, 2);
    EXPECT_EQ(own->bulletIdClient, "2345");
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].bulletId, "2345");
    EXPECT_FALSE(shots[0].ai);
    Bullet* remote = Fire(0, 0, 1, 1, 1, -1, 2);
    EXPECT_EQ(remote->bulletIdClient, "2-145");
    EXPECT_EQ(shots.size(), 1u);  // a remote bullet never reports
    // Down: the bullet still flies, nothing goes out.
    connected = false;
    Bullet* offline = Fire(0, 0, 1, 1, 1, 1, 1);
    EXPECT_TRUE(Flying(offline));
    EXPECT_EQ(shots.size(), 1u);
    // Straight up: a vertical flight.
    Bullet* up = Fire(0, 0, std::numeric_limits<float>::infinity(), 1, 1);
    EXPECT_NEAR(up->velocityX, 0, 1e-4);
    EXPECT_FLOAT_EQ(up->velocityY, 40);
    EXPECT_EQ(up->bulletDirectionState, BulletDirection::RightUp);
}

TEST_F(BulletTest, EachBounceCostsALifeACornerTwoAndNoLifeNeverExpires) {
    const struct {
        const char* name;
        int32_t lives;
        float x, y, tan;
        int dx, dy;
        int expiresAt;  // Move step; 0: still flying after 2000 steps
    } cases[] = {
        // Flat to the right from the middle: the edge is met at step 17, then every 32 steps.
        {"first contact", 1, 0, 0, 0, 1, 1, 17},
        {"third contact", 3, 0, 0, 0, 1, 1, 17 + 64},
        {"corner counts two", 2, 640, 360, 1, 1, 1, 1},
        {"corner leaves one of three", 3, 640, 360, 1, 1, 1, 0},
        {"no lives", 0, 0, 0, 1, 1, 1, 0},
        {"negative lives", -2, 0, 0, 0, -1, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Lives(c.lives);
        Bullet* b = Fire(c.x, c.y, c.tan, c.dx, c.dy);
        if (std::string(c.name) == "corner leaves one of three") {
            b->Move(1.0f / 30);
            EXPECT_EQ(b->lifeTime, 1);
            EXPECT_EQ(b->bulletDirectionState, BulletDirection::LeftDowm);
            EXPECT_TRUE(Flying(b));
            continue;
        }
        EXPECT_EQ(StepsToExpire(b, 2000), c.expiresAt);
    }
    // At the right edge but moving left: no bounce.
    Lives(5);
    Bullet* b = Fire(640, 0, 0, -1, 1);
    b->Move(1.0f / 30);
    EXPECT_EQ(b->lifeTime, 5);
    EXPECT_FLOAT_EQ(b->GetTransform()->LocalPosition().x, 600);
}

TEST_F(BulletTest, ThePlaceAfterATimeMatchesStepping) {
    // Flat flights from the middle meet the edges exactly, as the stepping bounces there.
    Lives(0);
    for (int steps : {10, 16, 17, 40, 48, 49, 50, 100, 333}) {
        for (int dx : {1, -1}) {
            SCOPED_TRACE(std::to_string(steps) + " " + std::to_string(dx));
            Bullet* stepped = Fire(0, -50, 0, dx, 1);
            Bullet* timed = Fire(0, -50, 0, dx, 1);
            for (int i = 0; i < steps; ++i) stepped->Move(1.0f / 30);
            const auto p = timed->GetPositionByTime(static_cast<float>(steps) / 30);
            EXPECT_NEAR(p.x, stepped->GetTransform()->LocalPosition().x, 0.05);
            EXPECT_NEAR(p.y, -50, 0.001);
            // On an edge the bounce is still to come in the stepping.
            if (std::fabs(stepped->GetTransform()->LocalPosition().x) < 640)
                EXPECT_EQ(timed->currentDirectionX, stepped->currentDirectionX);
        }
    }
}

TEST_F(BulletTest, TheFireAreaFiresAtOnceAfterAPauseAndOncePerPeriodWhileHeldOver) {
    Vurev::ShotController* area = logic->actors->shotController.Get();
    ASSERT_TRUE(area && area->shotActor.Get());
    Platform::PointerEventData e;
    enum Act { None, Press, Release, Enter, Leave, AutoOn };
    const struct {
        Act act;
        float dt;
        size_t shots;
    } steps[] = {
        {None, 0.3f, 0},     // a pause longer than the period
        {Press, 0, 1},       // fires at once
        {Enter, 0.1f, 1},
        {None, 0.1f, 1},     // exactly the period: not yet
        {None, 0.01f, 2},    // past it
        {Leave, 0.5f, 2},    // held off the area: nothing
        {Enter, 0.01f, 3},   // back over it
        {Release, 1, 3},
        {AutoOn, 0, 3},
        {Press, 1, 3},       // auto fire on: a press does nothing
    };
    for (const auto& s : steps) {
        switch (s.act) {
            case Press: area->OnPointerDown(e); break;
            case Release: area->OnPointerUp(e); break;
            case Enter: area->OnPointerEnter(e); break;
            case Leave: area->OnPointerExit(e); break;
            case AutoOn: area->shotActor->TurnOnOffAuto(true); break;
            case None: break;
        }
        if (s.dt > 0) area->Tick(s.dt);
        EXPECT_EQ(shots.size(), s.shots) << static_cast<int>(&s - steps);
    }
    // The focus is cleared every frame unless a text field holds it.
    auto& events = Platform::EventSystem::Current();
    Platform::GameObject* button = screens->GetGameObject()->Find("Table/BtnGunUp");
    // A text field on the table (the table screen's chat input).
    Platform::GameObject* input = Platform::GameObject::Create("InputChat", screens->GetGameObject()->Find("Table"));
    input->AddComponent<Platform::InputField>();
    ASSERT_TRUE(button && input);
    events.SetSelectedGameObject(button);
    area->Tick(0.01f);
    EXPECT_EQ(events.CurrentSelectedGameObject(), nullptr);
    events.SetSelectedGameObject(input);
    area->Tick(0.01f);
    EXPECT_EQ(events.CurrentSelectedGameObject(), input);
}

TEST_F(BulletTest, ABulletOnTwoFishReportsOneHitAndIsPooledOnce) {
    ASSERT_TRUE(TwoFishOnOneRoad());
    const auto at = Live(1)->GetTransform()->LocalPosition();
    ASSERT_NEAR(Live(2)->GetTransform()->LocalPosition().x, at.x, 0.01);
    Bullet* b = Fire(at.x, at.y - 15, 0, 1, 1, 1);
    const int32_t idleBefore = Vurev::ObjectPool::CountPooled(logic->prefabs->bullet);
    Step();
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].bulletId, b->bulletIdClient);
    EXPECT_EQ(Vurev::ObjectPool::CountPooled(logic->prefabs->bullet), idleBefore + 1);
    EXPECT_TRUE(logic->listBullet.empty());
    Step();
    EXPECT_EQ(hits.size(), 1u);
    EXPECT_EQ(Vurev::ObjectPool::CountPooled(logic->prefabs->bullet), idleBefore + 1);
}

// A slow frame carries a bullet a long way: its trail box covers the way flown in that frame, so
// a fish it passed within the frame is hit; a fish beside the way is not.
TEST_F(BulletTest, ABulletMeetsAFishItFlewPastWithinOneFrame) {
    ASSERT_TRUE(TwoFishOnOneRoad());
    for (int id : {1, 2}) Live(id)->canMove = false;
    const auto at = Live(1)->GetTransform()->LocalPosition();
    ASSERT_LT(at.y + 150, Vurev::Constant::canvasHeight / 2);  // no bounce on the way
    ASSERT_GT(at.y - 150, -Vurev::Constant::canvasHeight / 2);
    Live(2)->GetTransform()->SetLocalPosition({at.x + 200, at.y, 0});
    Bullet* b = Fire(at.x, at.y - 150, std::numeric_limits<float>::infinity(), 1, 1, 1);
    Step(1.0 / 60);  // 20 units: far below the fish
    ASSERT_TRUE(hits.empty());
    Step(0.2);  // 240 units: from below the fish to beyond it
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].fishId, 1);
    EXPECT_EQ(hits[0].bulletId, b->bulletIdClient);
}

// Against the sandbox server: the fish is queued and released, the local seat's shot goes out
// (request 5), its bullet touches the fish and the hit goes out (8); the server kills the fish on
// its second hit (11): the money is set, the fish dies and goes back to the pool.
class SandboxShotTest : public BulletTest {
protected:
    SandboxShotTest() { sandbox = true; }
};

TEST_F(SandboxShotTest, AShotFromTheFireToTheKill) {
    logic->sendHit = nullptr;
    logic->sendShot = nullptr;
    logic->isConnected = nullptr;
    ASSERT_TRUE(Connect());
    Lives(3);
    Open();
    control->CreateFish({FishText(1, 3, -1000, 301)});
    EXPECT_EQ(control->listCreateFish.size(), 1u);
    Step();
    ASSERT_TRUE(Live(1));
    Vurev::Actor* me = SeatOf(kMe);
    ASSERT_TRUE(me);
    const size_t idle = static_cast<size_t>(Idle(2));
    int64_t moneyAtKill = 0;
    const bool killed = RunUntilReal([&] {
        if (Vurev::Actor* ai = SeatOf("3003:7")) ai->isAutoShooting = false;  // the AI seat the server adds
        Vurev::Fish* fish = Live(1);
        if (!fish) {
            moneyAtKill = me->property.money;
            return true;
        }
        bool ownFlying = false;
        for (const auto& b : logic->listBullet) ownFlying = ownFlying || (b.Get() && b->userId == 1);
        // Two hits kill; no shot after them, so no shot answer comes after the kill's balance.
        if (!ownFlying && logic->hitsSent < 2) me->CreateBulletObject(fish->GetTransform()->LocalPosition());
        return false;
    }, 10, 1.0 / 60);  // bullets fly on the engine clock: a frame's worth of flight each frame
    ASSERT_TRUE(killed) << "shots " << logic->shotsSent << " hits " << logic->hitsSent << " bullets "
                        << logic->listBullet.size() << " 5: " << Requests(5).size() << " 8: " << Requests(8).size()
                        << " pending shots " << control->listCreateBullet.size() << " ai " << (SeatOf("3003:7") ? SeatOf("3003:7")->Describe() : "-") << " fish at " << (Live(1) ? Live(1)->Describe() : "-") << " seat " << me->Describe();
    EXPECT_GE(Requests(5).size(), 2u);
    EXPECT_EQ(Requests(8).size(), 2u);
    EXPECT_EQ(moneyAtKill, 154800);
    EXPECT_EQ(logic->lastKill, "fish 1 killed by 1001:7, balance 154.800");
    EXPECT_EQ(MainPlayerInfo::Instance().gem, 154800);
    Vurev::Fish* dying = OnLayer(1);
    ASSERT_TRUE(dying);
    EXPECT_TRUE(dying->CheckFishBeKilled());
    RunFor(3);
    EXPECT_EQ(OnLayer(1), nullptr);
    EXPECT_GE(static_cast<size_t>(Idle(2)), idle);
}

}  // namespace
