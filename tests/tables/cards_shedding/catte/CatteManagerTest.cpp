// The Catte table controller: entering, the seat walk, the phase step of each pushed room, the
// play buttons, playing a card and the leave flows, seen on the seat views.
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
    Enter(RoomJson(Json::array({Player("7001:1", 0), Player(kMe, 2, {{"HandCards", {4, 5}}}), Player("7003:1", 3),
                                Player("7004:1", 4, {{"HandCards", {-1, -1}}})}),
                   5, {{"Phrase", 3}, {"Role", "7003:1"}, {"Timeout", 15}}));
    EXPECT_EQ(SeatLine(0), "5512:1 n5512 1.000");
    EXPECT_EQ(HandRow(0), "4 | 5");
    EXPECT_EQ(SeatLine(1), "7003:1 n7003 1.000, turn 15 s");
    EXPECT_EQ(SeatLine(2), "7004:1 n7004 1.000, 2 cards");
    EXPECT_EQ(HandRow(2), "empty");
    EXPECT_EQ(SeatLine(3), "7001:1 n7001 1.000");
    EXPECT_EQ(SeatLine(4), "empty seat");
    EXPECT_EQ(seats[1]->Avatar()->SpriteName(), "avatar_3");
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
    Push("joinRoom", Json::array({{{"c", 0},
                                   {"r", RoomJson(Json::array({Player(kMe, 3), Player("7001:1", 0),
                                                               Player("7002:1", 2, nullptr, false)}), 4)}}}));
    EXPECT_EQ(SeatLine(1), "7001:1 n7001 1.000");
    EXPECT_EQ(SeatLine(3), "7002:1 n7002 1.000, dimmed");
}

TEST_F(CatteManagerTest, ASixSeatTableIsClampedToTheSeatsAndDoesNotCrash) {
    StartTable();
    Json six = Json::array();
    for (int i = 0; i < 6; ++i) six.push_back(Player(i == 0 ? std::string(kMe) : std::to_string(7000 + i) + ":1", i));
    Enter(RoomJson(six, 6));
    EXPECT_EQ(SeatLine(4), "7004:1 n7004 1.000");
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(SeatLine(i).find("7005:1"), std::string::npos) << SeatLine(i);
    // A newcomer on a seat beyond the table's is not drawn.
    six.push_back(Player("7009:1", 5));
    six.erase(5);
    Push("joinRoom", Json::array({{{"c", 0}, {"r", RoomJson(six, 6)}}}));
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(SeatLine(i).find("7009:1"), std::string::npos) << SeatLine(i);
}

TEST_F(CatteManagerTest, ARoomWithoutTheOwnEntryIsNotTakenAndPushesWaitForOne) {
    StartTable();
    Enter(RoomJson(Json::array({Player("7001:1", 0), Player("7002:1", 1)})));
    EXPECT_TRUE(PickerShown());
    EXPECT_FALSE(table->Room);
    Push("roomData", Json::array({{{"c", 0}, {"r", RoomJson(FourPlayers(), 5, {{"Phrase", 1}})}}}));
    Push("joinRoom", Json::array({{{"c", 0}, {"r", RoomJson(FourPlayers())}}}));
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(SeatLine(i), "empty seat");
    EXPECT_TRUE(table->DeckCards().empty());
    EXPECT_TRUE(PickerShown());
    Enter();
    EXPECT_TRUE(table->Room);
    EXPECT_FALSE(PickerShown());
}

// A room pushed before the answer that enters it (the answer late) is drawn once the room is
// entered: the own turn it gives is taken; another room's is not.
TEST_F(CatteManagerTest, ARoomPushedBeforeTheEnteringAnswerIsDrawnOnceEntered) {
    for (int id : {31, 32}) {
        SCOPED_TRACE(id);
        StartTable();
        Json pushed = RoomJson(FourPlayers(), 5, {{"Phrase", 3}, {"Role", kMe}, {"Timeout", 15}, {"Actions", {0, 1}}});
        pushed["Id"] = id;
        Push("roomData", Json::array({{{"c", 0}, {"r", pushed}}}));
        EXPECT_FALSE(table->Room);
        Enter();
        ASSERT_TRUE(table->Room);
        EXPECT_EQ(table->MyAllowActions().empty(), id != 31);
        Restart();
    }
}

