// The lucky box (the light's stops, the boxes' values, the paid balance, shooting held while it
// is up) and the high-score labels of the seat panels.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "fish_a/battle/EffectTreasure.h"
#include "fish_a/battle/HightScoreView.h"
#include "fish_a/battle/InfoActorView.h"
#include "platform/engine/core/Random.h"

namespace {

using FishTesting::BattleFixture;
using Vurev::EffectTreasure;

// Tier 1 (room 1) holds prizes 1 to 4, prize 3 configured at 0; room 2's prize is not shown.
constexpr const char* kPrizes = R"({"ListPrizes":[
  {"PrizeID":1,"RoomID":1,"PrizeName":"a","PrizeValue":1000},
  {"PrizeID":9,"RoomID":2,"PrizeName":"other room","PrizeValue":99},
  {"PrizeID":2,"RoomID":1,"PrizeName":"b","PrizeValue":5000},
  {"PrizeID":3,"RoomID":1,"PrizeName":"c","PrizeValue":0},
  {"PrizeID":4,"RoomID":1,"PrizeName":"d","PrizeValue":20000},
  {"PrizeID":5,"RoomID":1,"PrizeName":"beyond the boxes","PrizeValue":7}]})";

class LuckyBoxTest : public BattleFixture {
protected:
    LuckyBoxTest() : seeded(2026) {
        Open();
        auto data = *RivuDazaruApiConfig::Instance().gameData;
        data.ListPrizes = Platform::Json::Read<Vurev::GameData>(std::string(kPrizes))->ListPrizes;
        RivuDazaruApiConfig::Instance().gameData = data;
        box = logic->effectTreasure.Get();
        box->random = &seeded;
        MainPlayerInfo::Instance().gem = 125000;
    }
    std::vector<std::string> Labels() const {
        std::vector<std::string> out;
        for (const auto& label : box->listValueTreasureText) out.push_back(label->GetText());
        return out;
    }
    std::string Picture(size_t i) const { return box->listTreasureImg[i]->GetSprite()->name; }
    size_t Bullets() const { return logic->listBullet.size(); }

    Platform::RandomSource seeded;
    EffectTreasure* box = nullptr;
};

TEST_F(LuckyBoxTest, TheLightStopsSevenTimesAndTheLastOnTheWonBox) {
    for (uint64_t seed : {1u, 2u, 3u, 77u}) {
        SCOPED_TRACE(seed);
        seeded.Seed(seed);
        table->ShowEffectTreasure(2, 5000, 130000);  // the answer's way in
        ASSERT_TRUE(box->SetShow());
        RunFor(3.4);
        ASSERT_EQ(box->stops.size(), 6u);
        EXPECT_EQ(MainPlayerInfo::Instance().gem, 125000);  // not yet
        RunFor(0.2);
        ASSERT_EQ(box->stops.size(), 7u);
        EXPECT_NE(box->stops.front(), 0);
        for (size_t i = 1; i < 6; ++i) EXPECT_NE(box->stops[i], box->stops[i - 1]) << i;
        EXPECT_EQ(box->stops.back(), 1);  // prize 2 is the second box
        EXPECT_EQ(MainPlayerInfo::Instance().gem, 130000);
        EXPECT_EQ(SeatOf(kMe)->shownMoney, 130000);
        EXPECT_TRUE(box->closeBtn->GetGameObject()->ActiveSelf());
        EXPECT_EQ(box->listValueTreasureText[1]->FontSize(), 60);
        box->CloseEffect();
        EXPECT_FALSE(box->SetShow());
        MainPlayerInfo::Instance().gem = 125000;
    }
}

TEST_F(LuckyBoxTest, TheBoxesShowTheRoomsPrizesAndTheServersValue) {
    const struct {
        int32_t prizeId;
        int64_t value;
        std::vector<std::string> labels;
        int32_t won;
        const char* caption;
    } cases[] = {
        {1, 1000, {"1.000", "5.000", "", "20.000"}, 0, "WIN_TREASURE"},
        {4, 25000, {"1.000", "5.000", "", "25.000"}, 3, "WIN_TREASURE"},  // the paid value differs
        {3, 500, {"1.000", "5.000", "", "20.000"}, 2, "WIN_TREASURE"},    // configured 0 stays empty
        {3, 0, {"1.000", "5.000", "", "20.000"}, 2, "LOSE_TREASURE"},
        {42, 800, {"1.000", "5.000", "", "20.000"}, 0, "WIN_TREASURE"},   // not among the prizes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prizeId);
        box->Show(c.prizeId, c.value, 125000);
        EXPECT_EQ(Labels(), c.labels);
        EXPECT_EQ(box->numEndTreasure, c.won);
        RunFor(3.6);
        EXPECT_EQ(box->stops.back(), c.won);
        EXPECT_EQ(box->textFinish->GetText(), c.caption);
        EXPECT_EQ(Picture(2), "treasure_empty");  // a 0 box opens empty
        EXPECT_EQ(Picture(0), "treasure_open");
        EXPECT_EQ(box->octopus->ActiveSelf(), c.value <= 0);
        box->CloseEffect();
    }
    // A room tier without prizes: empty boxes, the light still stops.
    logic->roomProperty->multiBaseMoney = 5;
    Vurev::ConfigSetting s = *Vurev::Config::GetInstance()->configSetting;
    s.baseMoneyArray = {100, 5, 1000};
    Vurev::Config::GetInstance(s);
    box->Show(9, 99, 125000);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"99", "", "", ""}));  // room 2's one prize
    RunFor(3.6);
    EXPECT_EQ(box->stops.size(), 7u);
}

