// The Bau Cua side boards: the player's history (paging, heights, room labels, dice names, the
// detail of one session, refusals and unreadable answers), the result trend from the hub's
// pushes, the top winners with their colours and the event board's request for a picked day,
// the REST answers coming from a real HTTP server. No phrase texts are loaded: texts read as
// their keys.

#include <gtest/gtest.h>

#include "BauCuaFixture.h"
#include "core/FlashMessageManager.h"
#include "minigames/frame/PageBarText.h"
#include "minigames/frame/taixiu/RankTaiXiu.h"
#include "minigames/session/baucua/BauCuaEventManager.h"
#include "minigames/session/baucua/HistoryBauCua.h"
#include "minigames/session/baucua/HistoryLineBauCua.h"
#include "minigames/session/baucua/XepHangBauCuaManager.h"
#include "net/config/LoadedConfig.h"
#include "platform/engine/ui/Image.h"
#include "sandbox/http/HttpSandbox.h"

namespace MiniGameTest {
namespace {

// A history answer of `n` sessions numbered from 9000 down, gold room 2, dice 2,2,5.
std::string HistoryAnswer(int n, const std::string& betData = "2,5000,15000;5,10000,20000") {
    // Numbers run downwards, so row 0 of the panel is session 9000. Each betData part reads
    // gate,stake,prize, and the default adds up to the totals below: 5000 + 10000 = 15000 staked,
    // 15000 + 20000 = 35000 won. Those totals stay the same when a test passes other betData.
    json d = json::array();
    for (int i = 0; i < n; ++i)
        d.push_back({{"ID", i}, {"GameSessionID", 9000 - i}, {"RoomID", 2}, {"BetData", betData},
                     {"ResultData", {{"RoomID", 2}, {"DiceData", "2,2,5"}, {"LocationID", 2}, {"Extend", 3}, {"GameSessionID", 9000 - i}}},
                     {"TotalBetValue", 15000}, {"PrizeValue", 35000}, {"BetType", 1}, {"AccountID", 1001}, {"Nickname", "tester"},
                     {"StartTimeFormat", "05/01/2021 09:05:03"}});
    return json{{"c", 0}, {"d", d}}.dump();
}

std::string TopAnswer(std::initializer_list<std::pair<const char*, int64_t>> rows) {
    json d = json::array();
    // BetType is 1 even in the list served for coin, so the coin colours checked later must come
    // from the kind the panel is showing, not from the row.
    for (auto& [name, prize] : rows) d.push_back({{"BetType", 1}, {"AccountID", 1}, {"Nickname", name}, {"PrizeValue", prize}});
    return json{{"c", 0}, {"d", d}}.dump();
}

// Feeds the side boards in three ways: by setting a panel's responseText and activating it, by
// pushing hub messages, or by pressing the window's buttons so that the panels fetch from the HTTP
// server. SetUp points the configured addresses at that server, so a route must be added before a
// test triggers a fetch.
class BauCuaBoardsTest : public BauCuaFixture {
protected:
    void SetUp() override {
        BauCuaFixture::SetUp();
        toast = Platform::GameObject::Create("Toast")->AddComponent<FlashMessageManager>();
        toast->Content = Platform::GameObject::Create("Text", toast->GetGameObject())->AddComponent<Platform::Text>();
        // Hidden at the start, so Toast() reads as empty until something shows a message.
        toast->GetGameObject()->SetActive(false);
        gm->Message = toast;
        history = w->panelHisTory->GetComponent<HistoryBauCua>();
        top = w->panelTop->GetComponent<XepHangBauCuaManager>();
        // The server must be running before its base address is used below. A failure here is
        // fatal, and the test body is then not run.
        ASSERT_TRUE(server.Start());
        LoadedConfig::Domain()->GetAccountHistoryCrabFish = server.BaseUrl() + "/history";
        LoadedConfig::Domain()->GetTopWinnersCrabFish = server.BaseUrl() + "/top";
        // The address ends in an open EventDate= because the board appends the date and the rest
        // of the query itself.
        LoadedConfig::Domain()->GetEventRankCrabFish = server.BaseUrl() + "/event?EventType=1&EventDate=";
    }
    // The history panel shown with `text` as the window's answer.
    void ShowHistory(const std::string& text, bool gold = true) {
        // The text and the kind are set before the panel is switched off and on again. It reads
        // them when it becomes active, so without the switch a panel already showing would keep
        // its old rows.
        history->responseText = text;
        history->isMox = gold;
        history->GetGameObject()->SetActive(false);
        history->GetGameObject()->SetActive(true);
        Step();
    }
    // The row objects stay in the list and are switched on or off, so the list's size says nothing
    // about how many are showing.
    int RowsShown(const std::vector<Platform::Handle<Platform::GameObject>>& rows) const {
        int n = 0;
        for (auto& r : rows) n += r->ActiveSelf() ? 1 : 0;
        return n;
    }
    HistoryLineBauCua* Line(int i) const { return history->historyline[static_cast<size_t>(i)]->GetComponent<HistoryLineBauCua>(); }
    RankTaiXiu* TopLine(int i) const { return top->lsRank[static_cast<size_t>(i)]->GetComponent<RankTaiXiu>(); }
    // A hidden toast counts as no message, even if its text is still set.
    std::string Toast() const { return toast->GetGameObject()->ActiveSelf() ? toast->Content->GetText() : ""; }
    // The list is wrapped once more because the outer array holds the push's arguments, and the
    // list of sessions is the first of them.
    void TrendPush(json entries) { Push("gameHistoryCF", json::array({std::move(entries)})); }
    // Location 0 with extend 0 stands for a session without a multiplier gate.
    static json Trend(const std::string& dice, int location = 0, int extend = 0) {
        return {{"RoomID", 1}, {"DiceData", dice}, {"LocationID", location}, {"Extend", extend}, {"GameSessionID", 1}};
    }

