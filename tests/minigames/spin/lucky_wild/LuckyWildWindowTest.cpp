// The Lucky Wild window on the manual clock with the in-memory hub: the tables, the counted auto
// spin, the win display's cases with the balance write, the reels' timings, the time-out and late
// results, the wild steps, the statistics pages, the effects, the sound switch, and the app
// core's counted background spins once the window is gone.

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "core/Utils.h"
#include "minigames/frame/AccountService.h"
#include "minigames/frame/MiniGameHubFixture.h"
#include "minigames/spin/lucky_wild/EffectManager.h"
#include "minigames/spin/lucky_wild/LuckyWildManager.h"
#include "minigames/spin/lucky_wild/LuckyWildWindow.h"
#include "minigames/spin/lucky_wild/SoundManager.h"
#include "minigames/spin/lucky_wild/SpinManager.h"
#include "minigames/spin/lucky_wild/StatisticManager.h"
#include "sandbox/http/HttpSandbox.h"
#include "support/ToldNotices.h"

namespace MiniGameTest {
namespace {

using LuckyWild::SpinManager;
using LuckyWild::StatisticManager;
using nlohmann::json;

constexpr double kFrame = 1.0 / 64;  // exact in binary: waits of whole and half seconds end on a frame

json Result(const std::string& slots, int64_t prize, const std::string& wild = "", int mult = 0, int jackpot = 0,
            int64_t balance = 1005000, int64_t status = 0, int64_t spin = 0) {
    static int64_t next = 700;  // results of distinct spins, as the server numbers them
    if (spin == 0) spin = ++next;
    return {{"BetType", 1},         {"RoomID", 1},          {"SpinID", spin},      {"BetValue", 1000},
            {"SlotData", slots},    {"WildData", wild},     {"WildMultiplier", mult}, {"PrizeValue", prize},
            {"IsJackPot", jackpot}, {"JackPotFund", 5000000}, {"Balance", balance}, {"ResponseStatus", status}};
}
const std::string kLoss = "3,4,5,6,7,2,3,4,5";

class LuckyWildWindowTest : public MiniGameHubFixture {
protected:
    void SetUp() override {
        MiniGameHubFixture::SetUp();
        window = LuckyWildWindow::Build(launcher->GetGameObject());
        lw = window->GetComponent<LuckyWildManager>();
        reels = lw->LWSpinManager.Get();
        OpenWindow(window, EMiniGame::LuckyWild);
        peer->results["LWSpin"] = 0;
        peer->results["LWGetJackpot"] = 0;
        sub = GameManager::OnGetAccountInfo.Subscribe([this] { ++writes; });
    }
    void TearDown() override {
        GameManager::OnGetAccountInfo.Unsubscribe(sub);
        MiniGameHubFixture::TearDown();
    }
    AutoSlotMiniGame& Record() { return GameManager::AutoSlotMiniGames->at(EMiniGame::LuckyWild); }
    size_t Spins() const {
        auto c = peer->Calls();
        return std::count_if(c.begin(), c.end(), [](const std::string& s) { return s.rfind("LWSpin", 0) == 0; });
    }
    size_t JackpotAsks() const {
        auto c = peer->Calls();
        return std::count_if(c.begin(), c.end(), [](const std::string& s) { return s.rfind("LWGetJackpot", 0) == 0; });
    }
    void Push(const std::string& target, json arg) {
        peer->LastSocket().Push(target, json::array({std::move(arg)}));
        Advance(kFrame);
    }
    void Advance(double dt) {
        RunFor(dt, kFrame);
        now += dt;
    }
    // Runs the clock to `t` seconds after the spin was pressed.
    void To(double t) {
        if (t > now) Advance(t - now);
    }
    void Press(const Platform::Handle<Platform::Button>& b) {
        b->OnClick().Invoke();
        Advance(kFrame);
    }
    void Speed(int speed) {
        for (int i = 0; i < 3 && lw->_speed != speed; ++i) lw->OnClickSpeed();
        if (speed == 1 && reels->_timeSpin != 2.0f) {
            for (int i = 0; i < 3; ++i) lw->OnClickSpeed();
        }
    }
    void Spin() {
        now = 0;
        Press(lw->BtnSpin);
    }
    bool Blurred(int column) const { return reels->SecondaryObj[column]->ActiveSelf() && !reels->PrimaryObj[column]->ActiveSelf(); }
    std::string Board() const {
        std::string b;
        for (auto& item : reels->Items) b += item->GetSprite()->name.back();
        return b;
    }
    std::string Text(const Platform::Handle<Platform::Text>& t) const { return t->GetText(); }
    std::string MessageShown() const { return lw->Message->ActiveSelf() ? lw->TxtMessage->GetText() : ""; }
    int64_t Gold() const { return gm->AccountInfo->GoldBalance; }

