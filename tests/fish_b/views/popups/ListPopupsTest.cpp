// The history and rank popups: paging by record count (page buttons, arrows, rows; only ten
// pages reachable), the rows' texts (the play log's "kind|detail" note, the cash rows' date and
// amounts, top wins renumbered, the top-jackpot text), bodies that do not read, answers that come
// late or for another tab, and the loading time-out's message.
#include <gtest/gtest.h>

#include <string>

#include "PopupFixture.h"
#include "fish_b/views/popups/HistoryPopup.h"
#include "fish_b/views/popups/RankPopup.h"

namespace FishBPopups {
namespace {

using Vantora::HistoryPopup;
using Vantora::LIST_KIND;
using Vantora::RankPopup;

// Drives the history and rank popups through a fixture that records list requests in listRequests
// and leaves them unanswered until a test calls Answer. That gap lets a test switch tabs, let time
// run out or answer out of order. The helpers then read the result from the scene objects by path.
class ListPopups : public PopupFixture {
protected:
    ListPopups() { BuildScene(); }

    // Answers request `i` (the latest when negative) with `body`.
    void Answer(const std::string& body, int i = -1) {
        // Fatal only inside this helper: a failed ASSERT returns from Answer, and the calling test
        // runs on. Requests are never removed from the list here, so an index stays valid for the
        // whole test and one request can be answered late.
        ASSERT_FALSE(listRequests.empty());
        Vantora::ResponseData data;
        data.data = body;
        data.statusCodeSardane = 200;
        listRequests[i < 0 ? listRequests.size() - 1 : static_cast<size_t>(i)].answer(data);
    }
    // Room_id counts from 1 but Action_time from 0, so the time text gives the record's index: the
    // top row of page 9 must read "t90".
    static std::string PlayLog(int count) {
        std::string body = "[";
        for (int i = 0; i < count; ++i)
            body += std::string(i ? "," : "") + R"({"Id":"1","User_id":"7","Room_id":")" + std::to_string(i + 1) +
                    R"(","Game_type":"302","Amount":"-1500","Time":null,"Description":"1|abc","Action_time":"t)" +
                    std::to_string(i) + "\"}";
        return body + "]";
    }
    // The ranks run down from 40 while the names count up from p0, so a rank taken from the body
    // could not be mistaken for the row's position.
    static std::string TopWins(int count) {
        std::string body = "[";
        for (int i = 0; i < count; ++i)
            body += std::string(i ? "," : "") + R"({"rank":)" + std::to_string(40 - i) + R"(,"AccountID":1,"NickName":"p)" +
                    std::to_string(i) + R"(","PrizeValue":1234567})";
        return body + "]";
    }
    static std::string TextOf(Platform::Component* popup, const std::string& path) {
        GameObject* go = popup->GetGameObject()->Find(path);
        auto* text = go ? go->GetComponent<Platform::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
    // Reads the object's own active flag, not its parents': a row inside a hidden tab box can
    // still count as shown. A path that finds nothing counts as not shown.
    static bool Shown(Platform::Component* popup, const std::string& path) {
        GameObject* go = popup->GetGameObject()->Find(path);
        return go && go->ActiveSelf();
    }
    // How many of a tab's ten page buttons and rows show.
    static int PageButtons(Platform::Component* popup, const std::string& box) {
        int n = 0;
        // The first button carries no number: ButtonPage, then ButtonPage2 to ButtonPage10. Rows
        // and Row follow the same naming.
        for (int k = 1; k <= 10; ++k)
            n += Shown(popup, box + "/ContentPage/ButtonPage" + (k == 1 ? "" : std::to_string(k)));
        return n;
    }
    static int Rows(Platform::Component* popup, const std::string& box, const std::string& row) {
        int n = 0;
        for (int k = 1; k <= 10; ++k) n += Shown(popup, box + "/ContentRow/" + row + (k == 1 ? "" : std::to_string(k)));
        return n;
    }
    static std::string Row(int k, const std::string& row) { return row + (k == 1 ? "" : std::to_string(k)); }
};