    // Each test has its own fixture object and so its own server, which is why the request lists
    // checked below start empty.
    Sandbox::HttpSandbox server;
    FlashMessageManager* toast = nullptr;
    HistoryBauCua* history = nullptr;
    XepHangBauCuaManager* top = nullptr;
};

TEST_F(BauCuaBoardsTest, TheHistoryPagesTenRowsWithThePartsButtonsAndHeights) {
    struct Row {
        int entries, page;
        const char* bar;
        int rows;
        float height;
    };
    // The height is 35 for each row plus 5.3: page 4 of 35 entries has 35 - 30 = 5 rows, so 5 * 35
    // + 5.3 = 180.3. At most three page numbers are shown. With two pages there are no arrows;
    // with four or more, start and back appear once page 1 is left, and forward and end disappear
    // on the last page.
    const std::vector<Row> table = {
        {0, 0, "", 0, 5.3f},
        {1, 1, "[1]", 1, 40.3f},
        {10, 1, "[1]", 10, 355.3f},
        {11, 1, "[1] 2", 10, 355.3f},
        {11, 2, "1 [2]", 1, 40.3f},
        {35, 1, "[1] 2 3 forward end", 10, 355.3f},
        {35, 4, "start back 2 3 [4]", 5, 180.3f},
        {50, 2, "start back 1 [2] 3 forward end", 10, 355.3f},
        {50, 5, "start back 3 4 [5]", 10, 355.3f},
        {100, 10, "start back 8 9 [10]", 10, 355.3f},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(std::to_string(row.entries) + " entries, page " + std::to_string(row.page));
        ShowHistory(HistoryAnswer(row.entries));
        // Activating the panel already shows page 1, so only later pages are asked for.
        if (row.page > 1) history->LoadOneTable(row.page);
        EXPECT_EQ(PageBarText(*history), row.bar);
        EXPECT_EQ(RowsShown(history->historyline), row.rows);
        if (row.entries > 0) EXPECT_NEAR(history->contendHistory->SizeDelta().y, row.height, 0.01);
    }
}

TEST_F(BauCuaBoardsTest, AHistoryRowNamesItsRoomDiceAndAmountsInTheKindsColours) {
    ShowHistory(HistoryAnswer(3));
    HistoryLineBauCua* l = Line(0);
    EXPECT_EQ(l->txtSession->GetText(), "9000");
    EXPECT_EQ(l->txtTime->GetText(), "05/01/2021 09:05:03");
    EXPECT_EQ(l->txtRoom->GetText(), "10K");
    // A face's phrase key is bc followed by the face plus 6: the dice 2,2,5 give bc8, bc8 and
    // bc11.
    EXPECT_EQ(l->txtResult->GetText(), "bc8,bc8,bc11");
    EXPECT_EQ(l->txtBetValue->GetText(), "15.000");
    EXPECT_EQ(l->txtPrizeValue->GetText(), "35.000");
    EXPECT_EQ(l->txtPrizeValue->GetColor(), history->_goldTextMoney);
    // The tab of the kind being shown is the one that cannot be pressed.
    EXPECT_FALSE(history->btnMox->IsInteractable());
    // The same answer shown as coin: room 2 changes from 10K to 100K, though the entries still say
    // BetType 1.
    ShowHistory(HistoryAnswer(3), false);
    EXPECT_EQ(Line(0)->txtRoom->GetText(), "100K");
    EXPECT_EQ(Line(0)->txtPrizeValue->GetColor(), (Platform::Color{1, 1, 1, 1}));
    EXPECT_FALSE(history->btnXu->IsInteractable());

    struct Dice {
        const char* text;
        const char* names;
    };
    // A face outside 1..6 or a part that is no number is dropped together with its comma, so two
    // names remain. An empty text gives an empty result.
    for (const Dice& d : std::vector<Dice>{{"1,4,6", "bc7,bc10,bc12"}, {"3,3,3", "bc9,bc9,bc9"},
                                           {"7,2,5", "bc8,bc11"}, {"2,x,5", "bc8,bc11"}, {"", ""}})
        EXPECT_EQ(HistoryBauCua::ConvertStringResult(d.text), d.names) << d.text;
    EXPECT_EQ(HistoryBauCua::RoomLabel(3, 1), "100K");
    EXPECT_EQ(HistoryBauCua::RoomLabel(3, 2), "1M");
    // A room outside the known three has no label at all, which callers must tell apart from an
    // empty one.
    EXPECT_EQ(HistoryBauCua::RoomLabel(4, 1), std::nullopt);
}

TEST_F(BauCuaBoardsTest, TheDetailShowsEachGatesStakeAndPrizeAndZeroWhereNone) {
    struct Row {
        const char* betData;
        std::vector<std::string> stakes;  // gate 1..6: "stake/prize"
    };
    // The third row mixes gates 9 and 0, an empty part and a lone x; only its gate 4 part may
    // reach the board. The stake and prize are taken from the gate's own part and not from the
    // session's totals.
    const std::vector<Row> table = {
        {"4,5000,15000", {"0/0", "0/0", "0/0", "5.000/15.000", "0/0", "0/0"}},
        {"2,5000,15000;5,10000,20000", {"0/0", "5.000/15.000", "0/0", "0/0", "10.000/20.000", "0/0"}},
        {"9,5000,1;0,1,1;4,1000,0;;x", {"0/0", "0/0", "0/0", "1.000/0", "0/0", "0/0"}},  // gates outside 1..6 skipped
        {"", {"0/0", "0/0", "0/0", "0/0", "0/0", "0/0"}},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.betData);
        ShowHistory(HistoryAnswer(1, row.betData));
        Line(0)->btnDetailInformation->Press();
        Step();
        DetailHistoryBauCuaManager* d = history->detailHistory.Get();
        ASSERT_TRUE(d->GetGameObject()->ActiveSelf());
        EXPECT_FALSE(history->history->ActiveSelf());
        EXPECT_EQ(d->session->GetText(), "sl63: #9000 / 10K");
        EXPECT_EQ(d->time->GetText(), "sl35:05/01/2021 09:05:03");
        // Sprites are indexed by face minus 1, so face 2 is sprite 1 and face 5 is sprite 4.
        EXPECT_EQ(d->lsImgResult[0]->GetSprite(), d->lsSprite[1]);
        EXPECT_EQ(d->lsImgResult[2]->GetSprite(), d->lsSprite[4]);
        for (size_t g = 0; g < 6; ++g)
            EXPECT_EQ(d->lsDetail[g]->txtBetValue->GetText() + "/" + d->lsDetail[g]->txtPrizeValue->GetText(), row.stakes[g]) << g + 1;
        // Back has to restore the list and hide the detail, since the next row of the table goes
        // through the same panel.
        d->btnBack->Press();
        Step();
        EXPECT_TRUE(history->history->ActiveSelf());
        EXPECT_FALSE(d->GetGameObject()->ActiveSelf());
    }
    // A die with a face outside 1..6 is drawn empty.
    std::string bad = HistoryAnswer(1);
    // Swaps the middle die for an 8. The search text includes its quotes, hence the length of 7,
    // and it cannot match inside betData.
    bad.replace(bad.find("\"2,2,5\""), 7, "\"2,8,5\"");
    ShowHistory(bad);
    Line(0)->btnDetailInformation->Press();
    Step();
    // The bad die leaves an empty place and its neighbours stay where they are, unlike the list's
    // text, which closes the gap.
    EXPECT_EQ(history->detailHistory->lsImgResult[1]->GetSprite(), nullptr);
    EXPECT_EQ(history->detailHistory->lsImgResult[2]->GetSprite(), history->detailHistory->lsSprite[4]);
}

TEST_F(BauCuaBoardsTest, ARefusalShowsAnEmptyPageAndAnUnreadableAnswerAToast) {
    ShowHistory(HistoryAnswer(12));
    ASSERT_EQ(RowsShown(history->historyline), 10);
    // Readable JSON with a c other than 0 is a refusal: the rows go, and no toast appears.
    ShowHistory(R"({"c":-2,"m":"no"})");
    EXPECT_EQ(RowsShown(history->historyline), 0);
    EXPECT_EQ(PageBarText(*history), "");
    EXPECT_EQ(Toast(), "");
    // Fills the page again, so there are ten rows that the unreadable answer must leave alone.
    ShowHistory(HistoryAnswer(12));
    ShowHistory("<html>busy</html>");
    EXPECT_EQ(Toast(), "me-999002");
    EXPECT_EQ(RowsShown(history->historyline), 10);  // what the panel held, from page 1
    // The window stays usable.
    EXPECT_TRUE(Usable(w->BtnConfirm) || !w->isRunClock);
}

TEST_F(BauCuaBoardsTest, TheWindowsButtonsAndTheMoneyKindTabsFetchTheHistoryAndTheTop) {
    // Gold gets 35 entries and coin 4, so the number of rows tells which kind was really asked
    // for.
    server.AddRoute("GET", "/history", [](const Sandbox::SandboxRequest& r) {
        return Sandbox::SandboxAnswer::Text(200, HistoryAnswer(r.QueryValue("betType") == "1" ? 35 : 4), "application/json");
    });
    server.AddRoute("GET", "/top", [](const Sandbox::SandboxRequest& r) {
        const bool gold = r.QueryValue("betType") == "1";
        return Sandbox::SandboxAnswer::Text(200, gold ? TopAnswer({{"A", 900000}, {"B", 50000}, {"C", 1000}}) : TopAnswer({{"D", 7}}),
                                            "application/json");
    });
    w->btnHistory->Press();
    ASSERT_TRUE(RunUntilReal([&] { return history->GetGameObject()->ActiveSelf(); }));
    Step();
    // 35 entries at ten a page make 4 pages.
    EXPECT_EQ(history->tableCount, 4);
    EXPECT_EQ(history->GetGameObject()->GetTransform()->LocalScale().x, 1.3f);
    history->btnXu->Press();
    // The panel is already visible at this point, so the size of the new list is what shows that
    // the coin answer has arrived.
    ASSERT_TRUE(RunUntilReal([&] { return history->lsHistory.size() == 4; }));
    EXPECT_EQ(PageBarText(*history), "[1]");
    EXPECT_EQ(Line(0)->txtRoom->GetText(), "100K");  // the coin labels

    w->btnTop->Press();
    ASSERT_TRUE(RunUntilReal([&] { return top->GetGameObject()->ActiveSelf(); }));
    Step();
    EXPECT_EQ(RowsShown(top->lsRank), 3);
    EXPECT_EQ(TopLine(0)->rank->GetText(), "1");
    EXPECT_EQ(TopLine(2)->rank->GetText(), "3");
    EXPECT_EQ(TopLine(0)->money->GetText(), "900.000");
    EXPECT_EQ(TopLine(0)->nameAccount->GetColor(), XepHangBauCuaManager::moxTextNameAndRank);
    EXPECT_EQ(TopLine(0)->money->GetColor(), XepHangBauCuaManager::moxTextMoney);
    // The height is 32 for each row plus 6: three rows give 102, and the single coin row below
    // gives 38.
    EXPECT_NEAR(top->contendHistory->SizeDelta().y, 102, 0.01);
    top->btnXu->Press();
    ASSERT_TRUE(RunUntilReal([&] { return RowsShown(top->lsRank) == 1; }));
    EXPECT_EQ(TopLine(0)->nameAccount->GetText(), "D");
    EXPECT_EQ(TopLine(0)->money->GetColor(), (Platform::Color{1, 1, 1, 1}));
    EXPECT_EQ(TopLine(0)->rank->GetColor(), (Platform::Color{1, 1, 1, 1}));
    EXPECT_NEAR(top->contendHistory->SizeDelta().y, 38, 0.01);
    // Going back to gold asks the server again instead of reusing the first answer, which is why
    // the list below holds a third /top request.
    top->btnMox->Press();
    ASSERT_TRUE(RunUntilReal([&] { return RowsShown(top->lsRank) == 3; }));
    EXPECT_EQ(TopLine(1)->rank->GetColor(), XepHangBauCuaManager::moxTextNameAndRank);
    std::vector<std::string> asked;
    for (auto& r : server.Requests())
        asked.push_back(r.path + " " + r.QueryValue("currencyID") + " " + r.QueryValue("betType") + " " + r.QueryValue("TopCount"));
    // Both the order and the parameters count: each request carries currency 7 and the kind, with
    // 100 as the limit for the history and 10 for the top.
    EXPECT_EQ(asked, (std::vector<std::string>{"/history 7 1 100", "/history 7 2 100", "/top 7 1 10", "/top 7 2 10", "/top 7 1 10"}));
}

TEST_F(BauCuaBoardsTest, TopNicknamesLoseTheirMarkup) {
    // A tag runs from a < to the next >. In "<<b>b>x" the first four characters go as one piece,
    // leaving "b>x"; cutting out only the inner <b> would leave "<b>x", a working tag. A < with no
    // > after it, as in "a < b", is kept.
    for (auto [nick, shown] : std::vector<std::pair<std::string, std::string>>{
             {"<color=red>Boss</color>", "Boss"}, {"<b><size=90>Big</size></b>", "Big"}, {"<<b>b>x", "b>x"}, {"a < b", "a < b"}, {"Plain", "Plain"}})
        EXPECT_EQ(XepHangBauCuaManager::StripMarkup(nick), shown) << nick;
    top->responseText = TopAnswer({{"<color=#ff0000>Boss</color>", 5}});
    top->GetGameObject()->SetActive(true);
    Step();
    EXPECT_EQ(TopLine(0)->nameAccount->GetText(), "Boss");
}

TEST_F(BauCuaBoardsTest, TheTrendCountsASessionOncePerAnimalAndColoursTheMultiplierDie) {
    auto* trend = w->soiCauManager.Get();
    auto* counters = trend->panelSoiCauType1->GetComponent<SoiCauBauCuaType1>();
    auto* rows = trend->panelSoiCauType2->GetComponent<SoiCauBauCuaType2>();
    // Animal 3 appears twice in the first session and once in the last, which makes 2 and not 3.
    // The triple 4 counts once, and the 9 in the fourth session counts for no animal.
    TrendPush(json::array({Trend("3,1,3", 3, 3), Trend("2,2,5", 2, 2), Trend("4,4,4"), Trend("6,9,6", 6, 2), Trend("1,2,3", 1, 4)}));
    std::string counts;
    for (auto& t : counters->lsResultCount) counts += t->GetText() + " ";
    EXPECT_EQ(counts, "2 2 2 1 1 1 ");
    // The bar's fill is the count divided by 100: 2 gives 0.02, and the 20 below gives 0.2.
    EXPECT_FLOAT_EQ(counters->lsImageCount[0]->FillAmount(), 0.02f);
    // Row 0 is the latest, purple; the multiplier gate's dice red at 3, orange at 2.
    auto colour = [&](int row, int die) { return rows->lsHistoryBauCua[row]->lsBackground[die]->GetColor(); };
    const Platform::Color white{1, 1, 1, 1};
    // The first session is 3,1,3 with gate 3 at multiplier 3: both 3s turn red and only the 1
    // keeps the latest row's colour, so the multiplier's colour wins over it.
    EXPECT_EQ(colour(0, 0), SoiCauBauCuaType2::Red);
    EXPECT_EQ(colour(0, 1), SoiCauBauCuaType2::Latest);
    EXPECT_EQ(colour(0, 2), SoiCauBauCuaType2::Red);
    EXPECT_EQ(colour(1, 0), SoiCauBauCuaType2::Orange);
    EXPECT_EQ(colour(1, 1), SoiCauBauCuaType2::Orange);
    EXPECT_EQ(colour(1, 2), white);
    EXPECT_EQ(colour(2, 0), white);
    EXPECT_EQ(colour(4, 0), white);  // a multiplier of 4 leaves the die
    EXPECT_EQ(rows->lsHistoryBauCua[3]->lsImageResult[1]->GetSprite(), nullptr);  // a face 9 draws the die empty
    EXPECT_EQ(rows->lsHistoryBauCua[3]->lsImageResult[0]->GetSprite(), rows->lsSprite[5]);
    int shown = 0;
    for (auto& r : rows->lsHistoryBauCua) shown += r->GetGameObject()->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 5);
    // 20 sessions fill the ten rows; the switch shows the other layout.
    json many = json::array();
    // Every session holds animal 1 twice, so 20 sessions must count 20 and not 40.
    for (int i = 0; i < 20; ++i) many.push_back(Trend("1,1,2"));
    TrendPush(many);
    shown = 0;
    for (auto& r : rows->lsHistoryBauCua) shown += r->GetGameObject()->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 10);
    // The counters cover all 20 sessions although only ten rows are drawn. A push also replaces
    // the earlier one; adding to it would give 22.
    EXPECT_EQ(counters->lsResultCount[0]->GetText(), "20");
    EXPECT_FLOAT_EQ(counters->lsImageCount[0]->FillAmount(), 0.2f);
    trend->btnChangeTypeSoiCau->Press();
    EXPECT_TRUE(trend->panelSoiCauType2->ActiveSelf());
    EXPECT_FALSE(trend->panelSoiCauType1->ActiveSelf());
    trend->btnChangeTypeSoiCau->Press();
    EXPECT_TRUE(trend->panelSoiCauType1->ActiveSelf());
    // An unreadable push changes nothing.
    Push("gameHistoryCF", json::array({"not a list"}));
    // The count from the last readable push is still there.
    EXPECT_EQ(counters->lsResultCount[0]->GetText(), "20");
}

