// The table views as the room's view factories: installed over what was there and removed with
// their object, one missing template leaving out only its own view.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "fish_b/views/scene/ObjectPoolManager.h"
#include "fish_b/views/table/KillJackpotUI.h"
#include "fish_b/views/table/StartJackpotUI.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/ui/Image.h"

namespace FishBTable {
namespace {

class TableViewsTest : public TableFixture {};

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

}  // namespace
}  // namespace FishBTable
