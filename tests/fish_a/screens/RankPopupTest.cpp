// The rank popup in the screen layer: which list each layout asks for, the rows each answer
// draws (texts, highlight, colours, container size), errors and the tab rules.

#include <gtest/gtest.h>

#include "ListRequests.h"
#include "ScreenFixture.h"
#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "fish_a/screens/CommandPopup.h"
#include "fish_a/screens/ItemRank.h"
#include "fish_a/screens/ItemRankBattle.h"
#include "fish_a/screens/ItemRankNormal.h"
#include "fish_a/screens/ItemRankTopWin.h"
#include "fish_a/screens/RankPopup.h"
#include "fish_a/screens/RowList.h"
#include "platform/engine/core/Transform.h"

namespace {

using Vurev::RankPopup;
using List = RankPopup::List;

// The popup's requests go to a recorder: `asked` keeps the order in which lists were requested,
// and Answer replies to the request for one named list. Tests can so answer late, out of order or
// not at all.
class RankPopupTest : public ScreenTesting::ScreenFixture {
protected:
    RankPopupTest() {
        // Two separate switches: IsOpenLeaderBoard decides whether the popup opens at all, and
        // IsOpenVerifyCaptcha chooses between the tabbed layout and the single older list.
        auto& gates = RivuDazaruApiConfig::Instance().gameData->LockFunction;
        gates.IsOpenLeaderBoard = true;
        gates.IsOpenVerifyCaptcha = true;
        popup = screens->FindRankPopup();
        // Row colours as the scene sets them on the templates.
        for (auto* prefab : {&popup->itemRankNormal, &popup->itemRankBattle, &popup->itemRankTopWin, &popup->itemRank}) {
            // Colours go on the templates before any answer arrives, because the drawn rows take
            // theirs from the template. The shared ItemRow type lets one loop serve all four
            // kinds.
            auto* row = (*prefab)->GetComponent<Vurev::ItemRow>();
            row->oneColor = kOne;
            row->twoColor = kTwo;
        }
        popup->request = requests.Hook();
    }

    // The body may be plain text for a successful answer or a whole ResponseData, which is how a
    // test delivers an error code.
    template <class Body>
    void Answer(List list, const Body& body) {
        requests.Answer(list, body);
        Step();
    }
    // The index is the tab id: 0 for normal rooms, 1 for battles, 2 for the top winners. The older
    // list has its own container, oldPanel.
    Platform::GameObject* Rows(int tab) const { return popup->panel[tab].Get(); }
    // Rows are hidden and reused, not removed, so the children include rows from earlier answers.
    // ActiveSelf reads the row's own flag, so rows count as shown even when their tab is not the
    // current one.
    std::vector<Platform::GameObject*> ShownRows(Platform::GameObject* rows) const {
        std::vector<Platform::GameObject*> shown;
        for (Platform::GameObject* row : rows->Children())
            if (row->ActiveSelf()) shown.push_back(row);
        return shown;
    }
    static std::string Text(const Platform::Handle<Platform::Text>& t) { return t.Get()->GetText(); }
    static std::string Lit(const std::string& text) { return "<color=#EEF426FF>" + text + "</color>"; }
    bool CommandShown() const { return Shown("BelowPopup/CommandPopup"); }
    void ClickTab(int id) {
        popup->tabManager->tabs[id]->OnClickTab();
        Step();
    }