    Platform::GameObject* window = nullptr;
    LuckyWildManager* lw = nullptr;
    SpinManager* reels = nullptr;
    double now = 0;
    int writes = 0;
    Platform::SubscriptionId sub{};
};

TEST_F(LuckyWildWindowTest, TablesOfMessagesPrizesSpeedsAndBoards) {
    for (auto [code, key] : {std::pair<int64_t, const char*>{1, "ps7"}, {2, "ps9"}, {3, "ps12"}, {5, "ps11"}, {-51, "mn4"},
                             {-99, "mn6"}, {-7, ""}, {4, ""}})
        EXPECT_EQ(LuckyWildManager::MessageKey(code), key) << code;
    EXPECT_TRUE(LuckyWildManager::IsBigPrize(20000, 1000));  // exactly 20 stakes counts
    EXPECT_FALSE(LuckyWildManager::IsBigPrize(19999, 1000));
    EXPECT_TRUE(LuckyWildManager::IsBigPrize(2'000'000'000'000LL, 100'000'000'000LL));
    struct Speed { int speed; float spin, column, alpha; };
    for (Speed s : {Speed{1, 2, 0.5f, 130 / 255.f}, Speed{2, 1.5f, 0.25f, 170 / 255.f}, Speed{3, 1, 0, 200 / 255.f}}) {
        SpinManager::Timing t{};
        ASSERT_TRUE(SpinManager::SpeedTiming(s.speed, t));
        EXPECT_FLOAT_EQ(t.spin, s.spin);
        EXPECT_FLOAT_EQ(t.column, s.column);
        EXPECT_FLOAT_EQ(t.blurAlpha, s.alpha);
    }
    SpinManager::Timing t{};
    EXPECT_FALSE(SpinManager::SpeedTiming(4, t));
    const std::vector<int32_t> defaults{1, 2, 3, 4, 5, 6, 7, 1, 2};
    for (auto [slots, ok] : {std::pair{"1,2,3,4,5,6,7,7,7", true}, {"1,2,3,4,5,6,7,7", false}, {"1,2,3,4,5,6,7,7,8", false},
                             {"0,2,3,4,5,6,7,7,7", false}, {"a,b", false}, {"", false}}) {
        bool valid = false;
        auto read = SpinManager::ReadSlots(slots, &valid);
        EXPECT_EQ(valid, ok) << slots;
        EXPECT_EQ(read.size(), 9u) << slots;
        if (!ok) EXPECT_EQ(read, defaults) << slots;
    }
    // Stake labels of the rows.
    for (auto [room, label] : {std::pair{1, "1.000"}, {2, "5.000"}, {3, "10.000"}, {4, ""}, {0, ""}})
        EXPECT_EQ(StatisticManager::SetBetValue(room), label) << room;
}

TEST_F(LuckyWildWindowTest, AMessageLeftShowingWhenTheWindowHidIsClearedWhenItOpensAgain) {
    lw->StartCoroutine(lw->ShowMessage(int64_t{2}));
    Step();
    ASSERT_EQ(MessageShown(), "ps9");
    window->SetActive(false);  // its 2 s timer stops with the window
    RunFor(5);
    window->SetActive(true);
    Step();
    EXPECT_EQ(MessageShown(), "");
}

TEST_F(LuckyWildWindowTest, ACountedAutoSpinDropsAsEachSpinIsRequestedAndEndsOnItsCount) {
    Speed(3);
    lw->SetAuto(10);
    Advance(kFrame);
    EXPECT_TRUE(lw->BtnStop->GetGameObject()->ActiveSelf());
    for (int i = 1; i <= 10; ++i) {
        ASSERT_TRUE(RunUntil([&] { return Spins() == static_cast<size_t>(i); }, 10, kFrame)) << i;
        EXPECT_EQ(Text(lw->TxtAutoTimes), std::to_string(10 - i)) << i;
        EXPECT_EQ(Record().AutoSpinTimes, 10 - i);
        EXPECT_EQ(Record().IsAutoSlot, i < 10) << i;
        Push("resultLWSpin", Result(kLoss, 0, "", 0, 0, 1000000 - 1000 * i, 0, 700 + i));
    }
    // The stop button hides at the end of the tenth spin's display; no eleventh spin.
    EXPECT_TRUE(lw->BtnStop->GetGameObject()->ActiveSelf());
    RunFor(5, kFrame);
    EXPECT_FALSE(lw->BtnStop->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Spins(), 10u);
    EXPECT_EQ(Gold(), 990000);
    EXPECT_EQ(writes, 10);
}

TEST_F(LuckyWildWindowTest, AutoSpinEndsOnARefusedSpinAndOnANegativeStatus) {
    Speed(3);
    lw->SetAuto(50);
    Advance(kFrame);
    Push("resultLWSpin", Result(kLoss, 0, "", 0, 0, 0, -99));
    EXPECT_FALSE(Record().IsAutoSlot);
    EXPECT_EQ(MessageShown(), "mn6");
    EXPECT_FALSE(lw->BtnStop->GetGameObject()->ActiveSelf());
    Advance(2.05);
    EXPECT_EQ(MessageShown(), "");
    RunFor(5, kFrame);
    EXPECT_EQ(Spins(), 1u);
    EXPECT_EQ(writes, 0);
    // A refused request: auto off, the board on its defaults, no further request.
    peer->results["LWSpin"] = -51;
    lw->SetAuto(20);
    RunFor(5, kFrame);
    EXPECT_FALSE(Record().IsAutoSlot);
    EXPECT_EQ(Record().AutoSpinTimes, 0);
    EXPECT_EQ(Board(), "123456712");
    EXPECT_EQ(Spins(), 2u);
}

// ---- the win display ----

struct WinCase {
    const char* name;
    int speed;
    const char* slots;
    const char* wild;
    int mult;
    int64_t prize;
    int jackpot;
    double doneAt;   // the reels' stop
    double writeAt;  // the balance write, after the stop
    const char* winText;
    bool bigWin, line;
};

class LuckyWildWinTest : public LuckyWildWindowTest, public ::testing::WithParamInterface<WinCase> {};

TEST_P(LuckyWildWinTest, ShowsItsCaseAndWritesTheBalanceOnceAtTheEnd) {
    const WinCase& c = GetParam();
    Speed(c.speed);
    Spin();
    Push("resultLWSpin", Result(c.slots, c.prize, c.wild, c.mult, c.jackpot, 1234000, 0, 701));
    EXPECT_EQ(Text(lw->TxtSession), "#701");
    bool bigSeen = false, lineSeen = false;
    const double write = c.doneAt + c.writeAt;
    while (now < write - 0.1) {
        Advance(kFrame);
        bigSeen |= lw->Effect->EffectBigWin->ActiveSelf();
        lineSeen |= lw->ObjLine->ActiveSelf();
    }
    EXPECT_EQ(writes, 0) << "written before the end of the display";
    EXPECT_EQ(Gold(), 1000000);
    To(write + 0.1);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(Gold(), 1234000);
    EXPECT_EQ(Text(lw->TxtWinValue), c.winText);
    EXPECT_EQ(bigSeen, c.bigWin);
    EXPECT_EQ(lineSeen, c.line);
    EXPECT_FALSE(lw->Effect->EffectJackpot->ActiveSelf());
    To(write + 0.6);
    EXPECT_TRUE(lw->_isSpinDone);
    EXPECT_TRUE(lw->BtnSpin->Interactable());
    EXPECT_EQ(writes, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LuckyWildWinTest,
    ::testing::Values(WinCase{"WildsWithPrize", 3, "3,5,6,1,2,1,4,7,2", "2,3", 6, 12000, 0, 1.5, 11.5, "12.000", false, true},
                      WinCase{"WildsWithPrizeZero", 3, "3,5,6,1,2,1,4,7,2", "2,3", 6, 0, 0, 1.5, 0, "0", false, false},
                      WinCase{"ExactlyTwentyStakes", 3, "2,2,2,3,4,5,6,7,3", "", 0, 20000, 0, 1.5, 5, "20.000", true, false},
                      WinCase{"JackpotWithoutWilds", 3, "7,7,7,3,4,5,6,7,3", "", 0, 5000000, 1, 1.5, 0, "", false, false},
                      WinCase{"OrdinarySpeed1", 1, "2,2,2,3,4,5,6,7,3", "", 0, 5000, 0, 4.0, 2, "5.000", false, true},
                      WinCase{"OrdinarySpeed2", 2, "2,2,2,3,4,5,6,7,3", "", 0, 5000, 0, 2.75, 1.5, "5.000", false, true},
                      WinCase{"OrdinarySpeed3", 3, "2,2,2,3,4,5,6,7,3", "", 0, 5000, 0, 1.5, 1, "5.000", false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LuckyWildWindowTest, WildStepsWriteTheirMultipliersOnTheMiddleRowsWildsInOrder) {
    Speed(3);
    Spin();
    // Wilds on slots 3 and 5; the second multiplier has no picture.
    Push("resultLWSpin", Result("2,3,4,1,5,1,6,7,2", 12000, "2,99", 198));
    To(1.5 + 1 + 0.1);
    EXPECT_TRUE(reels->EffectLight->ActiveSelf());
    EXPECT_TRUE(reels->_animGetWild[0]);
    EXPECT_TRUE(reels->WildSecondary->ActiveSelf());
    To(1.5 + 1 + 2.6);
    EXPECT_EQ(reels->WildItem->GetSprite()->name, "lw_wild_x2");
    To(1.5 + 1 + 4.1);
    EXPECT_EQ(Text(reels->TxtWildMultiplier1), "2x");
    // The second step follows at once and animates the next unused wild, slot 5.
    EXPECT_FALSE(reels->_animGetWild[0]);
    EXPECT_TRUE(reels->_animGetWild[2]);
    To(1.5 + 1 + 8.1);
    EXPECT_FALSE(reels->EffectLight->ActiveSelf());
    EXPECT_EQ(Text(reels->TxtWildMultiplier2), "");
    EXPECT_EQ(Text(reels->TxtWildMultiplier3), "99x");
    EXPECT_EQ(reels->WildItem->GetSprite()->name, "lw_wild_x2");  // no picture for 99: kept
    EXPECT_EQ(reels->_isAnimRun, (std::array<bool, 3>{true, false, true}));
    // A new spin clears the texts before the columns start.
    To(20);
    Spin();
    EXPECT_EQ(Text(reels->TxtWildMultiplier1), "");
    EXPECT_EQ(Text(reels->TxtWildMultiplier3), "");
}

TEST_F(LuckyWildWindowTest, UnreadableWildDataPlaysNoWildStep) {
    Speed(3);
    Spin();
    Push("resultLWSpin", Result("2,3,4,1,5,1,6,7,2", 5000, "2,x", 6));
    To(1.5 + 1 + 0.2);
    EXPECT_FALSE(reels->EffectLight->ActiveSelf());
    To(1.5 + 1 + 0.5 + 2 + 0.2);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(Text(lw->TxtWinValue), "5.000");
    EXPECT_EQ(Text(reels->TxtWildMultiplier1), "");
}

// ---- reels ----

TEST_F(LuckyWildWindowTest, ReelsAtSpeedOneWithALateResultStopAtNineSeconds) {
    Speed(1);
    EXPECT_NEAR(reels->_imgBlurSpin[0]->GetColor().a, 130 / 255.f, 1e-5);
    Spin();
    To(0.15);
    EXPECT_FALSE(Blurred(0));
    To(0.25);
    EXPECT_TRUE(Blurred(0));
    EXPECT_FALSE(Blurred(1));
    To(0.75);
    EXPECT_TRUE(Blurred(1));
    To(1.25);
    EXPECT_TRUE(Blurred(2));
    To(5);
    Push("resultLWSpin", Result("2,2,2,3,4,5,6,7,3", 0));
    To(6.9);
    EXPECT_EQ(Board(), "123456712");
    To(7.1);
    EXPECT_EQ(Board(), "222345673");
    To(7.45);
    EXPECT_TRUE(Blurred(0));
    To(7.55);
    EXPECT_FALSE(Blurred(0));
    To(8.55);
    EXPECT_FALSE(Blurred(2));
    EXPECT_FALSE(lw->_isSpinDone);
    To(9.1);
    EXPECT_TRUE(lw->_isSpinDone);
}

TEST_F(LuckyWildWindowTest, BeforeTheFirstSpeedPressTheReelsUseTheirOwnTimings) {
    Spin();
    Push("resultLWSpin", Result(kLoss, 0));
    To(0.55);
    EXPECT_TRUE(Blurred(1));
    EXPECT_FALSE(Blurred(2));
    To(2.05);
    EXPECT_FALSE(Blurred(0));
    EXPECT_TRUE(Blurred(1));
    To(2.85);
    EXPECT_FALSE(lw->_isSpinDone);
    To(2.95);
    EXPECT_TRUE(lw->_isSpinDone);
}

TEST_F(LuckyWildWindowTest, NoResultIn21SecondsStopsOnTheDefaultsAndAutoSpinGoesOn) {
    peer->results.erase("LWSpin");
    Speed(1);
    Record().IsAutoSlot = true;
    now = 0;
    lw->SetAuto(5);
    Advance(kFrame);
    To(20.9);
    EXPECT_EQ(MessageShown(), "");
    To(21.1);
    EXPECT_EQ(MessageShown(), "ps12");
    To(23.1);
    EXPECT_EQ(MessageShown(), "");
    EXPECT_EQ(Spins(), 1u);
    To(24.1);  // the next check at 22 s sets the defaults; the columns stop by 24 s
    EXPECT_EQ(Board(), "123456712");
    EXPECT_TRUE(lw->BtnSpin->Interactable());
    EXPECT_EQ(Spins(), 1u);
    To(25.1);
    EXPECT_EQ(Spins(), 2u);  // 1 s later at speed 1
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(Text(lw->TxtWinValue), "");
}

// A spin given up without its result may have been charged all the same: the balance is asked
// again, once, and the spin is not sent again.
TEST_F(LuckyWildWindowTest, ASpinGivenUpWithoutItsResultAsksTheBalanceAgain) {
    AccountService account;
    ASSERT_TRUE(account.Started());
    peer->results.erase("LWSpin");
    Speed(1);
    now = 0;
    lw->OnClickSpin();
    Advance(kFrame);
    To(20.9);
    EXPECT_EQ(account.Asked(), 0);
    To(21.1);
    EXPECT_EQ(MessageShown(), "ps12");
    EXPECT_TRUE(RunUntilReal([&] { return account.Asked() == 1; }));
    To(30);
    EXPECT_EQ(account.Asked(), 1);
    EXPECT_EQ(Spins(), 1u);
}

TEST_F(LuckyWildWindowTest, ALateResultOnlyBringsItsBalanceAndNeverFeedsTheNextSpin) {
    peer->results.erase("LWSpin");
    Speed(1);
    now = 0;
    lw->SetAuto(5);
    Advance(kFrame);
    To(25.1);
    ASSERT_EQ(Spins(), 2u);
    // The first spin's result comes now, then the second one's.
    Push("resultLWSpin", Result("7,7,7,7,7,7,7,7,7", 0, "", 0, 0, 990000, 0, 801));
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(Gold(), 990000);
    EXPECT_EQ(Text(lw->TxtSession), "#");
    Push("resultLWSpin", Result("2,2,2,3,4,5,6,7,3", 0, "", 0, 0, 989000, 0, 802));
    EXPECT_EQ(Text(lw->TxtSession), "#802");
    To(30);
    EXPECT_EQ(Board(), "222345673");
    EXPECT_EQ(reels->ListSlot.size(), 9u);
    EXPECT_EQ(Gold(), 989000);
    EXPECT_EQ(writes, 2);
}

TEST_F(LuckyWildWindowTest, AResultThatComesTwiceIsNotTakenForTheNextSpin) {
    Speed(3);
    Spin();
    const json first = Result(kLoss, 0, "", 0, 0, 999000);
    Push("resultLWSpin", first);
    To(30);
    Spin();
    // The first spin's result again, late, while the second is awaited: dropped, not shown.
    Push("resultLWSpin", first);
    EXPECT_EQ(Gold(), 999000);
    Push("resultLWSpin", Result("2,2,2,3,4,5,6,7,3", 0, "", 0, 0, 998000, 0, 905));
    EXPECT_EQ(Text(lw->TxtSession), "#905");
    To(60);
    EXPECT_EQ(Board(), "222345673");
    EXPECT_EQ(Gold(), 998000);
    // And after it, with no spin awaited, a repeat changes nothing.
    Push("resultLWSpin", first);
    EXPECT_EQ(Gold(), 998000);
}

TEST_F(LuckyWildWindowTest, ABoardThatIsNotNineSymbolsShowsTheDefaults) {
    Speed(3);
    for (const char* slots : {"2,2,2,3,4,5,6,7", "2,2,2,3,4,5,6,7,9"}) {
        Spin();
        Push("resultLWSpin", Result(slots, 0));
        To(3);
        EXPECT_EQ(Board(), "123456712") << slots;
        EXPECT_EQ(reels->ListSlot.size(), 9u);
    }
}

// ---- hidden, shown, destroyed ----

TEST_F(LuckyWildWindowTest, HiddenWindowSpinsEveryFourSecondsAndShownAgainResumesAfterAQuarterSecond) {
    Speed(3);
    lw->SetAuto(10);
    Advance(kFrame);
    ASSERT_EQ(Spins(), 1u);
    lw->OnClickCloseGame();
    Advance(kFrame);
    EXPECT_EQ(Spins(), 2u);  // at once
    EXPECT_EQ(Text(lw->TxtAutoTimes), "8");
    // The first spin's result is stale now: balance only; the hidden one's result writes too.
    Push("resultLWSpin", Result(kLoss, 0, "", 0, 0, 999000));
    Push("resultLWSpin", Result(kLoss, 0, "", 0, 0, 998000));
    EXPECT_EQ(Gold(), 998000);
    Advance(3.9);
    EXPECT_EQ(Spins(), 2u);
    Advance(0.2);
    EXPECT_EQ(Spins(), 3u);
    Push("resultLWSpin", Result(kLoss, 0, "", 0, 0, 997000));
    window->SetActive(true);
    Advance(0.2);
    EXPECT_EQ(Spins(), 3u);
    Advance(0.1);
    EXPECT_EQ(Spins(), 4u);  // SetAuto with the remaining count
    EXPECT_EQ(Record().AutoSpinTimes, 6);
    Advance(8);
    EXPECT_EQ(Spins(), 4u);  // the hidden timer is gone while shown
}

// Hidden, no reels give a spin up: results that never come leave the header short, so once the
// last spin sent has waited its deadline the player is told and the balance is asked again, once,
// and nothing is sent again. Results that come end the wait.
class LuckyWildHiddenResultTest : public LuckyWildWindowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LuckyWildHiddenResultTest, HiddenSpinsWhoseResultsNeverComeAskTheBalanceAgain) {
    const bool resultsCome = GetParam();
    const int asked = resultsCome ? 0 : 1;
    AccountService account;
    ASSERT_TRUE(account.Started());
    Platform::Testing::ToldNotices notices;
    const double deadline = LuckyWildManager::HiddenResultSeconds;
    lw->SetAuto(3);
    Advance(kFrame);
    window->SetActive(false);
    Advance(kFrame);  // the second at once, the third 4 s on
    Advance(LuckyWildManager::HiddenPeriod);
    const size_t sent = Spins();
    ASSERT_EQ(sent, 3u);
    if (resultsCome)
        for (int64_t balance : {999000, 998000, 997000}) Push("resultLWSpin", Result(kLoss, 0, "", 0, 0, balance));
    Advance(deadline - 0.5);
    EXPECT_EQ(account.Asked(), 0);
    Advance(1);
    if (asked) EXPECT_TRUE(RunUntilReal([&] { return account.Asked() == 1; }));
    Advance(deadline * 2);
    EXPECT_EQ(account.Asked(), asked);
    EXPECT_EQ(notices.texts.size(), static_cast<size_t>(asked));
    EXPECT_EQ(Spins(), sent);
}

INSTANTIATE_TEST_SUITE_P(ResultsComeOrNot, LuckyWildHiddenResultTest, ::testing::Bool());

TEST_F(LuckyWildWindowTest, AHiddenJackpotTurnsAutoSpinOff) {
    lw->SetAuto(100);
    Advance(kFrame);
    window->SetActive(false);
    Advance(kFrame);
    const size_t sent = Spins();
    ASSERT_EQ(sent, 2u);
    Push("resultLWSpin", Result(kLoss, 0, "", 0, 0, 999000));  // the shown window's spin: balance only
    EXPECT_TRUE(Record().IsAutoSlot);
    Push("resultLWSpin", Result("7,7,7,1,1,1,6,6,6", 5000000, "", 0, 1, 6000000));
    EXPECT_FALSE(Record().IsAutoSlot);
    Advance(8);
    EXPECT_EQ(Spins(), sent);
}

TEST_F(LuckyWildWindowTest, HidingDuringTheWinDisplayWritesTheBalanceAtOnce) {
    Speed(3);
    Spin();
    Push("resultLWSpin", Result("2,2,2,3,4,5,6,7,3", 5000, "", 0, 0, 1004000));
    To(2);
    EXPECT_EQ(writes, 0);
    window->SetActive(false);
    Advance(kFrame);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(Gold(), 1004000);
}

class LuckyWildBackgroundTest : public LuckyWildWindowTest {
protected:
    void Gone() {
        Platform::Destroy(window);
        engine.ProcessDestroys();
        Advance(kFrame);
    }
};

TEST_F(LuckyWildBackgroundTest, TheAppCoreCountsTenSpinsDownFourSecondsApartThenStops) {
    window->SetActive(false);
    Advance(kFrame);
    Record().IsAutoSlot = true;
    Record().AutoSpinTimes = 10;
    Gone();
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(Spins(), static_cast<size_t>(i)) << i;
        EXPECT_EQ(Record().AutoSpinTimes, 10 - i);
        Advance(4);
    }
    EXPECT_EQ(Spins(), 10u);
    EXPECT_FALSE(Record().IsAutoSlot);
    Advance(12);
    EXPECT_EQ(Spins(), 10u);
}

TEST_F(LuckyWildBackgroundTest, TheAppCoreStopsOnARefusedSpin) {
    peer->results["LWSpin"] = -51;
    window->SetActive(false);
    Advance(kFrame);
    Record().IsAutoSlot = true;
    Record().AutoSpinTimes = 50;
    Gone();
    Advance(0.1);
    EXPECT_EQ(Spins(), 1u);
    EXPECT_FALSE(Record().IsAutoSlot);
    Advance(12);
    EXPECT_EQ(Spins(), 1u);
}

// ---- stake, money, messages, jackpot ----

TEST_F(LuckyWildWindowTest, StakeAndMoneyChangesAreRefusedWhileSpinningOrOnAuto) {
    Spin();
    lw->OnClickRoom(2);
    EXPECT_EQ(MessageShown(), "ps9");
    EXPECT_EQ(Record().RoomId, 1);
    Advance(2.05);
    EXPECT_EQ(MessageShown(), "");
    Push("resultLWSpin", Result(kLoss, 0));
    To(5);
    lw->OnClickRoom(3);
    EXPECT_EQ(Record().RoomId, 3);
    EXPECT_FALSE(lw->BtnRoom3->Interactable());
    EXPECT_TRUE(lw->BtnRoom1->Interactable());
    lw->OnClickMoney();
    EXPECT_EQ(Record().BetType, 2);
    EXPECT_TRUE(lw->IconXu->ActiveSelf());
    Advance(kFrame);
    EXPECT_EQ(peer->Calls().back(), "LWGetJackpot(1,2,3)");
    lw->SetAuto(10);
    lw->OnClickMoney();
    EXPECT_EQ(MessageShown(), "ps7");
    EXPECT_EQ(Record().BetType, 2);
}

TEST_F(LuckyWildWindowTest, TheJackpotIsAskedEveryFiveSecondsWhileShownAndAFundOfZeroIsIgnored) {
    window->SetActive(false);
    Advance(kFrame);
    peer->ClearMessages();
    window->SetActive(true);
    Advance(0.95);
    EXPECT_EQ(JackpotAsks(), 0u);
    Advance(0.1);
    EXPECT_EQ(JackpotAsks(), 1u);
    Advance(5);
    EXPECT_EQ(JackpotAsks(), 2u);
    Push("jackpotLW", json{{"BetType", 2}, {"RoomID", 3}, {"JackpotFund", 700000}});
    EXPECT_EQ(lw->TxtJackpot->targetNum, 700000);  // not matched to the stake
    Push("jackpotLW", json{{"BetType", 1}, {"RoomID", 1}, {"JackpotFund", 0}});
    EXPECT_EQ(lw->TxtJackpot->targetNum, 700000);
    window->SetActive(false);
    Advance(11);
    EXPECT_EQ(JackpotAsks(), 2u);
}

// ---- statistics, effects, sound ----

std::vector<LWRankModel> RankRows(int n) {
    std::vector<LWRankModel> rows;
    for (int i = 1; i <= n; ++i) {
        LWRankModel r;
        r.Nickname = "p" + std::to_string(i);
        r.RoomID = i == 2 ? 4 : 1;
        r.PrizeValue = i == 3 ? 0 : 1000 * i;
        r.WildMultiplier = 6;
        r.CreatedTime = *Platform::Json::DateTime::FromParts(2026, 12, 27, 9, 5);
        rows.push_back(r);
    }
    return rows;
}

TEST_F(LuckyWildWindowTest, StatisticsAskTheServerForTheMoneyKindShown) {
    Sandbox::HttpSandbox server;
    ASSERT_TRUE(server.Start());
    const std::string empty = R"({"c": 0, "d": []})";
    server.AddRoute("GET", "/top", [&](const Sandbox::SandboxRequest&) { return Sandbox::SandboxAnswer::Text(200, empty, "application/json"); });
    server.AddRoute("GET", "/history", [](const Sandbox::SandboxRequest&) {
        return Sandbox::SandboxAnswer::Text(200, R"({"c": 0, "d": [{"SpinID": 55, "RoomID": 2, "WildMultiplier": 6, "PrizeValue": 0}]})",
                                            "application/json");
    });
    LoadedConfig::Domain()->GetTopAccountLuckyWild = server.BaseUrl() + "/top";
    LoadedConfig::Domain()->GetHistoryLuckyWild = server.BaseUrl() + "/history";
    StatisticManager* s = lw->Statistic.Get();
    lw->OnClickRank();
    EXPECT_TRUE(s->Container->ActiveSelf());
    EXPECT_TRUE(s->Loading->ActiveSelf());
    EXPECT_EQ(Text(s->TxtTitle), "mn4");
    EXPECT_FALSE(s->BtnGold->Interactable());
    ASSERT_TRUE(RunUntilReal([&] { return Text(s->TxtNotify) == "sl76"; }));
    EXPECT_FALSE(s->Loading->ActiveSelf());
    Record().BetType = 2;
    lw->OnClickHistory();
    ASSERT_TRUE(RunUntilReal([&] { return Text(s->TxtHistorySession) == "55\n"; }));
    EXPECT_EQ(Text(s->TxtTitle), "mn3");
    EXPECT_EQ(Text(s->TxtHistoryMultiplier), "6x\n");  // from 1 whatever the prize
    EXPECT_EQ(Text(s->TxtHistoryBet), "5.000\n");
    // The coin button on the history tab asks the history again in coin.
    s->OnClickXu();
    EXPECT_FALSE(s->BtnXu->Interactable());
    EXPECT_TRUE(s->BtnGold->Interactable());
    ASSERT_TRUE(RunUntilReal([&] { return server.Requests().size() == 3u; }));
    for (const auto& [r, path, kind] : {std::tuple{0, "/top", "1"}, {1, "/history", "2"}, {2, "/history", "2"}}) {
        EXPECT_EQ(server.Requests()[r].path, path);
        EXPECT_EQ(server.Requests()[r].QueryValue("currencyID"), "1");
        EXPECT_EQ(server.Requests()[r].QueryValue("betType"), kind);
        EXPECT_EQ(server.Requests()[r].QueryValue("topCount"), "100");
    }
}

TEST_F(LuckyWildWindowTest, StatisticsShowTenRowsAPageAndTheirOwnLabels) {
    StatisticManager* s = lw->Statistic.Get();
    s->TopAccountAnswer(RankRows(23));
    EXPECT_EQ(s->_totalRankPages, 3);
    EXPECT_EQ(s->PagesManage->TotalPage, 3);
    EXPECT_FALSE(s->Loading->ActiveSelf());
    EXPECT_EQ(Text(s->TxtRankName), "p1\np2\np3\np4\np5\np6\np7\np8\np9\np10\n");
    EXPECT_EQ(Text(s->TxtRankBet).substr(0, 8), "1.000\n\n1");  // room 4 has no label
    EXPECT_EQ(Text(s->TxtRankMultiplier).substr(0, 8), "6x\n6x\n\n6");  // no prize: no multiplier
    EXPECT_EQ(Text(s->TxtRankTime).substr(0, 17), "09:05 27/12/2026\n");
    EXPECT_EQ(Text(s->TxtRankType).substr(0, 5), "sl33\n");
    s->OnClickPage(3);
    EXPECT_EQ(Text(s->TxtRankName), "p21\np22\np23\n");
    // A nickname with markup shows as typed.
    auto marked = RankRows(1);
    marked[0].Nickname = "<color=red>Big</color>";
    s->TopAccountAnswer(marked);
    EXPECT_EQ(Text(s->TxtRankName), Utils::EscapeRichText(marked[0].Nickname) + "\n");
    // An empty or refused answer shows "sl76" and a pager without pages.
    s->HistoryAnswer(std::vector<LWHistoryModel>{});
    EXPECT_EQ(Text(s->TxtNotify), "sl76");
    EXPECT_EQ(s->PagesManage->TotalPage, 0);
    s->HistoryAnswer(std::nullopt);
    EXPECT_EQ(Text(s->TxtNotify), "sl76");
    window->SetActive(false);
    Advance(kFrame);
    EXPECT_FALSE(s->Container->ActiveSelf());
}

TEST_F(LuckyWildWindowTest, EffectsCountUpAndHideAfterFiveSeconds) {
    LuckyWild::EffectManager* e = lw->Effect.Get();
    e->ShowEffectBigWin(40000);
    e->ShowEffectJackpot(5000000);
    Advance(kFrame);
    EXPECT_TRUE(e->EffectBigWin->ActiveSelf());
    EXPECT_TRUE(e->EffectJackpot->ActiveSelf());
    EXPECT_EQ(e->TxtBigWin->targetNum, 40000);
    Advance(4.9);
    EXPECT_TRUE(e->EffectJackpot->ActiveSelf());
    Advance(0.2);
    EXPECT_FALSE(e->EffectBigWin->ActiveSelf());
    EXPECT_FALSE(e->EffectJackpot->ActiveSelf());
}

TEST_F(LuckyWildWindowTest, TheSoundSwitchMutesAllEightSources) {
    LuckyWild::SoundManager* s = lw->Sound.Get();
    auto all = [&](bool muted) {
        for (auto* h : {&s->BgMusic, &s->Click, &s->MainSpin, &s->GetWild, &s->WildSpin, &s->Jackpot, &s->BigWin, &s->Win})
            if ((*h)->Mute() != muted) return false;
        return true;
    };
    Press(lw->BtnSoundOn);
    EXPECT_TRUE(all(true));
    EXPECT_FALSE(lw->BtnSoundOn->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(lw->BtnSoundOff->GetGameObject()->ActiveSelf());
    Press(lw->BtnSoundOff);
    EXPECT_TRUE(all(false));
    EXPECT_TRUE(lw->BtnSoundOn->GetGameObject()->ActiveSelf());
}

}  // namespace
}  // namespace MiniGameTest
