// The lucky wheel: stop angles, the spin-down landing on every slot, the one result after the last
// circle, the prize text, the turn count, a spin answer that comes again (both wheels), refusals,
// the first-open hint, hiding mid-spin and the history rows.

#include <gtest/gtest.h>

#include "minigames/session/wheels/WheelsFixture.h"
#include "platform/engine/core/Log.h"

namespace WheelsTest {
namespace {

using Circle = VQMMManager::CircleType;

// Spins are answered from a queue of code and drawn slots, so a test puts the answer in first and
// then presses Spin.
class LuckyWheelTest : public WheelsFixture {
protected:
    // Spins once with `drawn` and runs frames until every circle stopped; the seconds it took.
    double SpinTo(const LuckyWheelSpinModel& drawn, int code = 0) {
        service.luckySpins.push_back({code, drawn});
        wheel->Spin();
        double t = 0;
        // The 30 s limit keeps a wheel that never stops from hanging the run; the caller's upper
        // bound on the time then fails instead. Time is counted in frames of 1/60 s.
        while (wheel->Spinning() && t < 30) {
            Step();
            t += 1.0 / 60;
        }
        return t;
    }
    // The part of the prize text that stands before the prizes and is the same for each win.
    std::string Head() const {
        return "<color=yellow>" + Phrase("sl21") + "</color>\n<size=25>" + Phrase("vqmm7") + "\n\n </size>";
    }
};

TEST_F(LuckyWheelTest, StopAnglesFollowTheThreeTables) {
    // Coin slots run backwards from 340 in steps of 45: slot 1 gives 295, slot 7 gives 25, and
    // slot 8 gives -20, which wraps to 340. Prize slots run forwards from 25 in steps of 45, so
    // slot 4 is 160. Free slots run from 15 in steps of 30, so slot 9 is 255.
    struct Case {
        Circle circle;
        int slot;
        float angle;
    } cases[] = {
        {Circle::CircleCoin, 1, 295},   {Circle::CircleCoin, 2, 250},   {Circle::CircleCoin, 7, 25},
        {Circle::CircleCoin, 8, 340},   {Circle::CirclePrize, 1, 25},   {Circle::CirclePrize, 4, 160},
        {Circle::CirclePrize, 8, 340},  {Circle::CircleFree, 1, 15},    {Circle::CircleFree, 8, 225},
        {Circle::CircleFree, 9, 255},   {Circle::CircleFree, 12, 345},
    };
    for (const auto& c : cases) {
        if (c.circle == Circle::CircleCoin) wheel->MappingPosCoin(c.slot);
        if (c.circle == Circle::CirclePrize) wheel->MappingPosPrize(c.slot);
        if (c.circle == Circle::CircleFree) wheel->MappingPosFree(c.slot);
        EXPECT_EQ(wheel->StopPos(c.circle), c.angle) << int(c.circle) << " slot " << c.slot;
    }
    // A slot outside a circle keeps the angle it had.
    wheel->MappingPosCoin(9);
    // The last valid slots set above were coin 8, prize 8 and free 12, so the angles that must
    // survive are 340, 340 and 345.
    wheel->MappingPosPrize(0);
    wheel->MappingPosFree(13);
    EXPECT_EQ(wheel->StopPos(Circle::CircleCoin), 340);
    EXPECT_EQ(wheel->StopPos(Circle::CirclePrize), 340);
    EXPECT_EQ(wheel->StopPos(Circle::CircleFree), 345);
}

TEST_F(LuckyWheelTest, EveryCircleLandsExactlyOnItsSlotFromAnyStart) {
    OpenLucky();
    // The starts cover rest, an arbitrary angle and one just short of a full turn, where the angle
    // wraps almost at once.
    for (float start : {0.f, 123.4f, 359.5f}) {
        for (int slot = 1; slot <= 12; ++slot) {
            for (auto* c : {&wheel->CircleCoin, &wheel->CircleFree, &wheel->CirclePrize})
                WheelSpin::SetAngle((*c)->GetTransform(), start);
            // The free circle has 12 slots and the other two have 8, so the loop number is folded.
            // Slot 9 gives coin 1 and prize 4; the offset in the prize formula keeps the coin and
            // prize slots different within one spin.
            const int coin = (slot - 1) % 8 + 1, prize = (slot + 2) % 8 + 1;
            const double took = SpinTo(Drawn(coin, slot, prize));
            // Adding 360 before the remainder keeps coin 8 from going negative: 340 - 360 + 360 is
            // 340. The comparison is exact, so the circle has to be set onto its angle and not
            // merely stop near it.
            EXPECT_EQ(Angle(wheel->CircleCoin), float((340 - 45 * coin + 360) % 360)) << start << " " << slot;
            EXPECT_EQ(Angle(wheel->CircleFree), float(15 + 30 * (slot - 1))) << start << " " << slot;
            EXPECT_EQ(Angle(wheel->CirclePrize), float(25 + 45 * (prize - 1))) << start << " " << slot;
            // 7 s of sweep, then the creep: at most one slow turn after slowing down.
            EXPECT_GT(took, 7.0);
            EXPECT_LT(took, 11.5);
            // The result comes about 1.5 s after the last circle stops. Waiting 2 s lets it finish
            // and unlock Spin before the next round.
            RunFor(2);  // the result step
        }
    }
}

TEST_F(LuckyWheelTest, TheSweepFollowsTheCurveForSevenSeconds) {
    OpenLucky();
    service.luckySpins.push_back({0, Drawn(1, 1, 1)});
    wheel->Spin();
    RunFor(3.5);
    // The curve spans 10 s and 4000 degrees, so 3.5 s is its point 0.35, and the remainder brings
    // the sum into one turn. The average speed is 400 degrees a second, nearly 7 a frame at 60
    // frames, so the tolerance of 25 allows for a few frames.
    const float expected = std::fmod(4000 * Platform::Easing::Evaluate(wheel->Curve, 3.5f / 10), 360.f);
    EXPECT_NEAR(Angle(wheel->CircleCoin), expected, 25);
    EXPECT_TRUE(wheel->Spinning());
    // Both buttons stay locked while the circles turn.
    EXPECT_FALSE(Clickable(wheel->BtnSpin));
    EXPECT_FALSE(Clickable(wheel->BtnHistory));
}

TEST_F(LuckyWheelTest, OneResultAfterTheLastCircleEvenWhenTwoStopTogether) {
    OpenLucky();
    service.luckyTurns = 2;
    // Taken after opening, which has already asked for the turns, so the later checks count only
    // what the result step adds.
    const size_t turnsAsked = service.Count("LuckyWheelGetTurn");
    // Coin 8 and prize 8 both rest at 340: from one start they stop in the same frame.
    SpinTo(Drawn(8, 3, 8));
    // Already lowered from 2 to 1 by the spin itself, before the result is shown.
    EXPECT_EQ(Text(wheel->TxtTurnNumber), "1");
    // 1.4 s and then 1.6 s in total enclose the delay between the last stop and the result. Until
    // then there is no toast and Spin is locked.
    RunFor(1.4);
    EXPECT_EQ(ToastOf(wheel->FlashMessage), "");
    EXPECT_FALSE(Clickable(wheel->BtnSpin));
    RunFor(0.2);
    EXPECT_NE(ToastOf(wheel->FlashMessage), "");
    EXPECT_TRUE(Clickable(wheel->BtnSpin));
    EXPECT_TRUE(Clickable(wheel->BtnHistory));
    EXPECT_FALSE(Shown(wheel->ObjMaskFinnish));
    // One more request and not two: circles stopping in the same frame must not each start the
    // result step. The service still says 2, so the reread number replaces the locally lowered 1.
    EXPECT_EQ(service.Count("LuckyWheelGetTurn"), turnsAsked + 1);
    EXPECT_EQ(Text(wheel->TxtTurnNumber), "2");  // read again
    // Long enough for the toast to go away and for a second result to show up late; the unchanged
    // request count rules that out.
    RunFor(7.2);
    EXPECT_EQ(ToastOf(wheel->FlashMessage), "");
    EXPECT_EQ(service.Count("LuckyWheelGetTurn"), turnsAsked + 1);
}

TEST_F(LuckyWheelTest, ThePrizeTextLeavesOutTheEmptySlots) {
    OpenLucky();
    const std::string coin8 = "200.000 Xu", prize1 = "<color=yellow> 100.000 Zul </color>";
    const std::string free1 = "<color=yellow>" + Phrase("vqmm_rw1") + "</color>";
    // Free slot 12 and prize slot 2 are the empty ones and vanish from the text. What is left is
    // listed as free, prize, coin, although coin comes first in the arguments. The last two are
    // joined with an ampersand and, when there are three, the first is followed by a comma.
    struct Case {
        int coin, free, prize;
        std::string text;
    } cases[] = {
        {8, 12, 2, coin8},
        {8, 12, 1, prize1 + " & " + coin8},
        {8, 1, 2, free1 + " & " + coin8},
        {8, 1, 1, free1 + ", " + prize1 + " & " + coin8},
    };
    for (const auto& c : cases) EXPECT_EQ(wheel->MappingPrize(c.coin, c.free, c.prize), Head() + c.text) << c.coin;
    // A shown slot the tables lack names no prize: the generic failure instead of empty parts. A
    // left-out slot (free 12, prize 2) may lack its entry.
    const std::string failure = Phrase("me-999002");
    // The first row has no entry in any table. The others fail through one slot each: coin 9, free
    // 13, prize 0 and coin 0. In the rows with 12 and 2 the empty slots are fine and the coin
    // alone causes the failure.
    struct Bad {
        int coin, free, prize;
    } bad[] = {{9, 13, 0}, {9, 12, 2}, {8, 13, 1}, {8, 1, 0}, {0, 12, 2}};
    for (const auto& c : bad)
        EXPECT_EQ(wheel->MappingPrize(c.coin, c.free, c.prize), failure) << c.coin << " " << c.free << " " << c.prize;
}

TEST_F(LuckyWheelTest, ASlotWithoutAnEntryStillEndsTheSpin) {
    OpenLucky();
    SpinTo(Drawn(0, 0, 0));
    // Out-of-range slots keep the last stop angle (0 here).
    EXPECT_EQ(Angle(wheel->CircleCoin), 0);
    // The result step has to run even though no prize can be named, because it is what unlocks
    // Spin again.
    RunFor(1.6);
    EXPECT_EQ(ToastOf(wheel->FlashMessage), Phrase("me-999002"));
    EXPECT_TRUE(Clickable(wheel->BtnSpin));
}

TEST_F(LuckyWheelTest, TheTurnCountDropsAtOnceAndNeverShowsBelowZero) {
    struct Case {
        // Zero and below read as "0" both before and after a spin; 5 reads "5" and then "4".
        int32_t turns;
        std::string shown, afterSpin;
    } cases[] = {{0, "0", "0"}, {-3, "0", "0"}, {1, "1", "0"}, {5, "5", "4"}};
    for (const auto& c : cases) {
        service.luckyTurns = c.turns;
        // The count is read on opening, so the window is closed and opened for each row. Closing
        // also ends the spin that the previous row left running.
        lucky->SetActive(false);
        OpenLucky();
        EXPECT_EQ(Text(wheel->TxtTurnNumber), c.shown) << c.turns;
        service.luckySpins.push_back({0, Drawn(1, 1, 1)});
        wheel->Spin();
        // Read straight after the press, with no frame in between: the number drops when the
        // answer arrives, not when the circles stop.
        EXPECT_EQ(Text(wheel->TxtTurnNumber), c.afterSpin) << c.turns;
    }
}

// One spin, one result: the answer coming again turns nothing more on either wheel.
TEST_F(LuckyWheelTest, ASpinAnswerThatComesAgainIsDropped) {
    service.spinAnswersTwice = true;
    service.luckyTurns = 5;
    lucky->SetActive(false);
    OpenLucky();
    service.luckySpins.push_back({0, Drawn(1, 1, 1)});
    // A second, different draw waits in the queue. One press may take one entry, so this one has
    // to remain, and the turn count falls by one, from 5 to 4.
    service.luckySpins.push_back({0, Drawn(2, 2, 2)});
    wheel->Spin();
    EXPECT_EQ(Text(wheel->TxtTurnNumber), "4");
    EXPECT_EQ(service.luckySpins.size(), 1u);

    OpenVip();
    service.vipSpin.SpinBalance = 3;
    // Has to exist before the spin, or the line it is meant to count would already have been
    // written.
    Platform::LogCapture log;
    vipWheel->CallSpin();
    size_t taken = 0;
    // Looks for the text at position 0, so it counts lines that begin with it. An answer that is
    // taken writes one such line; a repeated answer that got through would make two.
    for (const auto& line : log.Lines()) taken += line.text.rfind("VIP wheel spin: ", 0) == 0;
    EXPECT_EQ(taken, 1u);
}

TEST_F(LuckyWheelTest, RefusalsShowTheirTextAndChangeNothing) {
    OpenLucky();
    struct Case {
        int32_t code;
        std::string key;
    } cases[] = {{-1001, "me-10003"}, {-230, "vqmm6"}, {-50, "me-50"}, {-7, "mn6"}};
    for (const auto& c : cases) {
        // The refused answers still carry slots. The circle resting at 0 a second later shows that
        // the slots of a refusal are ignored, and the turn count stays at the 2 read on opening.
        service.luckySpins.push_back({c.code, Drawn(3, 3, 3)});
        wheel->Spin();
        EXPECT_EQ(ToastOf(wheel->FlashMessage), Phrase(c.key)) << c.code;
        EXPECT_FALSE(wheel->Spinning());
        EXPECT_TRUE(Clickable(wheel->BtnSpin));
        EXPECT_TRUE(Clickable(wheel->BtnHistory));
        EXPECT_EQ(Text(wheel->TxtTurnNumber), "2");
        RunFor(1);
        EXPECT_EQ(Angle(wheel->CircleCoin), 0);
    }
}

TEST_F(LuckyWheelTest, AFailedSpinRequestKeepsSpinLockedUntilShownAgain) {
    OpenLucky();
    // The service gives no answer to this call, so neither a result nor a refusal arrives to
    // unlock the button. Waiting does not help; closing and opening does.
    service.silent = {"LuckyWheelSpin"};
    wheel->Spin();
    RunFor(2);
    EXPECT_FALSE(Clickable(wheel->BtnSpin));
    lucky->SetActive(false);
    OpenLucky();
    EXPECT_TRUE(Clickable(wheel->BtnSpin));
}

TEST_F(LuckyWheelTest, HidingMidSpinEndsItWithoutAResult) {
    OpenLucky();
    service.luckySpins.push_back({0, Drawn(2, 2, 2)});
    wheel->Spin();
    // 4 s is inside the 7 s sweep, so all circles are still turning when the window is hidden.
    RunFor(4);
    lucky->SetActive(false);
    // Checked before the window opens again: hiding is what unlocks Spin.
    EXPECT_TRUE(Clickable(wheel->BtnSpin));
    OpenLucky();
    EXPECT_EQ(Angle(wheel->CircleCoin), 0);
    EXPECT_EQ(Angle(wheel->CirclePrize), 0);
    // Longer than the 11.5 s allowed for a whole spin, so leftovers of the interrupted one would
    // show as a moved circle or a toast.
    RunFor(12);
    EXPECT_EQ(Angle(wheel->CircleCoin), 0);
    EXPECT_EQ(ToastOf(wheel->FlashMessage), "");
}

TEST_F(LuckyWheelTest, TheHintShowsOnTheFirstOpeningOnly) {
    auto& settings = Platform::Settings::Shared();
    // The settings are shared, so an "ok" left from earlier would suppress the hint; the test
    // starts from the empty value.
    settings.SetString(VQMMManager::HintSetting, "");
    OpenLucky();
    EXPECT_EQ(ToastOf(wheel->FlashMessage), Phrase("vqmm5"));
    EXPECT_EQ(settings.GetString(VQMMManager::HintSetting), "ok");
    lucky->SetActive(false);
    OpenLucky();
    EXPECT_EQ(ToastOf(wheel->FlashMessage), "");
    // The app's own quit empties the setting: the next opening hints again.
    settings.SetString(VQMMManager::HintSetting, "");
    lucky->SetActive(false);
    OpenLucky();
    EXPECT_EQ(ToastOf(wheel->FlashMessage), Phrase("vqmm5"));
}

TEST_F(LuckyWheelTest, HistoryFillsItsRowsAndClearsTheRest) {
    OpenLucky();
    // Twelve spins with ids from 900 up. Row 9 showing 909 means the rows keep the order in which
    // they arrived, and row 1 has coin slot 2, which reads 300.000 Xu.
    for (int i = 0; i < 12; ++i) {
        auto row = Drawn(i % 8 + 1, i % 12 + 1, 1);
        row.SpinID = 900 + i;
        row.CreatedTime = "2020-03-07T18:05:09.5";
        service.luckyHistory.push_back(row);
    }
    wheel->ShowHistory();
    Step();
    EXPECT_EQ(Text(history->TextPhienList[9]), "909");
    EXPECT_EQ(Text(history->TextTimeList[0]), "07/03/2020 18:05:09");
    EXPECT_EQ(Text(history->TextCoinList[1]), "300.000 Xu");
    EXPECT_EQ(Text(history->TextPrizeList[0]), "<color=yellow> 100.000 Zul </color>");
    // Now fewer spins than were shown before, so rows left over from the first showing would stand
    // out.
    service.luckyHistory.resize(3);
    history->CloseHistory();
    wheel->ShowHistory();
    Step();
    // Checks both directions in all five columns: rows 0 to 2 must have text, and row 3 onwards
    // must have none.
    for (int row = 0; row < VQMMHistoryManager::Rows; ++row)
        for (auto* column : {&history->TextPhienList, &history->TextTimeList, &history->TextCoinList,
                             &history->TextFreeList, &history->TextPrizeList})
            EXPECT_EQ(Text((*column)[row]).empty(), row >= 3) << row;
    // A failed request leaves the rows cleared.
    service.silent = {"LuckyWheelGetHistory"};
    history->CloseHistory();
    wheel->ShowHistory();
    EXPECT_EQ(Text(history->TextPhienList[0]), "");
}

TEST_F(LuckyWheelTest, TimesFormatWithAndWithoutAFraction) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {{"2020-03-07T18:05:09.5", "07/03/2020 18:05:09"},
                 {"2021-12-31T23:59:59", "31/12/2021 23:59:59"},
                 {"2024-01-02T00:00:00.1234567", "02/01/2024 00:00:00"},
                 {"", ""}};
    for (const auto& c : cases) EXPECT_EQ(VQMMHistoryManager::FormatTime(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace WheelsTest
