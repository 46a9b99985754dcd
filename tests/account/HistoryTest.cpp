// The profile window's history tab in the lobby scene, against scripted answers of the sandbox.

#include "account/History.h"
#include "account/HistoryForms.h"
#include "account/ProfileFormsFixture.h"

namespace {

// Drives the real history tab in the loaded lobby while the sandbox serves scripted answers. A
// test loads the lobby and signs in first, then ShowWith or Reload scripts an answer, opens the
// tab and waits for the request. The row and pager helpers then read what the scene shows.
class HistoryTest : public ProfileFormsFixture {
protected:
    static constexpr const char* kTab = "Canvas/PanelProfile/Window/PanelHoso/PanelLichSu";

    // `count` play records of every kind in turn; record i has id 1000 + i.
    static std::string Records(int count) {
        // Type runs 0 to 4 and the amount's sign alternates, so the two combine differently:
        // record 1 is type 1 with -15000, record 6 is type 1 with 250000, record 4 is type 4 with
        // 250000.
        nlohmann::json list = nlohmann::json::array();
        for (int i = 0; i < count; ++i)
            list.push_back({{"TransID", 1000 + i},
                            {"CreatedTime", "2024-03-07T09:05:33"},
                            {"ServiceName", "Tien Len"},
                            {"Amount", i % 2 ? -15000 : 250000},
                            {"Description", "Round " + std::to_string(i)},
                            {"Balance", 1234567},
                            {"Type", i % 5},
                            {"OrderID", 70 + i}});
        return nlohmann::json{{"c", 0}, {"d", list}}.dump();
    }

    // Neither lookup is checked for null, so the tab must already be in the scene.
    History& Tab() { return *Find(kTab)->GetComponent<History>(); }
    std::string Row(int i, const char* label) {
        return Text(std::string(kTab) + "/HistoryContend/Rows/Row" + std::to_string(i) + "/" + label);
    }
    // Counts visible rows wherever they stand, each adding 0 or 1, so the result never exceeds
    // RowsPerPage.
    int RowsShown() {
        int n = 0;
        for (int i = 0; i < History::RowsPerPage; ++i)
            n += Shown(std::string(kTab) + "/HistoryContend/Rows/Row" + std::to_string(i));
        return n;
    }
    bool PagerShown() { return Shown(std::string(kTab) + "/HistoryContend/PageManager"); }

    // Shows the tab with `answer` to its request and waits for it.
    void ShowWith(const std::string& answer) {
        Answer(&DomainConfig::GetAccountHistories, "history", answer);
        // Counted before the tab is shown, because the showing itself sends the request that is
        // waited for below.
        const size_t before = Requests("/test/history");
        Window().ShowProflie();
        Tabs().ShowHistory();
        ASSERT_TRUE(UntilRequests("/test/history", before + 1));
    }
    // Closing first makes the next showing a new one, which asks the server again. It also serves
    // as a test's first showing, when the window has not been opened yet.
    void Reload(const std::string& answer) {
        Window().Close();
        ShowWith(answer);
    }
};

}  // namespace

// Checks the static rules alone, without a lobby or server. Ranges are half open: page 2 of 11
// records is {10, 11}, one record.
TEST(HistoryRules, PagesRowsAndDetails) {
    const struct {
        size_t count;
        int pages;
        std::pair<size_t, size_t> first, last;
    } paging[] = {{0, 0, {0, 0}, {0, 0}},
                  {10, 1, {0, 10}, {0, 10}},
                  {11, 2, {0, 10}, {10, 11}},
                  {100, 10, {0, 10}, {90, 100}}};
    for (const auto& p : paging) {
        SCOPED_TRACE(p.count);
        EXPECT_EQ(History::TotalPages(p.count), p.pages);
        EXPECT_EQ(History::PageRange(1, p.pages, p.count), p.first);
        // With no records the page count is 0, so page 1 is asked for instead and must give the
        // empty range {0, 0}.
        EXPECT_EQ(History::PageRange(std::max(p.pages, 1), p.pages, p.count), p.last);
    }
    // A page past the end gives an empty range, not a clamped one: (12 - 1) * 10 = 110 for both
    // ends, so a loop over it reads nothing.
    EXPECT_EQ(History::PageRange(12, 2, 11), (std::pair<size_t, size_t>{110, 110}));

    // The limit is 25 characters, not bytes. The accented text without its final one-byte "1" has
    // exactly 25 characters but more bytes, and must stay whole; with the "1" it is cut and gets
    // the dots.
    const std::string s25(25, 'x'), vi26 = "Nạp thẻ Viettel mệnh giá 1";  // 26 characters, more bytes
    const struct {
        std::string text, shown;
    } cuts[] = {{"", ""},
                {s25, s25},
                {s25 + "y", s25 + "..."},
                {vi26, "Nạp thẻ Viettel mệnh giá ..."},
                {vi26.substr(0, vi26.size() - 1), vi26.substr(0, vi26.size() - 1)}};
    for (const auto& c : cuts) EXPECT_EQ(HistoryLine::ShortDescription(c.text), c.shown) << c.text;

    using K = HistoryLine::KindHistory;
    // Type 1 has a detail only when the amount is below zero, so 0 gives none; type 4 has one with
    // either sign.
    const struct {
        int32_t type, amount;
        std::optional<K> kind;
    } kinds[] = {{1, -10000, K::card}, {1, 10000, std::nullopt}, {1, 0, std::nullopt},
                 {4, 5000, K::transfer}, {4, -5000, K::transfer}, {0, -5000, std::nullopt}, {2, -1, std::nullopt}};
    for (const auto& k : kinds) {
        HistoryModel r;
        r.Type = k.type;
        r.Amount = k.amount;
        EXPECT_EQ(HistoryLine::DetailKind(r), k.kind) << k.type << " " << k.amount;
    }
    EXPECT_EQ(History::Culture("Vietnamese"), "vi");
    EXPECT_EQ(History::Culture("VIETNAMESE"), "vi");
    EXPECT_EQ(History::Culture("English"), "en");
    // Hour and minute come first, then day before month: 2024-03-07 reads 07/03/2024.
    EXPECT_EQ(HistoryLine::FormatTime(*Platform::Json::DateTime::Parse("2024-03-07T09:05:33")), "09:05 07/03/2024");
}

