// The history popup in the screen layer: the call on opening, game and cash row texts, an answer
// that arrives after a tab switch, bad bodies, and rows back to their pools on every opening.

#include <gtest/gtest.h>

#include "ListRequests.h"
#include "ScreenFixture.h"
#include "fish_a/battle/ObjectPool.h"
#include "fish_a/screens/HistoryPopup.h"
#include "fish_a/screens/ItemHistory.h"

namespace {

using Vurev::HistoryPopup;
using List = HistoryPopup::List;

// Drives the history popup through a recorded request hook: a test opens the popup or clicks a
// tab, checks which list was asked for, then hands back a JSON body as that list's answer and
// reads the rows under the list's panel. Opening, clicking and answering each end with a Step, so
// the checks see the state after the popup has had a turn to run.
class HistoryPopupTest : public ScreenTesting::ScreenFixture {
protected:
    HistoryPopupTest() {
        // gameData is dereferenced here, so the base fixture must have filled it before this
        // constructor runs.
        RivuDazaruApiConfig::Instance().gameData->LockFunction.IsOpenHistory = true;
        popup = screens->FindHistoryPopup();
        // The hook has to be in place before Open, because opening asks for the game history at
        // once.
        popup->request = requests.Hook();
    }

    void Answer(List list, const std::string& body) {
        requests.Answer(list, body);
        Step();
    }
    void Open() {
        screens->ShowHistoryPopup();
        Step();
    }
    void ClickTab(int id) {
        popup->tabManager->tabs[id]->OnClickTab();
        Step();
    }
    Platform::GameObject* Rows(List list) const { return popup->panel[static_cast<size_t>(list)].Get(); }
    // Gives null for a missing row, so a test can assert on it before reading the texts.
    Vurev::ItemHistory* Row(List list, size_t i) const {
        Platform::GameObject* row = Rows(list)->GetChild(i);
        return row ? row->GetComponent<Vurev::ItemHistory>() : nullptr;
    }
    // Counts active rows, which can be fewer than the panel's ChildCount.
    size_t ShownRows(List list) const {
        size_t n = 0;
        for (Platform::GameObject* row : Rows(list)->Children()) n += row->ActiveSelf();
        return n;
    }
    static std::string Text(const Platform::Handle<Platform::Text>& t) { return t.Get()->GetText(); }
    // Builds one game row as JSON with every value a string, the amount included. The arguments
    // are pasted in unescaped, so a quote or backslash in them would break the body.
    static std::string GameRow(const char* type, const char* roomType, const char* roomId, const char* amount,
                               const char* mult = "") {
        return std::string(R"({"Type":")") + type + R"(","RoomType":")" + roomType + R"(","RoomId":")" + roomId +
               R"(","Amount":")" + amount + R"(","FishMutil":")" + mult + R"(","CreateTime":"12:00 07/03"})";
    }

    HistoryPopup* popup = nullptr;
    ScreenTesting::ListRequests<List> requests;
    // Bound to the recorder's own list, so it must stay declared after requests.
    std::vector<List>& asked = requests.asked;
};

TEST_F(HistoryPopupTest, OpeningSelectsTheGameTabAndAsksOnlyForTheGameHistory) {
    Open();
    // Comparing the whole list also catches a second request or one for a cash list.
    EXPECT_EQ(asked, (std::vector<List>{List::Game}));
    EXPECT_EQ(popup->tabManager->currentTab->id, 0);
    EXPECT_TRUE(Shown("LoadingPanel"));
    EXPECT_TRUE(screens->isShowPopup);
}

TEST_F(HistoryPopupTest, GameRowsShowTheirKindRoomAndAmount) {
    Open();
    Answer(List::Game, "[" + GameRow("3", "2", "17", "1500000", "5") + "," + GameRow("2", "0", "4", "-20") + "," +
                           GameRow("1", "1", "9", "7") + "]");
    EXPECT_FALSE(Shown("LoadingPanel"));
    // The loop below dereferences three rows, so a wrong count has to stop the test here.
    ASSERT_EQ(Rows(List::Game)->ChildCount(), 3u);
    struct Expect {
        std::string detail, room, win;
    } expect[] = {{"LV_HISTORY_FISHDIE5", "FISH_TYCOON (#17)", "1.500.000"},
                  {"", "ARENA (#4)", "-20"},
                  {"LV_HISTORY_SHOT", "FISH_SOLDIER (#9)", "7"}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Text(Row(List::Game, i)->detail), expect[i].detail) << i;
        EXPECT_EQ(Text(Row(List::Game, i)->room), expect[i].room) << i;
        EXPECT_EQ(Text(Row(List::Game, i)->win), expect[i].win) << i;
        EXPECT_EQ(Text(Row(List::Game, i)->time), "12:00 07/03") << i;
    }
}

