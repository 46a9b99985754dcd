// The Tien Len table controller over the real hub and an in-memory peer: joining, the turn clock,
// plays, passes, round ends, the leave toggle, server texts, and bad or misplaced pushes.
#include "TienLenFixture.h"

namespace TienLenTest {
namespace {

class TienLenTableTest : public TienLenFixture {};

TEST_F(TienLenTableTest, StartConnectsEntersTheLobbyAndShowsThePicker) {
    OpenTable();
    EXPECT_EQ(peer->LastSocket().url.find("/tlmn/hub") != std::string::npos, true) << peer->LastSocket().url;
    EXPECT_FALSE(table->PanelGame->ActiveSelf());
    EXPECT_FALSE(On(table->BtnUnSelect));
    EXPECT_TRUE(gm->IsInLobby);
    EXPECT_FALSE(table->IsSeated());
}

TEST_F(TienLenTableTest, TheSoloGameUsesItsHubAndHidesSeatsOneAndThree) {
    OpenTable(EGame::TLMNSolo);
    EXPECT_NE(peer->LastSocket().url.find("/tlmnsolo/hub"), std::string::npos) << peer->LastSocket().url;
    EXPECT_TRUE(table->PlayerManagers[0]->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(table->PlayerManagers[1]->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(table->PlayerManagers[2]->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(table->PlayerManagers[3]->GetGameObject()->ActiveSelf());
    // Every other player sits opposite.
    Push("joinGame", Json::array({Json::parse(Session(Player("10:1", 1, 2) + "," + Player("11:1", 0, 2), 2)),
                                  Json::parse("{}")}));
    EXPECT_EQ(table->PlayerManagers[2]->AccountId, "11:1");
    EXPECT_EQ(background->TxtGameName->GetText(), "TIEN LEN SOLO");
}

TEST_F(TienLenTableTest, JoiningFillsSeatsFromTheOwnSeatAndTheRoomInformation) {
    OpenTable();
    Push("joinGame",
         Json::array({Json::parse(Session(Player("11:1", 0, 2) + "," + Player("10:1", 2, 2) + "," + Player("12:1", 1, 0) +
                                              "," + Player("13:1", 3, 2),
                                          4)),
                      Json::parse(R"({"Time": 0, "State": {"AccountId": ""}})")}));
    EXPECT_TRUE(table->IsSeated());
    EXPECT_FALSE(gm->IsInLobby);
    EXPECT_TRUE(table->PanelGame->ActiveSelf());
    EXPECT_EQ(table->PlayerManagers[0]->AccountId, "10:1");
    EXPECT_EQ(table->PlayerManagers[2]->AccountId, "11:1");
    EXPECT_EQ(table->PlayerManagers[3]->AccountId, "12:1");
    EXPECT_EQ(table->PlayerManagers[1]->AccountId, "13:1");
    EXPECT_EQ(background->TxtInfo1->GetText(), "Coin table: T1");
    EXPECT_EQ(background->TxtInfo2->GetText(), "Stake: 50.000 XU");
    EXPECT_EQ(background->TxtInfo3->GetText(), "Hand #77");
    EXPECT_EQ(FlashText(), "Wait for the next hand");  // others, not playing: me6
    EXPECT_FALSE(On(table->BtnFight));
    EXPECT_FALSE(On(table->BtnSort));
    // No turn runs: no rebuild, no countdown; card counts hidden.
    const Strings lines = journal.Take();
    for (const auto& l : lines) {
        EXPECT_EQ(l.find("Timer"), std::string::npos) << l;
        EXPECT_EQ(l.find("FakeGamePlayed"), std::string::npos) << l;
    }
    EXPECT_NE(std::find(lines.begin(), lines.end(), "seat3 Blear 1"), lines.end());  // 12:1 is a viewer
}

TEST_F(TienLenTableTest, AloneAtTheTableShowsWaitingForPlayers) {
    OpenTable();
    Push("joinGame", Json::array({Json::parse(Session(Player("10:1", 0, 2), 1)), Json::parse("{}")}));
    EXPECT_EQ(FlashText(), "Waiting for players");
}

TEST_F(TienLenTableTest, JoiningARunningHandRebuildsItAndStartsTheClockOnce) {
    OpenTable();
    std::string session = Session(Player("10:1", 0, 1, R"({"OrdinalValue": 4}, {"OrdinalValue": 9})") + "," +
                                      Player("11:1", 1, 1, R"({"OrdinalValue": -1})"),
                                  2, true);
    session.pop_back();
    session += R"(, "GameLoop": {"CurrTurnCards": [{"Key": "11:1", "Value": {"Count": 1, "Cards": [3]}}]}})";
    Push("joinGame", Json::array({Json::parse(session),
                                  Json::parse(R"({"Time": 12, "State": {"AccountId": "10:1", "AllowedActions": [1, 2]}})")}));
    const Strings lines = journal.Take();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "fx FakeGamePlayed 1 23"), lines.end());  // 2*13 - 3 held
    EXPECT_NE(std::find(lines.begin(), lines.end(), "seat0 Timer 12"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "hand 4,9"), lines.end());
    EXPECT_TRUE(On(table->BtnFight));
    EXPECT_TRUE(On(table->BtnFold));
    EXPECT_TRUE(On(table->BtnSort));
    EXPECT_TRUE(table->Timer().State.AccountId.empty());  // cleared after use
}

// The hand's start that comes before the seat (the join late) starts the hand once the table
// is joined; a start of the hand the join already shows starts nothing again.
TEST_F(TienLenTableTest, AStartBeforeTheJoinStartsTheHandOnceJoined) {
    for (int64_t hand : {78, 77}) {
        SCOPED_TRACE(hand);
        OpenTable();
        Push("startGame", Json::array({Json::parse(Session(Player("10:1", 0, 1) + "," + Player("11:1", 1, 1), 2, true, hand))}));
        EXPECT_TRUE(journal.Take().empty());
        JoinTwo();  // hand 77
        EXPECT_EQ(table->Session()->CurrentGameLoopId, 78 == hand ? 78 : 77);
        EXPECT_EQ(table->Session()->IsPlaying, hand == 78);  // the start's session, not the join's
        TearDown();
        SetUp();
    }
}

TEST_F(TienLenTableTest, TurnClockSetsTheButtons) {
    OpenTable();
    JoinTwo(1);
    struct Case {
        const char* who;
        std::string actions;
        bool allowChan;
        bool fight, fold;
    };
    const std::vector<Case> cases = {
        {"10:1", "[1, 2]", false, true, true},   {"10:1", "[1]", false, true, false},
        {"10:1", "[2]", false, false, true},     {"10:1", "[3]", false, true, false},
        {"10:1", "[-1]", false, false, false},   {"10:1", "[4, 0, 99]", false, false, false},
        {"11:1", "[1, 2]", false, false, false}, {"10:1", "[1000]", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.who) + " " + c.actions);
        Push("startActionTimer", Json::array({c.who, 15, Json::parse(c.actions)}));
        EXPECT_EQ(On(table->BtnFight), c.fight);
        EXPECT_EQ(On(table->BtnFold), c.fold);
    }
    // A standing cut-in offer keeps the buttons through another player's clock.
    Push("allowChanNgay", Json::array({Json::array({20, 21, 22, 23})}));
    EXPECT_TRUE(On(table->BtnFight));
    EXPECT_TRUE(table->PlayerManagers[0]->IsAllowChan);
    Push("startActionTimer", Json::array({"11:1", 15, Json::array({1})}));
    EXPECT_TRUE(On(table->BtnFight));
    Push("endRound", Json::array());
    EXPECT_FALSE(table->PlayerManagers[0]->IsAllowChan);
    Push("startActionTimer", Json::array({"11:1", 15, Json::array({1})}));
    EXPECT_FALSE(On(table->BtnFight));
}

TEST_F(TienLenTableTest, InviteFollowsTheClockOnTheManualClock) {
    OpenTable();
    JoinTwo();
    auto* model = background->AnimatorController.Get();
    struct Case {
        int time;
        std::string actions;
        bool invite;
    };
    for (const auto& c : {Case{6, "[1]", false}, Case{7, "[1]", true}, Case{20, "[-1, 1]", false},
                          Case{20, "[1000]", false}}) {
        SCOPED_TRACE(std::to_string(c.time) + " " + c.actions);
        background->OnIdle();
        Push("startActionTimer", Json::array({"11:1", c.time, Json::parse(c.actions)}));
        RunFor(c.time * 0.5 - 0.3);
        EXPECT_EQ(model->CurrentStateName(), "Model_Idle");
        RunFor(0.5);
        EXPECT_EQ(model->CurrentStateName(), c.invite ? "Model_Invite" : "Model_Idle");
    }
    // A new clock stops the running invite routine.
    background->OnIdle();
    Push("startActionTimer", Json::array({"11:1", 10, Json::array({1})}));
    RunFor(3);
    Push("startActionTimer", Json::array({"11:1", 20, Json::array({1})}));
    RunFor(5);
    EXPECT_EQ(model->CurrentStateName(), "Model_Idle");
    RunFor(5.5);
    EXPECT_EQ(model->CurrentStateName(), "Model_Invite");
}

TEST_F(TienLenTableTest, PlaysPassesAndRoundEnds) {
    OpenTable();
    JoinTwo(1);
    // Another player's play: the seat shows it, the banner and the hint run.
    Push("danhBai", Json::array({"11:1", Json::array({8, 9}), Json::parse(Session(Player("10:1", 0, 1) + "," +
                                                                                  Player("11:1", 1, 1, R"({"OrdinalValue": -1})"), 2, true))}));
    Strings lines = journal.Take();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "seat1 OtherFightCard 8,9 1"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "fx Special 8,9"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "fx Hint 8,9"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "seat1 CardCount 1"), lines.end());
    // The own play: no hint, selection cleared.
    table->CardValues = {10};
    Push("danhBai", Json::array({"10:1", Json::array({10}), Json::parse(Session(Player("10:1", 0, 1), 1, true))}));
    lines = journal.Take();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "seat0 FightCard 10"), lines.end());
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "fx Hint 10"), lines.end());
    EXPECT_TRUE(table->CardValues.empty());
    // An unknown player's play changes no seat.
    Push("danhBai", Json::array({"99:1", Json::array({11}), Json::parse(Session(Player("10:1", 0, 1), 1, true))}));
    for (const auto& l : journal.Take()) EXPECT_EQ(l.find("OtherFightCard"), std::string::npos) << l;
    // A pass, then a round end, then a pass that ends its fold after 0.5 s.
    Push("boLuot", Json::array({"11:1"}));
    EXPECT_EQ(journal.Take(), (Strings{"seat1 Fold start"}));
    Push("endRound", Json::array());
    EXPECT_TRUE(table->IsEndRound());
    lines = journal.Take();
    EXPECT_EQ(lines.front(), "fx Flip");
    Push("boLuot", Json::array({"11:1"}));
    EXPECT_EQ(journal.Take(), (Strings{"seat1 Fold start"}));
    RunFor(0.5);
    EXPECT_EQ(journal.Take(), (Strings{"seat1 Fold end"}));
    // The own pass re-enables sorting.
    Push("boLuot", Json::array({"10:1"}));
    EXPECT_TRUE(On(table->BtnSort));
    EXPECT_FALSE(On(table->BtnFold));
}