// Under the box's dim the own seat's buttons take no taps, until the box goes, whichever way.
TEST_F(LuckyBoxTest, TakenDownDuringTheLightKeepsTheOldBalanceAndShootingWaitsForTheClose) {
    const Platform::Vector3 aim{0, 200, 0};
    Vurev::InfoActorView* panel = PanelOf(kMe);
    ASSERT_TRUE(panel->btnAdd.Get() && panel->btnSub.Get() && panel->btnOpenTreasure.Get());
    auto usable = [panel] {
        return panel->btnAdd->IsInteractable() && panel->btnSub->IsInteractable() &&
               panel->btnOpenTreasure->IsInteractable();
    };
    box->Show(4, 20000, 145000);
    EXPECT_FALSE(panel->btnAdd->IsInteractable() || panel->btnSub->IsInteractable() ||
                 panel->btnOpenTreasure->IsInteractable());
    RunFor(2);
    screens->HideAllPopup();  // the screen manager's hide-all takes the box down
    EXPECT_FALSE(box->SetShow());
    EXPECT_TRUE(usable());
    RunFor(2);
    EXPECT_EQ(MainPlayerInfo::Instance().gem, 125000);
    EXPECT_EQ(box->stops.size(), 4u);

    box->Show(4, 20000, 145000);
    SeatOf(kMe)->Shot(aim);
    EXPECT_EQ(Bullets(), 0u);
    RunFor(4);  // the result is up: still no shooting
    SeatOf(kMe)->Shot(aim);
    EXPECT_EQ(Bullets(), 0u);
    EXPECT_FALSE(usable());
    box->CloseEffect();
    EXPECT_TRUE(usable());
    SeatOf(kMe)->Shot(aim);
    EXPECT_EQ(Bullets(), 1u);
}

TEST_F(LuckyBoxTest, AKillLabelDuringAJackpotPulseNeitherHidesNorOutlivesIt) {
    Vurev::HightScoreView* view = PanelOf(kOther)->hightScoreView.Get();
    // Alone, the kill label swings three times (0.3 s each) and hides.
    view->OnShowHideScore(12500);
    EXPECT_EQ(view->score->GetText(), "12,5K");
    RunFor(0.5);
    EXPECT_TRUE(view->hightScore->ActiveSelf());
    EXPECT_NEAR(view->hightScore->GetTransform()->LocalEulerAngles().z, -40 + 80 * (0.5f / 0.3f - 1), 6);
    RunFor(0.45);
    EXPECT_FALSE(view->hightScore->ActiveSelf());

    // The jackpot pulses seven times (0.6 s each); a kill label joins it and both end together.
    view->OnShowHideScoreJackpot(2000000);
    EXPECT_EQ(view->jackpotScoreText->GetText(), "2M");
    RunFor(0.7);
    view->OnShowHideScore(900);
    EXPECT_TRUE(view->jackpotScore->ActiveSelf());
    RunFor(1.0);
    EXPECT_TRUE(view->jackpotScore->ActiveSelf());
    EXPECT_TRUE(view->hightScore->ActiveSelf());  // the pulse keeps the swing from its end
    RunFor(2.0);
    EXPECT_FALSE(view->jackpotScore->ActiveSelf());
    EXPECT_FALSE(view->hightScore->ActiveSelf());
    EXPECT_FALSE(view->isTurnPlayJackpot);

    // A second jackpot restarts the pulses with its text.
    view->OnShowHideScoreJackpot(30000);
    RunFor(3.0);
    view->OnShowHideScoreJackpot(45000);
    EXPECT_EQ(view->jackpotScoreText->GetText(), "45K");
    RunFor(3.0);
    EXPECT_TRUE(view->jackpotScore->ActiveSelf());
    RunFor(1.4);
    EXPECT_FALSE(view->jackpotScore->ActiveSelf());
}

TEST_F(LuckyBoxTest, AnotherPlayersJackpotShowsOnTheirPanel) {
    Open({FishText(60, 1002, 0, 301)});
    logic->TakeJackpot(60, kOther, 4000000, 100, 350000);
    EXPECT_TRUE(PanelOf(kOther)->hightScoreView->isTurnPlayJackpot);
    EXPECT_EQ(PanelOf(kOther)->hightScoreView->jackpotScoreText->GetText(), "4M");
}

}  // namespace
