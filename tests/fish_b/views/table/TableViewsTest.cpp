// The table views as the room's view factories: installed over what was there and removed with
// their object, one missing template leaving out only its own view.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "fish_b/views/scene/ObjectPoolManager.h"
#include "fish_b/views/table/KillJackpotUI.h"
#include "fish_b/views/table/StartJackpotUI.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/ui/Image.h"

namespace FishBTable {
namespace {

class TableViewsTest : public TableFixture {};

// Effect views installed before the table's: they record what reaches them.
class RecordingEffects : public Platform::Component, public Vantora::IEffectViews {
public:
    std::unique_ptr<Vantora::IBulletUI> CreateBulletUI() override {
        log.push_back("bullet");
        return nullptr;
    }
    void ShowFishNet(Platform::Vector2, int32_t gunId) override { log.push_back("net " + std::to_string(gunId)); }
    void ShowCoins(const std::vector<Vantora::CoinFlight>& coins) override {
        log.push_back("coins " + std::to_string(coins.size()));
    }
    void ShowScore(Platform::Vector2, int64_t value) override { log.push_back("score " + std::to_string(value)); }
    void ShowLightning(int32_t chainId, const std::vector<Platform::Vector2>&, float) override {
        log.push_back("lightning " + std::to_string(chainId));
    }
    void ClearLightning(int32_t chainId) override { log.push_back("clear " + std::to_string(chainId)); }
    void ShowEffectKillElectricFish(Platform::Vector2, int64_t total) override {
        log.push_back("chain " + std::to_string(total));
    }
    void ShowBoom(Platform::Vector2, bool bigFish) override { log.push_back(bigFish ? "big boom" : "boom"); }
    void ShowJackpotBanner(int64_t amount, float) override { log.push_back("banner " + std::to_string(amount)); }
    void ShowEffectKillJackpot(Platform::Vector2) override { log.push_back("glow"); }
    void EffectLuckyEnergy(Platform::Vector2) override { log.push_back("energy"); }
    // Gone, they are no longer the room's.
    void OnDestroy() override { Vantora::RoomViews::UninstallEffects(this); }
    std::vector<std::string> log;
};

TEST_F(TableViewsTest, InstallsOverTheOthersAndLeavesWithItsObject) {
    auto* seats = Vantora::RoomViews::Seats();
    EXPECT_NE(seats, nullptr);
    auto* views = table->GetComponent<Vantora::TableViews>();
    EXPECT_EQ(Vantora::RoomViews::FishViews(), static_cast<Vantora::IFishViewFactory*>(views));
    EXPECT_EQ(seats, static_cast<Vantora::ISeatViewFactory*>(views));
    for (const char* container : {"Boards", "Seats", "Guns", "Fish"}) EXPECT_NE(room->Find(container), nullptr) << container;
    Platform::Destroy(table);
    table = nullptr;
    Step();
    EXPECT_EQ(Vantora::RoomViews::Seats(), nullptr);
    EXPECT_EQ(Vantora::RoomViews::FishViews(), nullptr);
}

TEST_F(TableViewsTest, AMissingGunLeavesOutOnlyItsView) {
    // No gun container: the seats keep their panels, the room its other seats.
    Platform::Destroy(room->Find("Guns"));
    Step();
    Vantora::Actor& a = Seat(2, 2, "Me", 1500);
    Seat(3, 2, "Other", 2500);
    EXPECT_EQ(Gun(2), nullptr);
    ASSERT_NE(Panel(3), nullptr);
    EXPECT_EQ(TextOf(Panel(3)->inGameBalanceText), "2.500");
    a.ChangeGun(4);
    a.Properties().money = 9000;
    a.SetInGameBalance(9000);
    EXPECT_EQ(TextOf(Panel(2)->inGameBalanceText), "9.000");
    EXPECT_EQ(TextOf(Panel(2)->bulletPriceText), "400");
}

TEST_F(TableViewsTest, PoolBannersAreStartedByTheirViews) {
    const std::string effects = std::string(Vantora::PrefabManager::Root) + "InGame/Objects/Effect/";
    auto& resources = Platform::Resources::Current();
    for (const char* name : {"StartJackpotGame", "EffectKillJackpot"})
        resources.AddTemplate(effects + name + Vantora::PrefabManager::TemplateSuffix, [name](GameObject* holder) {
            auto* go = GameObject::Create(name, holder);
            go->AddComponent<Platform::Image>();
            GameObject::Create("TextValueJackpot", go)->AddComponent<Platform::Text>();
            return go;
        });
    Vantora::PrefabManager::Forget();
    auto& pools = Vantora::ObjectPoolManager::Inst();
    GameObject* coming = pools.GetStartJackpotObject(room);
    ASSERT_NE(coming, nullptr);
    ASSERT_NE(coming->GetComponent<Vantora::StartJackpotUI>(), nullptr);
    EXPECT_TRUE(coming->GetComponent<Vantora::StartJackpotUI>()->isShow);
    pools.ShowEffectKillJackpot(room, 7500000);
    auto wins = room->GetComponentsInChildren<Vantora::KillJackpotUI>();
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_EQ(TextOf(wins[0]->textValueJackpot), "7.500.000");
    // Handed back: copies taken without a pool are destroyed, pooled ones wait inactive.
    const Platform::Handle<GameObject> comingCopy(coming), winCopy(wins[0]->GetGameObject());
    RunFor(8, 0.05);
    for (const auto& copy : {comingCopy, winCopy}) EXPECT_TRUE(!copy.Get() || !copy.Get()->ActiveSelf());
}

TEST_F(TableViewsTest, BulletsAndEffectsAreTheTablesAloneAndTheViewsBeforeComeBackAfterIt) {
    Platform::Destroy(table);
    Step();
    auto* before = GameObject::Create("Before")->AddComponent<RecordingEffects>();
    Vantora::RoomViews::InstallEffects(before);
    table = Vantora::TableViews::Build(room);
    table->SetActive(true);
    Vantora::IEffectViews* effects = Vantora::RoomViews::Effects();
    ASSERT_EQ(effects, static_cast<Vantora::IEffectViews*>(table->GetComponent<Vantora::TableViews>()));

    auto bullet = effects->CreateBulletUI();
    EXPECT_NE(bullet, nullptr);
    effects->ShowFishNet({1, 2}, 3);
    effects->ShowCoins(std::vector<Vantora::CoinFlight>(5));
    effects->ShowScore({}, 300);
    effects->ShowLightning(4, {}, 1);
    effects->ClearLightning(4);
    effects->ShowEffectKillElectricFish({}, 800);
    effects->ShowBoom({}, true);
    effects->ShowJackpotBanner(777, 4);
    effects->ShowEffectKillJackpot({});
    effects->EffectLuckyEnergy({});
    // The table draws them; the views before (the stand-in's labels) get none.
    EXPECT_TRUE(before->log.empty()) << before->log.front();
    bullet.reset();

    // The table gone, the views before are the room's again; once they are gone too, none.
    Platform::Destroy(table);
    table = nullptr;
    Step();
    EXPECT_EQ(Vantora::RoomViews::Effects(), static_cast<Vantora::IEffectViews*>(before));

    table = Vantora::TableViews::Build(room);
    table->SetActive(true);
    Platform::Destroy(before->GetGameObject());
    Step();
    Vantora::RoomViews::Effects()->ShowScore({}, 1);  // nobody to forward to: nothing happens
    Platform::Destroy(table);
    table = nullptr;
    Step();
    EXPECT_EQ(Vantora::RoomViews::Effects(), nullptr);
}

// A fish's body that counts the bullets entering it.
class CountingFishBody : public Platform::Component, public Platform::ITriggerHandler2D {
public:
    void OnTriggerEnter2D(Platform::Collider2D*) override { ++entered; }
    int entered = 0;
};

// A slow frame moves a bullet a long way: its hit box covers the way it flew, so a fish it passed
// within the frame is met; a fish beside the way is not.
TEST_F(TableViewsTest, ABulletMeetsAFishItFlewPastWithinOneFrame) {
    auto bullet = Vantora::RoomViews::Effects()->CreateBulletUI();
    ASSERT_NE(bullet, nullptr);
    bullet->Setup(1, {0, -300});
    bullet->SetPose({0, -300}, {0, 900});
    GameObject* body = bullet->Body();
    ASSERT_NE(body, nullptr);
    auto fishAt = [&](const char* name, float x) {
        GameObject* fish = GameObject::Create(name);
        fish->SetParent(body->Parent(), false);
        fish->GetTransform()->SetLocalPosition({x, 0, 0});
        fish->SetTag("Fish");
        fish->AddComponent<Platform::BoxCollider2D>()->SetSize({80, 40});
        fish->GetComponent<Platform::BoxCollider2D>()->SetIsTrigger(true);
        return fish->AddComponent<CountingFishBody>();
    };
    CountingFishBody* onTheWay = fishAt("OnTheWay", 0);
    CountingFishBody* beside = fishAt("Beside", 200);
    Step();
    EXPECT_EQ(onTheWay->entered, 0);
    // A fifth of a second at 900 a second: from 300 below the fish to 300 above it.
    bullet->SetPose({0, 300}, {0, 900});
    Step();
    EXPECT_EQ(onTheWay->entered, 1);
    EXPECT_EQ(beside->entered, 0);
    // The next frame's box covers only that frame's way.
    bullet->SetPose({0, 320}, {0, 900});
    Step();
    bullet->SetPose({0, 340}, {0, 900});
    Step();
    EXPECT_EQ(onTheWay->entered, 1);
    bullet.reset();
    Platform::Destroy(onTheWay->GetGameObject());
    Platform::Destroy(beside->GetGameObject());
}

TEST_F(TableViewsTest, EffectViewsWakingAfterTheTableGetNothingAndAreTheRoomsWhenItGoes) {
    // The stand-in's effect views wake with the room's node, after the table.
    auto* late = GameObject::Create("Late")->AddComponent<RecordingEffects>();
    Vantora::RoomViews::InstallEffects(late);
    Step();
    auto* views = table->GetComponent<Vantora::TableViews>();
    ASSERT_EQ(Vantora::RoomViews::Effects(), static_cast<Vantora::IEffectViews*>(views));
    Vantora::RoomViews::Effects()->ShowScore({}, 42);
    EXPECT_TRUE(late->log.empty());
    Platform::Destroy(table);
    table = nullptr;
    Step();
    EXPECT_EQ(Vantora::RoomViews::Effects(), static_cast<Vantora::IEffectViews*>(late));
}

}  // namespace
}  // namespace FishBTable
