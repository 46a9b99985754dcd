// The Gold Kingdom bonus game: reading the bonus text, the board's money texts and the
// second-level pick's values, the step kinds and turns over scripted boards, and the three ends
// (manual, quick play, auto) each crediting the total once.

#include <gtest/gtest.h>

#include "KingdomGameFixture.h"
#include "core/Utils.h"

namespace KingdomTest {
namespace {

// A step is readable when it has at least four comma-separated fields that are numbers, and the
// fourth is its prize. An unreadable step is skipped without ending the read, so good steps before
// or after it survive. `SlotBonusEntry::Read` and `ConvertBonusData` must agree on the number of
// steps.
TEST(KingdomBonusText, OneReaderSkipsWhatItCannotRead) {
    struct Case {
        std::string text;
        std::vector<int64_t> prizes;
    } cases[] = {
        {"", {}},
        {"1,211,1,5000", {5000}},
        {"1,211,1,5000;", {5000}},                        // trailing ";"
        {"1,211,1,5000;2,210", {5000}},                   // a short step
        {"1,211,1,5000;x,211,1,7;3,211,1,seven", {5000}},  // non-numeric fields
        {"a;b;;", {}},                                    // nothing readable: no bonus at all
        {"1,211,1,5000,9,9;2,5,2,3000", {5000, 3000}},    // fields after the fourth are ignored
    };
    for (const Case& c : cases) {
        std::vector<int64_t> read;
        for (const SlotBonusEntry& step : SlotBonusEntry::Read(c.text)) read.push_back(step.PrizeValue);
        EXPECT_EQ(read, c.prizes) << c.text;
        std::vector<BonusGameData> list;
        EXPECT_EQ(BonusManager::ConvertBonusData(c.text, list), static_cast<int32_t>(c.prizes.size())) << c.text;
    }
    // 400 + 100 = 500. The prizes are added as sent, not multiplied by the third field, and the
    // unreadable last piece adds nothing.
    EXPECT_EQ(SlotBonusEntry::Total("1,2,3,400;2,2,3,100;bad"), 500);
}

// Amounts below 10000 are grouped with dots, those from 10000 are written in K and those from
// 1000000 in M, with the decimals kept: 12500 gives "12.5K". Zero and negative amounts both read
// "0".
TEST(KingdomBonusText, FormatStringAndPickValues) {
    const std::pair<int64_t, const char*> money[] = {{9999, "9.999"},   {10000, "10K"},  {12500, "12.5K"}, {999999, "999.999K"},
                                                     {1000000, "1M"},   {0, "0"},        {-5, "0"},        {1234567, "1.234567M"},
                                                     {25000000000, "25000M"}};
    for (auto [value, text] : money) EXPECT_EQ(BonusManager::FormatString(value), text) << value;

    using Values = std::array<int64_t, 5>;
    // At a bet of 1000 the row starts as 10000, 10000, 15000, 15000, 20000. The picked item gets
    // the won value, and an item that held that value takes the displaced one, so the row keeps
    // the same five amounts. Item 3 winning 20000 trades with item 4 and gives 10000, 10000,
    // 15000, 20000, 15000. A won value missing from the row, such as 7000, just overwrites the
    // picked item.
    struct Case {
        int picked;
        int64_t won;
        Values shown;
    } cases[] = {
        {0, 15000, {15000, 10000, 10000, 15000, 20000}},  // 15 bets on item 0: item 2 takes 10 bets
        {1, 20000, {10000, 20000, 15000, 15000, 10000}},
        {2, 10000, {15000, 10000, 10000, 15000, 20000}},
        {3, 10000, {10000, 15000, 15000, 10000, 20000}},
        {3, 20000, {10000, 10000, 15000, 20000, 15000}},
        {4, 15000, {10000, 10000, 20000, 15000, 15000}},
        {1, 7000, {10000, 7000, 15000, 15000, 20000}},  // no decoy value: nothing moves
    };
    for (const Case& c : cases) EXPECT_EQ(BonusManager::PickValues(c.picked, c.won, 1000), c.shown) << c.picked << " " << c.won;
}

class BonusGameTest : public KingdomGameTest {};

// The thirty items appear one after another, the first at about 1.5 s and the last at about 4.4 s,
// which is 0.1 s apart. `OpenBonus` in the fixture waits 4.5 s for this reason: tapping earlier
// could hit an item not yet shown.
TEST_F(BonusGameTest, TheBoardIsBuiltOnceAndRevealedFromOneAndAHalfSeconds) {
    root->GamePlayer.SpinData.BonusGameData = "1,211,1,5000";
    root->PlayBonusGame();
    // The second round reopens the same board. A board built again would hold more than 30
    // children.
    for (int round = 0; round < 2; ++round) {
        view->ViewBonus->Show();
        ASSERT_TRUE(bonus->_listBonusItem[29]);
        Platform::GameObject* first = bonus->_listBonusItem[0]->GetGameObject();
        Platform::GameObject* last = bonus->_listBonusItem[29]->GetGameObject();
        const double start = engine.Time();
        // Runs up to a time counted from the opening, not for a length of time, so rounding to
        // whole frames does not add up over the four checks.
        auto at = [&](double t) { RunFor(t - (engine.Time() - start), Dt); };
        at(1.45);
        EXPECT_FALSE(first->ActiveSelf());
        at(1.55);
        EXPECT_TRUE(first->ActiveSelf());
        at(4.35);
        EXPECT_FALSE(last->ActiveSelf());
        at(4.45);
        EXPECT_TRUE(last->ActiveSelf());
        EXPECT_EQ(bonus->PanelContent->ChildCount(), 30u);
        Tap(bonus->BtnQuickPlay);
        Tap(bonus->BtnClose);
        root->PlayBonusGame();
    }
}

// The second field of a step selects its kind: 210 is a key, 211 a prize, 5 a second-level pick
// and 0 nothing. The steps are used in the order of the text, whichever items are tapped.
TEST_F(BonusGameTest, StepKindsAndTurns) {
    OpenBonus("1,210,1,0;2,211,2,4000;3,5,2,6000;4,0,1,0", 1);
    EXPECT_EQ(Sent("PlayBonusGame").size(), 1u);
    EXPECT_EQ(Sent("PlayBonusGame")[0][0]["RoomID"], 2);
    EXPECT_EQ(Text(bonus->TxtSession), "#4242");
    EXPECT_EQ(Text(bonus->TxtMultiplier), "1X");
    // A key: the multiplier rises, no turn is used.
    OpenItem(0);
    EXPECT_EQ(bonus->multiplier, 2);
    EXPECT_EQ(Text(bonus->TxtMultiplier), "2X");
    EXPECT_EQ(bonus->turnCount, 10);
    // `currentTurn` moves to the next step on a key too, while `turnCount`, the openings left,
    // stays at 10.
    EXPECT_EQ(bonus->currentTurn, 1);
    // A prize: shown unmultiplied, then after the blink multiplied.
    OpenItem(1);
    // The prize in the step already includes the multiplier, so 4000 is first shown as 4000 / 2 =
    // 2.000, and the total grows by 4000, not 8000.
    EXPECT_EQ(Text(bonus->_listBonusItem[1]->TxtPrizeValue), "2.000");
    RunFor(1.0, Dt);
    EXPECT_EQ(Text(bonus->_listBonusItem[1]->TxtPrizeValue), "4.000");
    EXPECT_EQ(bonus->totalPrizeValue, 4000);
    EXPECT_EQ(Text(bonus->TxtTurnCount), "9");
    // A second-level pick: the panel after 1 s; the won value 6000 / 2 and the decoys.
    OpenItem(2);
    EXPECT_FALSE(Active(bonus->PanelMinigame_2));
    RunFor(1.05, Dt);
    ASSERT_TRUE(Active(bonus->PanelMinigame_2));
    Tap(bonus->BtnGame2_Item[0]);
    std::vector<std::string> shown;
    for (auto& t : bonus->TxtGame2_Prize) shown.push_back(Text(t));
    EXPECT_EQ(shown, (std::vector<std::string>{"3.000", "10K", "15K", "15K", "20K"}));
    // The pick is not yet credited when its values are shown. About a second later the panel
    // closes, the total becomes 4000 + 6000 = 10000 and the turn is used.
    EXPECT_EQ(bonus->totalPrizeValue, 4000);
    RunFor(1.05, Dt);
    EXPECT_EQ(bonus->totalPrizeValue, 10000);
    EXPECT_EQ(bonus->turnCount, 8);
    EXPECT_FALSE(Active(bonus->PanelMinigame_2));
    // Nothing: the board stays locked.
    OpenItem(3);
    EXPECT_EQ(bonus->turnCount, 8);
    for (auto& item : bonus->_listBonusItem)
        EXPECT_FALSE(item->GetGameObject()->GetComponent<Platform::Button>()->Interactable());
    EXPECT_EQ(Sent("PlayBonusGame").size(), 1u);  // once, at the start
}

// With a single step, all ten openings repeat it: 10 × 5000 = 50000. The result popup follows
// about 2 s after the last opening.
TEST_F(BonusGameTest, TheLastStepRepeatsAndAKeyThereChangesNothing) {
    OpenBonus("1,211,1,5000");
    for (int i = 0; i < 10; ++i) OpenItem(i);
    EXPECT_EQ(bonus->totalPrizeValue, 50000);
    EXPECT_EQ(bonus->turnCount, 0);
    RunFor(1.9, Dt);
    EXPECT_FALSE(Active(bonus->PopUpResult));
    RunFor(0.2, Dt);
    EXPECT_TRUE(Active(bonus->PopUpResult));
    EXPECT_EQ(Text(bonus->TxtTotalPrizeValue), "50.000");
    Tap(bonus->BtnClose);

    OpenBonus("1,210,1,0", 3);
    OpenItem(5);
    // A key as the last step would otherwise repeat and raise the multiplier at every opening. The
    // multiplier stays at the 3 the bonus started with, and the other items stay open to taps so
    // that play can go on.
    EXPECT_EQ(bonus->multiplier, 3);
    EXPECT_EQ(bonus->currentTurn, 0);
    EXPECT_TRUE(bonus->_listBonusItem[6]->GetGameObject()->GetComponent<Platform::Button>()->Interactable());
}

// Manual play credits ten openings of the repeated step, 50000. Quick play and auto credit each
// step once: 5000 + 7000 + 8000 = 20000 and 5000 + 7000 = 12000.
TEST_F(BonusGameTest, EachEndCreditsTheTotalOnce) {
    enum class End { Manual, Quick, Auto };
    struct Case {
        End end;
        std::string steps;
        int64_t credited;
    } cases[] = {
        {End::Manual, "1,211,1,5000", 50000},
        {End::Quick, "1,211,1,5000;2,211,1,7000;3,5,1,8000", 20000},  // every step, opened or not
        {End::Auto, "1,211,1,5000;2,211,1,7000", 12000},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.end));
        const int64_t before = Gold();
        normal->IsAutoSpin = k.end == End::Auto;
        OpenBonus(k.steps);
        if (k.end == End::Manual) {
            for (int i = 0; i < 10; ++i) OpenItem(i);
            RunFor(2.1, Dt);
            Tap(bonus->BtnClose);
        } else if (k.end == End::Quick) {
            // The opened item already counted its 5000, so quick play must not add that step a
            // second time to the 20000.
            OpenItem(0);
            Tap(bonus->BtnQuickPlay);
            EXPECT_EQ(Text(bonus->TxtTotalPrizeValue), Utils::NumberGroup(k.credited));
            Tap(bonus->BtnClose);
        } else {
            EXPECT_TRUE(Active(bonus->TxtStartNotify));
            // `OpenBonus` has already used 4.5 s, so this stops at 14.9 s. The result shows at 15
            // s and closes by itself 3 s later, near 18 s.
            RunFor(15 - 4.5 - 0.1, Dt);
            EXPECT_FALSE(Active(bonus->PopUpResult));
            RunFor(0.2, Dt);
            EXPECT_TRUE(Active(bonus->PopUpResult));
            RunFor(2.8, Dt);
            EXPECT_TRUE(bonus->IsOpen());
            RunFor(0.2, Dt);
            EXPECT_TRUE(c->BtnAutoSpinStop->GetGameObject()->ActiveSelf());
        }
        EXPECT_FALSE(bonus->IsOpen());
        EXPECT_FALSE(Active(bonus->BonusGameContainer));
        EXPECT_EQ(Gold(), before + k.credited);
        EXPECT_EQ(header->TxtBalance->GetValue(), before + k.credited);
        // A second close (the reset's hide) has nothing left to credit.
        view->ViewBonus->Hide();
        bonus->StopGame();
        EXPECT_EQ(Gold(), before + k.credited);
        normal->IsAutoSpin = false;
    }
    EXPECT_TRUE(shares.empty());  // none above 500 bets
}