// Each case opens the popup, answers with a play log of the given size and walks forward to the
// end. An empty list still has one page button, and 11 records make a second page holding one row.
// 105 records would need eleven pages, but only ten buttons exist, so the walk ends at index 9
// with records 90 to 99.
TEST_F(ListPopups, HistoryPagesTenRowsAPageWithTenReachablePages) {
    // buttons is a count while lastPage is an index from 0, so for lists with records lastPage is
    // buttons - 1.
    struct Case {
        int records;
        int buttons;     // page buttons shown
        bool nextFirst;  // the next arrow on page 0
        int lastPage;    // the last page the arrows reach
        int lastRows;    // rows on it
    };
    const Case cases[] = {{0, 1, false, 0, 0}, {10, 1, false, 0, 10}, {11, 2, true, 1, 1},
                          {100, 10, true, 9, 10}, {105, 10, true, 9, 10}};
    const std::string box = "Box/HistoryGame";
    for (const Case& c : cases) {
        Panel()->ShowHistoryPopup();
        HistoryPopup* popup = Panel()->History();
        ASSERT_EQ(listRequests.back().kind, LIST_KIND::HISTORY_GAME);
        Answer(PlayLog(c.records));
        EXPECT_FALSE(Active(Panel()->Loading())) << c.records;
        EXPECT_EQ(PageButtons(popup, box), c.buttons) << c.records;
        EXPECT_EQ(Shown(popup, box + "/BtnNextPage"), c.nextFirst) << c.records;
        EXPECT_FALSE(Shown(popup, box + "/BtnPreviousPage")) << c.records;
        EXPECT_EQ(Rows(popup, box, "HistoryGameRow"), std::min(c.records, 10)) << c.records;
        // Forward with the arrow as far as it goes, then once more.
        for (int i = 0; i < 12; ++i) popup->NextPage(HistoryPopup::GAME);
        // Nine presses reach the last of ten pages; the other three show that the arrow stops
        // there and neither wraps nor runs past the end.
        EXPECT_EQ(popup->Tab(HistoryPopup::GAME).currentPage, c.lastPage) << c.records;
        EXPECT_FALSE(Shown(popup, box + "/BtnNextPage")) << c.records;
        EXPECT_EQ(Shown(popup, box + "/BtnPreviousPage"), c.lastPage != 0) << c.records;
        EXPECT_EQ(Rows(popup, box, "HistoryGameRow"), c.lastRows) << c.records;
        // With no records there is no row whose text could be compared.
        if (c.lastRows)
            EXPECT_EQ(TextOf(popup, box + "/ContentRow/HistoryGameRow/TimeText"), "t" + std::to_string(c.lastPage * 10))
                << c.records;
        // A page button past the list does nothing.
        popup->ShowPage(HistoryPopup::GAME, c.buttons);
        // Pages count from 0, so the button count is the first index out of reach. With 105
        // records that is page 10: records 100 to 104 exist, yet the call is still ignored.
        EXPECT_EQ(popup->Tab(HistoryPopup::GAME).currentPage, c.lastPage) << c.records;
        Panel()->HideHistoryPopup();
        // Lets the hiding finish before the next case opens the same popup.
        RunFor(kHide);
    }
}

// The two tabs differ on short lists: top wins show no page button for 0 or 10 records and two for
// 11, while top jackpots show one button even when the body holds no record.
TEST_F(ListPopups, RankPagesTopWinsWithoutButtonsUpToTenAndTopJackpotsFromOne) {
    struct Case {
        RankPopup::TabIndex tab;
        std::string body;
        int buttons;
        bool nextFirst;
        int rows;
    };
    const Case cases[] = {{RankPopup::TOP_WIN, TopWins(0), 0, false, 0},
                          {RankPopup::TOP_WIN, TopWins(10), 0, false, 10},
                          {RankPopup::TOP_WIN, TopWins(11), 2, true, 10},
                          {RankPopup::TOP_JACKPOT, "\"\"", 1, false, 0},
                          {RankPopup::TOP_JACKPOT, "", 1, false, 0}};
    for (const Case& c : cases) {
        Panel()->ShowRankPopup();
        RankPopup* popup = Panel()->Rank();
        // Opening the popup already asks for the top wins. After the switch the latest request is
        // the jackpot tab's, so Answer reaches that one and the first stays unanswered.
        if (c.tab == RankPopup::TOP_JACKPOT) popup->ClickTabTopJackpot();
        Answer(c.body);
        const std::string box = c.tab == RankPopup::TOP_WIN ? "Box/TopWin" : "Box/TopJackpot";
        const std::string row = c.tab == RankPopup::TOP_WIN ? "TopWinRow" : "TopJackpotRow";
        EXPECT_EQ(PageButtons(popup, box), c.buttons) << c.body;
        EXPECT_EQ(Shown(popup, box + "/BtnNextPage"), c.nextFirst) << c.body;
        EXPECT_FALSE(Shown(popup, box + "/BtnPreviousPage")) << c.body;
        EXPECT_EQ(Rows(popup, box, row), c.rows) << c.body;
        Panel()->HideRankPopup();
        RunFor(kHide);
    }
}

