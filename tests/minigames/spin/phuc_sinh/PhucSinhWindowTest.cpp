// The Phuc Sinh window on the manual clock with the in-memory hub: the stake and big-win tables,
// the spin and win-display timings, the time-out and late results, refused results, the X2
// period labels, who owns auto spin while the window is shown, hidden or destroyed, the pay-line
// picker, and the history and top-win pages. Against the sandbox hub: an unanswered spin is never
// sent again; it stops at its deadline.

#include <gtest/gtest.h>

#include <algorithm>

#include "minigames/frame/MiniGameHubFixture.h"
#include "minigames/spin/phuc_sinh/HistoryManager.h"
#include "minigames/spin/phuc_sinh/PhucSinhManager.h"
#include "minigames/spin/phuc_sinh/PhucSinhWindow.h"
#include "minigames/spin/phuc_sinh/SelectLineManager.h"
#include "minigames/spin/phuc_sinh/TopWinManager.h"
#include "minigames/frame/AccountService.h"
#include "sandbox/hubs/CoreHubServer.h"
#include "support/ToldNotices.h"

namespace MiniGameTest {
namespace {

using nlohmann::json;
using PhucSinh::HistoryManager;
using PhucSinh::SelectLineManager;
using PhucSinh::TopWinManager;

const std::string kOdd = "1,3,5,7,9,11,13,15,17,19";

class PhucSinhWindowTest : public MiniGameHubFixture {
protected:
    void SetUp() override {
        MiniGameHubFixture::SetUp();
        window = PhucSinhWindow::Build(launcher->GetGameObject());
        ps = window->GetComponent<PhucSinhManager>();
        ps->Today = [] { return *Platform::Json::DateTime::FromParts(2026, 12, 27); };
        OpenWindow(window, EMiniGame::PhucSinh);
        peer->results["ISpin"] = 0;
        peer->results["GetGodJackpot"] = 0;
    }
    AutoSlotMiniGame& Record() { return GameManager::AutoSlotMiniGames->at(EMiniGame::PhucSinh); }
    std::vector<std::string> SpinCalls() const {
        std::vector<std::string> out;
        for (auto& c : Calls())
            if (c.rfind("ISpin", 0) == 0) out.push_back(c);
        return out;
    }
    static json Result(const std::string& slots, const std::string& prizes, int64_t prize, int64_t balance = 1000500,
                       int64_t status = 0, int jackpot = 0, int64_t spin = 501) {
        return {{"SpinID", spin},          {"SlotData", slots},   {"PrizeData", prizes}, {"TotalPrizeValue", prize},
                {"IsJackpot", jackpot},    {"Balance", balance},  {"ResponseStatus", status}, {"IsX2", false}};
    }
    void Push(const std::string& target, json arg) {
        peer->LastSocket().Push(target, json::array({std::move(arg)}));
        Advance(1.0 / 60);
    }
    // Runs the clock to `t` seconds after the spin was pressed.
    void To(double t) {
        if (t > now) RunFor(t - now);
        now = std::max(now, t);
    }
    void Advance(double dt) {
        RunFor(dt);
        now += dt;
    }
    void Press(const Platform::Handle<Platform::Button>& b) {
        b->OnClick().Invoke();
        Advance(1.0 / 60);
    }
    bool Blurred(int reel) const { return ps->SecondaryObj[reel]->ActiveSelf() && !ps->PrimaryObj[reel]->ActiveSelf(); }
    std::string Cell(int k) const { return ps->ListItem[k]->GetSprite() ? ps->ListItem[k]->GetSprite()->name : "?"; }
    std::string Board() const {
        std::string b;
        for (int k = 0; k < 9; ++k) b += Cell(k).substr(Cell(k).size() - 1);
        return b;
    }
    std::string SpinSprite() const {
        auto* img = ps->BtnSpin->GetComponent<Platform::Image>();
        return img && img->GetSprite() ? img->GetSprite()->name : "";
    }
    bool LineShown(int line) const { return ps->ListSlotLine[line - 1]->GetGameObject()->ActiveSelf(); }
    std::string PopUp() const { return ps->PanelPopUp->ActiveSelf() ? ps->TxtPopUp->GetText() : ""; }
    SelectLineManager* Picker() const { return ps->PanelSelectLine->GetComponent<SelectLineManager>(); }