    static constexpr Platform::Color kOne{1, 0, 0}, kTwo{0, 0, 1};
    RankPopup* popup = nullptr;
    ScreenTesting::ListRequests<List> requests;
    // A reference into `requests`, which must therefore stay declared above it: members are
    // initialised in order of declaration.
    std::vector<List>& asked = requests.asked;
};

TEST_F(RankPopupTest, WithTheCaptchaSwitchOnItOpensOnTheTopWinnersTab) {
    screens->ShowRankPopup();
    Step();
    EXPECT_EQ(asked, (std::vector<List>{List::TopWin}));
    EXPECT_TRUE(Shown("AbovePopup/RankPopup/Current"));
    EXPECT_FALSE(Shown("AbovePopup/RankPopup/Old"));
    EXPECT_EQ(popup->tabManager->currentTab->id, 2);
    EXPECT_TRUE(screens->isShowPopup);
    EXPECT_TRUE(Shown("LoadingPanel"));

    // The first record claims rank 7 and the others give none, yet the rows show 1 to 4, because
    // the reader numbers them by position.
    Answer(List::TopWin, R"([{"rank":7,"NickName":"Ann","PrizeValue":1500000},{"NickName":"Bob","PrizeValue":20},
        {"NickName":"Cy","PrizeValue":3},{"NickName":"<b>Di</b>","PrizeValue":4}])");
    EXPECT_FALSE(Shown("LoadingPanel"));
    const auto rows = ShownRows(Rows(2));
    ASSERT_EQ(rows.size(), 4u);
    auto* first = rows[0]->GetComponent<Vurev::ItemRankTopWin>();
    EXPECT_EQ(Text(first->rank), Lit("1"));
    EXPECT_EQ(Text(first->userName), Lit("Ann"));
    EXPECT_EQ(Text(first->prizeValue), Lit("1.500.000"));
    // By rank, not by index: rank 1 has the second colour.
    EXPECT_EQ(first->background->GetColor(), kTwo);
    EXPECT_EQ(rows[1]->GetComponent<Vurev::ItemRankTopWin>()->background->GetColor(), kOne);
    auto* fourth = rows[3]->GetComponent<Vurev::ItemRankTopWin>();
    EXPECT_EQ(Text(fourth->rank), "4");
    EXPECT_EQ(Text(fourth->userName), "Di");  // its letters, not its markup
}

TEST_F(RankPopupTest, WithTheSwitchOffOnlyTheOlderListIsAskedAndDrawn) {
    RivuDazaruApiConfig::Instance().gameData->LockFunction.IsOpenVerifyCaptcha = false;
    screens->ShowRankPopup();
    Step();
    EXPECT_EQ(asked, (std::vector<List>{List::Old}));
    EXPECT_TRUE(Shown("AbovePopup/RankPopup/Old"));
    EXPECT_FALSE(Shown("AbovePopup/RankPopup/Current"));
    Answer(List::Old, "7,Ann,t7,1,500,1,5,Bob,t5,2,50,0,3,Cy,t3,3,900,1");
    const auto rows = ShownRows(popup->oldPanel.Get());
    ASSERT_EQ(rows.size(), 3u);
    std::vector<std::string> wins;
    for (auto* row : rows) wins.push_back(Text(row->GetComponent<Vurev::ItemRank>()->win));
    // Cy's 900 and Ann's 500 are jackpots and come first by prize, both highlighted. Bob's 50 is
    // another kind of prize, so it goes last in plain text although his id is higher than Cy's.
    EXPECT_EQ(wins, (std::vector<std::string>{Lit("900"), Lit("500"), "50"}));
    EXPECT_EQ(Text(rows[2]->GetComponent<Vurev::ItemRank>()->room), VerrinLocalization::GetTranslationText("FISH_TYCOON"));
}

TEST_F(RankPopupTest, AClosedRankSwitchShowsFeatureLockAndAsksNothing) {
    RivuDazaruApiConfig::Instance().gameData->LockFunction.IsOpenLeaderBoard = false;
    screens->ShowRankPopup();
    Step();
    EXPECT_TRUE(asked.empty());
    EXPECT_FALSE(Shown("AbovePopup/RankPopup"));
    EXPECT_EQ(TextOf("BelowPopup/CommandPopup/TxtContent"), "FEATURELOCK");
}

