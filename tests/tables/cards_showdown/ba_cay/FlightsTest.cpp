// The Ba Cay flights on the virtual clock: chips into one pile and into three stacks, the pools,
// the pot's total after the chips land, the dealer token and the side-bet badges.
#include "BaCayFixture.h"

#include "platform/engine/animation/Tweens.h"
#include "platform/engine/core/Transform.h"

namespace BaCayTest {
namespace {

constexpr double Ms = 0.001;  // a frame of the flight tests: waits resume within a millisecond
constexpr double Step12 = 0.5 / 12;

class BaCayFlightsTest : public BaCayFixture {
protected:
    void SetUp() override {
        BaCayFixture::SetUp();
        OpenTable();
        Join(Session(FourPlayers(), 4));
        panel = table->PanelGame.Get();
    }
    static size_t Active(const std::vector<Platform::Handle<Platform::GameObject>>& pool) {
        size_t n = 0;
        for (const auto& o : pool) n += o.Get() && o->ActiveSelf();
        return n;
    }
    size_t Chips() const { return Active(table->PoolChipObj); }
    // Runs frames of a millisecond until `seconds` after `from`.
    void RunTo(double from, double seconds) { RunFor(seconds - (engine.Time() - from), Ms); }
    static float FlightTime(Platform::GameObject* chip) {
        auto tweens = Platform::Tweens::TweensOf(chip->GetTransform());
        return tweens.empty() ? 0.f : tweens.front().Duration();
    }
    Platform::GameObject* panel = nullptr;
};

TEST_F(BaCayFlightsTest, ThreeStacksLaunchAChipEachTwelfthAndFreeThemOneAndAHalfDurationsLater) {
    const double t0 = engine.Time();
    table->StartCoroutine(table->IeMoveChip(panel, {0, 0, 0}, {100, 200, 0}, 0.5f, 12));
    EXPECT_EQ(Chips(), 1u);
    RunTo(t0, 0.5 * Step12);
    EXPECT_EQ(Chips(), 1u);
    RunTo(t0, 1.5 * Step12);
    EXPECT_EQ(Chips(), 2u);
    RunTo(t0, 11 * Step12 + 0.02);
    EXPECT_EQ(Chips(), 12u);
    RunTo(t0, 11 * Step12 + Step12 + 0.75 - 0.02);
    EXPECT_EQ(Chips(), 12u);
    // Where they stand once landed: centre 5 to 25 above the base, left 10 to 25, right 10 to 20.
    auto at = [&](size_t i) { return table->PoolChipObj[i]->GetTransform()->LocalPosition(); };
    for (auto [i, x, y] : {std::tuple{0u, 100.f, 145.f}, {4u, 100.f, 165.f}, {5u, 70.f, 150.f}, {8u, 70.f, 165.f},
                           {9u, 130.f, 150.f}, {11u, 130.f, 160.f}}) {
        EXPECT_FLOAT_EQ(at(i).x, x) << i;
        EXPECT_FLOAT_EQ(at(i).y, y) << i;
    }
    RunTo(t0, 11 * Step12 + Step12 + 0.75 + 0.02);
    EXPECT_EQ(Chips(), 0u);
    EXPECT_EQ(table->PoolChipObj.size(), 12u);
}

TEST_F(BaCayFlightsTest, OnePileLandsTogetherAndFreesItsChipsAFifthOfASecondAfterTheLastInterval) {
    panel->GetTransform()->SetLocalScale({2, 2, 1});
    const double t0 = engine.Time();
    table->StartCoroutine(table->IeMoveChipOne(panel, {0, 0, 0}, {100, 200, 0}, 0.5f, 12));
    auto* first = table->PoolChipObj[0].Get();
    EXPECT_FLOAT_EQ(FlightTime(first), 0.5f);
    EXPECT_FLOAT_EQ(first->GetTransform()->LocalScale().x, 0.5f);  // the parent's scale undone
    RunTo(t0, 11 * Step12 + 0.005);
    ASSERT_EQ(table->PoolChipObj.size(), 12u);
    EXPECT_NEAR(FlightTime(table->PoolChipObj[11].Get()), Step12, 1e-4);
    RunTo(t0, 0.5 + 0.01);
    EXPECT_FLOAT_EQ(first->GetTransform()->LocalPosition().x, 100 - 35.5f / 2);
    EXPECT_FLOAT_EQ(first->GetTransform()->LocalPosition().y, 199);
    RunTo(t0, 12 * Step12 + 0.2 - 0.02);
    EXPECT_EQ(Chips(), 12u);
    RunTo(t0, 12 * Step12 + 0.2 + 0.02);
    EXPECT_EQ(Chips(), 0u);
}

TEST_F(BaCayFlightsTest, TwoFeedsAtOnceUseTwentyFourChipsThatLaterFlightsReuse) {
    Push("feedChicken", Json::array({"12:1", 1000}), 0);
    Push("feedChicken", Json::array({"13:1", 2000}), 0);
    RunFor(0.3);
    EXPECT_FALSE(PotShown());  // the total shows once the chips have landed
    RunFor(0.3);
    EXPECT_EQ(Chips(), 24u);
    EXPECT_EQ(table->PoolChipObj.size(), 24u);
    RunFor(0.3);
    EXPECT_EQ(PotText(), "2.000");
    EXPECT_EQ(Chips(), 0u);
    Push("feedChicken", Json::array({"10:1", 3000}));
    auto players = FourPlayers();
    players[0]["FedChicken"] = true;
    Push("startAnimationTime", Json::array({Session(players, 4, "11:1", {"10:1"}), Timer(5)}));
    RunFor(2);
    EXPECT_EQ(table->PoolChipObj.size(), 24u);
    EXPECT_FALSE(PotShown());  // the single feed went back
    // A new join puts every pooled object away (a flight still running goes on with new chips).
    // (A seat that has not fed yet in this hand: a seat's feed counts once a hand.)
    Push("feedChicken", Json::array({"11:1", 1000}), 0.2);
    EXPECT_GT(Chips(), 2u);
    peer->LastSocket().Push("joinGame", Json::array({Session(FourPlayers(), 4), Timer()}));
    RunUntil([&] { return Chips() <= 1; }, 0.1);
    EXPECT_LE(Chips(), 1u);
}

TEST_F(BaCayFlightsTest, TheDealerTokenFliesThenTheMarkShows) {
    Push("changeOwner", Json::array({"13:1"}), 0.25);
    EXPECT_TRUE(table->DealerTemp->ActiveSelf());
    EXPECT_FALSE(SeatAt(3)->ShowsDealer());
    EXPECT_FALSE(SeatAt(1)->ShowsDealer());
    RunFor(0.35);
    EXPECT_FALSE(table->DealerTemp->ActiveSelf());
    EXPECT_TRUE(SeatAt(3)->ShowsDealer());
}

TEST_F(BaCayFlightsTest, BadgesShowTheirStakesSpriteAndTheZoomFormShrinks) {
    table->StartCoroutine(table->IeMoveBetOther(1000, panel, {0, 0, 0}, {100, 0, 0}, 0.5f));
    table->StartCoroutine(table->IeMoveNZoomBetOther(10000, panel, {0, 0, 0}, {100, 0, 0}, 0.5f));
    ASSERT_EQ(table->PoolBetOtherObj.size(), 2u);
    auto* plain = table->PoolBetOtherObj[0].Get();
    auto* zoom = table->PoolBetOtherObj[1].Get();
    EXPECT_EQ(plain->GetComponent<ThreeCardBetOtherView>()->ImgBetOther->SpriteName(), "bacay_sidebet_min");
    EXPECT_EQ(zoom->GetComponent<ThreeCardBetOtherView>()->ImgBetOther->SpriteName(), "bacay_sidebet_max");
    EXPECT_FLOAT_EQ(plain->GetTransform()->LocalScale().x, 0.8f);
    RunFor(0.25);
    EXPECT_FLOAT_EQ(plain->GetTransform()->LocalScale().x, 0.8f);
    EXPECT_LT(zoom->GetTransform()->LocalScale().x, 0.8f);
    RunFor(0.3);
    EXPECT_FALSE(plain->ActiveSelf());
    EXPECT_FALSE(zoom->ActiveSelf());
}

TEST_F(BaCayFlightsTest, SideBetResultsFlyOneAfterAnotherForTheOwnAcceptedLogsOnly) {
    Push("showPrize", Json::parse(R"([{"ResultList": [], "BetOtherLogs": [
        {"From": "12:1", "To": "10:1", "Money": 1000, "Accepted": true, "IsWinner": false},
        {"From": "12:1", "To": "13:1", "Money": 1000, "Accepted": true, "IsWinner": true},
        {"From": "10:1", "To": "13:1", "Money": 10000, "Accepted": true, "IsWinner": true},
        {"From": "10:1", "To": "12:1", "Money": 1000, "Accepted": false, "IsWinner": true},
        {"From": "13:1", "To": "10:1", "Money": 1000, "Accepted": true, "IsWinner": true}]}])"),
         0.25);
    Strings flights;
    auto look = [&] {
        ASSERT_EQ(Active(table->PoolBetOtherObj), 1u);
        auto* badge = table->PoolBetOtherObj[0].Get();
        flights.push_back(badge->Parent()->Name() + " " +
                          badge->GetComponent<ThreeCardBetOtherView>()->ImgBetOther->SpriteName());
    };
    look();
    RunFor(0.5);
    look();
    RunFor(0.5);
    look();
    RunFor(0.5);
    EXPECT_EQ(Active(table->PoolBetOtherObj), 0u);
    EXPECT_EQ(table->PoolBetOtherObj.size(), 1u);  // one badge at a time
    // Won from 12:1: flies to the own seat; won from 13:1: the same; lost to 13:1: shrinks into its seat.
    EXPECT_EQ(flights, (Strings{"PanelGame bacay_sidebet_min", "PanelGame bacay_sidebet_max", "Player3 bacay_sidebet_min"}));
}

}  // namespace
}  // namespace BaCayTest