TEST_F(TienLenTableTest, FightWithNothingSelectedIsRefused) {
    OpenTable();
    JoinTwo(1);
    peer->results["DanhBai"] = false;
    table->BtnFight->SetInteractable(true);
    table->BtnFight->OnClick().Invoke();
    EXPECT_EQ(Wire(), (Strings{"DanhBai([])"}));
    EXPECT_EQ(FlashText(), "Invalid play");
    RunFor(4.8);
    EXPECT_EQ(FlashText(), "Invalid play");  // shown for 5 s
    RunFor(0.5);
    EXPECT_EQ(FlashText(), "");
    // An accepted play shows nothing and keeps the selection until the server's echo.
    peer->results["DanhBai"] = true;
    table->CardValues = {4, 5};
    table->Fight();
    EXPECT_EQ(Wire(), (Strings{"DanhBai([4,5])"}));
    EXPECT_EQ(table->CardValues, (std::vector<int32_t>{4, 5}));
    EXPECT_EQ(FlashText(), "");
}

TEST_F(TienLenTableTest, SortReplyLaysOutTheHand) {
    OpenTable();
    JoinTwo(1);
    peer->results["SortHandCards"] = Json::parse(R"([{"OrdinalValue": 2}, {"OrdinalValue": 47}])");
    table->CardValues = {2};
    table->Sort();
    EXPECT_EQ(Wire(), (Strings{"SortHandCards()"}));
    EXPECT_EQ(journal.Take(), (Strings{"seat0 Sorting 2,47"}));
    EXPECT_TRUE(table->CardValues.empty());
    EXPECT_FALSE(On(table->BtnSort));
    table->Fold();
    EXPECT_EQ(Wire(), (Strings{"BoLuot()"}));
}

