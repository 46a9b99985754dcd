// The Catte table controller: entering, the seat walk, the phase step of each pushed room, the
// play buttons, playing a card and the leave flows, with recording seats and table effects.
#include <gtest/gtest.h>

#include "CatteFixture.h"

namespace CatteTest {
namespace {

class CatteManagerTest : public CatteFixture {};

// Code 1 with a room rejoins it, 0 shows the picker, 2 does nothing, an error shows its text.
TEST_F(CatteManagerTest, EnterGameRejoinsShowsThePickerOrDoesNothing) {
    struct Case {
        Json reply;
        bool picker;
        bool seated;
        std::string toast;
    };
    const std::vector<Case> cases = {
        {{{"c", 1}, {"r", RoomJson(FourPlayers())}}, false, true, ""},
        {{{"c", 0}}, true, false, ""},
        {{{"c", 2}, {"r", RoomJson(FourPlayers())}}, false, false, ""},
        {{{"c", -20021}}, false, false, "Leaving after this hand"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply.dump());
        if (&c != &cases.front()) Restart();
        StartTable();
        picker->Hide();
        auto reply = Platform::Json::Read<CasinoResponse<Catte::RoomModel>>(c.reply.dump());
        ASSERT_TRUE(reply);
        table->EnterGame(*reply);
        EXPECT_EQ(PickerShown(), c.picker);
        EXPECT_EQ(table->Room.has_value(), c.seated);
        EXPECT_EQ(ToastText(), c.toast);
    }
}

// The hub hands the "EnterGame" reply of the connect to the table: a rejoin draws the room.
TEST_F(CatteManagerTest, ConnectingRejoinsTheRoomThePlayerStillSitsIn) {
    StartTable({{"c", 1}, {"r", RoomJson(FourPlayers())}});
    EXPECT_TRUE(table->Room);
    EXPECT_FALSE(PickerShown());
}

TEST_F(CatteManagerTest, ThePickerOpensOnThePremiumTabAbove100) {
    for (auto [gold, premium] : {std::pair{100, false}, std::pair{101, true}}) {
        SCOPED_TRACE(gold);
        if (premium) Restart();
        gm->AccountInfo->GoldBalance = gold;
        StartTable();
        EXPECT_EQ(PremiumTab(), premium);
    }
}

TEST_F(CatteManagerTest, EnteringDrawsTheRoomOnTheSeatWalk) {
    StartTable();
    journal.Take();
    Enter(RoomJson(Json::array({Player("7001:1", 0), Player(kMe, 2, {{"HandCards", {4, 5}}}), Player("7003:1", 3),
                                Player("7004:1", 4, {{"HandCards", {-1, -1}}})}),
                   5, {{"Phrase", 3}, {"Role", "7003:1"}, {"Timeout", 15}}));
    const Strings lines = journal.Take();
    const Strings expected = {
        "seat0 Init", "seat1 Init", "seat2 Init", "seat3 Init", "seat4 Init",
        "seat0 SetPlayerInfo 5512:1 n5512 1000 3", "seat0 ActivePlayer true", "seat0 ShowCard [4,5] mine",
        "seat1 SetPlayerInfo 7003:1 n7003 1000 3", "seat1 ActivePlayer true",
        "seat2 SetPlayerInfo 7004:1 n7004 1000 3", "seat2 ActivePlayer true", "seat2 ShowCard [-1,-1]",
        "seat3 SetPlayerInfo 7001:1 n7001 1000 3", "seat3 ActivePlayer true",
        "seat1 ShowTimer 15"};
    EXPECT_EQ(lines, expected);
    EXPECT_FALSE(PickerShown());
    EXPECT_EQ(background->TxtInfo1->GetText(), "ZUL room: 31");
    EXPECT_EQ(background->TxtInfo2->GetText(), "Stake: 1.000 ZUL");
    EXPECT_EQ(background->TxtInfo3->GetText(), "Hand #808");
    EXPECT_FALSE(Lit(table->BtnFold));
    EXPECT_FALSE(Lit(table->BtnFight));
}

TEST_F(CatteManagerTest, SeatWalkAroundSmallAndLargeTables) {
    struct Case {
        int myPos, maxPlayer;
        size_t seats;
        std::vector<int32_t> walk;
    };
    const Case cases[] = {
        {2, 5, 5, {2, 3, 4, 0, 1}}, {0, 5, 5, {0, 1, 2, 3, 4}}, {3, 4, 5, {3, 0, 1, 2}},
        {1, 2, 5, {1, 0}},          {4, 6, 5, {4, 5, 0, 1, 2}}, {7, 3, 5, {7, 0, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CatteManager::SeatWalk(c.myPos, c.maxPlayer, c.seats), c.walk) << c.myPos << "/" << c.maxPlayer;
}

// A newcomer takes the seat the whole-room drawing would give it, also at a table of four.
TEST_F(CatteManagerTest, NewcomersUseTheSameSeatsAsTheWholeRoom) {
    StartTable();
    Enter(RoomJson(Json::array({Player(kMe, 3), Player("7001:1", 0)}), 4));
    journal.Take();
    Push("joinRoom", Json::array({{{"c", 0},
                                   {"r", RoomJson(Json::array({Player(kMe, 3), Player("7001:1", 0),
                                                               Player("7002:1", 2, nullptr, false)}), 4)}}}));
    EXPECT_EQ(journal.Take(), (Strings{"seat3 Init", "seat3 SetPlayerInfo 7002:1 n7002 1000 3", "seat3 ActivePlayer false"}));
}

TEST_F(CatteManagerTest, ASixSeatTableIsClampedToTheSeatsAndDoesNotCrash) {
    StartTable();
    Json six = Json::array();
    for (int i = 0; i < 6; ++i) six.push_back(Player(i == 0 ? std::string(kMe) : std::to_string(7000 + i) + ":1", i));
    Enter(RoomJson(six, 6));
    Strings lines = journal.Take();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "seat4 SetPlayerInfo 7004:1 n7004 1000 3"), lines.end());
    for (const auto& l : lines) EXPECT_EQ(l.find("7005:1"), std::string::npos) << l;
    // A newcomer on a seat beyond the table's is not drawn.
    six.push_back(Player("7009:1", 5));
    six.erase(5);
    Push("joinRoom", Json::array({{{"c", 0}, {"r", RoomJson(six, 6)}}}));
    EXPECT_TRUE(journal.Take().empty());
}

TEST_F(CatteManagerTest, ARoomWithoutTheOwnEntryIsNotTakenAndPushesWaitForOne) {
    StartTable();
    journal.Take();
    Enter(RoomJson(Json::array({Player("7001:1", 0), Player("7002:1", 1)})));
    EXPECT_TRUE(PickerShown());
    EXPECT_FALSE(table->Room);
    Push("roomData", Json::array({{{"c", 0}, {"r", RoomJson(FourPlayers(), 5, {{"Phrase", 1}})}}}));
    Push("joinRoom", Json::array({{{"c", 0}, {"r", RoomJson(FourPlayers())}}}));
    EXPECT_TRUE(journal.Take().empty());
    EXPECT_TRUE(PickerShown());
    Enter();
    EXPECT_TRUE(table->Room);
    EXPECT_FALSE(PickerShown());
}

TEST_F(CatteManagerTest, NotConfirmedOnEnteringShowsTheWaitingText) {
    StartTable();
    Enter(RoomJson(Json::array({Player(kMe, 0, nullptr, false)})));
    EXPECT_EQ(PanelText(table->NotifyMessage), "Waiting for players");
    EXPECT_EQ(PanelText(table->FlashMessage), "");
    Enter(RoomJson(Json::array({Player(kMe, 0, nullptr, false), Player("7001:1", 1)})));
    EXPECT_EQ(PanelText(table->FlashMessage), "Wait for the next hand");
}

// The phase step of each pushed room, with the card selected before the push or not.
TEST_F(CatteManagerTest, ThePhaseStepOfEachPushedRoom) {
    const Json shown = {{"HandCards", {1}}, {"ShownCards", {{{"OrdinalValue", 9}, {"Status", 1}}}}};
    const Json knocked = {{"Status", 1}};
    const Json king = {{"SpecialHand", {{"Cards", {0, 13, 26, 39}}, {"Type", 3}}}};
    struct Case {
        const char* name;
        Json session;
        Json myHand, otherHand;
        int32_t selected;
        Strings lines;
        bool fold, fight;
    };
    const std::vector<Case> cases = {
        {"deal", {{"Phrase", 1}, {"Role", ""}}, nullptr, nullptr, -1, {"HideResult 0", "StartGame 808"}, false, false},
        {"king", {{"Phrase", 2}}, nullptr, king, -1, {"Final 7003:1"}, false, false},
        {"trick, other's turn", {{"Phrase", 3}, {"Role", "7003:1"}, {"Timeout", 15}, {"Actions", {0, 1}}}, shown, knocked,
         4, {"seat1 ShowTimer 15", "CheckStatus", "EndRound false", "seat1 ShowGucTung"}, false, false},
        {"own turn, nothing selected", {{"Phrase", 3}, {"Role", kMe}, {"Timeout", 15}, {"Actions", {0, 1}}}, nullptr,
         nullptr, -1, {"seat0 ShowTimer 15", "EndRound false"}, false, false},
        {"own turn [0, 1]", {{"Phrase", 3}, {"Role", kMe}, {"Timeout", 15}, {"Actions", {0, 1}}}, nullptr, nullptr, 4,
         {"seat0 ShowTimer 15", "EndRound false"}, true, true},
        {"own turn [0]", {{"Phrase", 3}, {"Role", kMe}, {"Timeout", 9}, {"Actions", {0}}}, nullptr, nullptr, 4,
         {"seat0 ShowTimer 9", "EndRound false"}, true, false},
        {"own turn [1]", {{"Phrase", 3}, {"Role", kMe}, {"Timeout", 9}, {"Actions", {1}}}, nullptr, nullptr, 0,
         {"seat0 ShowTimer 9", "EndRound false"}, false, true},
        {"own turn [2]", {{"Phrase", 3}, {"Role", kMe}, {"Timeout", 9}, {"Actions", {2}}}, nullptr, nullptr, 4,
         {"seat0 ShowTimer 9", "EndRound false"}, false, false},
        {"result", {{"Phrase", 4}, {"Timeout", 5}}, nullptr, nullptr, -1, {"EndRound false", "ShowResult"}, false, false},
        {"none", {{"Phrase", 0}}, nullptr, nullptr, -1, {}, false, false},
        {"unknown phase", {{"Phrase", 9}}, nullptr, nullptr, -1, {}, false, false},
    };
    StartTable();
    Enter();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        table->DisableButton();
        table->CardValue = c.selected;
        journal.Take();
        Json players = Json::array({Player("7001:1", 0), Player(kMe, 2, c.myHand), Player("7003:1", 3, c.otherHand),
                                    Player("7004:1", 4)});
        Push("roomData", Json::array({{{"c", 0}, {"r", RoomJson(players, 5, c.session)}}}));
        EXPECT_EQ(journal.Take(), c.lines);
        EXPECT_EQ(Lit(table->BtnFold), c.fold);
        EXPECT_EQ(Lit(table->BtnFight), c.fight);
        EXPECT_EQ(table->Room->Session->Phrase, static_cast<Catte::CattePhrase>(c.session["Phrase"].get<int>()));
    }
}

// A failure inside the phase step is only logged: no toast, the new room stays stored, and the
// next push is stepped as usual.
TEST_F(CatteManagerTest, AFailingPhaseStepIsLoggedAndTheRoomKept) {
    StartTable();
    Enter();
    journal.Take();
    table->failDealing = true;
    Json room = RoomJson(FourPlayers(), 5, {{"Phrase", 1}});
    room["SessionId"] = 909;
    Push("roomData", Json::array({{{"c", 0}, {"r", room}}}));
    EXPECT_EQ(ToastText(), "");
    EXPECT_EQ(table->Room->SessionId, 909);
    EXPECT_EQ(journal.Take(), (Strings{"HideResult 0"}));
    table->failDealing = false;
    Push("roomData", Json::array({{{"c", 0}, {"r", RoomJson(FourPlayers(), 5, {{"Phrase", 4}})}}}));
    EXPECT_EQ(journal.Take(), (Strings{"EndRound false", "ShowResult"}));
}

TEST_F(CatteManagerTest, ATouchedCardLightsTheButtonsOnlyOnTheOwnTurn) {
    StartTable();
    Enter();
    Push("roomData", Json::array({{{"c", 0}, {"r", RoomJson(FourPlayers(), 5, {{"Phrase", 3}, {"Role", kMe}, {"Actions", {0}}})}}}));
    table->CardValue = 5;
    table->SelectCard(true);
    EXPECT_TRUE(Lit(table->BtnFold));
    EXPECT_FALSE(Lit(table->BtnFight));
    table->SelectCard(false);
    EXPECT_FALSE(Lit(table->BtnFold));
    Push("roomData", Json::array({{{"c", 0}, {"r", RoomJson(FourPlayers(), 5, {{"Phrase", 3}, {"Role", "7001:1"}})}}}));
    table->SelectCard(true);
    EXPECT_FALSE(Lit(table->BtnFold));
    EXPECT_FALSE(Lit(table->BtnFight));
}

TEST_F(CatteManagerTest, PlayingACard) {
    StartTable();
    Enter();
    journal.Take();
    // Nothing selected: nothing is sent.
    table->ShowCard(false);
    EXPECT_TRUE(Wire().empty());
    // A face-down play answered without its face is drawn with the selected card.
    table->CardValue = 17;
    peer->results["ShowCard"] = {{"c", 0}, {"r", {{"id", kMe}, {"card", -1}, {"faceDown", true}}}};
    table->ShowCard(true);
    EXPECT_EQ(Wire(), (Strings{"ShowCard(17,true)"}));
    EXPECT_EQ(journal.Take(), (Strings{R"(showCard {"id":"5512:1","card":17,"faceDown":true})", "seat0 CancelSelectedCard 17"}));
    EXPECT_EQ(table->CardValue, -1);
    // A refusal keeps the card selected and draws nothing.
    table->CardValue = 8;
    peer->results["ShowCard"] = {{"c", -10007}};
    table->ShowCard(false);
    EXPECT_EQ(Wire(), (Strings{"ShowCard(8,false)"}));
    EXPECT_TRUE(journal.Take().empty());
    EXPECT_EQ(table->CardValue, 8);
    EXPECT_EQ(ToastText(), "ca-10007");
}

TEST_F(CatteManagerTest, TheLeaveReplyAndPushShareOneHandler) {
    StartTable();
    Enter();
    journal.Take();
    peer->results["ExitRoom"] = {{"c", 0}, {"r", {{"Id", kMe}, {"status", true}}}};
    table->RegisterLeaveRoom();
    EXPECT_EQ(Wire(), (Strings{"ExitRoom()"}));
    EXPECT_EQ(journal.Take(), (Strings{"seat0 ShowLeaveRoom true"}));
    EXPECT_EQ(PanelText(table->NotifyMessage), "Leaving after this hand");
    Push("registerLeavingRoom", Json::array({{{"c", 0}, {"r", {{"Id", kMe}, {"status", false}}}}}));
    EXPECT_EQ(journal.Take(), (Strings{"seat0 ShowLeaveRoom false"}));
    EXPECT_EQ(PanelText(table->NotifyMessage), "Staying");
    Push("registerLeavingRoom", Json::array({{{"c", -5}, {"r", {{"Id", "7003:1"}, {"status", true}}}}}));
    EXPECT_EQ(journal.Take(), (Strings{"seat1 ShowLeaveRoom true"}));
}

TEST_F(CatteManagerTest, LeavingReturnsToThePickerWithTheReasonAndTheHubStillConnected) {
    StartTable();
    Enter();
    journal.Take();
    Push("leaveRoom", Json::array({{{"c", 0}, {"r", Json::array({{{"id", "7004:1"}}, {{"id", kMe}, {"reason", -10007}}})}}}));
    Strings lines = journal.Take();
    EXPECT_EQ(lines.front(), "HideResult 0");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "seat0 ResetData true"), lines.end());
    EXPECT_TRUE(PickerShown());
    EXPECT_EQ(ToastText(), "ca-10007");
    EXPECT_TRUE(hub->IsInit);
    // An empty leave reply is the own leave.
    table->registerLeavingRoom(CasinoResponse<CasinoPlayerLeave>{});
    EXPECT_EQ(journal.Take().front(), "HideResult 0");
}

TEST_F(CatteManagerTest, TheLastOtherPlayerLeavingShowsTheWaitingText) {
    StartTable();
    Enter(RoomJson(Json::array({Player(kMe, 0), Player("7001:1", 1), Player("7002:1", 2)})));
    Push("leaveRoom", Json::array({{{"c", 0}, {"r", Json::array({{{"id", "7001:1"}}})}}}));
    EXPECT_EQ(PanelText(table->FlashMessage), "");
    Push("leaveRoom", Json::array({{{"c", 0}, {"r", Json::array({{{"id", "7002:1"}}})}}}));
    EXPECT_EQ(PanelText(table->FlashMessage), "Waiting for players");
}

TEST_F(CatteManagerTest, ChatShowsABubbleOrAnEmoticon) {
    StartTable();
    Enter();
    journal.Take();
    table->ShowChatMessage("7003:1", "x", "__<emoticon>smile");
    table->ShowChatMessage("7003:1", "x", "hi there");
    table->ShowChatMessage("9999:1", "x", "dropped");
    EXPECT_EQ(journal.Take(), (Strings{"seat1 ShowEmotion smile 3", "seat1 ShowMessage hi there 3"}));
}

}  // namespace
}  // namespace CatteTest
