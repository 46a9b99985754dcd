// The Dancing menu, header, auto spin and statistics against an in-memory hub and a sandbox REST
// service: the count buttons and the series they start, bet and line changes, trial play and the
// way back that asks the hub nothing, the jackpot shown at once after a bet change or counted up,
// the header's balance, and the statistics tabs and paging.
#include <gtest/gtest.h>

#include "core/appcore/GameManager.h"
#include "net/config/LoadedConfig.h"
#include "sandbox/http/HttpSandbox.h"
#include "slots/themes_a/dancing/AutoSpinView.h"
#include "slots/themes_a/dancing/DancingScreenFixture.h"
#include "slots/themes_a/dancing/DancingTrialManager.h"
#include "slots/themes_a/dancing/StatisticManager.h"

namespace DancingTest {
namespace {

using Dancing::Managers::MenuManager;
using Dancing::Managers::StatisticManager;

// Serves both as the route of the sandbox service and as the filter in Logs, so the two cannot
// drift apart.
const char* const LogPath = "/dancing/api/game/GetTransactionLogs";

// A page of `count` rows of `type`: rooms cycle 1-3, every bet 1,000.
Json Page(int type, int first, int count) {
    // Row i gets the room i % 3 + 1, so the first three rows are in rooms 1, 2 and 3. The bet
    // stays 1,000 in each, which lets a test tell a bet taken from the room from one taken from
    // the row. Type 1 rows carry game type 5, the others 1.
    Json rows = Json::array();
    for (int i = 0; i < count; ++i)
        rows.push_back({{"SpinID", first + i},
                        {"Nickname", "P" + std::to_string(first + i)},
                        {"RoomID", i % 3 + 1},
                        {"BetValue", 1000},
                        {"TotalBetValue", 25000},
                        {"PaylinePrizeValue", 120000},
                        {"GameType", type == 1 ? 5 : 1},
                        {"CreateTime", "2026-12-27T09:05:30"}});
    return {{"c", 0}, {"d", rows}};
}

// Adds a local REST service to the screen fixture, since the statistics come over HTTP while
// spins, bets and jackpots go through the hub peer.
class DancingMenu : public DancingScreenTest {
protected:
    void SetUp() override {
        // The service must be running before its base address can be put into the configuration.
        // The addresses are set after the base setup and before Join.
        ASSERT_TRUE(rest.Start());
        DancingScreenTest::SetUp();
        LoadedConfig::Domain()->GetAccountTicket = rest.BaseUrl() + "/api/GameAPI/GetAccountTicket";
        rest.AddRoute("GET", "/api/GameAPI/GetAccountTicket", [](const Sandbox::SandboxRequest&) {
            return Sandbox::SandboxAnswer::Text(200, R"({"c":0,"d":[]})", "application/json");
        });
        // Page 1 of ten rows, page 2 of nine, nothing after.
        LoadedConfig::Domain()->Dancing_GetTransactionLog = rest.BaseUrl() + LogPath;
        rest.AddRoute("GET", LogPath, [](const Sandbox::SandboxRequest& r) {
            const int type = std::stoi(r.QueryValue("type"));
            const std::string page = r.QueryValue("page");
            // Page 1 holds the ids 100 to 109 and page 2 the ids 110 to 118. Any other page is a
            // valid answer without rows, not an error.
            const Json body = page == "1" ? Page(type, 100, 10) : page == "2" ? Page(type, 110, 9) : Page(type, 0, 0);
            return Sandbox::SandboxAnswer::Text(200, body.dump(), "application/json");
        });
        // The answer to PlayNow is prepared before Join, so it is in place for the joins and bet
        // changes that follow.
        peer->results["PlayNow"] = Json{{"c", 0}};
        Join();
        header = view->Header.Get();
    }
    void TearDown() override {
        // The screen is taken down first and the service stopped after it, so the address stays
        // answered for as long as the screen exists.
        DancingScreenTest::TearDown();
        rest.Stop();
    }
    // Goes through the event system, unlike a direct call of the handler, and then runs one frame
    // so that the effect of the click can be checked at once.
    void Click(const Platform::Handle<Platform::Button>& button) {
        engine.Service<Platform::EventSystem>().ClickObject(button->GetGameObject());
        Step(Dt);
    }
    // Copies the log requests in the order they arrived, leaving out other paths such as the
    // account ticket. The last entry is therefore the newest request.
    std::vector<Sandbox::SandboxRequest> Logs() const {
        std::vector<Sandbox::SandboxRequest> out;
        for (auto& r : rest.Requests())
            if (r.path == LogPath) out.push_back(r);
        return out;
    }
    // The argument true makes the search include inactive objects, so the panel is found while it
    // is hidden. The result can still be null, which Answer checks before using it.
    StatisticManager* Panel() const { return c->PanelStatistic->GetComponentInChildren<StatisticManager>(true); }
    // Waits for the `n`th log answer to be drawn.
    void Answer(size_t n) {
        // Both conditions are needed: the request count rises as soon as the service is asked,
        // while the loading sign goes away only later. The count n starts again after
        // ClearRequests. It waits in real time, up to 10 s, because the answer comes over a real
        // connection.
        ASSERT_TRUE(RunUntilReal([&] { return Logs().size() >= n && Panel() && !Panel()->Loading->ActiveSelf(); }, 10, Dt));
    }
    std::string Shown(const Platform::Handle<Platform::Text>& text) const { return text->GetText(); }
    Dancing::View::AutoSpinView* AutoView() const { return dynamic_cast<Dancing::View::AutoSpinView*>(view->ViewAuto.Get()); }
    // A result marked as part of a series. Its total of 5 differs from the 10 the series was
    // started with, so a menu that took its count from the result would fail the count checks.
    Json AutoResult(int64_t id) {
        Json result = Result(id, "4,4,4,7,9,6,7,8,9,10,11,5,9,10,6");
        result["AutoSpin"] = true;
        result["TotalAutoSpin"] = 5;
        return result;
    }