TEST_F(TienLenTableTest, CallsWhileDisconnectedAreDroppedWithoutReplies) {
    OpenTable();
    JoinTwo(1);
    peer->LastSocket().Drop();
    RunFor(0.2);
    table->CardValues = {4};
    table->Fight();
    table->Sort();
    EXPECT_EQ(FlashText().find("Invalid"), std::string::npos);
    EXPECT_EQ(table->CardValues, (std::vector<int32_t>{4}));
}

TEST_F(TienLenTableTest, LeaveTogglePressedTwice) {
    OpenTable();
    JoinTwo();
    table->BtnBack->OnClick().Invoke();
    EXPECT_EQ(Wire(), (Strings{"LeaveGame()"}));
    EXPECT_EQ(NotifyText(), "You leave after this hand");
    EXPECT_FALSE(table->IsLeaveRoom());
    table->BtnBack->OnClick().Invoke();
    EXPECT_EQ(Wire(), (Strings{"UnregisterLeaveRoom()"}));
    EXPECT_EQ(NotifyText(), "Leave cancelled");
    EXPECT_TRUE(table->IsLeaveRoom());
    // A dropped send still flips the toggle but shows no me8.
    peer->LastSocket().Drop();
    RunFor(3.5);
    table->RegisterLeaveRoom();
    RunFor(0.2);
    EXPECT_FALSE(table->IsLeaveRoom());
    EXPECT_EQ(NotifyText(), "");
}