// Top wins ignore the body's rank: 5, 9 and 12 show as 1, 2 and 3, and a record without NickName
// shows its Username. Jackpot records are split by ";" and their fields by ",", with the name
// fourth, then amount, time and kind.
TEST_F(ListPopups, TopWinsAreNumberedInAnswerOrderAndJackpotsReadUpToAShortRecord) {
    Panel()->ShowRankPopup();
    RankPopup* popup = Panel()->Rank();
    Answer(R"([{"rank":5,"NickName":"a","PrizeValue":1234567},{"rank":9,"NickName":"b","PrizeValue":5},)"
           R"({"rank":12,"Username":"c","PrizeValue":0}])");
    for (auto [k, rank, name, money] : {std::tuple{1, "1", "a", "1.234.567"}, {2, "2", "b", "5"}, {3, "3", "c", "0"}}) {
        const std::string row = "Box/TopWin/ContentRow/" + Row(k, "TopWinRow");
        EXPECT_EQ(TextOf(popup, row + "/RankText"), rank);
        EXPECT_EQ(TextOf(popup, row + "/NameText"), name);
        EXPECT_EQ(TextOf(popup, row + "/MoneyWinText"), money);
    }
    struct Case {
        const char* body;
        std::vector<std::string> names;  // the rows' names, in order
    };
    // The body may come with or without quotes and a closing ";". Reading stops at the first
    // record with fewer than seven fields or an amount that is not a number, so "cat" is lost
    // although its own record is whole. Fields after the seventh are ignored.
    const Case cases[] = {
        {R"("1,302,7,ann,9000000,26/12 21:40,1;2,302,7,bob,5,25/12 08:15,2;")", {"ann", "bob"}},
        {"1,302,7,ann,9000000,26/12 21:40,1;2,302,7,bob,5,25/12 08:15,2", {"ann", "bob"}},
        {"1,302,7,ann,9,t,1;2,302,7,six,5,t;3,302,7,cat,5,t,0", {"ann"}},
        {"1,302,7,ann,9,t,1;2,302,7,bad,x,t,0;3,302,7,cat,5,t,0", {"ann"}},
        {"1,302,7,ann,9,t,1,extra,fields", {"ann"}},
    };
    for (const Case& c : cases) {
        popup->ClickTabTopJackpot();
        Answer(c.body);
        // Counting the rows also checks that a shorter list hides those left from the case before,
        // as when two names are followed by one.
        ASSERT_EQ(Rows(popup, "Box/TopJackpot", "TopJackpotRow"), static_cast<int>(c.names.size())) << c.body;
        for (size_t i = 0; i < c.names.size(); ++i)
            EXPECT_EQ(TextOf(popup, "Box/TopJackpot/ContentRow/" + Row(static_cast<int>(i) + 1, "TopJackpotRow") +
                                        "/NameText"),
                      c.names[i])
                << c.body;
    }
    popup->ClickTabTopJackpot();
    Answer("1,302,7,ann,9000000,26/12 21:40,1;2,302,7,bob,5,25/12 08:15,2;3,302,7,cy,5,t,0");
    const std::string first = "Box/TopJackpot/ContentRow/TopJackpotRow/";
    EXPECT_EQ(TextOf(popup, first + "TimeText"), "26/12 21:40");
    EXPECT_EQ(TextOf(popup, first + "MoneyWinText"), "9.000.000");
    EXPECT_EQ(TextOf(popup, first + "NoteText"), "VTR_TAKE_JACKPOT");
    // Only kind 1 gives the jackpot text among the kinds tried; 2 and 0 both give the mini game's.
    for (int k : {2, 3})
        EXPECT_EQ(TextOf(popup, "Box/TopJackpot/ContentRow/" + Row(k, "TopJackpotRow") + "/NoteText"), "VTR_MINI_GAME");
}

