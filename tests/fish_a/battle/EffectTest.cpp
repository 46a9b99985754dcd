// The battle effects: coins by fish type and their flight, the timed list, nets, score labels,
// explosions and the clear.
#include <gtest/gtest.h>

#include <cmath>

#include "BattleFixture.h"
#include "fish_a/battle/BoomEffectScript.h"
#include "fish_a/battle/BtnGunControl.h"
#include "fish_a/battle/BulletParticleView.h"
#include "fish_a/battle/CoinView.h"
#include "fish_a/battle/ExploreControl.h"
#include "fish_a/battle/EffectManager.h"
#include "fish_a/battle/ScoreView.h"
#include "fish_a/battle/SnareView.h"
#include "platform/engine/core/Transform.h"

namespace {

using FishTesting::BattleFixture;
using Platform::GameObject;
using Platform::Vector3;
using Vurev::EffectCollection;
using Vurev::EffectData;
using Vurev::EffectManager;
using Vurev::TWEEN_LOOP;

// The constructor opens the table, so each test body starts with the manager already up and
// `effects` pointing at it. The tests read their results off the manager's layers, moving time on
// with RunFor, so the counts and places they expect depend on how much time has passed since the
// spawn.
class EffectTest : public BattleFixture {
protected:
    EffectTest() {
        Open();
        effects = EffectManager::instance.Get();
    }
    // Filters on ActiveSelf, so a copy that was switched off on its return is not counted even if
    // it still hangs under the layer. The result keeps the layer's child order, which tests rely
    // on when they take the first entry as the first one spawned.
    static std::vector<GameObject*> Active(const Platform::Handle<GameObject>& layer) {
        std::vector<GameObject*> out;
        for (GameObject* child : layer->Children())
            if (child->ActiveSelf()) out.push_back(child);
        return out;
    }
    // A world position, comparable with a coin's Position(). The seat is not checked, so the id
    // must be one that is seated.
    Vector3 SeatAt(const char* id) const { return SeatOf(id)->GetTransform()->Position(); }
    EffectManager* effects = nullptr;
};

TEST_F(EffectTest, AKillThrowsCoinsByFishTypeAtFixedSpots) {
    // The index is the fish type: type 9 throws 13 coins, types 12 and 13 throw 16, and types 14
    // and 15 fall back to one, as the negative type below does.
    const int32_t coins[] = {1, 1, 2, 3, 4, 5, 6, 6, 7, 13, 14, 15, 16, 16, 1, 1};  // types 0 to 15
    for (int32_t type = 0; type <= 15; ++type) EXPECT_EQ(EffectManager::SetNumberCoin(type), coins[type]) << type;
    EXPECT_EQ(EffectManager::SetNumberCoin(-2), 1);
    // Offsets from the fish in world units, with `i` counting from zero. Type 2 has two coins, at
    // -1.2 and -0.65, so 0.55 apart; type 13 has 16, so its last is number 15.
    const struct {
        int32_t type, i;
        float x, y;
    } spots[] = {
        {1, 0, 0, -0.8f},    {0, 1, 0.55f, -0.8f}, {2, 0, -1.2f, -0.8f}, {2, 1, -0.65f, -0.8f},
        {9, 2, -3.4f, 0},    {9, 4, -1.4f, -1.6f}, {9, 6, 0, -1.6f},     {10, 8, 1.2f, 0},
        {11, 11, 1.5f, 1.5f}, {12, 13, 0, 2.6f},   {13, 15, -1.5f, 2.25f},
    };
    for (const auto& s : spots) {
        const auto spot = EffectManager::CoinSpot(s.type, s.i);
        EXPECT_NEAR(spot.x, s.x, 1e-5) << s.type << "/" << s.i;
        EXPECT_NEAR(spot.y, s.y, 1e-5) << s.type << "/" << s.i;
    }
    // A type-2 kill on the table: two coins a row under the fish (100 canvas units a world unit).
    effects->ShowCoinEffect(2, kMe, {100, 200, 0});
    const auto shown = Active(effects->coinParent);
    ASSERT_EQ(shown.size(), 2u);
    // Long enough for the coins to reach their spots, short enough that they have not yet left for
    // the seat at 0.7 s.
    RunFor(0.45);
    // The spot is scaled by 100 and added to the fish's place: 100 - 120 = -20 for the first coin,
    // 100 - 65 = 35 for the second, and 200 - 80 = 120 for the height.
    EXPECT_NEAR(shown[0]->GetTransform()->Position().x, -20, 0.01);
    EXPECT_NEAR(shown[1]->GetTransform()->Position().x, 35, 0.01);
    EXPECT_NEAR(shown[1]->GetTransform()->Position().y, 120, 0.01);
    // The winner has left: no coins.
    effects->ShowCoinEffect(5, "9999:1", {0, 0, 0});
    // Still the two coins of the first kill, which are waiting at 0.45 s, so the second call added
    // none.
    EXPECT_EQ(Active(effects->coinParent).size(), 2u);
}

TEST_F(EffectTest, ACoinWaitsAtItsSpotThenFliesToTheSeatAndReturns) {
    // A fish 5 world units from the local seat: the flight takes 0.25 s after 0.7 s.
    const Vector3 seat = SeatAt(kMe);
    const Vector3 born{seat.x + 300, seat.y + 480, 0};  // the spot is 0.8 under: 500 from the seat
    effects->ShowCoinEffect(1, kMe, born);
    GameObject* coin = Active(effects->coinParent).at(0);
    // Measured from where the fish died, not from the coin's spot: hypot(300, 480) / 100 is about
    // 5.66 world units. At 0.05 s a unit the flight lasts about 0.283 s, so the coin is due at the
    // seat at about 0.983 s.
    const float d = std::hypot(300.f, 480.f) / 100;
    RunFor(0.41);
    EXPECT_NEAR(coin->GetTransform()->Position().y, born.y - 80, 0.01);
    RunFor(0.28);  // still waiting at 0.69 s
    EXPECT_NEAR(coin->GetTransform()->Position().y, born.y - 80, 0.01);
    // Brings the clock to 0.03 s before the arrival, about 0.953 s in all; the 0.05 s run further
    // down then passes it.
    RunFor(0.7 + d * 0.05 - 0.69 - 0.03);
    EXPECT_TRUE(coin->ActiveSelf());
    EXPECT_LT(coin->GetTransform()->Position().y, born.y - 100);  // on its way down to the seat
    RunFor(0.05);
    EXPECT_FALSE(coin->ActiveSelf());
    // The coin's entry must go with the coin, or the list would go on timing an object that is
    // already back.
    EXPECT_TRUE(logic->tweens->Effects().list.empty());
}

TEST_F(EffectTest, TheTimedListReleasesOneObjectAFrameFromTheEnd) {
    // The expected duration is the whole time until release. With no loop the count of -1 is
    // ignored: 1 + 0.5 + 0.25 = 1.75. With three loops it is 3 x 1 + 0.5 + 0.25 = 3.75.
    const struct {
        EffectData entry;
        bool added;
        float duration;
    } entries[] = {
        {EffectData(nullptr, 1), true, 1},
        {EffectData(nullptr, 1, 0.5f, 0.25f, TWEEN_LOOP::NONE, -1), true, 1.75f},
        {EffectData(nullptr, 1, 0.5f, 0.25f, TWEEN_LOOP::Yoyo, 3), true, 3.75f},
        {EffectData(nullptr, 1, 0, 0, TWEEN_LOOP::Restart, -1), false, 0},  // endless: never timed
    };
    for (const auto& e : entries) {
        EffectCollection list;
        list.AddEffect(e.entry);
        ASSERT_EQ(list.list.size(), e.added ? 1u : 0u);
        if (e.added) EXPECT_FLOAT_EQ(list.list[0].duration, e.duration);
    }
    // Two coins that run out together leave in two frames, the later-added one first; the
    // entry before it is not counted down in the frame that frees it.
    EffectCollection list;
    GameObject* a = Vurev::ObjectPool::Spawn(logic->prefabs->coin, effects->coinParent.Get());
    GameObject* b = Vurev::ObjectPool::Spawn(logic->prefabs->coin, effects->coinParent.Get());
    GameObject* c = Vurev::ObjectPool::Spawn(logic->prefabs->coin, effects->coinParent.Get());
    // The long entry goes in first because the walk runs from the end: it is reached only in a
    // frame where neither coin behind it is freed.
    list.AddEffect(EffectData(c, 5));
    list.AddEffect(EffectData(a, 0.5f));
    list.AddEffect(EffectData(b, 0.5f));
    // The first call leaves 4.7, 0.2 and 0.2. The second takes b below zero, frees it and stops,
    // so a keeps 0.2 and c keeps 4.7. The third does the same with a.
    list.CountDown(0.3f);
    list.CountDown(0.3f);
    EXPECT_FALSE(b->ActiveSelf());
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_FLOAT_EQ(list.list[0].duration, 4.7f);
    EXPECT_FLOAT_EQ(list.list[1].duration, 0.2f);
    list.CountDown(0.3f);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_TRUE(c->ActiveSelf());
    ASSERT_EQ(list.list.size(), 1u);
    EXPECT_FLOAT_EQ(list.list[0].duration, 4.7f);  // counted once: both frees stopped the walk first
    list.RemoveEffect(7);  // none there: nothing
    EXPECT_EQ(list.list.size(), 1u);
}

TEST_F(EffectTest, NetsGrowForTheFirstGunsAndPlayFramesForTheOthers) {
    // Times are seconds from the net's creation, taken either side of its end. The order matters:
    // frame guns and growing guns alternate, so a reused copy must switch kind both ways, and gun
    // 8 comes last because the check after the loop expects its frames.
    const struct {
        int32_t gun;
        bool grows;
        double shownAt, goneAt;
    } nets[] = {{3, false, 0.38, 0.45}, {1, true, 0.28, 0.34}, {2, true, 0.28, 0.34}, {3, false, 0.38, 0.45}, {8, false, 0.38, 0.45}};
    Vurev::SnareView* net = nullptr;
    for (const auto& n : nets) {
        SCOPED_TRACE(n.gun);
        effects->CreateSnare({10, 10, 0}, n.gun);
        // The net before it has gone by now, so the only active child is the new one.
        net = Active(effects->snareParent).at(0)->GetComponent<Vurev::SnareView>();
        EXPECT_EQ(net->isNet, n.grows);
        RunFor(0.1);
        // After 0.1 s the scale is near 0.667, which fits a steady growth from 0.5 to 1 over 0.3
        // s. The tolerance of 0.06 is about 0.036 s of that growth, room for frame rounding.
        if (n.grows) EXPECT_NEAR(net->snareImg->GetTransform()->LocalScale().x, 0.5f + 0.5f / 3, 0.06f);
        RunFor(n.shownAt - 0.1);
        EXPECT_TRUE(net->GetGameObject()->ActiveSelf());
        RunFor(n.goneAt - n.shownAt);
        EXPECT_FALSE(net->GetGameObject()->ActiveSelf());
    }
    // A fish's time-out net keeps the frames and kind of the copy's last use (the special gun's).
    net->GetGameObject()->SetActive(true);
    // This Init takes a place but no gun, so nothing in the call picks a kind or frames.
    net->Init({0, 0, 0});
    EXPECT_FALSE(net->isNet);
    EXPECT_EQ(net->listSnare.front()->name, "net8_1");
}

TEST_F(EffectTest, AMaskKillShowsItsMultiplierLongerThanAMoneyKill) {
    auto data = *RivuDazaruApiConfig::Instance().gameData;
    data.MaskFishMulti = 3;
    RivuDazaruApiConfig::Instance().gameData = data;
    // Both labels get the same amount, so the different texts can come only from the reward type.
    effects->CreatScore({0, 0, 0}, 1500, Vurev::FISH_REWARD_TYPE::FISH_NORMAL_REWARD);
    effects->CreatScore({0, 0, 0}, 1500, Vurev::FISH_REWARD_TYPE::FISH_MASK_REWARD);
    auto scores = Active(effects->scoreParent);
    ASSERT_EQ(scores.size(), 2u);
    auto* money = scores[0]->GetComponent<Vurev::ScoreView>();
    auto* mask = scores[1]->GetComponent<Vurev::ScoreView>();
    EXPECT_EQ(money->scoreText->GetText(), "1.500");
    EXPECT_EQ(mask->scoreText->GetText(), "X3");
    RunFor(0.6);
    EXPECT_NEAR(mask->GetTransform()->LocalScale().x, 0.6f, 1e-4);
    // At 0.6 s the rise is about 60 canvas units; 55 leaves room for a frame or so.
    EXPECT_GT(mask->GetTransform()->LocalPosition().y, 55);  // it rises a world unit a second
    RunFor(0.32);
    EXPECT_FALSE(money->GetGameObject()->ActiveSelf());  // 0.9 s
    EXPECT_TRUE(mask->GetGameObject()->ActiveSelf());
    RunFor(0.4);
    EXPECT_FALSE(mask->GetGameObject()->ActiveSelf());  // 1.3 s
}

// The bot build's effect maker, on the table's layers: no score, net or coins, and its clearing
// leaves what is up; the explosion still shows.
TEST_F(EffectTest, TheBotBuildsEffectMakerShowsOnlyTheExplosion) {
    auto* bot = GameObject::Create("BotEffects")->AddComponent<Vurev::EffectManagerModeBoot>();
    // A maker created in code has no prefabs or layers, so they are copied from the table's
    // manager. Sharing the layers also lets one set of checks watch both makers.
    bot->prefabs = effects->prefabs;
    bot->tweenManager = effects->tweenManager;
    bot->scoreParent = effects->scoreParent, bot->snareParent = effects->snareParent;
    bot->bulletParticleParent = effects->bulletParticleParent, bot->highScoreParent = effects->highScoreParent;
    bot->boomEffectParent = effects->boomEffectParent, bot->coinParent = effects->coinParent;
    bot->jackpotPack = effects->jackpotPack, bot->coinTreasureParent = effects->coinTreasureParent;
    Vurev::IEffectMaker* maker = bot;  // as the table reaches it
    maker->CreatScore({0, 0, 0}, 10, Vurev::FISH_REWARD_TYPE::NONE);
    maker->CreateSnare({0, 0, 0}, 3);
    maker->ShowCoinEffect(1, kMe, {0, 0, 0});
    bot->ShowCoinJackpot(kMe);
    bot->ShowCoinEffectOffline(1, kMe, {0, 0, 0});
    for (const auto* layer : {&effects->scoreParent, &effects->snareParent, &effects->coinParent})
        EXPECT_TRUE(Active(*layer).empty()) << (*layer)->Name();
    maker->CreateBoomEffect02({0, 0, 0});
    EXPECT_EQ(Active(effects->boomEffectParent).size(), 1u);
    maker->ClearAllEffect();
    EXPECT_EQ(Active(effects->boomEffectParent).size(), 1u);
    // The table's own manager clears the same layer, so the explosion the bot's clear left behind
    // does go here.
    effects->ClearAllEffect();
    EXPECT_TRUE(Active(effects->boomEffectParent).empty());
}

TEST_F(EffectTest, ClearingTheTableReturnsEveryEffectButTheLuckyBoxBurst) {
    effects->CreatScore({0, 0, 0}, 10, Vurev::FISH_REWARD_TYPE::NONE);
    effects->CreateSnare({0, 0, 0}, 3);
    effects->CreateBoomEffect02({0, 0, 0});
    effects->ShowCoinJackpot(kMe);
    EXPECT_EQ(Active(effects->coinParent).size(), 35u);
    // Spawned straight from the pool onto its own layer, as the clear is expected to pass that
    // layer over.
    GameObject* burst = Vurev::ObjectPool::Spawn(logic->prefabs->coinTreasure, effects->coinTreasureParent.Get());
    logic->ClearAllPrefabs();
    for (const auto* layer : {&effects->scoreParent, &effects->snareParent, &effects->boomEffectParent, &effects->coinParent})
        EXPECT_TRUE(Active(*layer).empty()) << (*layer)->Name();
    EXPECT_TRUE(logic->tweens->Effects().list.empty());
    EXPECT_TRUE(burst->ActiveSelf());
    // The coins taken again are not moved by their last flight.
    effects->ShowCoinEffect(1, kMe, {0, 0, 0});
    GameObject* coin = Active(effects->coinParent).at(0);
    // Well past the wait and the flight, so the coin should rest at the seat. A tween left over
    // from the jackpot would have pulled it elsewhere.
    RunFor(2);
    EXPECT_NEAR(coin->GetTransform()->Position().x, SeatAt(kMe).x, 0.01);
}

TEST_F(EffectTest, AServerKillShowsScoreExplosionCoinsAndTheKillLabel) {
    auto data = *RivuDazaruApiConfig::Instance().gameData;
    // The list is indexed by type minus one, so the fifth entry stands for type 5.
    data.BigFishType = {0, 0, 0, 0, 1};  // type 5 is big
    RivuDazaruApiConfig::Instance().gameData = data;
    Open({FishText(1, 3, 0, 301), FishText(2, 5, 0, 301)});
    logic->KillFish(1, kOther, 300000, "", 250, Vurev::FISH_REWARD_TYPE::NONE, false);
    logic->KillFish(2, kOther, 300500, "", 900, Vurev::FISH_REWARD_TYPE::NONE, false);
    EXPECT_EQ(Active(effects->scoreParent).size(), 2u);
    // Two kills but one explosion: type 3 is not marked big, type 5 is.
    EXPECT_EQ(Active(effects->boomEffectParent).size(), 1u);
    EXPECT_EQ(PanelOf(kOther)->hightScoreView->score->GetText(), "900");
    // Three coins for type 3 and five for type 5, as SetNumberCoin gives. No time is run after the
    // kills, so none has flown off yet.
    EXPECT_EQ(Active(effects->coinParent).size(), 3u + 5u);  // the die animations throw the coins
}

TEST_F(EffectTest, SmallEffectsEndOnTheirOwnClock) {
    // The argument is a null pointer used only for its type, which picks the component to add; it
    // is never read.
    auto make = [](auto* tag) {
        using T = std::remove_pointer_t<decltype(tag)>;
        return GameObject::Create("Effect")->AddComponent<T>();
    };
    auto* particles = make(static_cast<Vurev::BulletParticleView*>(nullptr));
    auto* coin = make(static_cast<Vurev::CoinView*>(nullptr));
    auto* explosion = make(static_cast<Vurev::ExploreControl*>(nullptr));
    auto* idle = make(static_cast<Vurev::BulletParticleView*>(nullptr));  // never started: stays
    particles->Init({5, 5, 0});
    coin->Init(nullptr, 0, 0);
    explosion->Init();
    const struct {
        // Held by handle because an effect may end by being destroyed as well as by being switched
        // off; the check after its life accepts either.
        Platform::Handle<Platform::Component> effect;
        double life;
    } lives[] = {{particles, 0.5}, {explosion, 0.7}, {coin, 2.5}};
    double at = 0;
    // The lives must be in rising order, since each run covers only the time since the last check.
    // For the explosion that is 0.7 - 0.55 - 0.05 = 0.1 s, then 0.1 s more to get past its end.
    for (const auto& l : lives) {
        RunFor(l.life - at - 0.05);
        EXPECT_TRUE(l.effect.Get()) << l.life;
        RunFor(0.1);
        at = l.life + 0.05;
        EXPECT_FALSE(l.effect.Get() && l.effect->GetGameObject()->ActiveSelf()) << l.life;
    }
    EXPECT_TRUE(idle->GetGameObject()->ActiveSelf());
}

TEST_F(EffectTest, FixedGunButtonsShowTheirGunsPrice) {
    NumberGuns();
    // The label is the price with a trailing space. Prices go up by ten a gun, and gun 9, which
    // has none, shows 0.
    const struct {
        int32_t gun;
        const char* label;
    } buttons[] = {{1, "10 "}, {7, "70 "}, {8, "80 "}, {9, "0 "}};
    for (const auto& b : buttons) {
        auto* button = GameObject::Create("GunButton")->AddComponent<Vurev::BtnGunControl>();
        button->gun = b.gun;
        button->gunText = Platform::GameObject::Create("Label", button->GetGameObject())->AddComponent<Platform::Text>();
        // The label is filled in during the frame, so the gun and the text must be set before this
        // step.
        Step();
        EXPECT_EQ(button->gunText->GetText(), b.label) << b.gun;
    }
}

}  // namespace