TEST_F(CatteManagerTest, NotConfirmedOnEnteringShowsTheWaitingText) {
    StartTable();
    Enter(RoomJson(Json::array({Player(kMe, 0, nullptr, false)})));
    EXPECT_EQ(PanelText(table->NotifyMessage), "Waiting for players");
    EXPECT_EQ(PanelText(table->FlashMessage), "");
    Enter(RoomJson(Json::array({Player(kMe, 0, nullptr, false), Player("7001:1", 1)})));
    EXPECT_EQ(PanelText(table->FlashMessage), "Wait for the next hand");
}

// The phase step of each pushed room, with the card selected before the push or not: what the
// seats show, whether a deal started and a result waits, and the play buttons.
TEST_F(CatteManagerTest, ThePhaseStepOfEachPushedRoom) {
    const Json knocked = {{"HandCards", {-1}}, {"Status", 1}};
    const Json king = {{"HandCards", {0, 13, 26, 39, 5, 6}}, {"SpecialHand", {{"Cards", {0, 13, 26, 39}}, {"Type", 3}}}};
    struct Case {
        const char* name;
        Json session;
        Json otherHand;
        int32_t selected;
        std::string seat1;  // the line of 7003:1's seat
        bool dealing, pending, fold, fight;
    };
    const std::string held = "7003:1 n7003 1.000, 3 cards";
    const std::vector<Case> cases = {
        {"deal", {{"Phrase", 1}, {"Role", ""}}, nullptr, -1, "7003:1 n7003 1.000", true, false, false, false},
        {"deal on the own turn", {{"Phrase", 1}, {"Role", kMe}}, nullptr, -1, "7003:1 n7003 1.000", true, false, true, true},
        {"king", {{"Phrase", 2}}, king, -1, "7003:1 n7003 1.000", false, false, false, false},
        {"trick, other's turn", {{"Phrase", 3}, {"Role", "7003:1"}, {"Timeout", 15}, {"Actions", {0, 1}}}, knocked, 4,
         "7003:1 n7003 1.000, 3 cards, turn 15 s, knocked out", false, false, false, false},
        {"own turn, nothing selected", {{"Phrase", 3}, {"Role", kMe}, {"Timeout", 15}, {"Actions", {0, 1}}}, nullptr, -1,
         held, false, false, false, false},
        {"own turn [0, 1]", {{"Phrase", 3}, {"Role", kMe}, {"Timeout", 15}, {"Actions", {0, 1}}}, nullptr, 4,
         held, false, false, true, true},
        {"own turn [0]", {{"Phrase", 3}, {"Role", kMe}, {"Timeout", 9}, {"Actions", {0}}}, nullptr, 4, held,
         false, false, true, false},
        {"own turn [1]", {{"Phrase", 3}, {"Role", kMe}, {"Timeout", 9}, {"Actions", {1}}}, nullptr, 0, held,
         false, false, false, true},
        {"own turn [2]", {{"Phrase", 3}, {"Role", kMe}, {"Timeout", 9}, {"Actions", {2}}}, nullptr, 4, held,
         false, false, false, false},
        {"result", {{"Phrase", 4}, {"Timeout", 5}}, nullptr, -1, "7003:1 n7003 1.000, dimmed, lost", false, true, false, false},
        {"none", {{"Phrase", 0}}, nullptr, -1, held, false, false, false, false},
        {"unknown phase", {{"Phrase", 9}}, nullptr, -1, held, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (&c != &cases.front()) Restart();
        StartTable();
        Enter(RoomJson(Json::array({Player("7001:1", 0), Player(kMe, 2, Hand({4, 5, 6})), Player("7003:1", 3, Hand({-1, -1, -1})),
                                    Player("7004:1", 4)})));
        table->DisableButton();
        table->CardValue = c.selected;
        Json players = Json::array({Player("7001:1", 0), Player(kMe, 2, Hand({4, 5, 6})),
                                    Player("7003:1", 3, c.otherHand.is_null() ? Hand({-1, -1, -1}) : c.otherHand), Player("7004:1", 4)});
        RoomData(RoomJson(players, 5, c.session));
        RunFor(0.3);  // past the deal's first wait
        EXPECT_EQ(SeatLine(1), c.seat1);
        EXPECT_EQ(!table->DeckCards().empty(), c.dealing);
        EXPECT_EQ(table->ResultPending(), c.pending);
        EXPECT_EQ(Lit(table->BtnFold), c.fold);
        EXPECT_EQ(Lit(table->BtnFight), c.fight);
        EXPECT_EQ(table->Room->Session->Phrase, static_cast<Catte::CattePhrase>(c.session["Phrase"].get<int>()));
        if (std::string(c.name) == "king") EXPECT_EQ(HandRow(1), "0 | 13 | 26 | 39 | 5 grey | 6 grey");
    }
}

// A failure inside the phase step is only logged: no toast, the new room stays stored, and the
// next push is stepped as usual.
TEST_F(CatteManagerTest, AFailingPhaseStepIsLoggedAndTheRoomKept) {
    StartTable<FailingDealCatteManager>();
    Enter();
    Json room = RoomJson(FourPlayers(), 5, {{"Phrase", 1}});
    room["SessionId"] = 909;
    Push("roomData", Json::array({{{"c", 0}, {"r", room}}}));
    EXPECT_EQ(ToastText(), "");
    EXPECT_EQ(table->Room->SessionId, 909);
    EXPECT_TRUE(table->DeckCards().empty());
    Push("roomData", Json::array({{{"c", 0}, {"r", RoomJson(FourPlayers(), 5, {{"Phrase", 4}, {"Timeout", 5}})}}}));
    EXPECT_TRUE(table->ResultPending());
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

// Rejoining on the own turn takes the turn's actions from the room: a touched card lights what
// they allow at once, without waiting for the next push. Rejoining on another player's turn
// leaves both off, as do actions kept from an earlier room.
TEST_F(CatteManagerTest, RejoiningOnTheOwnTurnTakesTheTurnsActions) {
    struct Case {
        std::string role;
        Json actions;
        bool fold, fight;
    };
    const std::vector<Case> cases = {
        {kMe, {0, 1}, true, true},
        {kMe, {0}, true, false},
        {"7001:1", {0, 1}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.role + " " + c.actions.dump());
        if (&c != &cases.front()) Restart();
        StartTable({{"c", 1}, {"r", RoomJson(FourPlayers(), 5, {{"Phrase", 3}, {"Role", c.role}, {"Timeout", 15}, {"Actions", c.actions}})}});
        ASSERT_TRUE(table->Room);
        EXPECT_FALSE(Lit(table->BtnFold));
        EXPECT_FALSE(Lit(table->BtnFight));
        table->CardValue = 5;
        table->SelectCard(true);
        EXPECT_EQ(Lit(table->BtnFold), c.fold);
        EXPECT_EQ(Lit(table->BtnFight), c.fight);
    }
    // A second room entered on another player's turn does not keep the first room's actions.
    Restart();
    StartTable({{"c", 1}, {"r", RoomJson(FourPlayers(), 5, {{"Phrase", 3}, {"Role", kMe}, {"Actions", {0, 1}}})}});
    Enter(RoomJson(FourPlayers(), 5, {{"Phrase", 3}, {"Role", "7003:1"}, {"Actions", {0, 1}}}));
    EXPECT_TRUE(table->MyAllowActions().empty());
}

TEST_F(CatteManagerTest, PlayingACard) {
    StartTable();
    Enter(RoomJson(Json::array({Player("7001:1", 0), Player(kMe, 2, Hand({8, 17, 30})), Player("7003:1", 3), Player("7004:1", 4)})));
    // Nothing selected: nothing is sent.
    table->ShowCard(false);
    EXPECT_TRUE(Wire().empty());
    // A face-down play answered without its face is drawn with the selected card.
    table->CardValue = 17;
    peer->results["ShowCard"] = {{"c", 0}, {"r", {{"id", kMe}, {"card", -1}, {"faceDown", true}}}};
    table->ShowCard(true);
    EXPECT_EQ(Wire(), (Strings{"ShowCard(17,true)"}));
    EXPECT_EQ(table->CardValue, -1);
    EXPECT_EQ(table->Room->Players[1].Hand->HandCards, (std::vector<int32_t>{8, 30}));
    RunFor(0.6);
    EXPECT_EQ(PlayedRow(0), "back grey");
    EXPECT_EQ(HandRow(0), "8 | 30");
    // A refusal keeps the card selected and draws nothing.
    table->CardValue = 8;
    peer->results["ShowCard"] = {{"c", -10007}};
    table->ShowCard(false);
    EXPECT_EQ(Wire(), (Strings{"ShowCard(8,false)"}));
    EXPECT_TRUE(Flights().empty());
    EXPECT_EQ(HandRow(0), "8 | 30");
    EXPECT_EQ(table->CardValue, 8);
    EXPECT_EQ(ToastText(), "ca-10007");
}

// The answer to the own play that comes after a pushed room took the play is an old answer: it
// flies no second card, and after the next own turn began it takes neither its timer nor its
// buttons.
TEST_F(CatteManagerTest, ThePlaysAnswerAfterTheRoomTookThePlayChangesNothing) {
    StartTable();
    const auto room = [&](std::vector<int> hand, Json shown, const std::string& role) {
        return Json::array({{{"c", 0},
                             {"r", RoomJson(Json::array({Player("7001:1", 0), Player(kMe, 2, Hand(hand, shown)),
                                                         Player("7003:1", 3), Player("7004:1", 4)}),
                                            5, {{"Phrase", 3}, {"Role", role}, {"Timeout", 15}, {"Actions", {0, 1}}})}}});
    };
    Enter(RoomJson(Json::array({Player("7001:1", 0), Player(kMe, 2, Hand({8, 17, 30})), Player("7003:1", 3),
                                Player("7004:1", 4)}),
                   5, {{"Phrase", 3}, {"Role", kMe}, {"Actions", {0, 1}}}));
    peer->results.erase("ShowCard");
    table->CardValue = 17;
    table->ShowCard(false);
    RunFor(0.2);
    std::optional<std::string> invocation;
    for (const auto& m : peer->messages)
        if (m.target == "ShowCard") invocation = m.invocationId;
    ASSERT_TRUE(invocation);
    // The room has the card played and the turn with the next player, then back with the own seat.
    Push("roomData", room({8, 30}, Shown({{17, 0}}), "7003:1"));
    RunFor(0.6);
    const std::string played = PlayedRow(0);
    EXPECT_EQ(HandRow(0), "8 | 30");
    Push("roomData", room({8, 30}, Shown({{17, 0}}), kMe));
    peer->LastSocket().Complete(*invocation, {{"c", 0}, {"r", {{"id", kMe}, {"card", 17}, {"faceDown", false}}}});
    Settle();
    EXPECT_TRUE(Flights().empty());
    RunFor(0.6);
    EXPECT_EQ(PlayedRow(0), played);
    EXPECT_EQ(HandRow(0), "8 | 30");
    EXPECT_FALSE(table->MyAllowActions().empty());
    table->CardValue = 8;
    table->SelectCard(true);
    EXPECT_TRUE(Lit(table->BtnFight));
}

TEST_F(CatteManagerTest, TheLeaveReplyAndPushShareOneHandler) {
    StartTable();
    Enter();
    peer->results["ExitRoom"] = {{"c", 0}, {"r", {{"Id", kMe}, {"status", true}}}};
    table->RegisterLeaveRoom();
    EXPECT_EQ(Wire(), (Strings{"ExitRoom()"}));
    EXPECT_EQ(SeatLine(0), "5512:1 n5512 1.000, leaving");
    EXPECT_EQ(PanelText(table->NotifyMessage), "Leaving after this hand");
    Push("registerLeavingRoom", Json::array({{{"c", 0}, {"r", {{"Id", kMe}, {"status", false}}}}}));
    EXPECT_EQ(SeatLine(0), "5512:1 n5512 1.000");
    EXPECT_EQ(PanelText(table->NotifyMessage), "Staying");
    Push("registerLeavingRoom", Json::array({{{"c", -5}, {"r", {{"Id", "7003:1"}, {"status", true}}}}}));
    EXPECT_EQ(SeatLine(1), "7003:1 n7003 1.000, leaving");
}

TEST_F(CatteManagerTest, LeavingReturnsToThePickerWithTheReasonAndTheHubStillConnected) {
    StartTable();
    Enter(RoomJson(Json::array({Player("7001:1", 0), Player(kMe, 2, Hand({8}, Shown({{4, 1}}))), Player("7003:1", 3),
                                Player("7004:1", 4)})));
    Push("roomData", Json::array({{{"c", 0}, {"r", RoomJson(FourPlayers(), 5, {{"Phrase", 4}, {"Timeout", 5}})}}}));
    ASSERT_TRUE(table->ResultPending());
    EXPECT_EQ(PlayedRow(0), "4");
    Push("leaveRoom", Json::array({{{"c", 0}, {"r", Json::array({{{"id", "7004:1"}}, {{"id", kMe}, {"reason", -10007}}})}}}));
    EXPECT_FALSE(table->ResultPending());
    EXPECT_EQ(HandRow(0), "empty");
    EXPECT_EQ(PlayedRow(0), "empty");
    EXPECT_TRUE(PickerShown());
    EXPECT_EQ(ToastText(), "ca-10007");
    EXPECT_TRUE(hub->IsInit);
    // An empty leave reply is the own leave.
    picker->Hide();
    table->registerLeavingRoom(CasinoResponse<CasinoPlayerLeave>{});
    EXPECT_TRUE(PickerShown());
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
    table->ShowChatMessage("7003:1", "x", "__<emoticon>smile");
    table->ShowChatMessage("7003:1", "x", "hi there");
    table->ShowChatMessage("9999:1", "x", "dropped");
    Step();
    EXPECT_TRUE(seats[1]->Emotion()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(seats[1]->Emotion()->SpriteName(), "smile");
    EXPECT_TRUE(seats[1]->ChatBubble()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(seats[1]->ChatBubble()->GetGameObject()->Find("Text")->GetComponent<Platform::Text>()->GetText(), "hi there");
    // Both go after their 3 s.
    RunFor(3.1);
    EXPECT_FALSE(seats[1]->Emotion()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(seats[1]->ChatBubble()->GetGameObject()->ActiveSelf());
}

// A registered leave whose own "leaveRoom" never comes is told and goes back to the picker; a
// cancelled one is neither.
TEST_F(CatteManagerTest, ARegisteredLeaveWhosePushNeverComesIsTold) {
    Platform::Testing::SetPhrases({{"me12", "No answer in time"}});
    for (const bool status : {true, false}) {
        SCOPED_TRACE(status);
        StartTable();
        Enter();
        Push("registerLeavingRoom", Json::array({{{"c", 0}, {"r", {{"Id", kMe}, {"status", true}}}}}));
        if (!status) Push("registerLeavingRoom", Json::array({{{"c", 0}, {"r", {{"Id", kMe}, {"status", false}}}}}));
        RunFor(TableLeave::DeadlineSeconds + 1);
        EXPECT_EQ(ToastText() == "No answer in time", status);
        EXPECT_EQ(PickerShown(), status);
        TearDown();
        SetUp();
    }
}

// The "leaveRoom" owed to a leave given up at its deadline, coming after the next room was entered,
// names no room: the new room keeps the player (and the own seat); the own leave after it takes
// the player to the picker.
TEST_F(CatteManagerTest, AGivenUpLeavesPushAfterTheNextRoomKeepsTheNewRoom) {
    StartTable();
    Enter();
    Push("registerLeavingRoom", Json::array({{{"c", 0}, {"r", {{"Id", kMe}, {"status", true}}}}}));
    RunFor(TableLeave::DeadlineSeconds + 1);
    ASSERT_TRUE(PickerShown());
    Enter();
    ASSERT_FALSE(PickerShown());
    const std::string ownSeat = SeatLine(0);
    Push("leaveRoom", Json::array({{{"c", 0}, {"r", Json::array({{{"id", "7004:1"}}, {{"id", kMe}}})}}}));
    EXPECT_FALSE(PickerShown());
    EXPECT_EQ(SeatLine(0), ownSeat);
    Push("leaveRoom", Json::array({{{"c", 0}, {"r", Json::array({{{"id", kMe}}})}}}));
    EXPECT_TRUE(PickerShown());
}

// A play pushed for a hand the table was never dealt (the room's snapshot lost) waits for the next
// snapshot: one that comes ends the wait untold; none within the deadline is told, and the table
// stays with Back to leave.
TEST_F(CatteManagerTest, APlayOfAHandNeverDealtWaitsForTheRoomAndIsTold) {
    for (const bool snapshot : {false, true}) {
        SCOPED_TRACE(snapshot ? "the snapshot comes" : "no snapshot");
        Platform::Testing::SetPhrases({{"me12", "No answer in time"}});
        StartTable();
        Enter();
        EXPECT_FALSE(table->SnapshotAwaited());
        Push("showCard", Json::array({{{"c", 0}, {"r", {{"id", "7001:1"}, {"card", 4}, {"faceDown", false}}}}}));
        EXPECT_TRUE(table->SnapshotAwaited());
        if (snapshot)
            RoomData(RoomJson(Json::array({Player("7001:1", 0, Hand({-1, -1})), Player(kMe, 2, Hand({8, 17})),
                                           Player("7003:1", 3, Hand({-1, -1})), Player("7004:1", 4, Hand({-1, -1}))}),
                              5, {{"Phrase", 3}, {"Role", kMe}, {"Timeout", 15}, {"Actions", {0, 1}}}));
        RunFor(CatteManager::SnapshotSeconds + 1);
        EXPECT_FALSE(table->SnapshotAwaited());
        EXPECT_EQ(ToastText() == "No answer in time", !snapshot);
        EXPECT_FALSE(PickerShown());
        Restart();
    }
}

}  // namespace
}  // namespace CatteTest