TEST_F(RankPopupTest, NormalRoomRowsMarkTheFirstRowOfEachTierAmongTheFirstThree) {
    screens->ShowRankPopup();
    ClickTab(0);
    // Opening already asked for the top winners, so only the latest request is compared here.
    EXPECT_EQ(asked.back(), List::Normal);
    // Rooms 2, 2, 1 with jackpots, then a mini-game prize; a short record is skipped.
    Answer(List::Normal, "a,2,b,Ann,100,t1,1;a,2,b,Bob,200,t2,1;a,9,b,Short;a,1,b,Cy,300,t3,1;a,3,b,Di,400,t4,2");
    // With the short record gone, the rooms are 2, 2, 1, 3. Ann is the first of room 2 and Cy the
    // first of room 1, so both are marked. Bob is the second of room 2, and Di, though the first
    // of room 3, is in the fourth row and so outside the first three.
    const auto rows = ShownRows(Rows(0));
    ASSERT_EQ(rows.size(), 4u);
    struct Expect {
        std::string name, detail, room;
    };
    // Phrases read through the language table, which other tests may have loaded.
    const auto T = [](const char* key) { return VerrinLocalization::GetTranslationText(key); };
    const Expect expect[] = {{Lit("Ann"), Lit(T("TOP_JACKPOT")), Lit(T("FISH_TYCOON"))},
                             {"Bob", T("TAKE_JACKPOT"), T("FISH_TYCOON")},
                             {Lit("Cy"), Lit(T("TOP_JACKPOT")), Lit(T("FISH_SOLDIER"))},
                             {"Di", T("MINI_GAME"), T("FISH_GOD")}};
    for (size_t i = 0; i < rows.size(); ++i) {
        auto* item = rows[i]->GetComponent<Vurev::ItemRankNormal>();
        EXPECT_EQ(Text(item->userName), expect[i].name) << i;
        EXPECT_EQ(Text(item->detail), expect[i].detail) << i;
        EXPECT_EQ(Text(item->room), expect[i].room) << i;
    }
}

TEST_F(RankPopupTest, BattleRowsRankFromOneWithTheFirstThreeHighlighted) {
    screens->ShowRankPopup();
    ClickTab(1);
    // The leading numbers 11 to 15 are player ids; the rank shown comes from the position in the
    // answer alone.
    Answer(List::Battle, "11,A,3,10,-2500;12,B,2,4,0;13,C,1,1,5;14,D,0,3,7;15,E,9,9,1000");
    const auto rows = ShownRows(Rows(1));
    ASSERT_EQ(rows.size(), 5u);
    for (size_t i = 0; i < rows.size(); ++i) {
        auto* item = rows[i]->GetComponent<Vurev::ItemRankBattle>();
        const std::string rank = std::to_string(i + 1);
        EXPECT_EQ(Text(item->rank), i < 3 ? Lit(rank) : rank);
    }
    auto* first = rows[0]->GetComponent<Vurev::ItemRankBattle>();
    EXPECT_EQ(Text(first->winRate), Lit("3/10"));
    EXPECT_EQ(Text(first->profit), Lit("-2.500"));
    // Battle rows alternate by index, so the first has the first colour, the reverse of the top
    // winners' list.
    EXPECT_EQ(first->background->GetColor(), kOne);
    EXPECT_EQ(rows[1]->GetComponent<Vurev::ItemRankBattle>()->background->GetColor(), kTwo);
}

TEST_F(RankPopupTest, AShorterListHidesTheRestButKeepsTheContainerSizedForAllRows) {
    screens->ShowRankPopup();
    std::string twenty, ten;
    // Rows 0 to 9 go into `ten` and 10 to 19 into `twenty`; appending the one to the other below
    // gives the full twenty.
    for (int i = 0; i < 20; ++i) (i < 10 ? ten : twenty) += std::to_string(i) + ",N,1,2,3;";
    twenty += ten;
    ClickTab(1);
    Answer(List::Battle, twenty);
    // Clicking the current tab again sends a new request, and that is the one the shorter answer
    // replies to.
    ClickTab(1);
    Answer(List::Battle, ten);
    EXPECT_EQ(ShownRows(Rows(1)).size(), 10u);
    EXPECT_EQ(Rows(1)->ChildCount(), 20u);
    // The height stays at 970 for all twenty rows, hidden ones included; ten rows would give 500
    // by the same sum.
    EXPECT_FLOAT_EQ(Rows(1)->GetTransform()->SizeDelta().y, 20 * 47 + 30);
}

