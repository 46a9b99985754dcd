// The battle waiting room from scripted server messages: the cards, the count-down, the search
// and viewer icons, unequal and overlong arrays, a mistyped key, and the back key's question.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "BattleFixture.h"

namespace {

using namespace ScreenTesting;
using Vurev::REQUEST_CODE;
using Vurev::SCREEN_CODE;

class WaitingRoom : public BattleFixture {};

TEST_F(WaitingRoom, PlayersArriveTheCountDownStartsAndALeaveBackToOneStopsIt) {
    screens->WaitingHandlePlayerJoin(Room({"1001:7"}));
    Step();
    EXPECT_EQ(screens->GetCurrentScreenCode(), SCREEN_CODE::WAITING_ROOM_SCREEN);
    EXPECT_EQ(CardNames(), std::vector<std::string>{"P1001:7"});
    EXPECT_FALSE(room->CountingDown());
    EXPECT_TRUE(room->iconSearch->ActiveSelf());
    EXPECT_FALSE(room->isViewer);
    EXPECT_FALSE(room->iconViewer->ActiveSelf());
    EXPECT_EQ(room->roomText->GetText(), "#42");
    EXPECT_EQ(room->lbMoney->GetText(), Vurev::AppUtils::FormatMoney4(5000));

    screens->WaitingHandleOtherPlayerJoin(Room({"1001:7", "2002:7"}, 7));
    Step();
    EXPECT_EQ(CardNames(), (std::vector<std::string>{"P1001:7", "P2002:7"}));
    EXPECT_TRUE(room->CountingDown());
    EXPECT_EQ(room->countTime->lbTime->GetText(), "7");
    EXPECT_FALSE(room->iconSearch->ActiveSelf());
    RunFor(2.05);
    EXPECT_EQ(room->countTime->lbTime->GetText(), "5");

    // A third arrives and leaves: the count-down goes on while two remain.
    screens->WaitingHandleOtherPlayerJoin(Room({"1001:7", "2002:7", "3003:7"}, 5));
    screens->WaitingHandleOtherLeave(Room({"1001:7", "2002:7"}));
    Step();
    EXPECT_TRUE(room->CountingDown());
    screens->WaitingHandleOtherLeave(Room({"1001:7"}));
    Step();
    EXPECT_FALSE(room->CountingDown());
    EXPECT_TRUE(room->iconSearch->ActiveSelf());
    EXPECT_EQ(room->Players().size(), 1u);
}

// The start count-down runs on the game server's clock (an hour ahead of the device here), reaches
// 0 and stays shown at 0 until the match starts; a restart counts from its new seconds.
TEST_F(WaitingRoom, TheCountDownRunsOnTheServerClockToZeroAndStaysThere) {
    screens->WaitingHandlePlayerJoin(Room({"1001:7", "2002:7"}, 3));
    Step();
    std::vector<std::string> shown{room->countTime->lbTime->GetText()};
    RunFor(0.5);
    for (int i = 0; i < 5; ++i) {
        shown.push_back(room->countTime->lbTime->GetText());
        RunFor(1);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "3", "2", "1", "0", "0"}));
    EXPECT_TRUE(room->CountingDown());
    EXPECT_TRUE(room->countTime->GetGameObject()->ActiveSelf());
    screens->WaitingHandleOtherPlayerJoin(Room({"1001:7", "2002:7", "3003:7"}, 4));
    Step();
    EXPECT_EQ(room->countTime->lbTime->GetText(), "4");
    // A ping that sets the clock back does not make the count grow past its start.
    clock->lastUpdateTime -= 10000;
    RunFor(1.5);
    EXPECT_EQ(room->countTime->lbTime->GetText(), "3");
}