TEST_F(TienLenTableTest, OwnLeaveGoesBackToThePickerAndToastsTheReason) {
    OpenTable();
    JoinTwo();
    // Another player's reason while seated is not toasted; the seat empties and "me7" shows.
    Push("playerLeave", Json::array({"11:1", Json::parse(R"({"Code": -99})")}));
    EXPECT_EQ(GlobalToast(), "");
    EXPECT_TRUE(table->PlayerManagers[1]->AccountId.empty());
    EXPECT_EQ(FlashText(), "Waiting for players");
    // The own leave flips the lobby flag first, so its reason reaches the global toast.
    Push("playerLeave", Json::array({"10:1", Json::parse(R"({"Code": -99})")}));
    EXPECT_TRUE(gm->IsInLobby);
    EXPECT_FALSE(table->PanelGame->ActiveSelf());
    EXPECT_FALSE(table->IsSeated());
    EXPECT_EQ(GlobalToast(), "You left the table.");
    // A leave without a reason toasts nothing.
    JoinTwo();
    gm->Message->Hide();
    Push("playerLeave", Json::array({"10:1", nullptr}));
    EXPECT_TRUE(gm->IsInLobby);
    EXPECT_EQ(GlobalToast(), "");
}

TEST_F(TienLenTableTest, MessageTextsFollowTheLobbyFlag) {
    OpenTable();
    struct Case {
        std::string value;
        bool seated;
        std::string global, flash;
    };
    for (const auto& c : {Case{R"("plain text")", false, "plain text", ""},
                          Case{R"({"Code": 11007, "Prms": [50000, 1]})", false, "Bonus 50.000 for ZUL", ""},
                          Case{"null", false, "", ""}, Case{R"("at the table")", true, "", "at the table"},
                          Case{R"({"Code": 11007, "Prms": [50000, 1]})", true, "", "Bonus 50.000 for ZUL"}}) {
        SCOPED_TRACE(c.value);
        if (c.seated && !table->IsSeated()) JoinTwo();
        gm->Message->Hide();
        table->FlashMessage->Hide();
        Push("message", Json::array({Json::parse(c.value), 3}));
        EXPECT_EQ(GlobalToast(), c.global);
        EXPECT_EQ(FlashText(), c.flash);
    }
}