TEST_F(BauCuaBoardsTest, TheEventBoardAsksForThePickedDayMonthFirst) {
    server.AddRoute("POST", "/event", [](const Sandbox::SandboxRequest&) {
        // This answer is a bare list, without the c and d wrapper of the history and top answers.
        json d = json::array();
        for (int i = 1; i <= 4; ++i)
            d.push_back({{"P", i}, {"N", "Player" + std::to_string(i)}, {"S", 10 + i}, {"I", 20 + i}, {"B", 1500000}, {"V", 2500000},
                         {"PV", 99}, {"G", 52000 + i}});
        return Sandbox::SandboxAnswer::Text(200, d.dump(), "application/json");
    });
    auto* event = w->PanelEventRank->GetComponent<BauCuaEventManager>();
    std::tm fixed{};
    // Fixes the clock at noon on 7 March 2021 local time; tm_mon counts from 0, so 2 is March. Day
    // and month differ, which makes their order in the request visible.
    fixed.tm_year = 2021 - 1900, fixed.tm_mon = 2, fixed.tm_mday = 7, fixed.tm_hour = 12;
    const auto when = std::chrono::system_clock::from_time_t(std::mktime(&fixed));
    // The clock has to be replaced before the panel is activated, because activation takes the
    // current date and sends the first request.
    event->Now = [when] { return when; };
    w->PanelEventRank->SetActive(true);
    Step();
    EXPECT_EQ(event->date, "03/07/2021");
    ASSERT_TRUE(RunUntilReal([&] { return server.Requests().size() == 1; }));
    // The arguments are day, month and year, so 5, 1, 2021 must be sent as 01/05/2021.
    event->LoadWhenChooseDay(5, 1, 2021);
    ASSERT_TRUE(RunUntilReal([&] { return server.Requests().size() == 2 && event->BauCuaRankEntries[3]->TxtStt->GetText() == "4"; }));
    // The server's own address form: the endpoint, the date, "&TopCount=10".
    EXPECT_EQ(server.Requests()[1].path + "?" + server.Requests()[1].query, "/event?EventType=1&EventDate=01%2F05%2F2021&TopCount=10");
    EXPECT_EQ(server.Requests()[1].QueryValue("EventDate"), "01/05/2021");
    const BauCuaRankEntry* row = event->BauCuaRankEntries[0].Get();
    EXPECT_EQ(row->TxtAccount->GetText(), "Player1");
    EXPECT_EQ(row->TxtTurn->GetText(), "11");
    EXPECT_EQ(row->TxtFish->GetText(), "21");
    EXPECT_EQ(row->TxtTotelBet->GetText(), "1.500.000");
    EXPECT_EQ(row->TxtTotalWin->GetText(), "2.500.000");
    EXPECT_EQ(row->TxtSession->GetText(), "52001");
    // The answer carries a PV of 99, yet the prize text is expected to stay empty.
    EXPECT_EQ(row->TxtPrize->GetText(), "");
    // Four entries for ten rows: the remaining rows are blank.
    for (int i = 4; i < 10; ++i) EXPECT_EQ(event->BauCuaRankEntries[i]->TxtStt->GetText(), "") << i;
    // The guide tab closes the picker; the ranking tab asks again for the chosen day.
    event->BtnGuide->Press();
    EXPECT_TRUE(event->PanelGuide->ActiveSelf());
    EXPECT_FALSE(event->calendar->panelChooseDate->ActiveSelf());
    event->BtnRank->Press();
    ASSERT_TRUE(RunUntilReal([&] { return server.Requests().size() == 3; }));
    // The chosen day is kept while the guide is open; going back does not fall back to the clock's
    // 03/07/2021.
    EXPECT_EQ(server.Requests()[2].QueryValue("EventDate"), "01/05/2021");
}

}  // namespace
}  // namespace MiniGameTest