// "ab" is under the five characters the reader needs, so it counts as an empty list and raises no
// message. A response marked kNoBody is a failure and opens the command popup.
TEST_F(RankPopupTest, ATinyBodyDrawsNothingQuietlyAndAnEmptyBodyIsAnError) {
    screens->ShowRankPopup();
    ClickTab(0);
    Answer(List::Normal, "ab");
    EXPECT_TRUE(ShownRows(Rows(0)).empty());
    EXPECT_FALSE(CommandShown());
    ClickTab(1);
    Vurev::ResponseData empty;
    empty.errorCode = Vurev::ResponseData::kNoBody;
    Answer(List::Battle, empty);
    EXPECT_TRUE(ShownRows(Rows(1)).empty());
    EXPECT_TRUE(CommandShown());
}

TEST_F(RankPopupTest, ALockedTabAsksNothingAndAnswersFillTheirOwnListsInAnyOrder) {
    screens->ShowRankPopup();
    popup->tabManager->tabs[0]->isLock = true;
    // Opening has already made one request, so the locked tab is judged by the count not growing.
    const size_t before = asked.size();
    popup->ChangeTab(popup->tabManager->tabs[0].Get());
    EXPECT_EQ(asked.size(), before);

    popup->tabManager->tabs[0]->isLock = false;
    ClickTab(0);
    ClickTab(1);
    // The answers arrive in the reverse order of the clicks, the second while tab 1 is current.
    // Each must go to the list it was asked for, not to the tab on screen; tab 2's request stays
    // unanswered, so its rows stay empty.
    Answer(List::Battle, "1,B,1,1,1");
    Answer(List::Normal, "a,1,b,N,1,t,1");
    EXPECT_EQ(ShownRows(Rows(0)).size(), 1u);
    EXPECT_EQ(ShownRows(Rows(1)).size(), 1u);
    EXPECT_TRUE(ShownRows(Rows(2)).empty());
}

TEST_F(RankPopupTest, ClosingHidesEveryRow) {
    screens->ShowRankPopup();
    Answer(List::TopWin, R"([{"NickName":"A","PrizeValue":1}])");
    screens->HideRankPopup();
    Step();
    EXPECT_FALSE(Shown("AbovePopup/RankPopup"));
    // Each row has to be switched off itself: hiding only the popup would leave the rows' own
    // flags on, and this check would still find them.
    EXPECT_TRUE(ShownRows(Rows(2)).empty());
    EXPECT_FALSE(screens->isShowPopup);
}

}  // namespace

namespace {

TEST_F(RankPopupTest, TheLobbyScreenChangeClosesTheRankAndHistoryPopups) {
    // The fixture does not open this gate, and without it the history popup would not be expected
    // to show.
    RivuDazaruApiConfig::Instance().gameData->LockFunction.IsOpenHistory = true;
    screens->ShowRankPopup();
    Step();
    EXPECT_TRUE(Shown("AbovePopup/RankPopup"));
    screens->ShowHistoryPopup();
    Step();
    EXPECT_TRUE(Shown("AbovePopup/HistoryPopup"));
    screens->ShowScreen(Vurev::SCREEN_CODE::MENU_SCREEN, Vurev::LOBBY_TYPE::NONE);
    Step();
    EXPECT_FALSE(Shown("AbovePopup/RankPopup"));
    EXPECT_FALSE(Shown("AbovePopup/HistoryPopup"));
    EXPECT_FALSE(screens->isShowPopup);
}

}  // namespace