TEST_F(TienLenTableTest, JoinWithoutTheOwnPlayerStaysOnThePicker) {
    OpenTable();
    Push("joinGame", Json::array({Json::parse(Session(Player("11:1", 0, 2) + "," + Player("10:10", 1, 2), 2)),
                                  Json::parse("{}")}));
    EXPECT_FALSE(table->IsSeated());
    EXPECT_TRUE(gm->IsInLobby);
    EXPECT_FALSE(table->PanelGame->ActiveSelf());
    Push("startActionTimer", Json::array({"11:1", 15, Json::array({1})}));
    Push("danhBai", Json::array({"11:1", Json::array({8}), Json::parse(Session(Player("11:1", 0, 1), 1))}));
    Push("playerJoin", Json::array({Json::parse("{" + Player("12:1", 2, 2) + "}").begin().value()}));
    EXPECT_EQ(journal.Take(), Strings{});
    // A proper join seats the player.
    JoinTwo();
    EXPECT_TRUE(table->IsSeated());
    EXPECT_EQ(table->PlayerManagers[1]->AccountId, "11:1");
}

TEST_F(TienLenTableTest, BadPushesAreSkippedAndTheTableGoesOn) {
    OpenTable();
    JoinTwo(1);
    Push("danhBai", Json::array({"11:1", "not a list", 3}));
    Push("startActionTimer", Json::array({"10:1", "x", Json::array({1})}));
    Push("joinGame", Json::array({Json::parse(R"({"Players": 5})"), 1}));
    EXPECT_EQ(journal.Take(), Strings{});
    EXPECT_TRUE(table->IsSeated());
    Push("startActionTimer", Json::array({"10:1", 15, Json::array({1, 2})}));
    EXPECT_TRUE(On(table->BtnFight));
    EXPECT_TRUE(Hub()->IsInit);
}

TEST_F(TienLenTableTest, SeatEventsReachTheFirstMatchingSeat) {
    OpenTable();
    JoinTwo();
    Push("updateConnectionStatus", Json::array({"11:1", 2}));
    Push("updateConnectionStatus", Json::array({"11:1", 1}));
    Push("updateAccount", Json::array({Json::parse(R"({"AccountID": "11:1"})"), -300}));
    Push("recieveMessage", Json::array({"11:1", "bob", "hi there"}));
    Push("recieveMessage", Json::array({"12:1", "x", "lost"}));
    EXPECT_EQ(journal.Take(), (Strings{"seat1 Leaving 1", "seat1 Leaving 0", "seat1 UpdateCoin -300",
                                       "seat1 Chat hi there 3"}));
    Push("playerJoin", Json::array({Json::parse("{" + Player("12:1", 3, 0) + "}").begin().value()}));
    EXPECT_EQ(journal.Take(), (Strings{"seat3 SetPlayerInfo 12:1 n12:1 500", "seat3 Blear 1"}));
}