    Platform::GameObject* window = nullptr;
    PhucSinhManager* ps = nullptr;
    double now = 0;
};

TEST_F(PhucSinhWindowTest, StakesBigWinsLabelsAndMessagesFollowTheirTables) {
    struct Stake { int betType, room; int64_t bet; const char* label; const char* history; };
    for (const Stake& s : {Stake{1, 1, 100, "100", "100"}, Stake{1, 2, 1000, "1K", "1.000"}, Stake{1, 3, 10000, "10K", "10.000"},
                           Stake{2, 1, 1000, "1K", "1.000"}, Stake{2, 2, 10000, "10K", "10.000"}, Stake{2, 3, 100000, "100K", "100.000"}}) {
        EXPECT_EQ(PhucSinhManager::BetValue(s.betType, s.room), s.bet) << s.betType << "/" << s.room;
        EXPECT_STREQ(PhucSinhManager::StakeLabels(s.betType)[s.room - 1], s.label);
        EXPECT_EQ(PhucSinh::PhucSinhPager::RoomLabel(s.betType, s.room), s.history);
    }
    EXPECT_EQ(PhucSinh::PhucSinhPager::RoomLabel(1, 4), "");
    // Big win from 80 stakes per line, never with the jackpot; 64-bit stakes.
    EXPECT_TRUE(PhucSinhManager::IsBigWin(80000, 1000, false));
    EXPECT_FALSE(PhucSinhManager::IsBigWin(79999, 1000, false));
    EXPECT_FALSE(PhucSinhManager::IsBigWin(80000, 1000, true));
    EXPECT_TRUE(PhucSinhManager::IsBigWin(8'000'000'000LL, 100'000'000LL, false));
    for (auto [text, n] : {std::pair{"", 0}, {"1", 1}, {"1,3,5", 3}, {"2,4,6,8,10,12,14,16,18,20", 10}})
        EXPECT_EQ(PhucSinhManager::CountLines(text), n) << text;
    for (auto [code, key] : {std::pair<int64_t, const char*>{1, "ps7"}, {3, "ps8"}, {4, "ps9"}, {5, "ps10"}, {7, "ps11"},
                             {-50, "mn5"}, {-51, "mn4"}, {-99, "mn6"}, {-200, "ps13"}, {-7, ""}})
        EXPECT_EQ(PhucSinhManager::MessageKey(code), key) << code;
}

TEST_F(PhucSinhWindowTest, AQuickResultSpinsStopsAndShowsItsLinesOnTime) {
    int redraws = 0;
    auto sub = GameManager::OnGetAccountInfo.Subscribe([&] { ++redraws; });
    Press(ps->BtnSpin);
    ASSERT_EQ(SpinCalls().size(), 1u);
    EXPECT_EQ(SpinCalls()[0], "ISpin(1,1,1,\"1\")");
    EXPECT_EQ(SpinSprite(), "ps_spin_off");
    Push("resultISpin", Result("1,1,1,2,3,4,5,6,2", "1,1,2000;3,1,500;25,1,9", 2500));
    EXPECT_EQ(ps->TxtSessionId->GetText(), "#501");
    EXPECT_EQ(ps->_listPrizeLine, (std::vector<int32_t>{1, 3}));  // line 25 does not exist
    To(0.18);
    EXPECT_FALSE(Blurred(0));
    To(0.22);
    EXPECT_TRUE(Blurred(0));
    EXPECT_FALSE(Blurred(1));
    To(0.52);
    EXPECT_TRUE(Blurred(1));
    To(0.82);
    EXPECT_TRUE(Blurred(2));
    To(1.48);
    EXPECT_EQ(Board(), "234563456");
    To(1.52);
    EXPECT_EQ(Board(), "111234562");
    To(1.98);
    EXPECT_TRUE(Blurred(0));
    To(2.02);
    EXPECT_FALSE(Blurred(0));
    EXPECT_TRUE(Blurred(1));
    To(2.32);
    EXPECT_FALSE(Blurred(1));
    To(2.62);
    EXPECT_FALSE(Blurred(2));
    EXPECT_EQ(gm->AccountInfo->GoldBalance, 1000000);
    To(2.92);
    EXPECT_EQ(gm->AccountInfo->GoldBalance, 1000500);  // spin done: the balance and a redraw
    EXPECT_GE(redraws, 1);
    // The lines 0.05 s apart from 0.3 s, the prize 0.5 s after the last, cleared 3 s later.
    To(3.18);
    EXPECT_FALSE(LineShown(1));
    To(3.22);
    EXPECT_TRUE(LineShown(1));
    EXPECT_FALSE(LineShown(3));
    To(3.27);
    EXPECT_TRUE(LineShown(3));
    To(3.72);
    EXPECT_FALSE(ps->EffectFlare->ActiveSelf());
    To(3.77);
    EXPECT_TRUE(ps->EffectFlare->ActiveSelf());
    EXPECT_FALSE(ps->EffectBigWin->ActiveSelf());
    To(6.73);
    EXPECT_TRUE(LineShown(1));
    To(6.78);
    EXPECT_FALSE(LineShown(1));
    EXPECT_FALSE(ps->EffectFlare->ActiveSelf());
    EXPECT_EQ(SpinSprite(), "ps_spin_on");
    EXPECT_FALSE(ps->_isSpin);
    // Replays 1 s later (each line alone after 0.5 s), then every 34 s.
    To(8.25);
    EXPECT_FALSE(LineShown(1));
    To(8.3);
    EXPECT_TRUE(LineShown(1));
    EXPECT_FALSE(LineShown(3));
    To(9.83);
    EXPECT_TRUE(LineShown(3));
    To(6.77 + 35 + 0.55);
    EXPECT_TRUE(LineShown(1));
    GameManager::OnGetAccountInfo.Unsubscribe(sub);
}

TEST_F(PhucSinhWindowTest, BigWinAndJackpotEffects) {
    struct Case { int64_t prize; int jackpot; bool big; bool jack; };
    for (const Case& c : {Case{80000, 0, true, false}, Case{79999, 0, false, false}, Case{5000000, 1, false, true}}) {
        SCOPED_TRACE(c.prize);
        Record().RoomId = 2;
        Record().IsAutoSlot = c.jack;
        ps->_isAutoSpin = c.jack;
        ps->_isSpin = false;
        if (c.jack) ps->AutoSpin();
        else Press(ps->BtnSpin);
        now = 0;
        Push("resultISpin", Result("6,6,6,1,2,3,4,5,1", "2,6,1", c.prize, 2000000, 0, c.jackpot, 600 + c.prize % 97));
        To(3.8);
        EXPECT_EQ(ps->EffectBigWin->ActiveSelf(), c.big);
        EXPECT_EQ(ps->EffectJackpot->ActiveSelf(), c.jack);
        if (c.jack) {
            EXPECT_FALSE(Record().IsAutoSlot);  // the jackpot ends auto spin
        }
        To(8);
        EXPECT_FALSE(ps->EffectBigWin->ActiveSelf());
        EXPECT_FALSE(ps->EffectJackpot->ActiveSelf());
        ps->ResetStatus();
        peer->ClearMessages();
    }
}

TEST_F(PhucSinhWindowTest, ALateResultIsTakenAtTheNextCheckAndASpinIsNeverSentAgain) {
    Press(ps->BtnSpin);
    To(2.5);
    Push("resultISpin", Result("2,2,2,2,2,2,2,2,2", "", 0));
    To(3.45);
    EXPECT_EQ(Board(), "234563456");
    To(3.55);
    EXPECT_EQ(Board(), "222222222");
    To(10);

    // One press, one spin: the answer 14 s late (within the 15 s deadline) is still this spin's,
    // and nothing is sent again.
    peer->ClearMessages();
    now = 0;
    Press(ps->BtnSpin);
    To(14);
    EXPECT_EQ(SpinCalls().size(), 1u);
    EXPECT_TRUE(ps->_isSpin);
    EXPECT_EQ(SpinSprite(), "ps_spin_off");
    To(14.2);
    Push("resultISpin", Result("1,1,1,1,1,1,1,1,1", "", 0, 1000100, 0, 0, 601));
    // The same answer again, and one for no spin in flight: neither board nor balance changes.
    Push("resultISpin", Result("1,1,1,1,1,1,1,1,1", "", 0, 1000100, 0, 0, 601));
    Push("resultISpin", Result("3,3,3,3,3,3,3,3,3", "", 0, 1000200, 0, 0, 602));
    EXPECT_EQ(ps->_listSlotItem, std::vector<int32_t>(9, 1));
    To(16);
    EXPECT_EQ(Board(), "111111111");
    To(30);
    EXPECT_EQ(Board(), "111111111");
    EXPECT_EQ(gm->AccountInfo->GoldBalance, 1000100);
    EXPECT_EQ(SpinCalls().size(), 1u);
    EXPECT_FALSE(ps->_isSpin);
    EXPECT_EQ(ps->TxtSessionId->GetText(), "#601");
}

// The spin answer names no spin: a result whose spin id was already shown, coming again while the
// next spin is in flight, is not taken for that spin's.
TEST_F(PhucSinhWindowTest, AResultAlreadyShownIsNotTakenForTheNextSpin) {
    Press(ps->BtnSpin);
    Push("resultISpin", Result("2,2,2,2,2,2,2,2,2", "", 0, 1000100, 0, 0, 701));
    To(10);
    ASSERT_EQ(Board(), "222222222");
    now = 0;
    Press(ps->BtnSpin);
    Push("resultISpin", Result("2,2,2,2,2,2,2,2,2", "", 0, 1000100, 0, 0, 701));  // #701 again
    EXPECT_FALSE(ps->_isGetData);
    EXPECT_EQ(ps->TxtSessionId->GetText(), "");
    Push("resultISpin", Result("3,3,3,3,3,3,3,3,3", "1,1,400", 400, 1000500, 0, 0, 702));
    To(10);
    EXPECT_EQ(Board(), "333333333");
    EXPECT_EQ(gm->AccountInfo->GoldBalance, 1000500);
    EXPECT_EQ(SpinCalls().size(), 2u);
}

// A spin unanswered by its deadline: the reels stop with a message, auto spin ends, the balance is
// asked again, nothing is sent again; the answer after that brings only its balance.
TEST_F(PhucSinhWindowTest, AnUnansweredSpinStopsAtItsDeadlineAndTheBalanceIsAskedAgain) {
    AccountService account;
    ASSERT_TRUE(account.Started());
    Platform::Testing::ToldNotices notices;
    auto& told = notices.texts;
    Record().IsAutoSlot = ps->_isAutoSpin = true;
    ps->AutoSpin();
    To(14.9);
    EXPECT_TRUE(ps->_isSpin);
    EXPECT_TRUE(told.empty());
    To(15.1);
    EXPECT_EQ(told, std::vector<std::string>{"me12"});
    EXPECT_FALSE(ps->_isSpin);
    EXPECT_FALSE(Record().IsAutoSlot);
    EXPECT_EQ(SpinSprite(), "ps_spin_on");
    for (int reel = 0; reel < 3; ++reel) EXPECT_FALSE(Blurred(reel)) << reel;
    EXPECT_TRUE(RunUntilReal([&] { return account.Asked() == 1; }));
    To(18);
    Push("resultISpin", Result("4,4,4,4,4,4,4,4,4", "1,1,400", 400, 1000400, 0, 0, 801));
    To(30);
    EXPECT_EQ(gm->AccountInfo->GoldBalance, 1000400);
    EXPECT_NE(Board(), "444444444");
    EXPECT_EQ(ps->TxtSessionId->GetText(), "");
    EXPECT_EQ(SpinCalls().size(), 1u);
    EXPECT_EQ(told.size(), 1u);
}

TEST_F(PhucSinhWindowTest, RefusedResultsAndBadBoardsEndTheSpin) {
    // -200: its message, back to idle, nothing written, never sent again.
    Press(ps->BtnSpin);
    Push("resultISpin", Result("1,1,1,1,1,1,1,1,1", "", 0, 5, -200));
    EXPECT_EQ(PopUp(), "ps13");
    EXPECT_FALSE(ps->_isSpin);
    EXPECT_EQ(SpinSprite(), "ps_spin_on");
    EXPECT_FALSE(Blurred(0));
    To(2.1);
    EXPECT_EQ(PopUp(), "");
    To(20);
    EXPECT_EQ(SpinCalls().size(), 1u);
    EXPECT_EQ(gm->AccountInfo->GoldBalance, 1000000);

    // -51 during auto spin: auto off in the window and the record, the default symbols.
    peer->ClearMessages();
    now = 0;
    ps->OnClickAutoSpin();
    Advance(1.0 / 60);
    ASSERT_TRUE(Record().IsAutoSlot);
    Push("resultISpin", Result("1,1,1,1,1,1,1,1,1", "", 0, 5, -51));
    EXPECT_EQ(PopUp(), "mn4");
    EXPECT_FALSE(Record().IsAutoSlot);
    EXPECT_FALSE(ps->_isAutoSpin);
    EXPECT_EQ(Board(), "234563456");
    To(10);
    EXPECT_EQ(SpinCalls().size(), 1u);

    // A board that is not nine symbols of 1..6 stops on the default symbols.
    int64_t spin = 900;  // each spin its own id
    for (const char* bad : {"1,2,3", "1,2,3,4,5,6,7,1,2", "1,2,x,4,5,6,1,2,3"}) {
        SCOPED_TRACE(bad);
        now = 0;
        ps->ListItem[0]->SetSprite(ps->ListSprite[0]);
        Press(ps->BtnSpin);
        Push("resultISpin", Result(bad, "", 0, 1000500, 0, 0, ++spin));
        To(5);
        EXPECT_EQ(Board(), "234563456");
        EXPECT_FALSE(ps->_isSpin);
    }
}

TEST_F(PhucSinhWindowTest, AfterARefusedAutoSpinTheLabelFollowsTheRecordThatAReopeningResumes) {
    ps->OnClickAutoSpin();
    Advance(1.0 / 60);
    ASSERT_EQ(ps->TxtAutoSpinLabel->GetText(), "ps5");
    // -50 ends the window's chain only; the record keeps auto on, and so does the label.
    Push("resultISpin", Result("1,1,1,1,1,1,1,1,1", "", 0, 5, -50));
    EXPECT_EQ(PopUp(), "mn5");
    EXPECT_FALSE(ps->_isAutoSpin);
    EXPECT_TRUE(Record().IsAutoSlot);
    EXPECT_EQ(ps->TxtAutoSpinLabel->GetText(), "ps5");
    To(10);
    EXPECT_EQ(SpinCalls().size(), 1u);

    // Reopened: auto resumes with one spin, the label unchanged.
    window->SetActive(false);
    Advance(1.0 / 60);
    EXPECT_EQ(SpinCalls().size(), 2u);  // the hidden timer's first tick
    Push("resultISpin", Result("1,2,3,4,5,6,1,2,3", "", 0, 1000000));
    peer->ClearMessages();
    window->SetActive(true);
    Advance(1.0 / 60);
    EXPECT_EQ(SpinCalls().size(), 1u);
    EXPECT_TRUE(ps->_isAutoSpin);
    EXPECT_EQ(ps->TxtAutoSpinLabel->GetText(), "ps5");

    // Refused again, then the button: auto off in the record and the label, nothing sent.
    Push("resultISpin", Result("1,1,1,1,1,1,1,1,1", "", 0, 5, -99));
    EXPECT_EQ(ps->TxtAutoSpinLabel->GetText(), "ps5");
    Press(ps->BtnAutoSpin);
    EXPECT_FALSE(Record().IsAutoSlot);
    EXPECT_EQ(ps->TxtAutoSpinLabel->GetText(), "ps4");
    To(now + 10);
    EXPECT_EQ(SpinCalls().size(), 1u);
}

TEST_F(PhucSinhWindowTest, AMessageLeftShowingWhenTheWindowHidIsClearedWhenItOpensAgain) {
    Press(ps->BtnSpin);
    Press(ps->BtnSelectRoom2);
    ASSERT_EQ(PopUp(), "ps8");
    window->SetActive(false);  // its 2 s timer stops with the window
    Advance(5);
    window->SetActive(true);
    Advance(1.0 / 60);
    EXPECT_EQ(PopUp(), "");
    EXPECT_FALSE(ps->PanelPopUp->ActiveSelf());
}

TEST_F(PhucSinhWindowTest, ButtonsRefuseWhatTheStateDoesNotAllow) {
    Press(ps->BtnSpin);
    Press(ps->BtnSelectRoom2);
    EXPECT_EQ(PopUp(), "ps8");
    EXPECT_EQ(Record().RoomId, 1);
    Press(ps->BtnSelectLine);
    EXPECT_EQ(PopUp(), "ps9");
    EXPECT_FALSE(ps->PanelSelectLine->ActiveSelf());
    ps->_isAutoSpin = true;
    Press(ps->BtnSpin);  // the "ps9" text is replaced at once
    EXPECT_EQ(PopUp(), "ps7");
    EXPECT_EQ(SpinCalls().size(), 1u);
    To(2.2);
    EXPECT_EQ(PopUp(), "");
    ps->ResetStatus();
    Press(ps->BtnSelectMoneyType);
    EXPECT_EQ(Record().BetType, 2);
    EXPECT_EQ(ps->TxtRoom3->GetText(), "100K");
    Press(ps->BtnSelectRoom3);
    EXPECT_EQ(Record().RoomId, 3);
    EXPECT_EQ(ps->BetValue(), 100000);
}

TEST_F(PhucSinhWindowTest, TheX2PeriodLabelsFollowTheStatusTable) {
    GameManager::GameConfig()->EventConfig = EventConfig{};
    GameManager::GameConfig()->EventConfig->EventPhucsinh = true;
    auto push = [&](int status, int remain, int waiting, const std::string& date) {
        json x2 = {{"RoomID", 1}, {"Jackpot_Waiting", waiting}, {"JackpotX2_Remain", remain}, {"NextEventDateTime", date}, {"Status", status}};
        Push("jackpotGod", {{"BetType", 1}, {"CurrencyID", 1}, {"RoomID", 1}, {"JackpotFund", 3200000}, {"X2Info", x2}});
    };
    auto labels = [&] { return ps->TxtTittle->GetText() + "|" + ps->TxtX2Time->GetText() + "|" + ps->TxtX2Date->GetText(); };
    push(-1, 3, 2, "2026-12-30T20:00:00");
    EXPECT_FALSE(ps->ImgX2Time->ActiveSelf());
    push(0, 3, 2, "2026-12-30T20:00:00");
    EXPECT_TRUE(ps->ImgX2Time->ActiveSelf());
    EXPECT_EQ(labels(), "ev24|20:00|30/12/2026");
    push(1, 3, 2, "2026-12-27T20:05:00");  // today: the start time alone
    EXPECT_EQ(labels(), "ev24|20:05|");
    push(1, 3, 0, "2026-12-30T20:00:00");
    EXPECT_TRUE(ps->ImgX2Icon->ActiveSelf());
    EXPECT_EQ(labels(), "ev25|3 Jackpot|(X2)");
    // The rotation over pushes 1-4, 5-9, 10 and 11.
    ps->_responseJackpotCount = 0;
    std::vector<std::string> seen;
    for (int i = 1; i <= 12; ++i) {
        push(1, 3, 2, "2026-12-30T20:00:00");
        seen.push_back(labels());
    }
    for (int i : {0, 3}) EXPECT_EQ(seen[i], "ev25|3 Jackpot|(X2)") << i;
    for (int i : {4, 8, 9, 10}) EXPECT_EQ(seen[i], "ev26|2|Jackpot") << i;
    EXPECT_EQ(seen[11], "ev25|3 Jackpot|(X2)");  // the counter restarted at the eleventh
    EXPECT_FALSE(ps->ImgX2Icon->ActiveSelf());
    // Off without the event or on coin: only the jackpot.
    GameManager::GameConfig()->EventConfig->EventPhucsinh = false;
    push(1, 3, 0, "2026-12-30T20:00:00");
    EXPECT_FALSE(ps->ImgX2Time->ActiveSelf());
    EXPECT_FALSE(ps->ImgX2Icon->ActiveSelf());
    EXPECT_EQ(ps->_jackpotValue, 3200000);
}

TEST_F(PhucSinhWindowTest, AutoSpinHasOneOwnerAtATime) {
    ps->OnClickAutoSpin();
    Advance(1.0 / 60);
    EXPECT_EQ(SpinCalls().size(), 1u);
    // Hidden: the window's own timer spins at once and every 4 s.
    Press(ps->BtnCloseGame);
    EXPECT_EQ(SpinCalls().size(), 2u);
    const auto calls = Calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "HideGodSlot()"), calls.end());
    EXPECT_TRUE(ps->IsInvoking(PhucSinhManager::HiddenSpinTimer));
    Advance(3.9);
    EXPECT_EQ(SpinCalls().size(), 2u);
    Advance(0.2);
    EXPECT_EQ(SpinCalls().size(), 3u);
    // A hidden result writes the balance at once; a jackpot turns the record off.
    Push("resultISpin", Result("6,6,6,6,6,6,6,6,6", "1,6,900000", 900000, 1900000, 0, 1));
    EXPECT_EQ(gm->AccountInfo->GoldBalance, 1900000);
    EXPECT_FALSE(Record().IsAutoSlot);
    Advance(4.1);
    EXPECT_EQ(SpinCalls().size(), 3u);
    EXPECT_FALSE(ps->IsInvoking(PhucSinhManager::HiddenSpinTimer));

    // Shown again with auto on: both timers cancelled, one spin at once.
    Record().IsAutoSlot = true;
    window->SetActive(false);
    Advance(1.0 / 60);
    const size_t hidden = SpinCalls().size();
    window->SetActive(true);
    Advance(1.0 / 60);
    EXPECT_EQ(SpinCalls().size(), hidden + 1);
    EXPECT_FALSE(ps->IsInvoking(PhucSinhManager::HiddenSpinTimer));
    EXPECT_FALSE(gm->IsInvoking("PhucSinhSpin"));

    // Destroyed: the app core spins every 4 s with the stored lines.
    Record().DataLine = kOdd;
    const size_t before = SpinCalls().size();
    Platform::Destroy(window);
    Advance(1.0 / 60);
    EXPECT_TRUE(gm->IsInvoking("PhucSinhSpin"));
    Advance(8.1);
    auto spins = SpinCalls();
    EXPECT_EQ(spins.size(), before + 3);
    EXPECT_EQ(spins.back(), "ISpin(1,1,1,\"" + kOdd + "\")");
}

TEST_F(PhucSinhWindowTest, ThePickerStoresTheChosenLinesOnClose) {
    struct Case { const char* name; std::function<void(SelectLineManager*)> pick; std::string stored; const char* count; };
    const Case cases[] = {
        {"default", [](SelectLineManager*) {}, "1", "1"},
        {"even", [](SelectLineManager* p) { p->OnClickChan(); }, "2,4,6,8,10,12,14,16,18,20", "10"},
        {"odd after all", [](SelectLineManager* p) { p->OnClickAll(); p->OnClickLe(); }, kOdd, "10"},
        {"toggles", [](SelectLineManager* p) { p->OnClickCancel(); p->OnClickLine(4); p->OnClickLine(6); p->OnClickLine(6); p->OnClickLine(6); }, "5,7", "2"},
        {"none", [](SelectLineManager* p) { p->OnClickCancel(); }, "", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Press(ps->BtnSelectLine);
        ASSERT_TRUE(ps->PanelSelectLine->ActiveSelf());
        if (std::string(c.name) == "default") {
            ASSERT_TRUE(Picker()->ListBtnLines[0]->isSelect);
            ASSERT_FALSE(Picker()->ListBtnLines[1]->isSelect);
        }
        c.pick(Picker());
        Press(Picker()->BtnClose);
        EXPECT_FALSE(ps->PanelSelectLine->ActiveSelf());
        EXPECT_EQ(Record().DataLine, c.stored);
        EXPECT_EQ(ps->LineData, c.stored);
        EXPECT_EQ(ps->TextLineNumber->GetText(), c.count);
    }
    // No line: every marker unselected, spins refused with "ps10".
    for (auto& m : ps->ListCircleLine) EXPECT_EQ(m->GetColor(), SelectLineManager::line_Color);
    peer->ClearMessages();
    Press(ps->BtnSpin);
    EXPECT_EQ(PopUp(), "ps10");
    Press(ps->BtnAutoSpin);
    EXPECT_TRUE(SpinCalls().empty());
    EXPECT_FALSE(Record().IsAutoSlot);
    // Hiding without closing stores nothing; the markers take the stored choice.
    Press(ps->BtnSelectLine);
    Picker()->OnClickAll();
    ps->PanelSelectLine->SetActive(false);
    EXPECT_EQ(Record().DataLine, "");
    Press(ps->BtnSelectLine);
    Picker()->OnClickCancel();
    Picker()->OnClickLine(1);
    Press(Picker()->BtnClose);
    EXPECT_EQ(ps->ListCircleLine[1]->GetColor(), SelectLineManager::lineSelected_Color);
    EXPECT_EQ(ps->ListCircleLine[0]->GetColor(), SelectLineManager::line_Color);
    EXPECT_EQ(Record().DataLine, "2");
}

PhucSinhHistoryData HistoryRow(int64_t spin, const std::string& prizes = "7,1,500", int bet = 100, int total = 1000) {
    PhucSinhHistoryData d;
    d.SpinID = spin;
    d.PrizeData = prizes;
    d.BetValue = bet;
    d.TotalBetValue = total;
    d.RoomID = 2;
    d.TotalPrizeValue = 500;
    d.CreatedTime = *Platform::Json::DateTime::FromParts(2026, 12, 27, 9, 5);
    return d;
}

TEST_F(PhucSinhWindowTest, HistoryPagesSummariesAndDetails) {
    auto* history = ps->PanelHistory->GetComponent<HistoryManager>();
    ps->PanelHistory->SetActive(true);
    Advance(1.0 / 60);
    // Summaries: at most five line numbers, then "...".
    struct Summary { std::string text; std::optional<std::string> shown; size_t lines; };
    for (const Summary& s : {Summary{"", "", 0}, Summary{"7,1,10;12,1,20;19,1,30", "7,12,19", 3},
                             Summary{"1,1,1;2,1,1;3,1,1;4,1,1;5,1,1", "1,2,3,4,5", 5},
                             Summary{"1,1,1;2,1,1;3,1,1;4,1,1;5,1,1;6,1,1", "1,2,3,4,5...", 6},
                             Summary{"1,1,1;2,1,1;3,1,1;4,1,1;5,1,1;6,1,1;7,1,1", "1,2,3,4,5...", 7},
                             Summary{"1,1", std::nullopt, 0}}) {
        std::vector<int32_t> lines;
        std::vector<int64_t> values;
        EXPECT_EQ(HistoryManager::ConvertListWinLine(s.text, lines, values), s.shown) << s.text;
        if (s.shown) {
            EXPECT_EQ(lines.size(), s.lines) << s.text;
        }
    }
    // 9 rows: two pages, the second with one row.
    std::vector<PhucSinhHistoryData> rows;
    for (int i = 1; i <= 9; ++i) rows.push_back(HistoryRow(i));
    history->InitHistory(rows, 1);
    EXPECT_EQ(history->pageCount, 2);
    EXPECT_EQ(history->listHistory[0]->Describe(), "#1 09:05 27/12/2026 stake 1.000 lines 10 bet 1.000 won on 7 prize 500");
    history->OnClickArrowRight();
    EXPECT_EQ(history->currentPage, 2);
    EXPECT_EQ(history->listHistory[0]->TxtSession->GetText(), "9");
    EXPECT_EQ(history->listHistory[1]->Describe(), "empty");
    history->OnClickArrowRight();
    EXPECT_EQ(history->currentPage, 2);
    history->OnClickArrowLeft();
    EXPECT_EQ(history->currentPage, 1);
    history->onClickOnePage(3);  // beyond the last: "No Data", the page stays
    EXPECT_EQ(history->currentPage, 1);
    // 100 rows: 13 pages counted, page 10 the last reachable (rows 73 to 80).
    rows.clear();
    for (int i = 1; i <= 100; ++i) rows.push_back(HistoryRow(i));
    history->InitHistory(rows, 2);
    EXPECT_EQ(history->pageCount, 13);
    for (int i = 0; i < 12; ++i) history->OnClickArrowRight();
    EXPECT_EQ(history->currentPage, 10);
    EXPECT_EQ(history->listHistory[0]->TxtSession->GetText(), "73");
    EXPECT_EQ(history->listHistory[7]->TxtSession->GetText(), "80");
    EXPECT_EQ(history->listHistory[0]->TxtRoom->GetText(), "10.000");
    EXPECT_EQ(history->listHistory[0]->TxtRoom->GetColor(), PhucSinh::PhucSinhPager::colorXu);
    // A zero stake per line ends the page there, without dividing.
    rows = {HistoryRow(1), HistoryRow(2, "7,1,500", 0), HistoryRow(3)};
    history->InitHistory(rows, 1);
    EXPECT_EQ(history->listHistory[0]->TxtSession->GetText(), "1");
    EXPECT_EQ(history->listHistory[1]->Describe(), "empty");
    EXPECT_EQ(history->listHistory[2]->Describe(), "empty");
    // The detail of a spin with 22 winning items shows 20 rows.
    std::string many;
    for (int i = 1; i <= 22; ++i) many += (many.empty() ? "" : ";") + std::to_string(i) + ",1," + std::to_string(i * 100);
    history->InitHistory({HistoryRow(42, many)}, 1);
    history->onClickHistoryDetail(0);
    auto* detail = history->PanelHistoryDetail.Get();
    EXPECT_TRUE(detail->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(history->PanelContent->ActiveSelf());
    EXPECT_EQ(detail->count, 20);
    EXPECT_EQ(detail->listDetailEntry[19]->TxtPrize->GetText(), "2.000");
    EXPECT_EQ(detail->listDetailEntry[0]->TxtBet->GetText(), "1.000");
    history->OnClickClose();
    EXPECT_FALSE(detail->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(history->PanelContent->ActiveSelf());
    EXPECT_FALSE(ps->PanelHistory->ActiveSelf());
}

TEST_F(PhucSinhWindowTest, TopWinPagesAndNotes) {
    auto* top = ps->PanelTopWin->GetComponent<TopWinManager>();
    ps->PanelTopWin->SetActive(true);
    Advance(1.0 / 60);
    std::vector<PhucSinhTopWinData> rows(15);
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].Nickname = "p" + std::to_string(i);
        rows[i].RoomID = 3;
        rows[i].PrizeValue = 1000000;
        rows[i].IsX2 = i == 0;
    }
    top->InitTopWin(std::vector<PhucSinhTopWinData>(rows.begin(), rows.begin() + 10), 1);
    EXPECT_EQ(top->pageCount, 1);
    top->InitTopWin(rows, 1);
    EXPECT_EQ(top->pageCount, 2);
    EXPECT_EQ(top->listTopWin[0]->TxtNote->GetText(), "sl33 X2");
    EXPECT_EQ(top->listTopWin[1]->TxtNote->GetText(), "sl33");
    EXPECT_EQ(top->listTopWin[0]->TxtRoom->GetText(), "10.000");
    top->onClickOnePage(2);
    EXPECT_EQ(top->listTopWin[4]->TxtNickName->GetText(), "p14");
    EXPECT_EQ(top->listTopWin[5]->Describe(), "empty");
    top->onClickOnePage(3);
    EXPECT_EQ(top->currentPage, 2);
    // A new list opens on page 1 with page button 1 highlighted.
    top->InitTopWin(rows, 2);
    EXPECT_EQ(top->currentPage, 1);
    EXPECT_EQ(top->BtnPages[0]->GetComponent<Platform::Image>()->GetColor(), PhucSinh::PhucSinhPager::PageOn);
    EXPECT_EQ(top->BtnPages[1]->GetComponent<Platform::Image>()->GetColor(), PhucSinh::PhucSinhPager::PageOff);
    EXPECT_FALSE(top->BtnCoin->IsInteractable());
}

}  // namespace
}  // namespace MiniGameTest

namespace MiniGameTest {
namespace {

// The window against the sandbox hub whose "ISpin" never answers: the hub records the one request
// and the window keeps waiting past 15 s.
class PhucSinhSilentHubTest : public MiniGameHubFixture {
protected:
    void SetUp() override {
        MiniGameHubFixture::SetUp();
        Platform::Testing::FakeHubPeer::Uninstall();  // the real network
        std::string error;
        auto scenario = Sandbox::HubScenario::Load(PORTAL_SOURCE_DIR "/sandbox/scenarios/demo/phucsinh-silent.json", &error);
        ASSERT_TRUE(scenario) << error;
        Sandbox::CoreHubOptions options;
        options.path = "/miniGameHub";
        server = std::make_unique<Sandbox::CoreHubServer>(std::move(*scenario), options);
        LoadedConfig::Domain()->MiniGameHubUrl = server->BaseUrl() + "/miniGameHub";
        window = PhucSinhWindow::Build(launcher->GetGameObject());
        ps = window->GetComponent<PhucSinhManager>();
        gm->AccountInfo.emplace();
        launcher->SetMiniGame(window, EMiniGame::PhucSinh);
        window->SetActive(true);
        Step();
        hub->InitHub(static_cast<int32_t>(EMiniGame::PhucSinh));
        ASSERT_TRUE(RunUntilReal([&] { return hub->IsInit; }));
    }
    void TearDown() override {
        MiniGameHubFixture::TearDown();
        server.reset();
    }
    std::unique_ptr<Sandbox::CoreHubServer> server;
    Platform::GameObject* window = nullptr;
    PhucSinhManager* ps = nullptr;
};

TEST_F(PhucSinhSilentHubTest, AnUnansweredSpinIsNeverSentAgain) {
    ps->OnClickStartSpin();
    ASSERT_TRUE(RunUntilReal([&] { return server->Invocations("ISpin").size() == 1; }));
    RunFor(16);
    ASSERT_TRUE(RunUntilReal([&] { return true; }));
    RunFor(4);
    ASSERT_TRUE(RunUntilReal([&] { return true; }));
    const auto spins = server->Invocations("ISpin");
    ASSERT_EQ(spins.size(), 1u);
    EXPECT_EQ(spins[0].arguments.dump(), R"([1,1,1,"1"])");
    EXPECT_FALSE(ps->_isSpin);  // stopped at its deadline, not sent again
}

}  // namespace
}  // namespace MiniGameTest
