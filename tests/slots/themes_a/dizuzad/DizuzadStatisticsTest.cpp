// The Dizuzad statistics panel and honours ticker against a sandbox REST service: ten rows a
// page, the last page and an empty one, the tabs' row texts, rows beyond the panel's widgets, and
// the ticker's queue whichever of its two answers arrives first.
#include <gtest/gtest.h>

#include "platform/engine/core/Transform.h"
#include "slots/themes_a/dizuzad/DizuzadScreenFixture.h"
#include "slots/themes_a/dizuzad/StatisticManager.h"
#include "slots/themes_a/dizuzad/VinhdanhManager.h"

namespace DizuzadTest {
namespace {

using Dizuzad::Managers::StatisticManager;
using Rows = std::vector<SlotHistoryModel>;

// Every amount in the row is different, so a text drawn on the panel shows which field it came
// from. The type is cast without a check, which lets a test pass values that have no kind of their
// own.
SlotHistoryModel Row(int64_t id, int32_t type = 1) {
    SlotHistoryModel row;
    row.SpinID = id;
    row.CreateTime = *Platform::Json::DateTime::FromParts(2026, 12, 27, 9, 5, 30);
    row.BetValue = 1000;
    row.TotalBetValue = 25000;
    row.PaylinePrizeValue = 120000;
    row.GameType = static_cast<GameTypeStatus>(type);
    row.Nickname = "Lucky";
    row.Jackpot = 5000000;
    row.TotalAccumulate = 75000;
    return row;
}
// Ids count up from `first`, so Page(510, 9) holds 510 to 518 and a row's session text tells which
// page drew it.
Json Page(int64_t first, int count) {
    // Made an array from the start, so a count of 0 still sends an empty list under "d".
    Json rows = Json::array();
    for (int i = 0; i < count; ++i)
        rows.push_back({{"SpinID", first + i}, {"GameType", 1}, {"BetValue", 100}, {"TotalBetValue", 2500},
                        {"PaylinePrizeValue", 5000}, {"CreateTime", "2026-12-27T09:05:30"}});
    return {{"c", 0}, {"d", rows}};
}

// Runs the statistics panel inside the whole scene, with its log requests going to the sandbox.
// The base SetUp has to run first: it starts `rest`, whose address the log URL needs, and builds
// the scene that holds the panel.
class DizuzadStatistics : public DizuzadScreenTest {
protected:
    void SetUp() override {
        DizuzadScreenTest::SetUp();
        LoadedConfig::Domain()->OLP_GetTransactionLog = rest.BaseUrl() + "/oracle/api/game/GetTransactionLogs";
        rest.AddRoute("GET", "/oracle/api/game/GetTransactionLogs", [](const Sandbox::SandboxRequest& r) {
            const std::string page = r.QueryValue("page");
            // Page 1 is full with 500 to 509, page 2 is one row short with 510 to 518, and any
            // other page is empty.
            const Json body = page == "1" ? Page(500, 10) : page == "2" ? Page(510, 9) : Page(0, 0);
            auto answer = Sandbox::SandboxAnswer::Text(200, body.dump(), "application/json");
            answer.neverAnswer = page == "9";  // an answer that does not come
            return answer;
        });
        Join();
        // Looked up without opening the panel first; the tests open it themselves where they need
        // it.
        panel = c->PanelStatistic->GetComponentInChildren<StatisticManager>(true);
        ASSERT_NE(panel, nullptr);
    }
    // Waits until `requests` log requests in total, counted from the start of the test, have gone
    // out and the loading mark is off. Both conditions matter: the count alone is met before the
    // rows are drawn, and the mark alone may be off before the request reaches the sandbox.
    void Answer(size_t requests) {
        ASSERT_TRUE(RunUntilReal([&] { return Logs().size() >= requests && !panel->Loading->ActiveSelf(); }, 10, Dt));
    }
    // Filtered by path because the same sandbox also serves the ticket route of the base fixture,
    // so the raw request list is no measure of the panel's traffic.
    std::vector<Sandbox::SandboxRequest> Logs() const {
        std::vector<Sandbox::SandboxRequest> out;
        for (auto& r : rest.Requests())
            if (r.path == "/oracle/api/game/GetTransactionLogs") out.push_back(r);
        return out;
    }
    // Rows count from 0, so row 9 is the last of a full page; a row left blank gives an empty
    // string.
    std::string Session(size_t row) const { return panel->ListHistoryEntry[row]->TxtSessionID->GetText(); }
    static bool On(const Platform::Handle<Platform::Button>& b) { return b->Interactable(); }