// The part before the first "|" picks the kind, by number or by name, and must match exactly: " 1"
// with a leading space gives nothing. Only the shooting and dead-fish notes append the detail,
// which ends at a second "|", so "1|a|b" keeps just "a". Without a detail their trailing space
// remains.
TEST_F(ListPopups, PlayLogNotesNameTheirKindByNameOrNumber) {
    const std::pair<const char*, const char*> cases[] = {
        {"1|abc", "VTR_LOG_SHOOTING abc"},   {"LOG_DEAD_FISH|7", "VTR_LOG_DEAD_FISH 7"},
        {"2", "VTR_LOG_DEAD_FISH "},         {"1|a|b", "VTR_LOG_SHOOTING a"},
        {"3|abc", "VTR_REPAY"},              {"LOG_REWARD_JACKPOT", "VTR_REWARD_JACKPOT"},
        {"5", "VTR_LOSE_GOD_OF_WEALTH"},     {"6|x", "VTR_WIN_GOD_OF_WEALTH"},
        {"7", "VTR_REWARD_ELECTRIC_FISH"},   {"0|abc", ""},
        {"NONE|abc", ""},                    {"9", ""},
        {"", ""},                            {"shot|1", ""},
        {"-1", ""},                          {" 1|a", ""},
    };
    for (auto [description, note] : cases)
        EXPECT_EQ(Vantora::HistoryGameElement::GetDescription(description), note) << description;
}

// Covers good records first, then bodies that arrive with status 200 but cannot be read as a list
// of records. Those must leave an empty list without a message popup, unlike a failed request.
TEST_F(ListPopups, RowsShowTheirRecordsAndBodiesThatDoNotReadShowNone) {
    Panel()->ShowHistoryPopup();
    HistoryPopup* popup = Panel()->History();
    Answer(R"([{"Room_id":"12","Amount":"1234567","Description":"3","Action_time":"26/12/2026 21:40"},)"
           R"({"Room_id":"13","Amount":"12.5","Description":"1|x","Action_time":"t"}])");
    const std::string first = "Box/HistoryGame/ContentRow/HistoryGameRow/";
    EXPECT_EQ(TextOf(popup, first + "TimeText"), "26/12/2026 21:40");
    EXPECT_EQ(TextOf(popup, first + "RoomText"), "#12");
    EXPECT_EQ(TextOf(popup, first + "MoneyWinText"), "1.234.567");
    EXPECT_EQ(TextOf(popup, first + "NoteText"), "VTR_REPAY");
    // An amount that is not a whole number leaves its cell empty.
    EXPECT_EQ(TextOf(popup, "Box/HistoryGame/ContentRow/HistoryGameRow2/MoneyWinText"), "");

    popup->ClickTabHistoryCashOut();
    EXPECT_EQ(listRequests.back().kind, LIST_KIND::HISTORY_CASH_OUT);
    Answer(R"([{"TransID":1,"CreatedTime":"2026-03-04T05:06:07","ServiceName":"s","Amount":-1500,)"
           R"("Description":"out","Balance":2500000}])");
    const std::string cash = "Box/HistoryCashOut/ContentRow/HistoryCashOutRow/";
    // The body's year-month-day date is shown day first, with the T replaced by a space.
    EXPECT_EQ(TextOf(popup, cash + "TimeText"), "04/03/2026 05:06:07");
    EXPECT_EQ(TextOf(popup, cash + "MoneyAddText"), "-1.500");
    EXPECT_EQ(TextOf(popup, cash + "TotalMoneyText"), "2.500.000");
    EXPECT_EQ(TextOf(popup, cash + "NoteText"), "out");
    EXPECT_TRUE(Shown(popup, "Box/HistoryCashOut"));
    EXPECT_FALSE(Shown(popup, "Box/HistoryGame"));

    // Bodies that pass the check but do not read: an empty list, one page button, no row.
    for (const char* body : {"", "{}", "null", R"([{"Amount":"x"}])", "[1,2]"}) {
        popup->ClickTabHistoryCashIn();
        Answer(body);
        EXPECT_EQ(Rows(popup, "Box/HistoryCashIn", "HistoryCashInRow"), 0) << body;
        EXPECT_EQ(PageButtons(popup, "Box/HistoryCashIn"), 1) << body;
        EXPECT_FALSE(Panel()->CheckStatusShowCommandPopup()) << body;
    }
    // Reopening starts on the play log with a fresh request.
    Panel()->HideHistoryPopup();
    RunFor(kHide);
    // Counted before reopening, so the check below proves that exactly one new request goes out.
    // The popup was closed on the cash-in tab, which shows that the tab is reset too.
    const size_t asked = listRequests.size();
    Panel()->ShowHistoryPopup();
    ASSERT_EQ(listRequests.size(), asked + 1);
    EXPECT_EQ(listRequests.back().kind, LIST_KIND::HISTORY_GAME);
    EXPECT_TRUE(Shown(popup, "Box/HistoryGame"));
}