TEST_F(WaitingRoom, TheCardsComeFromTheShortestArrayAndAtMostFourPlaces) {
    struct Case {
        const char* name;
        Response message;
        size_t cards;
    };
    Response unequal = Room({"1001:7", "2002:7", "3003:7"});
    unequal.parameters.Set(2, Int64Array{100, 200});  // one balance short
    Response fewIds = Room({"1001:7", "2002:7"});
    fewIds.parameters.Set(8, StringArray{"1001:7"});
    const Case cases[] = {
        {"a balance array one short", unequal, 2},
        {"an id array one short", fewIds, 1},
        {"five names", Room({"1001:7", "2", "3", "4", "5"}), 4},
        {"nobody", Room({}), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screens->WaitingHandlePlayerJoin(c.message);
        Step();
        EXPECT_EQ(room->Players().size(), c.cards);
    }
    // Nobody listed: the viewer icon shows.
    EXPECT_TRUE(room->iconViewer->ActiveSelf());
}

TEST_F(WaitingRoom, APlayerNotListedIsAViewerAndTheViewerMessageUsesItsOwnKeys) {
    Response viewer;
    viewer.parameters = {{8, StringArray{"2002:7", "3003:7"}}, {15, StringArray{"Ann", "Bob"}},
                         {16, Int64Array{100, 200}},          {19, Int32Array{4, 0}},
                         {20, Int32Array{0, 99}},             {17, int32_t{9}},
                         {18, int64_t{10000}},                {21, std::string("77")}};
    screens->ShowScreen(SCREEN_CODE::WAITING_ROOM_SCREEN, Vurev::LOBBY_TYPE::NONE);
    screens->WaitingHandleViewer(viewer);
    Step();
    EXPECT_EQ(CardNames(), (std::vector<std::string>{"Ann", "Bob"}));
    EXPECT_TRUE(room->isViewer);
    EXPECT_TRUE(room->iconViewer->ActiveSelf());
    EXPECT_EQ(room->countTime->lbTime->GetText(), "9");
    EXPECT_EQ(room->roomText->GetText(), "#77");
    const auto cards = room->Players();
    EXPECT_TRUE(cards[0]->iconVip->ActiveSelf());   // VIP 4
    EXPECT_FALSE(cards[1]->iconVip->ActiveSelf());  // VIP 0
    EXPECT_EQ(cards[1]->avatarIndex, 0);            // beyond the list: the first picture
}

TEST_F(WaitingRoom, LongNamesAreCutAndAMistypedKeyLeavesTheRoomAsItWas) {
    Response names = Room({"1001:7", "2002:7"});
    names.parameters.Set(1, StringArray{"abcdefghij", "abcdefghijk"});
    screens->WaitingHandlePlayerJoin(names);
    Step();
    EXPECT_EQ(CardNames(), (std::vector<std::string>{"abcdefghij", "abcdefgh..."}));
    Response bad = Room({"1001:7"});
    bad.parameters.Set(2, std::string("lots"));
    screens->WaitingHandleOtherLeave(bad);
    Step();
    EXPECT_EQ(room->Players().size(), 2u);
}

TEST_F(WaitingRoom, BackAsksAndItsOkSendsTheLeaveWhoseAnswerOpensTheBattlePage) {
    screens->WaitingHandlePlayerJoin(Room({"1001:7"}));
    Step();
    room->OnBack();
    Step();
    EXPECT_TRUE(Shown("BelowPopup/ConfirmPopup"));
    EXPECT_TRUE(sent.empty());
    room->HandleClickYesPopup();
    EXPECT_EQ(Codes(), std::vector<int32_t>{static_cast<int32_t>(REQUEST_CODE::MST_CLIENT_LEAVE_ROOM)});
    Response left;
    left.parameters = {{1, int64_t{777}}};
    screens->WaitingHandleLeaveRoom(left);
    Step();
    EXPECT_EQ(MainPlayerInfo::Instance().gem, 777);
    EXPECT_EQ(screens->GetCurrentScreenCode(), SCREEN_CODE::MENU_SCREEN);
    EXPECT_EQ(screens->GetLobbyType(), Vurev::LOBBY_TYPE::BATTLE);
    EXPECT_TRUE(page->IsShown());
}

}  // namespace

namespace {

// A count-down whose battle start never comes: 10 s after it ran out the player is told and the
// player's state is asked again; a start in time (the table screen) or a leave ends the wait.
TEST_F(WaitingRoom, AStartThatNeverComesIsToldAndTheStateAskedAgain) {
    const auto updateInfo = static_cast<int32_t>(REQUEST_CODE::MST_CLIENT_UPDATE_INFO);
    const auto asked = [this, updateInfo] {
        const auto codes = Codes();
        return std::count(codes.begin(), codes.end(), updateInfo);
    };
    struct Row {
        const char* what;
        std::function<void()> then;
        long asks;
    };
    const Row rows[] = {
        {"no start", [] {}, 1},
        {"the battle starts", [this] { screens->ShowScreen(SCREEN_CODE::IN_GAME_SCREEN, Vurev::LOBBY_TYPE::NONE); }, 0},
        {"the other player leaves", [this] { screens->WaitingHandleOtherLeave(Room({"1001:7"})); }, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        sent.clear();
        screens->WaitingHandlePlayerJoin(Room({"1001:7", "2002:7"}, 3));
        Step();
        RunFor(2);
        row.then();
        RunFor(3 + Vurev::WaitingPanel::kStartGraceSeconds - 2 - 0.5);
        EXPECT_EQ(asked(), 0);
        RunFor(1);
        EXPECT_EQ(asked(), row.asks);
        screens->ShowScreen(SCREEN_CODE::MENU_SCREEN, Vurev::LOBBY_TYPE::NONE);
        Step();
    }
}

}  // namespace