// An account update adds its amount once: the same update again adds nothing, another update of
// the same amount adds it, and the next hand's updates are its own.
TEST_F(TienLenTableTest, AnAccountUpdateAddsItsAmountOnce) {
    OpenTable();
    JoinTwo();
    // A coin table: the coin balance names the update.
    const auto update = [&](int64_t coin, int amount) {
        Push("updateAccount", Json::array({Json::parse(R"({"AccountID": "11:1", "GoldBalance": 900, "CoinBalance": )" +
                                                       std::to_string(coin) + "}"),
                                           amount}));
    };
    update(500, -300);
    update(500, -300);  // the same update twice
    update(200, -300);  // the next one
    EXPECT_EQ(journal.Take(), (Strings{"seat1 UpdateCoin -300", "seat1 UpdateCoin -300"}));
    // The own turn draws the seats again from the session, which holds the amounts too.
    Push("startActionTimer", Json::array({"10:1", 20, Json::array({1, 2})}));
    const Strings redrawn = journal.Take();
    EXPECT_NE(std::find(redrawn.begin(), redrawn.end(), "seat1 SetPlayerInfo 11:1 n11:1 -100"), redrawn.end());
    Push("startGame", Json::array({Json::parse(Session(Player("10:1", 0, 1) + "," + Player("11:1", 1, 1), 2, true, 78))}));
    journal.Take();
    update(500, -300);
    EXPECT_EQ(journal.Take(), (Strings{"seat1 UpdateCoin -300"}));
}

// An account update that comes before the seat (the join late) is added once the table is joined.
TEST_F(TienLenTableTest, AnAccountUpdateBeforeTheJoinIsAddedOnceJoined) {
    OpenTable();
    Push("updateAccount", Json::array({Json::parse(R"({"AccountID": "11:1", "CoinBalance": 500})"), -300}));
    EXPECT_TRUE(journal.Take().empty());
    Push("joinGame", Json::array({Json::parse(Session(Player("10:1", 0, 2) + "," + Player("11:1", 1, 2), 2)),
                                  Json::parse(R"({"Time": 0})")}));
    const Strings lines = journal.Take();
    EXPECT_EQ(lines.back(), "seat1 UpdateCoin -300");
}

// An emoticon arrives as the chat widget sends it: the marker "__<emoticon>" and the picture's
// name; every marker is taken out. A text with only the marker's first letters is a chat line.
TEST_F(TienLenTableTest, EmoticonsArriveAsTheChatWidgetSendsThem) {
    OpenTable();
    JoinTwo();
    struct Case {
        const char* text;
        const char* shown;
    };
    for (const Case& c : {Case{"__<emoticon>smile", "seat1 Emotion smile 3"}, Case{"__<emoticon>cool__<emoticon>", "seat1 Emotion cool 3"},
                          Case{"__smile", "seat1 Chat __smile 3"}, Case{"<emoticon>", "seat1 Chat <emoticon> 3"}}) {
        SCOPED_TRACE(c.text);
        Push("recieveMessage", Json::array({"11:1", "bob", c.text}));
        EXPECT_EQ(journal.Take(), Strings{c.shown});
    }
}

// The echo of the own join, at whatever server seat it names, never draws a second own seat
// over another player's; other players' joins still take their seats.
TEST_F(TienLenTableTest, TheOwnJoinEchoDrawsNoSecondOwnSeat) {
    OpenTable();
    JoinTwo();
    for (int pos : {0, 1, 2}) {
        SCOPED_TRACE(pos);
        Push("playerJoin", Json::array({Json::parse("{" + Player("10:1", pos, 2) + "}").begin().value()}));
        EXPECT_EQ(journal.Take(), Strings{});
    }
    EXPECT_EQ(table->PlayerManagers[0]->AccountId, "10:1");
    EXPECT_EQ(table->PlayerManagers[1]->AccountId, "11:1");
    Push("playerJoin", Json::array({Json::parse("{" + Player("12:1", 2, 2) + "}").begin().value()}));
    EXPECT_EQ(journal.Take(), (Strings{"seat2 SetPlayerInfo 12:1 n12:1 500", "seat2 Blear 0"}));
}