// An answer counts only if its request is the newest one and belongs to the tab on screen. Others
// are dropped whole: they fill no tab, not even their own, and do not end the loading.
TEST_F(ListPopups, OnlyTheLatestRequestOfTheTabOnScreenIsDrawn) {
    Panel()->ShowHistoryPopup();
    HistoryPopup* popup = Panel()->History();
    popup->ClickTabHistoryCashIn();  // request 1; the play log's request 0 is still out
    Answer(PlayLog(25), 0);
    EXPECT_TRUE(Active(Panel()->Loading()));  // still waiting for the cash-in list
    EXPECT_EQ(popup->Tab(HistoryPopup::CASH_IN).totalPage, 0);
    EXPECT_EQ(popup->Tab(HistoryPopup::GAME).count, 0u);
    EXPECT_EQ(Rows(popup, "Box/HistoryCashIn", "HistoryCashInRow"), 0);
    // The same tab asked twice: the first answer is stale.
    popup->ClickTabHistoryCashIn();  // request 2
    // Two records here against one in the answer to request 2, so the count tells which of the two
    // was drawn.
    Answer(R"([{"Amount":5,"Balance":5},{"Amount":6,"Balance":6}])", 1);
    EXPECT_EQ(popup->Tab(HistoryPopup::CASH_IN).count, 0u);
    Answer(R"([{"Amount":5,"Balance":5}])", 2);
    EXPECT_FALSE(Active(Panel()->Loading()));
    EXPECT_EQ(popup->Tab(HistoryPopup::CASH_IN).count, 1u);
    EXPECT_EQ(popup->Tab(HistoryPopup::CASH_IN).totalPage, 1);
    EXPECT_EQ(Rows(popup, "Box/HistoryCashIn", "HistoryCashInRow"), 1);

    // Rank: a late top-win answer after the jackpot tab was chosen leaves the jackpot pages alone.
    Panel()->ShowRankPopup();
    RankPopup* rank = Panel()->Rank();
    // The history requests 0 to 2 are in the same list, so the top-win request's index is taken
    // from the list's size right after opening.
    const int topWin = static_cast<int>(listRequests.size()) - 1;
    rank->ClickTabTopJackpot();
    Answer(TopWins(35), topWin);
    EXPECT_EQ(rank->Tab(RankPopup::TOP_JACKPOT).totalPage, 0);
    EXPECT_EQ(rank->ShownTab(), RankPopup::TOP_JACKPOT);
    Answer("1,302,7,ann,9,t,1");
    EXPECT_EQ(rank->Tab(RankPopup::TOP_JACKPOT).totalPage, 1);
    EXPECT_EQ(rank->Tab(RankPopup::TOP_WIN).count, 0u);
}

// The limit lies between 14.9 s and 15.1 s of waiting. Passing it ends the loading and shows the
// message but does not cancel the request: no newer one has replaced it, so its answer still fills
// the rows.
TEST_F(ListPopups, ALoadingTimeOutShowsTheMessageAndALaterAnswerStillFills) {
    Panel()->ShowHistoryPopup();
    HistoryPopup* popup = Panel()->History();
    RunFor(14.9);
    EXPECT_FALSE(Panel()->CheckStatusShowCommandPopup());
    RunFor(0.2);
    ASSERT_TRUE(Panel()->CheckStatusShowCommandPopup());
    EXPECT_EQ(Content(Panel()->Command()), "VTR_NOT_LOAD_INFO");
    EXPECT_EQ(Panel()->Command()->command, COMMAND_SERVER::CLOSE_POPUP);
    EXPECT_FALSE(Active(Panel()->Loading()));
    Answer(PlayLog(3));
    EXPECT_EQ(Rows(popup, "Box/HistoryGame", "HistoryGameRow"), 3);
    // Closing the message closes every popup, this one too.
    RunFor(kShow);
    Press(Panel()->Command(), "BtnClose");
    RunFor(kHide);
    EXPECT_FALSE(Active(popup));
    EXPECT_FALSE(Panel()->CheckShowPopup());
}

// The second request is failed directly, since Answer can only build a reply with status 200. The
// four rows of the first answer survive both the new request and its failure, while the message
// popup reports the error.
TEST_F(ListPopups, AFailedAnswerKeepsTheRowsShown) {
    Panel()->ShowHistoryPopup();
    HistoryPopup* popup = Panel()->History();
    Answer(PlayLog(4));
    popup->ClickTabHistoryGame();
    Vantora::ResponseData failed;
    failed.isTimeOut = true;
    listRequests.back().answer(failed);
    EXPECT_TRUE(Panel()->CheckStatusShowCommandPopup());
    EXPECT_EQ(Rows(popup, "Box/HistoryGame", "HistoryGameRow"), 4);
}

}  // namespace
}  // namespace FishBPopups
