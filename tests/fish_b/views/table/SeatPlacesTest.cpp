// Where the room sends its shots, coins and seat effects, taken from the seat views on the live
// table: for every set of seat ids the server may configure, the own bullets leave the own gun,
// a kill's coins fly to the killer's panel and the jackpot glow lights the winner's panel.
#include <gtest/gtest.h>

#include <array>

#include "TableRoomFixture.h"
#include "platform/engine/ui/Image.h"

namespace FishBTable {
namespace {

using Platform::Vector2;

// The table's effects, passed through, with the coins' targets kept.
struct CoinTargets final : Vantora::IEffectViews {
    explicit CoinTargets(Vantora::IEffectViews* table) : inner(table) { Vantora::RoomViews::InstallEffects(this); }
    ~CoinTargets() override { Vantora::RoomViews::InstallEffects(inner); }
    std::unique_ptr<Vantora::IBulletUI> CreateBulletUI() override { return inner->CreateBulletUI(); }
    void ShowFishNet(Vector2 p, int32_t gun) override { inner->ShowFishNet(p, gun); }
    void ShowCoins(const std::vector<Vantora::CoinFlight>& coins) override {
        for (const auto& c : coins) targets.push_back(c.target);
        inner->ShowCoins(coins);
    }
    void ShowScore(Vector2 p, int64_t v) override { inner->ShowScore(p, v); }
    void ShowLightning(int32_t id, const std::vector<Vector2>& balls, float s) override { inner->ShowLightning(id, balls, s); }
    void ClearLightning(int32_t id) override { inner->ClearLightning(id); }
    void ShowEffectKillElectricFish(Vector2 p, int64_t total) override { inner->ShowEffectKillElectricFish(p, total); }
    void ShowBoom(Vector2 p, bool big) override { inner->ShowBoom(p, big); }
    void ShowJackpotBanner(int64_t amount, float shake) override { inner->ShowJackpotBanner(amount, shake); }
    void ShowEffectKillJackpot(Vector2 seat) override { inner->ShowEffectKillJackpot(seat); }
    void EffectLuckyEnergy(Vector2 from) override { inner->EffectLuckyEnergy(from); }

    Vantora::IEffectViews* inner;
    std::vector<Vector2> targets;
};

class SeatPlacesTest : public TableRoomFixture {
protected:
    // A new room at the seat ids `ids`, seen from `ids[own]`, with a player at every other seat.
    void JoinAt(const std::array<int32_t, 4>& ids, int own) {
        auto& s = *Vantora::CONFIG::ConfigSetting;
        s.sitting_1_id = ids[0], s.sitting_2_id = ids[1], s.sitting_3_id = ids[2], s.sitting_4_id = ids[3];
        using Vantora::Testing::Player;
        Platform::Realtime::StringArray players;
        for (int k = 0; k < 4; ++k) players.push_back(Player(k == own ? "me" : "p" + std::to_string(k), ids[k], 5000));
        Vantora::InGameLogicManager::Instance().InGameHandleResponse(
            Vantora::Testing::Join(std::move(players), Player("me", ids[own], 5000)));
        logic = Vantora::InGameLogicManager::Instance().vurevGameLogic.get();
        Step();
    }
    static Vector2 Local(Platform::Component* view) {
        const Platform::Vector3 p = view->GetTransform()->LocalPosition();
        return {p.x, p.y};
    }
};

TEST_F(SeatPlacesTest, ShotsCoinsAndSeatEffectsGoWhereTheSeatViewsStandForEverySetOfSeatIds) {
    const std::array<int32_t, 4> sets[] = {{2, 3, 5, 7}, {1, 2, 3, 4}, {10, 20, 30, 40}, {7, 5, 3, 2}};
    for (const auto& ids : sets) {
        for (int own = 0; own < 4; ++own) {
            SCOPED_TRACE("seats " + std::to_string(ids[0]) + "," + std::to_string(ids[1]) + "," +
                         std::to_string(ids[2]) + "," + std::to_string(ids[3]) + " seen from " + std::to_string(ids[own]));
            JoinAt(ids, own);
            ASSERT_NE(logic, nullptr);
            ASSERT_NE(logic->mainActor, nullptr);
            // The four panels and guns stand in four different places.
            for (int a = 0; a < 4; ++a)
                for (int b = a + 1; b < 4; ++b) {
                    ASSERT_NE(Panel(ids[a]), nullptr);
                    ASSERT_NE(Gun(ids[b]), nullptr);
                    EXPECT_NE(Local(Panel(ids[a])), Local(Panel(ids[b])));
                    EXPECT_NE(Local(Gun(ids[a])), Local(Gun(ids[b])));
                }

            // The own shot starts at the own gun.
            logic->mainActor->Shot(Vantora::TYPE_SHOT::NORMAL, {0, 0}, 3.5);
            ASSERT_EQ(logic->bulletCollection.List().size(), 1u);
            EXPECT_EQ(logic->bulletCollection.List()[0]->bulletMove.position, Local(Gun(ids[own])));
            logic->bulletCollection.RemoveALlBullet();

            // Another seat's kill: its coins fly to that seat's panel; the jackpot of a third
            // seat lights that seat's panel alone.
            const int killer = (own + 1) % 4, winner = (own + 2) % 4;
            ASSERT_NE(AddFish(70, 0), nullptr);
            {
                CoinTargets coins(Vantora::RoomViews::Effects());
                logic->HandleKillFish(70, "p" + std::to_string(killer), 6000, 300);
                ASSERT_FALSE(coins.targets.empty());
                for (Vector2 t : coins.targets) EXPECT_EQ(t, Local(Panel(ids[killer])));
                coins.targets.clear();
                ASSERT_NE(AddFish(71, 100, 1000), nullptr);
                logic->HandleTakeJackpot("p" + std::to_string(winner), 9000, 200000);
                ASSERT_FALSE(coins.targets.empty());
                EXPECT_EQ(coins.targets.back(), Local(Panel(ids[winner])));
            }
            for (int k = 0; k < 4; ++k) {
                Platform::Image* glow = Panel(ids[k])->imgEffectKillJackpot;
                ASSERT_NE(glow, nullptr);
                EXPECT_EQ(glow->GetGameObject()->ActiveSelf(), k == winner) << "seat " << ids[k];
            }
        }
    }
}

}  // namespace
}  // namespace FishBTable