TEST_F(TienLenTableTest, OtherDeviceClosesTheGameAfterTheTableIsGone) {
    SetPhrases({{"me10005", "Signed in elsewhere"}});
    OpenTable();
    JoinTwo();
    Push("playerOtherDevice", Json::array({nullptr}));
    EXPECT_EQ(GlobalToast(), "Signed in elsewhere");
    // The table scene goes away meanwhile; the routine lives on the hub's object.
    Platform::Destroy(table->GetGameObject());
    engine.ProcessDestroys();
    RunFor(2.5);
    EXPECT_EQ(gm->CurGameHub.Get(), Hub());
    RunFor(0.6);
    EXPECT_FALSE(gm->CurGameHub.Get());
    EXPECT_FALSE(Hub()->IsInit);
}

// An own "playerLeave" that never comes after "LeaveGame" is told, and the player is back at the
// room picker as the push would have taken them.
TEST_F(TienLenTableTest, AnOwnLeaveThatNeverComesIsToldAndGoesBackToThePicker) {
    Platform::Testing::SetPhrases({{"me12", "No answer in time"}});
    OpenTable();
    JoinTwo();
    table->BtnBack->OnClick().Invoke();
    EXPECT_EQ(Wire(), (Strings{"LeaveGame()"}));
    RunFor(TableLeave::DeadlineSeconds + 1);
    EXPECT_EQ(GlobalToast(), "No answer in time");
    EXPECT_TRUE(table->IsLeaveRoom());
    EXPECT_FALSE(table->IsSeated());
    EXPECT_FALSE(table->PanelGame->ActiveSelf());
    EXPECT_TRUE(gm->IsInLobby);
}

// The push of a leave given up at its deadline comes after the player sat down at the next table:
// it names no table and belongs to the table left, so the new table keeps the player; an own leave
// push after it (a kick, the next leave's push) takes the player away as before.
TEST_F(TienLenTableTest, AGivenUpLeavesPushAfterTheNextJoinKeepsTheNewTable) {
    OpenTable();
    JoinTwo();
    table->BtnBack->OnClick().Invoke();
    EXPECT_EQ(Wire(), (Strings{"LeaveGame()"}));
    RunFor(TableLeave::DeadlineSeconds + 1);
    ASSERT_FALSE(table->IsSeated());
    JoinTwo();
    ASSERT_TRUE(table->IsSeated());
    Push("playerLeave", Json::array({"10:1", nullptr}));
    EXPECT_TRUE(table->IsSeated());
    EXPECT_TRUE(table->PanelGame->ActiveSelf());
    EXPECT_FALSE(gm->IsInLobby);
    Push("playerLeave", Json::array({"10:1", nullptr}));
    EXPECT_FALSE(table->IsSeated());
    EXPECT_TRUE(gm->IsInLobby);
}

// A hand's result that comes after the player sat down at the next table (its hand begun) is the
// table's left: it is not shown there; the new table's own result is, once.
TEST_F(TienLenTableTest, AResultOfTheTableLeftIsNotShownAtTheNext) {
    OpenTable();
    JoinTwo();
    const auto two = Player("10:1", 0, 2) + "," + Player("11:1", 1, 2);
    Push("joinGame", Json::array({Json::parse(Session(two, 2, true, 88)), Json::parse(R"({"Time": 0})")}));
    journal.Take();
    const auto shown = [&](int64_t hand) {
        const Strings lines = journal.Take();
        return std::count(lines.begin(), lines.end(), "fx Result " + std::to_string(hand));
    };
    Push("showResult", Json::array({Json::parse(Session(two, 2, true, 77))}));
    EXPECT_EQ(shown(77), 0);
    Push("showResult", Json::array({Json::parse(Session(two, 2, true, 88))}));
    EXPECT_EQ(shown(88), 1);
}

}  // namespace
}  // namespace TienLenTest