    StatisticManager* panel = nullptr;
};

TEST_F(DizuzadStatistics, HistoryPagesTenRowsAtATimeAndKeepsThemOnAnEmptyPage) {
    engine.Service<Platform::EventSystem>().ClickObject(c->BtnHistory->GetGameObject());
    Answer(1);
    EXPECT_TRUE(c->PanelStatistic->ActiveSelf());
    EXPECT_EQ(Logs()[0].QueryValue("type"), "1");
    EXPECT_EQ(Logs()[0].QueryValue("PageSize"), "10");
    EXPECT_EQ(panel->TxtTitle->GetText(), Phrase("sl34"));
    // Inside this test the name hides the fixture's Step(), so the clock can only be moved through
    // helpers such as Answer here.
    struct Step {
        const char* name;
        bool next;  // true: next page, false: previous
        int page;
        std::string firstRow, lastRow;
        bool nextOn, prevOn;
    };
    // Page 1: ten rows, the next page offered, no previous one.
    EXPECT_EQ(Session(0), "500");
    EXPECT_EQ(Session(9), "509");
    EXPECT_TRUE(On(panel->BtnNext));
    EXPECT_FALSE(On(panel->BtnPrev));
    // Page 2 fills rows 0 to 8, so row 9 must go blank instead of keeping 509 from page 1. Going
    // back and forth again shows that the row refills and that both buttons follow the page each
    // time.
    const std::vector<Step> steps = {
        {"nine rows: the last page", true, 2, "510", "", false, true},
        {"back to page 1", false, 1, "500", "509", true, false},
        {"page 2 again", true, 2, "510", "", false, true},
    };
    // Starts at 1 for the request that opening the panel made; each page turn adds one.
    size_t requests = 1;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        engine.Service<Platform::EventSystem>().ClickObject((step.next ? panel->BtnNext : panel->BtnPrev)->GetGameObject());
        Answer(++requests);
        EXPECT_EQ(panel->pageNum, step.page);
        EXPECT_EQ(Logs().back().QueryValue("page"), std::to_string(step.page));
        EXPECT_EQ(Session(0), step.firstRow);
        EXPECT_EQ(Session(9), step.lastRow);
        EXPECT_EQ(On(panel->BtnNext), step.nextOn);
        EXPECT_EQ(On(panel->BtnPrev), step.prevOn);
    }
    // An empty following page leaves page 2's rows on screen without the loading mark.
    panel->OnClickNext();
    // The handler was called directly because the button is off after the nine rows of page 2. The
    // request still goes out and pageNum still moves to 3, so the page number and the rows on
    // screen no longer belong together.
    Answer(++requests);
    EXPECT_EQ(panel->pageNum, 3);
    EXPECT_EQ(Session(0), "510");
    // Hour and minute, then day/month/year; the 30 seconds of the sent time are dropped.
    EXPECT_EQ(panel->ListHistoryEntry[0]->TxtTime->GetText(), "09:05 27/12/2026");
    EXPECT_EQ(panel->ListHistoryEntry[0]->TxtDescription->GetText(), "PayLine");
}

TEST_F(DizuzadStatistics, APageThatIsNotAnsweredEndsItsLoadingAtItsDeadline) {
    engine.Service<Platform::EventSystem>().ClickObject(c->BtnHistory->GetGameObject());
    Answer(1);
    // One short of page 9, the page the sandbox leaves unanswered, so that the next page turn asks
    // for it.
    panel->pageNum = 8;
    panel->OnClickNext();
    // Answer() cannot be used here, since it also waits for the loading mark to go off, and that
    // mark is what stays on.
    ASSERT_TRUE(RunUntilReal([&] { return Logs().size() >= 2; }, 10, Dt));
    EXPECT_EQ(Logs().back().QueryValue("page"), "9");
    // The mark is checked about a second before the deadline and half a second after it, so a
    // change to SlotLogSeconds needs no change here.
    RunFor(Dizuzad::Managers::MenuManager::SlotLogSeconds - 1, Dt);
    EXPECT_TRUE(panel->Loading->ActiveSelf());
    RunFor(1.5, Dt);
    EXPECT_FALSE(panel->Loading->ActiveSelf());
    EXPECT_EQ(Session(0), "500");  // the rows shown before stay
}

TEST_F(DizuzadStatistics, RowKindsAndTabTexts) {
    const std::vector<std::pair<int32_t, std::string>> kinds = {
        {1, "PayLine"}, {2, "Free Spin"}, {3, "Bonus Game"}, {4, "X2 Game"}, {5, Phrase("ol35")},
        {6, Phrase("sl16")}, {7, ""}, {0, ""}, {-1, ""}};
    // Types 1 to 6 have a text; 7, 0 and -1 stand for values outside them and give an empty one.
    for (const auto& [type, text] : kinds) EXPECT_EQ(StatisticManager::SetGameType(type), text) << type;

    struct Tab {
        StatisticManager::Status status;
        std::string prize, description;
    };
    // The same row gives each tab another prize: Jackpot (5000000), TotalAccumulate (75000) or
    // PaylinePrizeValue (120000).
    for (const Tab& tab : {Tab{StatisticManager::Status::jackpot, "5.000.000", Phrase("sl33")},
                           Tab{StatisticManager::Status::khobau, "75.000", Phrase("ol35")},
                           Tab{StatisticManager::Status::khac, "120.000", ""}}) {
        panel->stat_status = tab.status;
        panel->ShowStatisticPage(Rows{Row(1)});
        const Dizuzad::StatisticScript& row = *panel->ListStatisticEntry[0].Get();
        EXPECT_EQ(row.TxtAccountNick->GetText(), "Lucky");
        EXPECT_EQ(row.TxtBetValue->GetText(), "1.000");
        EXPECT_EQ(row.TxtTotalPrizeValue->GetText(), tab.prize);
        EXPECT_EQ(row.TxtDescription->GetText(), tab.description);
    }
    // A statistics answer while the history view is set draws nothing.
    panel->stat_status = StatisticManager::Status::history;
    panel->ShowStatisticPage(Rows{Row(2)});
    // The loop above left "Lucky" in this row, so the empty text shows that old rows are cleared
    // as well as new ones not drawn.
    EXPECT_EQ(panel->ListStatisticEntry[0]->TxtAccountNick->GetText(), "");
}

// Ids run from 900 to 913 and row 9 shows 909, so the first ten are drawn and the last four
// dropped. linePerPage keeps the size of the answer, 14, not the number of rows drawn, and the
// next page stays on offer.
TEST_F(DizuzadStatistics, AnswersLongerThanTheTableDrawWhatFits) {
    Rows rows;
    for (int i = 0; i < 14; ++i) rows.push_back(Row(900 + i));
    panel->ShowHistoryPage(rows);
    EXPECT_EQ(Session(9), "909");
    EXPECT_EQ(panel->linePerPage, 14);
    EXPECT_TRUE(On(panel->BtnNext));
}

// ---- the honours ticker ----

VinhdanhModel Notice(const std::string& notify, int64_t prize, bool bigWin) {
    // Filled by position, so the order of VinhdanhModel's members matters. A text in the third
    // member makes the row read as a big win; an empty one makes it a jackpot.
    return {notify, prize, bigWin ? "2026-12-27" : "", ""};
}

// Drives the ticker by hand: tests fill its queue or hand it answers directly. The queue is
// emptied after the scene is built, so that each test starts from a known state.
class DizuzadHonours : public DizuzadScreenTest {
protected:
    void SetUp() override {
        DizuzadScreenTest::SetUp();
        ticker = c->PanelVinhdanh->GetComponent<Dizuzad::VinhdanhManager>();
        ASSERT_NE(ticker, nullptr);
        ticker->ListDataNotify.clear();
    }
    // Name and prize both carry the 1-based position, so Big6 with 6.000 can only be the sixth
    // notice.
    static std::vector<VinhdanhModel> BigWins(int n) {
        std::vector<VinhdanhModel> list;
        for (int i = 1; i <= n; ++i) list.push_back(Notice("Big" + std::to_string(i) + " won", 1000 * i, true));
        return list;
    }
    // Shortens each notice to its first word, which is enough to compare the order.
    std::vector<std::string> Queue() const {
        std::vector<std::string> out;
        for (auto& r : ticker->ListDataNotify) out.push_back(r.notify.substr(0, r.notify.find(' ')));
        return out;
    }
    Dizuzad::VinhdanhManager* ticker = nullptr;
};

TEST_F(DizuzadHonours, TheQueueIsTheJackpotsThenTheBigWinsWhicheverAnswerComesFirst) {
    const std::vector<VinhdanhModel> jackpots = {Notice("Ann hit the jackpot 7", 5000000, false)};
    struct Case {
        const char* name;
        int bigWins;
        bool jackpotFirst;
        std::vector<std::string> queue;
    };
    // At most ten big wins enter the queue, and only when more than ten came: 11 or 12 give Big1
    // to Big10, while exactly 10 give none.
    const std::vector<std::string> ten = {"Big1", "Big2", "Big3", "Big4", "Big5", "Big6", "Big7", "Big8", "Big9", "Big10"};
    std::vector<std::string> withJackpot = {"Ann"};
    withJackpot.insert(withJackpot.end(), ten.begin(), ten.end());
    const std::vector<Case> cases = {
        {"12 big wins, jackpots first", 12, true, withJackpot},
        {"12 big wins, big wins first", 12, false, withJackpot},
        {"exactly 10 big wins add nothing", 10, true, {"Ann"}},
        {"11 big wins, big wins first", 11, false, withJackpot},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        ticker->ListDataNotify.clear();
        ticker->GetNotifyData();
        // Answers carry the number of the fetch they belong to, so it is read after GetNotifyData
        // has begun the new one.
        const int fetch = ticker->CurrentFetch();
        if (test.jackpotFirst) ticker->OnJackpotList(fetch, jackpots);
        else ticker->OnBigWinList(fetch, BigWins(test.bigWins));
        // One answer alone changes nothing; an older fetch's answer is dropped.
        EXPECT_TRUE(ticker->ListDataNotify.empty());
        // In the cases where the big wins come first, this late jackpot list would complete the
        // pair if its number were not compared.
        ticker->OnJackpotList(fetch - 1, jackpots);
        if (test.jackpotFirst) ticker->OnBigWinList(fetch, BigWins(test.bigWins));
        else ticker->OnJackpotList(fetch, jackpots);
        // With more than five notices the rows fill at once, the rest wait.
        std::vector<std::string> waiting = test.queue;
        // Ann and ten big wins make eleven: Ann and Big1 to Big4 go to the rows, and Big5 to Big10
        // wait. The single Ann is not above five and stays queued.
        if (waiting.size() > 5) waiting.erase(waiting.begin(), waiting.begin() + 5);
        EXPECT_EQ(Queue(), waiting);
        // Hiding the panel empties the queue.
        c->PanelVinhdanh->SetActive(false);
        EXPECT_TRUE(ticker->ListDataNotify.empty());
        c->PanelVinhdanh->SetActive(true);
    }
}

TEST_F(DizuzadHonours, RowTextsEscapeTheNameAndSpawnNeedsMoreThanFive) {
    // A zero-width space goes in after each "<" of the name, so the text view does not read the
    // player's name as markup. The colour tags around it stay whole.
    EXPECT_EQ(Dizuzad::VinhdanhManager::RowText(Notice("<b>Eve</b> won big", 250000, true), true),
              "<color=red><\u200bb>Eve<\u200b/b></color>  BigWin <color=red>250.000 Zul </color>");
    EXPECT_EQ(Dizuzad::VinhdanhManager::RowText(Notice("Ann hit the jackpot 7", 5000000, false), true),
              "<color=red>Ann</color> Jackpot jackpot <color=red>5.000.000 Zul </color>");
    EXPECT_EQ(Dizuzad::VinhdanhManager::RowText(Notice("Ann hit the jackpot", 5000000, false), false),
              "<color=red>Ann</color>  Jackpot jackpot <color=red>5.000.000 Zul </color>");
    // Without the word "jackpot" in the notice its place stays empty, which leaves two spaces
    // before the prize.
    EXPECT_EQ(Dizuzad::VinhdanhManager::RowText(Notice("Ann won", 1, false), false),
              "<color=red>Ann</color>  Jackpot  <color=red>1 Zul </color>");

    // Exactly five notices are not enough: nothing is taken from the queue and nothing moves. With
    // six, the five rows take Big1 to Big5 and Big6 waits.
    ticker->ListDataNotify = BigWins(5);
    ticker->SpawnObject();
    EXPECT_EQ(ticker->ListDataNotify.size(), 5u);
    EXPECT_FALSE(ticker->Moving());
    ticker->ListDataNotify = BigWins(6);
    ticker->SpawnObject();
    EXPECT_EQ(Queue(), std::vector<std::string>{"Big6"});
    EXPECT_TRUE(ticker->Moving());
    ASSERT_EQ(ticker->ListNotifyObjs.size(), 5u);
    EXPECT_EQ(ticker->ListNotifyObjs[0]->GetText(), "<color=red>Big1</color>  BigWin <color=red>1.000 Zul </color>");
    EXPECT_EQ(ticker->ListNotifyObjs[4]->GetText(), "<color=red>Big5</color>  BigWin <color=red>5.000 Zul </color>");
}

TEST_F(DizuzadHonours, SpeedFollowsTheQueueAndRowsScrollOneAfterAnother) {
    // The counts sit on both sides of each limit: 20 or more take 15 seconds, 10 to 19 take 20, 5
    // to 9 take 25, and fewer take 100. A longer queue therefore scrolls faster.
    const std::vector<std::pair<int, float>> speeds = {{25, 15}, {20, 15}, {19, 20}, {10, 20}, {9, 25}, {5, 25}, {4, 100}, {0, 100}};
    for (const auto& [n, seconds] : speeds) {
        ticker->ListDataNotify = BigWins(n);
        ticker->SetMoveSpeed();
        EXPECT_FLOAT_EQ(ticker->MoveSeconds(), seconds) << n;
    }
    ticker->ListDataNotify = BigWins(12);
    // Set while all 12 notices are still queued, which gives 20 seconds. After SpawnObject only 7
    // would be left, and the same call would give 25 and upset the times below.
    ticker->SetMoveSpeed();
    ticker->SpawnObject();
    Step(Dt);
    // Row 0 moves at once; row 1 follows once row 0 is its width (600) off the start.
    auto x = [&](size_t row) { return ticker->ListNotifyObjs[row]->GetTransform()->LocalPosition().x; };
    RunFor(2, Dt);
    // At 110 units a second row 0 has gone about 220 units, short of the 600 that release row 1.
    EXPECT_LT(x(0), 1000);
    EXPECT_FLOAT_EQ(x(1), 1000);
    RunFor(5, Dt);  // 2,200 units in 20 s: 600 take about 5.5 s
    EXPECT_LT(x(1), 1000);
    // A row that scrolled off takes the next notice.
    RunFor(20, Dt);
    EXPECT_EQ(ticker->ListNotifyObjs[0]->GetText(), "<color=red>Big6</color>  BigWin <color=red>6.000 Zul </color>");
    // About 27 s in, row 0 has ended its 20 s run and waits at the start. Row 4 set off at about
    // 21.8 s (four gaps of 5.45 s) and is 600 along only at about 27.3 s, so a slightly longer run
    // above could find row 0 moving again.
    EXPECT_FLOAT_EQ(x(0), 1000);
    // Row 1 followed 5.5 s later and has scrolled off too.
    EXPECT_EQ(ticker->ListNotifyObjs[1]->GetText(), "<color=red>Big7</color>  BigWin <color=red>7.000 Zul </color>");
}

}  // namespace
}  // namespace DizuzadTest