TEST_F(HistoryTest, TheFirstShowingAsksForPageOneOfTheDefaultListInTheRightOrder) {
    LoadLobby(ProfileConfig());
    SignIn(AccountModel{});
    ShowWith(Records(3));
    // Kept in a variable because `sent` below refers to an element of it.
    const auto all = server.Requests();
    // Searches from the newest request back, since other requests may surround the history one.
    const auto& sent = *std::find_if(all.rbegin(), all.rend(), [](auto& r) { return r.path == "/test/history"; });
    const std::vector<std::pair<std::string, std::string>> query{{"culture", "en"},   {"currencyID", "1"},
                                                                 {"moneyType", "2"},  {"page", "1"},
                                                                 {"pageSize", "100"}, {"historyType", "0"}};
    auto pairs = sent.QueryPairs();
    // The min keeps resize from padding a short query with empty pairs, so a missing parameter
    // still shows up as a shorter list.
    pairs.resize(std::min(pairs.size(), query.size()));  // a cache-busting stamp may follow
    EXPECT_EQ(pairs, query);
    EXPECT_FALSE(LoadingShown());

    // A list button: pressed alone, its list asked; a later showing repeats it.
    Press(std::string(kTab) + "/Lists/BtnTieuGold");
    // Two in total: the first showing's request and this press's.
    ASSERT_TRUE(UntilRequests("/test/history", 2));
    // The selected list is recognised by its button being the one that cannot be pressed.
    EXPECT_FALSE(Find(std::string(kTab) + "/Lists/BtnTieuGold")->GetComponent<Platform::Button>()->Interactable());
    EXPECT_TRUE(Find(std::string(kTab) + "/Lists/BtnPlayGold")->GetComponent<Platform::Button>()->Interactable());
    Reload(Records(3));
    const auto last = server.Requests().back();
    EXPECT_EQ(last.QueryValue("moneyType"), "1");
    EXPECT_EQ(last.QueryValue("historyType"), "2");
}