TEST_F(HistoryPopupTest, CashRowsShowDateDescriptionAmountAndBalance) {
    Open();
    ClickTab(1);
    EXPECT_EQ(asked.back(), List::CashIn);
    // Amounts are JSON numbers here, not strings as in game rows. The row reuses its fields: room
    // holds the description and detail the balance. The time loses its .123 and turns from
    // 2024-03-07 into 07/03/2024.
    Answer(List::CashIn,
           R"([{"TransID":1,"CreatedTime":"2024-03-07T09:05:33.123","ServiceName":"s","Amount":1500000,
                "Description":"Top-up","Balance":-2500}])");
    Vurev::ItemHistory* row = Row(List::CashIn, 0);
    ASSERT_TRUE(row);
    EXPECT_EQ(Text(row->time), "07/03/2024 09:05:33");
    EXPECT_EQ(Text(row->room), "Top-up");
    EXPECT_EQ(Text(row->win), "1.500.000");
    EXPECT_EQ(Text(row->detail), "-2.500");
}

TEST_F(HistoryPopupTest, AnAnswerAfterATabSwitchIsDrawnIntoTheTabThatAskedForIt) {
    Open();
    ClickTab(2);  // before the game history has come
    EXPECT_EQ(popup->tabManager->currentTab->id, 2);
    Answer(List::Game, "[" + GameRow("1", "1", "9", "7") + "]");
    EXPECT_EQ(Rows(List::Game)->ChildCount(), 1u);
    EXPECT_EQ(Rows(List::CashOut)->ChildCount(), 0u);
    // The second entry has no Description and must still be drawn, hence two rows.
    Answer(List::CashOut, R"([{"Amount":-5,"Balance":1,"Description":"Out"},{"Amount":1,"Balance":2}])");
    EXPECT_EQ(Rows(List::CashOut)->ChildCount(), 2u);
    EXPECT_EQ(Rows(List::Game)->ChildCount(), 1u);
}

TEST_F(HistoryPopupTest, BadBodiesDrawNothingAndABadAmountEndsTheDrawing) {
    Open();
    // The amount "x" cannot be read as a number: the row before it stays, while neither it nor the
    // valid row after it is shown, which leaves one of three.
    Answer(List::Game, "[" + GameRow("1", "1", "9", "7") + "," + GameRow("1", "1", "9", "x") + "," +
                           GameRow("1", "1", "9", "8") + "]");
    EXPECT_EQ(ShownRows(List::Game), 1u);
    ClickTab(1);
    Answer(List::CashIn, "not json");
    EXPECT_EQ(Rows(List::CashIn)->ChildCount(), 0u);
    ClickTab(1);
    Answer(List::CashIn, "[]");
    EXPECT_EQ(Rows(List::CashIn)->ChildCount(), 0u);
}

TEST_F(HistoryPopupTest, RowsGoBackToTheirPoolsOnHideAndOnEveryOpening) {
    Open();
    Platform::GameObject* prefab = popup->itemHistory.Get();
    EXPECT_EQ(Vurev::ObjectPool::CountPooled(prefab), HistoryPopup::kPoolSize);
    Answer(List::Game, "[" + GameRow("1", "1", "9", "7") + "," + GameRow("1", "1", "9", "8") + "]");
    // Two rows drawn means two objects taken out of the pool that was full on opening.
    EXPECT_EQ(Vurev::ObjectPool::CountPooled(prefab), HistoryPopup::kPoolSize - 2);
    screens->HideHistoryPopup();
    Step();
    EXPECT_EQ(Vurev::ObjectPool::CountPooled(prefab), HistoryPopup::kPoolSize);
    EXPECT_EQ(Rows(List::Game)->ChildCount(), 0u);
    Open();
    EXPECT_EQ(Rows(List::Game)->ChildCount(), 0u);
    // One request per opening: the second opening asks again, and its panel stays empty until that
    // answer comes.
    EXPECT_EQ(asked.size(), 2u);
}

}  // namespace