    Sandbox::HttpSandbox rest;
    Dancing::Managers::TopHeaderManager* header = nullptr;
};

// ---- auto spin ----

TEST_F(DancingMenu, EachCountButtonStartsASeriesOfItsCountAndClosesThePanel) {
    // The cases below index the button list directly, so a missing button has to stop the test
    // here.
    ASSERT_EQ(menu->ListBtnAuto.size(), MenuManager::NumAutoSpinTimes.size());
    struct Case {
        size_t index;
        int32_t count;
    };
    // Takes the first button and two later ones, with the counts 10, 100 and 2,000. The name check
    // ties each index to its count, as in "BtnAuto100" for index 3.
    for (const Case test : {Case{0, 10}, Case{3, 100}, Case{6, 2000}}) {
        SCOPED_TRACE(test.count);
        view->ShowPanelAuto();
        ASSERT_TRUE(view->IsShowPanelAuto);
        EXPECT_EQ(menu->ListBtnAuto[test.index]->GetGameObject()->Name(), "BtnAuto" + std::to_string(test.count));
        Click(menu->ListBtnAuto[test.index]);
        EXPECT_FALSE(view->IsShowPanelAuto);
        EXPECT_FALSE(c->PanelAutoMask->ActiveSelf());
        EXPECT_FALSE(c->PanelAuto->ActiveSelf()) << "the closed panel's count buttons stay over the screen";
        ASSERT_TRUE(normal->IsAutoSpin);
        EXPECT_TRUE(AutoView()->IsPlaying());
        const auto start = Sent("SetAutoSpin").back()[0];
        EXPECT_EQ(start["AutoSpin"], true);
        EXPECT_EQ(start["TotalAutoSpin"], test.count);
        // One of the count is already used when the click returns: a series of 10 shows 9, both in
        // the field and in the label.
        EXPECT_EQ(start["TotalLine"], 25);
        // The first spin went out at once and used one of the count.
        EXPECT_EQ(menu->AutoSpinTime, test.count - 1);
        EXPECT_EQ(Shown(c->TxtNumAutoSpin), std::to_string(test.count - 1));
        EXPECT_TRUE(c->BtnStopSpin->GetGameObject()->ActiveSelf());
        EXPECT_TRUE(c->ImgStop->GetGameObject()->ActiveSelf());
        EXPECT_FALSE(c->BtnStartSpin->GetGameObject()->ActiveSelf());
        // The stop button ends it: the server hears 25 lines and 100 whatever is left.
        Click(c->BtnStopSpin);
        EXPECT_FALSE(normal->IsAutoSpin);
        const auto stop = Sent("SetAutoSpin").back()[0];
        EXPECT_EQ(stop["AutoSpin"], false);
        EXPECT_EQ(stop["TotalAutoSpin"], 100);
        EXPECT_TRUE(c->BtnStartSpin->GetGameObject()->ActiveSelf());
        EXPECT_FALSE(c->BtnStopSpin->GetGameObject()->ActiveSelf());
        // Stopping the series does not take back the spin already sent. Its result has to arrive
        // and play out, or the next button would be tried with a spin still under way.
        Push("ResultSpin", Result(1, "4,4,4,7,9,6,7,8,9,10,11,5,9,10,6"));
        RunFor(6, 0.05);  // the spin that was out comes to rest
    }
}

TEST_F(DancingMenu, ASeriesSpinsAgainAfterEachResultUntilItsCountIsUsed) {
    view->ShowPanelAuto();
    Click(menu->ListBtnAuto[0]);  // 10
    for (int spin = 1; spin <= 3; ++spin) {
        SCOPED_TRACE(spin);
        // The click sends the first spin itself, so before the result of spin n there must be
        // exactly n requests.
        ASSERT_EQ(Sent("Spin").size(), static_cast<size_t>(spin));
        RunFor(0.1, Dt);
        Push("ResultSpin", AutoResult(spin));
        // At rest 3.6 s in, the 2 s presentation of a losing spin, then the next spin.
        ASSERT_TRUE(RunUntil([&] { return Sent("Spin").size() > static_cast<size_t>(spin); }, 8, 0.05));
        EXPECT_TRUE(normal->IsAutoSpin);
        // When the result of spin n has played out, n + 1 spins have been sent. After the first
        // result that leaves 10 - 1 - 1 = 8.
        EXPECT_EQ(menu->AutoSpinTime, 10 - spin - 1);
    }
    // The last of a series stops it instead of spinning.
    menu->AutoSpinTime = 0;
    RunFor(0.1, Dt);
    Push("ResultSpin", AutoResult(4));
    RunFor(8, 0.05);
    EXPECT_FALSE(normal->IsAutoSpin);
    EXPECT_EQ(Sent("Spin").size(), 4u);
    EXPECT_FALSE(AutoView()->Shown());
}

// ---- bet and lines ----

TEST_F(DancingMenu, TheBetButtonMovesToTheNextRoomUnlessTicketsAreShownOrPlayIsTrial) {
    // The message is a phrase key, with an empty text for no popup. The total is what the label
    // must show afterwards, whether or not a request was sent.
    struct Case {
        const char* name;
        int joinRoom;
        bool badge, trial;
        int sentRoom;  // 0: nothing sent
        const char* message;
        const char* total;
    };
    // The totals are 25 lines times the bet of the room: 25 x 10,000 = 250.000 in room 3 and 25 x
    // 100 = 2.500 in room 1. A refused change keeps the 25.000 of room 2. Trial play shows 2.500
    // because it uses a bet of 100 whatever room was joined.
    const std::vector<Case> cases = {
        {"room 2 to 3", 2, false, false, 3, "", "250.000"},
        {"room 3 wraps to 1", 3, false, false, 1, "", "2.500"},
        {"free tickets shown", 2, true, false, 0, "sl73", "25.000"},
        {"trial play", 2, false, true, 0, "me35", "2.500"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // The mode is static and the popup stays open, so both are reset here. Otherwise a refusal
        // in one case would show up in the next.
        MenuManager::IsPlayReal = true;
        c->PopupConfirm->GetGameObject()->SetActive(false);
        Join(Player(test.joinRoom));
        c->ImgVefree->GetGameObject()->SetActive(test.badge);
        if (test.trial) menu->PlayTry();
        // Counted after the join and the switch to trial play, so a difference can come only from
        // the bet button.
        const size_t plays = Sent("PlayNow").size();
        menu->UpBetValue();
        Step(Dt);
        EXPECT_EQ(Popup(), *test.message ? Phrase(test.message) : "");
        const auto sent = Sent("PlayNow");
        if (test.sentRoom == 0) {
            EXPECT_EQ(sent.size(), plays);
        } else {
            ASSERT_EQ(sent.size(), plays + 1);
            EXPECT_EQ(sent.back()[0]["RoomID"], test.sentRoom);
            EXPECT_EQ(menu->GetRoomId(), test.sentRoom);
        }
        EXPECT_EQ(Shown(c->TxtTotalBetValue), test.total);
    }
}

TEST_F(DancingMenu, HoldingTheLineButtonStepsEveryFifthOfASecondAndTrialPlayRefusesIt) {
    ButtonMultiEvent* line = c->BtnXLineNum.Get();
    menu->SetNumberLine(24);
    // The press itself makes the first step, 24 to 25, without waiting. Further steps follow every
    // 0.2 s while the button is held, so the 0.21 s run holds exactly one.
    line->evtBtnDown.Raise();
    EXPECT_EQ(menu->LineNumber, 25);
    RunFor(0.21, 0.01);
    EXPECT_EQ(menu->LineNumber, 1);  // 25 wraps to 1
    RunFor(0.2, 0.01);
    EXPECT_EQ(menu->LineNumber, 2);
    line->evtBtnUp.Raise();
    // A second would be enough for five more steps if the release had not ended the repetition.
    // The total then matches 2 lines x 1,000.
    RunFor(1, 0.01);
    EXPECT_EQ(menu->LineNumber, 2);
    EXPECT_EQ(Shown(c->TxtLineNumber), "2");
    EXPECT_EQ(Shown(c->TxtTotalBetValue), "2.000");
    // Values outside the tables change nothing.
    menu->SetNumberLine(0);
    menu->SetNumberLine(26);
    menu->SetBetValue(500);
    EXPECT_EQ(menu->LineNumber, 2);
    EXPECT_EQ(menu->GetBetValue(), 1000);
    // In trial play a press says so and changes nothing.
    menu->PlayTry();
    line->evtBtnDown.Raise();
    RunFor(0.5, 0.01);
    EXPECT_EQ(Popup(), Phrase("me35"));
    // The 25 comes from entering trial play, which replaced the 2 chosen before. Holding the
    // button for half a second did not move it on.
    EXPECT_EQ(menu->LineNumber, 25);
}

// ---- trial play ----

TEST_F(DancingMenu, ReturningFromTrialPlayRestoresWhatRealPlayShowedAndAsksTheHubNothing) {
    // Ten lines differ from the 25 that trial play sets, so a return that forgot to restore the
    // number would be noticed.
    menu->SetNumberLine(10);
    PlayTo(Result(4321, "4,4,4,7,9,6,7,8,9,10,11,5,9,10,6", 25000, "1,3,25000;", "1,2,3;"));
    RunFor(6, 0.05);
    const int64_t balance = header->TxtBalance->GetValue();
    // This is the 2,500,000 shown after the join plus the prize of 25,000. The 6 s run before it
    // gives the count-up time to finish, so the value kept for comparison is a settled one.
    ASSERT_EQ(balance, 2525000);
    // The total is compared again at the end. It covers the switch to trial play, the trial spin
    // and the return, so none of them may send anything to the hub.
    const size_t sent = peer->messages.size();

    menu->PlayTry();
    EXPECT_FALSE(MenuManager::IsPlayReal);
    EXPECT_EQ(Shown(header->TxtBalance->number), "50.000.000");
    EXPECT_EQ(header->TxtJackpot->GetValue(), MenuManager::TrialJackpot);
    EXPECT_EQ(Shown(c->TxtWin), "0");
    EXPECT_EQ(Shown(c->TxtMaphien), "");
    EXPECT_EQ(menu->LineNumber, 25);
    EXPECT_EQ(menu->GetBetValue(), 100);
    EXPECT_FALSE(c->BtnBet->Interactable());
    // A trial spin moves the trial balance only.
    Spin();
    RunFor(8, 0.05);
    EXPECT_NE(menu->GoldNumberTrial, MenuManager::TrialBalance);

    menu->PlayReal();
    EXPECT_TRUE(MenuManager::IsPlayReal);
    EXPECT_EQ(header->TxtBalance->GetValue(), balance);
    EXPECT_EQ(Shown(c->TxtWin), "25000");  // a plain number
    EXPECT_EQ(Shown(c->TxtMaphien), "#4321");
    EXPECT_EQ(menu->LineNumber, 10);
    EXPECT_EQ(Shown(c->TxtLineNumber), "10");
    EXPECT_EQ(menu->GetBetValue(), 1000);
    // The line number and the bet are both restored, so the total is again 10 x 1,000.
    EXPECT_EQ(Shown(c->TxtTotalBetValue), "10.000");
    EXPECT_TRUE(c->BtnBet->Interactable());
    EXPECT_EQ(peer->messages.size(), sent);
}

TEST_F(DancingMenu, TrialPlayIsRefusedWithoutCannedResults) {
    // The asset exists but holds just a line break, so there is no result to play. The switch must
    // then be refused as a whole: the mode stays real, a message appears and the balance is
    // untouched.
    Dancing::DancingTrialManager::Instance->TrialTextFileRoom = std::make_shared<Platform::TextAsset>(Platform::TextAsset{"x", "\n"});
    menu->PlayTry();
    EXPECT_TRUE(MenuManager::IsPlayReal);
    EXPECT_EQ(Popup(), Phrase("me-999002"));
    EXPECT_EQ(header->TxtBalance->GetValue(), 2500000);
}

// ---- header ----

TEST_F(DancingMenu, AJackpotRightAfterABetChangeShowsAtOnceOtherwiseItCountsUpOverEightSeconds) {
    TextNumberHelper* jackpot = header->TxtJackpot.Get();
    // The join set the bet: its room's first jackpot replaces the shown one.
    Push("UpdateJackpot", 6000000);
    EXPECT_EQ(jackpot->GetValue(), 6000000);
    // The next counts: nine tenths at once, the rest over 8 s.
    Push("UpdateJackpot", 8000000);
    // From 6,000,000 to 8,000,000 the difference is 2,000,000, and nine tenths of it puts the
    // start at 7,800,000. The window of 10,000 above allows for a few frames of counting.
    EXPECT_GE(jackpot->GetValue(), 7800000);
    EXPECT_LT(jackpot->GetValue(), 7810000);
    RunFor(4, Dt);
    EXPECT_GT(jackpot->GetValue(), 7800000);
    EXPECT_LT(jackpot->GetValue(), 8000000);
    // Together with the 4 s before, this makes 8.2 s, just past the end of the count, so the exact
    // target must be reached.
    RunFor(4.2, Dt);
    EXPECT_EQ(jackpot->GetValue(), 8000000);
    // Nothing for a value of 0 or less.
    for (int64_t bad : {0, -5}) Push("UpdateJackpot", bad);
    EXPECT_EQ(jackpot->GetValue(), 8000000);
    // The bet button: the new room's jackpot at once, and only the first.
    menu->UpBetValue();
    Push("UpdateJackpot", 50000000);
    EXPECT_EQ(jackpot->GetValue(), 50000000);
    Push("UpdateJackpot", 51000000);
    EXPECT_GE(jackpot->GetValue(), 50900000);
    EXPECT_LT(jackpot->GetValue(), 50910000);
}

TEST_F(DancingMenu, TheHeaderShowsABalanceOfZeroAndFollowsAnAccountRefresh) {
    AccountModel broke;
    broke.GoldBalance = 0;
    header->ShowUpdateAccountInfo(broke);
    EXPECT_EQ(Shown(header->TxtBalance->number), "0");
    // Without an account the header keeps what it shows, here the 0 from the call before.
    header->ShowUpdateAccountInfo(std::nullopt);
    EXPECT_EQ(header->TxtBalance->GetValue(), 0);
    // A refresh of a positive balance counts to it; one of 0 is left to the next update.
    gm->AccountInfo->GoldBalance = 777000;
    GameManager::OnGetAccountInfo.Raise();
    RunFor(4, Dt);
    EXPECT_EQ(header->TxtBalance->GetValue(), 777000);
    // The two paths treat 0 differently: a direct update shows it, while a refresh raised through
    // the account event leaves the old balance of 777,000 in place.
    gm->AccountInfo->GoldBalance = 0;
    GameManager::OnGetAccountInfo.Raise();
    RunFor(4, Dt);
    EXPECT_EQ(header->TxtBalance->GetValue(), 777000);
}

TEST_F(DancingMenu, TheHeaderButtonsOpenTheStatisticsTheHistoryAndTheSettings) {
    Click(header->BtnSetting);
    Click(header->BtnSetting);
    EXPECT_TRUE(c->PanelSetting->ActiveSelf());  // shown, never toggled
    Click(header->BtnStatistic);
    Answer(1);
    EXPECT_EQ(Logs()[0].QueryValue("type"), "2");
    EXPECT_EQ(Logs()[0].QueryValue("page"), "1");
    Click(header->BtnHistory);
    // Waits for the first history row itself to be filled, not for the request count. The id 100
    // is the first one of page 1, so its appearance means that the second answer has been drawn.
    ASSERT_TRUE(RunUntilReal([&] { return Shown(Panel()->ListHistoryEntry[0]->TxtSessionID) == "100"; }, 10, Dt));
    EXPECT_EQ(Logs()[1].QueryValue("type"), "1");
    EXPECT_EQ(Panel()->TxtTitle->GetText(), Phrase("sl34"));
    EXPECT_EQ(Shown(Panel()->ListHistoryEntry[0]->TxtSessionID), "100");
    // The rows of type 1 carry game type 5, which the panel turns into this text.
    EXPECT_EQ(Shown(Panel()->ListHistoryEntry[0]->TxtDescription), "Crazy Game");
    // Leaving asks first.
    Click(c->BtnSanh);
    EXPECT_TRUE(c->PopupNotifyQuit->GetGameObject()->ActiveSelf());
    EXPECT_EQ(c->PopupNotifyQuit->TxtMessage->GetText(), Phrase("sl64"));
}

// ---- statistics ----

TEST_F(DancingMenu, EachTabAsksItsTypeAndDrawsItsRows) {
    // Opens page 1 of type 2, the jackpot tab. That is why the jackpot case comes last below: the
    // button of the tab on show cannot be pressed, so another tab has to be opened first.
    menu->Call_One_Statistic(1, 2);
    Answer(1);
    StatisticManager* panel = Panel();
    EXPECT_EQ(panel->TxtTitle->GetText(), Phrase("sl60"));
    struct Case {
        const char* name;
        Platform::Handle<Platform::Button> tab;
        const char* type;
        const char* bet;  // of the first row (room 1, bet 1,000)
        const char* description;
    };
    const std::vector<Case> cases = {
        {"free spins", panel->BtnStatisticFreespin, "3", "_", "FreeSpin"},
        {"crazy games: the same type", panel->BtnStatisticCrazy, "3", "_", "FreeSpin"},
        {"other wins", panel->BtnStatisticKhac, "4", "1.000", ""},
        {"jackpots: the room's bet", panel->BtnStatisticJackpot, "2", "100", "Jackpot"},
    };
    // Opening the panel already made one request, so the first tab click waits for the second
    // answer.
    size_t n = 1;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Click(test.tab);
        Answer(++n);
        EXPECT_EQ(Logs().back().QueryValue("type"), test.type);
        EXPECT_EQ(Logs().back().QueryValue("page"), "1");
        const Dancing::StatisticScript& row = *panel->ListStatisticEntry[0].Get();
        // The bet column depends on the tab: free spins show "_", other wins show the row's own
        // 1,000, and jackpots show the 100 that belongs to room 1 although the row says 1,000.
        EXPECT_EQ(Shown(row.TxtBetValue), test.bet);
        EXPECT_EQ(Shown(row.TxtDescription), test.description);
        EXPECT_EQ(Shown(row.TxtAccountNick), "P100");
        EXPECT_EQ(Shown(row.TxtTotalPrizeValue), "120.000");
        // The service sends "2026-12-27T09:05:30". The panel puts the time first, drops the
        // seconds and writes the day before the month.
        EXPECT_EQ(Shown(row.TxtTime), "09:05 27/12/2026");
        for (auto* tab : {&panel->BtnStatisticJackpot, &panel->BtnStatisticFreespin, &panel->BtnStatisticCrazy,
                          &panel->BtnStatisticKhac})
            EXPECT_EQ((*tab)->Interactable(), tab->Get() != test.tab.Get()) << (*tab)->GetGameObject()->Name();
    }
    // Rooms 2 and 3 of the jackpot tab, whatever the bet.
    EXPECT_EQ(Shown(panel->ListStatisticEntry[1]->TxtBetValue), "1.000");
    // The jackpot tab is still open from the last case. The row at index 2 is in room 3, so it
    // shows 10.000 while its own bet is 1,000.
    EXPECT_EQ(Shown(panel->ListStatisticEntry[2]->TxtBetValue), "10.000");
}

TEST_F(DancingMenu, PagingStepsOnePageAtATimeOnEveryTab) {
    struct Case {
        const char* name;
        int type;
    };
    for (const Case test : {Case{"jackpots", 2}, Case{"other wins", 4}, Case{"history", 1}}) {
        SCOPED_TRACE(test.name);
        // Clearing the requests lets the numbers passed to Answer start at 1 again for each kind
        // of list.
        rest.ClearRequests();
        if (test.type == 1) {
            menu->Call_One_History(1);
        } else {
            menu->Call_One_Statistic(1, 2);
            if (test.type == 4) {
                // The tab for other wins is reached through the jackpot tab. That first answer is
                // awaited and then cleared, so the counting below begins with the request for type
                // 4.
                Answer(1);
                rest.ClearRequests();
                Click(Panel()->BtnStatisticKhac);
            }
        }
        Answer(1);
        StatisticManager* panel = Panel();
        auto shown = [](const Platform::Handle<Platform::Button>& b) { return b->GetGameObject()->ActiveSelf(); };
        // Ten rows: a next page may follow; page 1 has none before it.
        EXPECT_TRUE(shown(panel->BtnNext));
        EXPECT_FALSE(shown(panel->BtnPrev));
        Click(panel->BtnNext);
        Answer(2);
        EXPECT_EQ(Logs().back().QueryValue("page"), "2");
        EXPECT_EQ(panel->pageNum, 2);
        // This holds the rows of the page on show, 9 here, not a fixed page size. Fewer than ten
        // rows also hides the next button.
        EXPECT_EQ(panel->linePerPage, 9);
        EXPECT_FALSE(shown(panel->BtnNext));  // nine rows: the last page
        EXPECT_TRUE(shown(panel->BtnPrev));
        Click(panel->BtnPrev);
        Answer(3);
        EXPECT_EQ(Logs().back().QueryValue("page"), "1");
        EXPECT_EQ(panel->pageNum, 1);
        EXPECT_FALSE(shown(panel->BtnPrev));
        EXPECT_EQ(Logs().back().QueryValue("type"), std::to_string(test.type));
        // An empty page is drawn empty.
        panel->pageNum = 2;
        Click(panel->BtnNext);
        Answer(4);
        EXPECT_EQ(Logs().back().QueryValue("page"), "3");
        EXPECT_FALSE(shown(panel->BtnNext));
        // History and statistics keep separate row lists, so the check has to look at the one in
        // use. An empty time shows that the rows of the page before were cleared.
        const auto& first = test.type == 1 ? panel->ListHistoryEntry[0]->TxtTime : panel->ListStatisticEntry[0]->TxtTime;
        EXPECT_EQ(Shown(first), "");
        Click(panel->BtnClose);
        EXPECT_FALSE(c->PanelStatistic->ActiveSelf());
    }
}

TEST(DancingStatistics, RoomBetsPageCountsAndKinds) {
    // The bet is ten to the power of room + 1: room 0 gives 10 and room 17 gives 10 to the 18th.
    // Room 18 would need 10 to the 19th, more than a signed 64-bit number can hold, and gives an
    // empty text, as does -2.
    const std::vector<std::pair<int32_t, std::string>> bets = {{1, "100"}, {2, "1.000"}, {3, "10.000"}, {0, "10"},
                                                                {17, "1.000.000.000.000.000.000"}, {18, ""}, {-2, ""}};
    for (const auto& [room, text] : bets) EXPECT_EQ(StatisticManager::RoomBet(room), text) << room;
    // Ten rows fill a page and a started page counts in full, so 10 rows need one page, 11 need
    // two and 25 need three. No rows give no page.
    const std::vector<std::pair<int32_t, int32_t>> pages = {{0, 0}, {9, 1}, {10, 1}, {11, 2}, {25, 3}};
    for (const auto& [rows, count] : pages) EXPECT_EQ(StatisticManager::CaculatePageCount(rows), count) << rows;
    EXPECT_EQ(StatisticManager::SetGameType(5), "Crazy Game");
    EXPECT_EQ(StatisticManager::SetGameType(3), "Bonus Game");
    // A game type without a name gives an empty text, which is what the description of the other
    // wins shows.
    EXPECT_EQ(StatisticManager::SetGameType(7), "");
}

}  // namespace
}  // namespace DancingTest