TEST_F(HistoryTest, RecordsArePagedByTenAndRowsShowTheirFields) {
    LoadLobby(ProfileConfig());
    SignIn(AccountModel{});
    // The 105 case shows the cap: ten pages with a full last one, where uncapped paging would give
    // an eleventh page of 5 rows.
    const struct {
        int count, pages, rowsFirst, rowsLast, current;
    } cases[] = {{0, 0, 0, 0, 0}, {10, 1, 10, 10, 1}, {11, 2, 10, 1, 1}, {100, 10, 10, 10, 1}, {105, 10, 10, 10, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        Reload(Records(c.count));
        EXPECT_EQ(Tab().totalPage, c.pages);
        EXPECT_EQ(Tab().currentpage, c.current);
        // An empty but readable list keeps the pager, unlike an unreadable answer, which hides it.
        EXPECT_TRUE(PagerShown());
        EXPECT_EQ(RowsShown(), c.rowsFirst);
        // Goes to the last page; for the empty list this is page 0, which must leave no rows
        // showing.
        Tab().pageManager->LoadPage(c.pages);
        EXPECT_EQ(RowsShown(), c.rowsLast);
    }
    Reload(Records(11));
    EXPECT_EQ(Row(0, "TransID"), "1000");
    EXPECT_EQ(Row(0, "Date"), "09:05 07/03/2024");
    EXPECT_EQ(Row(0, "Amount"), "250.000");
    EXPECT_EQ(Row(1, "Amount"), "-15.000");
    EXPECT_EQ(Row(0, "Balance"), "1.234.567");
    EXPECT_EQ(Row(0, "Description"), "Round 0");
    Tab().pageManager->LoadPage(2);
    // The same row objects serve each page, so row 0 of page 2 holds record 10, id 1010.
    EXPECT_EQ(Row(0, "TransID"), "1010");
}

TEST_F(HistoryTest, AnAnswerWithoutAReadableListHidesRowsAndPager) {
    LoadLobby(ProfileConfig());
    SignIn(AccountModel{});
    // The third answer does have a list, but its only record is malformed, so nothing readable
    // remains and it counts as unreadable.
    const std::string bad[] = {R"({"c":0})", R"({"c":-99})", R"({"c":0,"d":[{"TransID":"many"}]})", "<html>", ""};
    for (const auto& answer : bad) {
        SCOPED_TRACE(answer);
        // Five rows are put up first, so that finding none afterwards proves the bad answer
        // cleared them.
        Reload(Records(5));
        ASSERT_EQ(RowsShown(), 5);
        // Compared after the bad answer to show that the failure leaves the toast text unchanged.
        const std::string toast = Toast();
        Reload(answer);
        EXPECT_EQ(RowsShown(), 0);
        EXPECT_FALSE(PagerShown());
        EXPECT_FALSE(LoadingShown());
        EXPECT_EQ(Toast(), toast);
    }
}

TEST_F(HistoryTest, AMalformedRecordIsSkippedAndTheOthersAreShown) {
    LoadLobby(ProfileConfig());
    SignIn(AccountModel{});
    auto answer = nlohmann::json::parse(Records(4));
    auto& list = answer["d"];
    list.insert(list.begin() + 1, nlohmann::json{{"TransID", "many"}});
    // Positions count the record inserted just before: the list becomes 1000, bad, 1001, 17, 1002,
    // 1003, with bad entries between good ones.
    list.insert(list.begin() + 3, nlohmann::json(17));
    ShowWith(answer.dump());
    EXPECT_EQ(RowsShown(), 4);
    EXPECT_TRUE(PagerShown());
    EXPECT_EQ(Row(0, "TransID"), "1000");
    EXPECT_EQ(Row(1, "TransID"), "1001");
    EXPECT_EQ(Row(3, "TransID"), "1003");
}

TEST_F(HistoryTest, AnAnswerForAnEarlierListArrivingLateIsDropped) {
    LoadLobby(ProfileConfig());
    SignIn(AccountModel{});
    ShowWith(Records(5));
    // The coin list is asked for and its answer held; the player picks the spending list, which
    // answers first.
    Answer(&DomainConfig::GetAccountHistories, "history", Records(3));
    // Holds one request only; the spending list's request that follows is answered normally.
    HoldNext("history");
    const size_t before = Requests("/test/history");
    Press(std::string(kTab) + "/Lists/BtnPlayCoin");
    // The sandbox takes the body when the request arrives, so the script may change only once this
    // one is held. The held answer then keeps its 3 records while the next gets 7.
    ASSERT_TRUE(Until([&] { return Held("history"); }));
    Answer(&DomainConfig::GetAccountHistories, "history", Records(7));
    Press(std::string(kTab) + "/Lists/BtnTieuGold");
    // Counts the held request too; the wait allows held requests to stay in flight.
    ASSERT_TRUE(UntilRequests("/test/history", before + 2));
    ASSERT_TRUE(Until([&] { return RowsShown() == 7; }));
    // The coin list's answer comes now: the spending list stays, with its button selected.
    Release("history");
    // The released answer brings no new request to wait for, so a fixed run of frames gives it
    // time to arrive. Were it accepted, 3 rows would show instead of 7.
    int frames = 0;
    RunUntilReal([&] { return ++frames > 40; });
    EXPECT_EQ(RowsShown(), 7);
    EXPECT_EQ(Tab().Describe(), "money=1 kind=2 records=7 page 1/1");
    EXPECT_FALSE(Find(std::string(kTab) + "/Lists/BtnTieuGold")->GetComponent<Platform::Button>()->Interactable());
    EXPECT_FALSE(LoadingShown());
}

TEST_F(HistoryTest, DetailRowsOpenTheTransferPageOrTheBoughtCards) {
    LoadLobby(ProfileConfig());
    SignIn(AccountModel{});
    Reload(Records(10));
    // Row 4: type 4, a transfer; row 1: type 1 with a negative amount, a card purchase.
    auto detail = [&](int i) {
        return Find(std::string(kTab) + "/HistoryContend/Rows/Row" + std::to_string(i) + "/BtnDetail")
            ->GetComponent<Platform::Button>();
    };
    auto color = [&](int i) {
        return Find(std::string(kTab) + "/HistoryContend/Rows/Row" + std::to_string(i) + "/Description")
            ->GetComponent<Platform::Text>()
            ->GetColor();
    };
    EXPECT_TRUE(detail(4)->Interactable());
    EXPECT_TRUE(detail(1)->Interactable());
    EXPECT_FALSE(detail(0)->Interactable());
    EXPECT_FALSE(detail(6)->Interactable());  // type 1, positive
    // Rows that open a detail have a cyan description, the others a white one.
    EXPECT_EQ(color(4), (Platform::Color{0, 1, 1, 1}));
    EXPECT_EQ(color(0), Platform::Color::White());

    // One back shows at a time: the window's beside the list, a detail page's own beside the page.
    const std::string windowBack = "Canvas/PanelProfile/Window/PanelHoso/BtnBack";
    EXPECT_TRUE(Shown(windowBack));
    detail(4)->Press();
    Step();
    EXPECT_TRUE(Shown(std::string(kTab) + "/ShowDetailInfo"));
    EXPECT_FALSE(Shown(std::string(kTab) + "/HistoryContend"));
    EXPECT_FALSE(Shown(windowBack));
    EXPECT_EQ(Text(std::string(kTab) + "/ShowDetailInfo/TranID"), "1004");
    EXPECT_EQ(Text(std::string(kTab) + "/ShowDetailInfo/Amount"), "250.000");
    Press(std::string(kTab) + "/ShowDetailInfo/BtnBack");
    EXPECT_TRUE(Shown(std::string(kTab) + "/HistoryContend"));
    EXPECT_TRUE(Shown(windowBack));

    // A failed card fetch changes nothing; a good one shows the cards of the order.
    Answer(&DomainConfig::GetTransactionDetail, "cards", R"({"c":-5})");
    detail(1)->Press();
    ASSERT_TRUE(UntilRequests("/test/cards", 1));
    // The fetch uses the record's order id, 70 + 1 = 71, not its transaction id 1001.
    EXPECT_EQ(server.Requests().back().QueryValue("orderId"), "71");
    EXPECT_FALSE(Shown(std::string(kTab) + "/ShowCardInfo"));
    EXPECT_TRUE(Shown(std::string(kTab) + "/HistoryContend"));
    Answer(&DomainConfig::GetTransactionDetail, "cards",
           R"({"c":0,"d":[{"ProductName":"Viettel 10.000","Code":"1234","Serial":"S1"}]})");
    detail(1)->Press();
    ASSERT_TRUE(UntilRequests("/test/cards", 2));
    // The page here is the recording fake, so the test reads the cards and the kind handed to it
    // rather than drawn text.
    auto& cards = *Find(std::string(kTab) + "/ShowCardInfo")->GetComponent<FakeShopPages::CardPage>();
    EXPECT_TRUE(cards.GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(cards.cardInfoResponse.size(), 1u);
    EXPECT_EQ(cards.kindshow, IShowCardInfo::kindShow::history);
    EXPECT_FALSE(Shown(std::string(kTab) + "/HistoryContend"));
    EXPECT_FALSE(Shown(windowBack));
    // Hiding the tab closes the detail pages.
    Window().Close();
    Window().ShowProflie();
    Tabs().ShowHistory();
    EXPECT_FALSE(Shown(std::string(kTab) + "/ShowCardInfo"));
    EXPECT_TRUE(Shown(std::string(kTab) + "/HistoryContend"));
    EXPECT_TRUE(Shown(windowBack));
}

TEST_F(HistoryTest, TheSwitchesAndReviewModeDecideTheListButtons) {
    auto config = ProfileConfig(1);
    config->ButtonConfig->EnableButton[EButtonConfig::ButtonNap] = true;
    LoadLobby(config);
    SignIn(AccountModel{});
    ShowWith(Records(2));
    EXPECT_TRUE(Shown(std::string(kTab) + "/Lists/BtnPlayGold"));
    EXPECT_TRUE(Shown(std::string(kTab) + "/Lists/BtnNapGold"));
    // Looked up with Find rather than Shown, because these objects must be gone from the scene,
    // not just hidden.
    for (const char* gone : {"Lists/BtnPlayCoin", "Lists/BtnNapCoin", "Lists/BtnTieuGold", "ShowCardInfo", "ShowDetailInfo"})
        EXPECT_EQ(Find(std::string(kTab) + "/" + gone), nullptr) << gone;
    // Changed in the live configuration after the lobby has loaded: the next showing must follow
    // the switch without a new scene.
    GameManager::GameConfig()->ButtonConfig->EnableButton[EButtonConfig::ButtonNap] = false;
    Reload(Records(2));
    EXPECT_FALSE(Shown(std::string(kTab) + "/Lists/BtnNapGold"));
}