// Quick play must cancel the steps still waiting on the clock. The total is 6000 + 1000 = 7000 in
// both cases.
TEST_F(BonusGameTest, QuickPlayDuringAPickCountsEveryStepOnce) {
    // During the 1 s before the pick opens, and while the picked item is being finished.
    for (bool picked : {false, true}) {
        SCOPED_TRACE(picked);
        const int64_t before = Gold();
        OpenBonus("1,5,1,6000;2,211,1,1000");
        OpenItem(0);
        if (picked) {
            RunFor(1.05, Dt);
            Tap(bonus->BtnGame2_Item[1]);
            RunFor(0.5, Dt);
        } else {
            RunFor(0.5, Dt);
        }
        Tap(bonus->BtnQuickPlay);
        EXPECT_EQ(bonus->totalPrizeValue, 7000);
        // Long enough for a leftover delayed step to fire, which would add the 6000 again or take
        // a turn from the 10.
        RunFor(3, Dt);
        EXPECT_EQ(bonus->totalPrizeValue, 7000);
        EXPECT_EQ(bonus->turnCount, 10);
        Tap(bonus->BtnClose);
        EXPECT_EQ(Gold(), before + 7000);
    }
}

// The limit is exclusive: 500000 is exactly 500 bets and shares nothing, while 500001 does. The
// free-spin result differs and shares at exactly 500 bets.
TEST_F(BonusGameTest, ShareAboveFiveHundredBetsAndTrialCredit) {
    // Bet 1.000: 500.000 in ten openings shares nothing, one unit more shares kind 4.
    for (int64_t last : {50000, 50001}) {
        OpenBonus(Steps({50000, 50000, 50000, 50000, 50000, 50000, 50000, 50000, 50000, last}));
        for (int i = 0; i < 10; ++i) OpenItem(i);
        RunFor(2.1, Dt);
        Tap(bonus->BtnClose);
    }
    EXPECT_EQ(shares, (std::vector<std::pair<int32_t, int64_t>>{{4, 500001}}));

    // Trial play: no call, the trial balance takes the total.
    Tap(c->BtnPlayTry);
    ASSERT_FALSE(IKingdomMenu::IsPlayReal);
    // Counted beforehand because the real bonuses above have already sent calls; only an unchanged
    // count shows that trial play sends none.
    const size_t calls = Sent("PlayBonusGame").size();
    const int64_t gold = Gold();
    OpenBonus("1,211,1,700000");
    Tap(bonus->BtnQuickPlay);
    Tap(bonus->BtnClose);
    EXPECT_EQ(Sent("PlayBonusGame").size(), calls);
    EXPECT_EQ(menu->BalanceInTrial, MenuManager::TrialBalance + 700000);
    EXPECT_EQ(header->TxtBalance->GetValue(), MenuManager::TrialBalance + 700000);
    EXPECT_EQ(Gold(), gold);
}

// The text is not empty, but none of its pieces has four fields, so it must count as no bonus.
// Otherwise play would pass to a board without a step to open.
TEST_F(BonusGameTest, ABonusTextWithoutAReadableStepOpensNoBonus) {
    Push("ResultSpin", [] {
        Json r = Result(9, "", "", 0);
        r["SpinData"]["BonusGameData"] = ";x,y;1,2";
        return r;
    }());
    EXPECT_FALSE(view->CanPlayBonus);
    EXPECT_EQ(root->CurSubGame.Get(), static_cast<ISubGame*>(view->ViewSpin.Get()));
}

}  // namespace
}  // namespace KingdomTest
