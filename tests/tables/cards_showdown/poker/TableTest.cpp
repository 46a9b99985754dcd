// The Poker table controller over the real hub and an in-memory peer: the seat walk, joining and
// the rebuild of a running hand, the buy-in at the table, the leave toggle, the pot figure over a
// recorded hand, and bad or misplaced pushes.
#include "PokerFixture.h"
#include "core/Utils.h"
#include "platform/engine/assets/Resources.h"

namespace PokerTest {
namespace {

class PokerTableTest : public PokerFixture {};

TEST(PokerSeats, RotateFromTheOwnPosition) {
    struct Case {
        int pos, mine, seat;
    };
    for (const Case& c : std::vector<Case>{{2, 2, 0}, {1, 2, 1}, {0, 2, 2}, {5, 2, 3}, {4, 2, 4}, {3, 2, 5},
                                           {0, 0, 0}, {1, 0, 5}, {5, 0, 1}, {0, 5, 5}, {3, 5, 2}}) {
        SCOPED_TRACE(std::to_string(c.pos) + " from " + std::to_string(c.mine));
        EXPECT_EQ(PokerManager::ConvertPosFromServer(c.pos, c.mine), c.seat);
    }
}

TEST_F(PokerTableTest, StartConnectsAndWaitsOnThePicker) {
    OpenTable();
    EXPECT_NE(peer->LastSocket().url.find("/poker/hub"), std::string::npos);
    EXPECT_FALSE(table->PanelGame->ActiveSelf());
    EXPECT_TRUE(table->BtnBuyChip->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(table->IsSeated());
    // Table pushes before a join change nothing.
    Push("notifyStartActions", Json::array({20, Json::parse(R"({"Account": "10:1", "Actions": [{"Action": 1}]})")}));
    EXPECT_FALSE(Buttons()->PanelButton->ActiveSelf());
}

TEST_F(PokerTableTest, JoiningAloneOrWithOthersSeatsByPositionAndShowsTheWaitingText) {
    OpenTable();
    Join(Session(Player("10:1", 2, 2, 50000), 1));
    EXPECT_TRUE(table->IsSeated());
    EXPECT_TRUE(table->PanelGame->ActiveSelf());
    EXPECT_EQ(FlashText(), "Waiting for players");
    EXPECT_EQ(Seat(0)->AccountId, "10:1");
    EXPECT_FALSE(Seat(0)->IsDimmed());  // alone: never dimmed
    EXPECT_EQ(background->TxtGameName->GetText(), "POKER");
    EXPECT_EQ(background->TxtInfo1->GetText(), "Coin table: P1");
    EXPECT_EQ(background->TxtInfo2->GetText(), "Stake: 1.000 XU");
    EXPECT_EQ(background->TxtInfo3->GetText(), "Hand #77");

    std::string players = Player("10:1", 2, 0, 50000);
    for (int p : {1, 0, 5, 4, 3}) players += "," + Player(std::to_string(20 + p) + ":1", p, 1, 1000 * p);
    Join(Session(players, 6));
    EXPECT_EQ(FlashText(), "Next hand soon");
    const Strings expected = {"10:1", "21:1", "20:1", "25:1", "24:1", "23:1"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Seat(i)->AccountId, expected[static_cast<size_t>(i)]) << i;
    EXPECT_TRUE(Seat(0)->IsDimmed());  // a viewer among others
    EXPECT_EQ(Seat(3)->TxtCoin->GetText(), "5.000");
    EXPECT_EQ(Seat(1)->ImgAvatar->SpriteName(), "avatar1");
    // Waiting: no board, no pot, buy-in offered.
    EXPECT_TRUE(table->CommunityCardManager->Shown().empty());
    EXPECT_FALSE(table->ChipPot->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(table->BtnBuyChip->Interactable());
}

TEST_F(PokerTableTest, JoiningAtTheFlopRebuildsTheHand) {
    OpenTable();
    const std::string cards = R"(, "Cards": [{"OrdinalValue": 12}, {"OrdinalValue": 25}], "BetInRound": 0)";
    const std::string hidden = R"(, "Cards": [{"OrdinalValue": -1}, {"OrdinalValue": -1}])";
    const std::string players = Player("10:1", 0, 1, 30000, cards) + "," + Player("11:1", 1, 1, 20000, hidden) + "," +
                                Player("12:1", 2, 1, 10000, hidden + R"(, "IsFold": true)") + "," +
                                Player("13:1", 3, 0, 9000);
    const std::string loop = R"({"Phrase": 3, "TempPot": 6000, "CommunityCards": [{"OrdinalValue": 3},
        {"OrdinalValue": 4}, {"OrdinalValue": 5}], "CurrentState": {"Account": "10:1",
        "Actions": [{"Action": 1}, {"Action": 2, "Min": 2000, "Max": 30000}, {"Action": 5}]}})";
    Join(Session(players, 4, loop, 1000, 14));
    EXPECT_EQ(table->ChipPot->TxtChip->GetText(), "6.000");
    EXPECT_EQ(table->CommunityCardManager->Shown(), (std::vector<int32_t>{3, 4, 5}));
    EXPECT_EQ(Seat(0)->PlayerCard->PokerCard0->Value, 12);
    EXPECT_EQ(Seat(0)->PlayerCard->PokerCard1->Value, 25);
    EXPECT_EQ(Seat(0)->PlayerCard->PokerCard0->Describe(), "card 12");
    // Other players: 11:1 at seat 5 face down, 12:1 at seat 4 folded and dimmed, 13:1 a viewer.
    EXPECT_EQ(Seat(5)->PlayerCard->Describe(), "face down");
    EXPECT_TRUE(Seat(5)->PlayerCard->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Seat(4)->IsDimmed());
    EXPECT_FALSE(Seat(4)->PlayerCard->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Seat(3)->IsDimmed());
    EXPECT_FALSE(Seat(3)->PlayerCard->GetGameObject()->ActiveSelf());
    // The turn comes back with the elapsed seconds: countdown and the own buttons.
    EXPECT_TRUE(Seat(0)->PlayerTimer->IsRunning());
    EXPECT_FALSE(Seat(5)->PlayerTimer->IsRunning());
    EXPECT_EQ(State(Buttons()->BtnCheck), "on");
    EXPECT_EQ(State(Buttons()->BtnBet), "on");
    EXPECT_EQ(State(Buttons()->BtnFold), "on");
    EXPECT_EQ(FlashText(), "");
    EXPECT_FALSE(table->BtnBuyChip->Interactable());  // playing
}

// A phase and a turn that come before the seat (the join late) are played once the table is
// joined; a phase the join already shows, or an earlier one, is not.
TEST_F(PokerTableTest, APhaseAndTurnBeforeTheJoinArePlayedOnceJoined) {
    struct Case {
        int phaseBefore;
        int joinedAt;
        int phaseAfter;
    } cases[] = {{2, 1, 2}, {1, 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phaseBefore);
        OpenTable();
        const std::string players = Player("10:1", 2, 1, 50000) + "," + Player("11:1", 1, 1, 40000);
        Push("notifyChangePhrase", Json::array({Session(players, 2, "{\"Phrase\": " + std::to_string(c.phaseBefore) + "}"), 20}));
        Push("notifyStartActions", Json::array({20, Json::parse(R"({"Account": "10:1", "Actions": [{"Action": 5}]})")}));
        EXPECT_FALSE(table->IsSeated());
        Join(Session(players, 2, "{\"Phrase\": " + std::to_string(c.joinedAt) + "}"));
        Settle();
        EXPECT_EQ(static_cast<int>(table->Session->GameLoop->Phrase), c.phaseAfter);
        EXPECT_TRUE(Buttons()->BtnFold->Interactable()) << "the own turn";
        TearDown();
        SetUp();
    }
}

// A phase that comes after the own turn it leads to (late) leaves the turn's buttons up; after
// the own action the next phase leaves them down.
TEST_F(PokerTableTest, ALatePhaseKeepsTheOwnTurnsButtons) {
    OpenTable();
    const std::string players = Player("10:1", 2, 1, 50000) + "," + Player("11:1", 1, 1, 40000);
    Join(Session(players, 2));
    Settle();
    Push("notifyStartActions",
         Json::array({20, Json::parse(R"({"Account": "10:1", "Actions": [{"Action": 5}, {"Action": 3, "Min": 500}]})")}));
    ASSERT_TRUE(Buttons()->PanelButton->ActiveSelf());
    Push("notifyChangePhrase", Json::array({Session(players, 2, R"({"Phrase": 2})"), 20}));
    EXPECT_TRUE(Buttons()->PanelButton->ActiveSelf());
    EXPECT_TRUE(Buttons()->BtnFold->Interactable());
    Push("notifyFinishActions", Json::array({"10:1", Json::parse(R"({"Action": 3, "Amount": 500, "BetInRound": 500})"), 0,
                                              Json::parse(R"({"AccountId": "10:1"})")}));
    Push("notifyChangePhrase", Json::array({Session(players, 2, R"({"Phrase": 3})"), 20}));
    EXPECT_FALSE(Buttons()->PanelButton->ActiveSelf());
}

// A player's finish that comes after the same player's next turn began, in the next betting round,
// belongs to the turn before: the open turn keeps its buttons and timer; its own finish closes it.
TEST_F(PokerTableTest, AFinishAfterTheSamePlayersNextTurnLeavesThatTurnOpen) {
    OpenTable();
    const std::string players = Player("10:1", 2, 1, 50000) + "," + Player("11:1", 1, 1, 40000);
    Join(Session(players, 2));
    Settle();
    auto turn = [&](const char* account) {
        Push("notifyStartActions", Json::array({20, Json::parse(std::string(R"({"Account": ")") + account +
                                                                R"(", "Actions": [{"Action": 5}, {"Action": 3, "Min": 500}]})")}));
    };
    auto finish = [&](const char* account) {
        Push("notifyFinishActions", Json::array({account, Json::parse(R"({"Action": 3, "Amount": 500, "BetInRound": 500})"), 0,
                                                  Json::parse(std::string(R"({"AccountId": ")") + account + "\"}")}));
    };
    for (const char* account : {"10:1", "11:1"}) {
        SCOPED_TRACE(account);
        const bool own = std::string(account) == "10:1";
        PokerPlayerManager* seat = own ? Seat(0) : Seat(1);
        turn(account);
        Push("notifyChangePhrase", Json::array({Session(players, 2, own ? R"({"Phrase": 2})" : R"({"Phrase": 3})"), 20}));
        turn(account);  // the next betting round's turn, before the first turn's finish
        finish(account);  // the first turn's, late
        EXPECT_TRUE(seat->PlayerTimer->IsRunning()) << "the open turn's timer";
        if (own) {
            EXPECT_TRUE(Buttons()->PanelButton->ActiveSelf());
            EXPECT_TRUE(Buttons()->BtnFold->Interactable());
        }
        finish(account);  // the open turn's
        EXPECT_FALSE(seat->PlayerTimer->IsRunning());
        if (own) EXPECT_FALSE(Buttons()->BtnFold->Interactable());
    }
}

TEST_F(PokerTableTest, JoinGuardsMissingOwnKeyBadPositionsAndUnseatedAccounts) {
    OpenTable();
    Join(Session(Player("11:1", 1, 1, 100), 1));
    EXPECT_FALSE(table->IsSeated());
    EXPECT_FALSE(table->PanelGame->ActiveSelf());
    // Position 7 and a second player at the own position get no seat; the others are seated.
    Join(Session(Player("10:1", 2, 2, 500, R"(, "Account": {"AccountID": "10:1", "Avatar": "99"})") + "," +
                     Player("11:1", 7, 1, 100) + "," + Player("12:1", 2, 1, 100) + "," + Player("13:1", 1, 1, 100),
                 4));
    int seated = 0;
    for (int i = 0; i < 6; ++i) seated += Seat(i)->AccountId.empty() ? 0 : 1;
    EXPECT_EQ(seated, 2);
    EXPECT_EQ(Seat(1)->AccountId, "13:1");
    EXPECT_EQ(Seat(0)->ImgAvatar->SpriteName(), "avatar0");  // avatar 99 is not in the list
    // Pushes about accounts on no seat change nothing.
    const std::string before = table->Describe();
    Push("notifyFinishActions", Json::array({"11:1", Json::parse(R"({"Action": 3, "Amount": 500})"), 0,
                                              Json::parse(R"({"AccountId": "11:1"})")}));
    Push("refund", Json::array({"12:1", 100, 100, 0}));
    Push("updateAccount", Json::array({Json::parse(R"({"AccountID": "12:1"})"), 1, 1}));
    Push("recieveMessage", Json::array({"99:1", "x", "hello"}));
    Push("updateConnectionStatus", Json::array({"11:1", 2}));
    EXPECT_EQ(table->Describe(), before);
    EXPECT_FALSE(Buttons()->PanelAuto->ActiveSelf());
    EXPECT_TRUE(Wire().empty());
}

TEST_F(PokerTableTest, BuyInAtTheTableStaysBetweenTwentyAndTwoHundredBets) {
    OpenTable();
    struct Case {
        int64_t chips, balance;
        std::string dialog, notice;
    };
    const std::vector<Case> cases = {
        {1500, 500000, "buy-in POKER 18.500 to 198.500, chosen 108.000", ""},
        {1500, 100000, "buy-in POKER 18.500 to 100.000, chosen 59.000", ""},
        {1500, 10000, "closed", "No buy-in possible"},
        {200000, 900000, "closed", "No buy-in possible"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chips);
        Join(Session(Player("10:1", 0, 2, c.chips), 1));
        dialog->Hide();
        table->NotifyMessage->Hide();
        table->ShowBuyChip(c.balance, c.chips);
        EXPECT_EQ(dialog->Describe(), c.dialog);
        EXPECT_EQ(NotifyText(), c.notice);
    }
}

TEST_F(PokerTableTest, AWaitingPhaseOffersTheBuyInBelowTwoBets) {
    OpenTable();
    for (int64_t chips : {1500, 2000}) {
        SCOPED_TRACE(chips);
        Join(Session(Player("10:1", 0, 2, chips), 1));
        dialog->Hide();
        Push("notifyChangePhrase", Json::array({Session(Player("10:1", 0, 2, chips), 1), 20}));
        // The balance is the coin balance of a coin room: 500.000.
        EXPECT_EQ(dialog->IsOpen(), chips < 2000);
        if (chips < 2000) EXPECT_EQ(dialog->Describe(), "buy-in POKER 18.500 to 198.500, chosen 108.000");
    }
    // Agree sends the buy-in on the hub.
    Join(Session(Player("10:1", 0, 2, 1500), 1));
    table->ShowBuyChip(500000, 1500);
    Settle();
    dialog->Agree();
    EXPECT_EQ(Wire(), Strings{"BuyIn(1000,0,108000,false)"});
}

TEST_F(PokerTableTest, TheBackButtonTogglesTheLeave) {
    OpenTable();
    JoinTwo();
    const Strings expected[] = {{"LeaveGame()"}, {"UnregisterLeaveRoom()"}, {"LeaveGame()"}};
    const char* texts[] = {"You leave after this hand", "Leave cancelled", "You leave after this hand"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        table->BtnBack->OnClick().Invoke();
        EXPECT_EQ(Wire(), expected[i]);
        EXPECT_EQ(NotifyText(), texts[i]);
        EXPECT_EQ(table->IsLeaveRoom(), i == 1);
    }
    // The own leave returns to the picker and resets the toggle.
    Push("playerLeave", Json::array({"10:1", nullptr}));
    EXPECT_FALSE(table->PanelGame->ActiveSelf());
    EXPECT_TRUE(table->IsLeaveRoom());
    EXPECT_FALSE(table->IsSeated());
}

TEST_F(PokerTableTest, ALeaveThatCannotBeSentStillFlipsTheToggle) {
    OpenTable();
    JoinTwo();
    Hub()->Reset();
    RunFor(0.2);
    table->RegisterLeaveRoom();
    EXPECT_FALSE(table->IsLeaveRoom());
    EXPECT_EQ(NotifyText(), "");
}

// A recorded hand: blinds at PreFlop, a call and a raise, the Flop (the server zeroed the round's
// bets), a bet, then the next Waiting. The pot figure adds every seat's pushed bet and every
// finished action, and starts again from the pushed TempPot at a join and at Waiting.
TEST_F(PokerTableTest, TheCurrentPotFollowsARecordedHand) {
    OpenTable();
    auto players = [](int64_t myBet, int64_t otherBet) {
        return Player("10:1", 0, 1, 50000, ", \"BetInRound\": " + std::to_string(myBet)) + "," +
               Player("11:1", 1, 1, 40000, ", \"BetInRound\": " + std::to_string(otherBet) + ", \"IsDealer\": true");
    };
    Join(Session(players(0, 0), 2, R"({"Phrase": 1, "TempPot": 0})"));
    EXPECT_EQ(table->CurrentPot, 0);
    Push("notifyChangePhrase", Json::array({Session(players(500, 1000), 2, R"({"Phrase": 2, "TempPot": 1500})"), 0}));
    EXPECT_EQ(table->CurrentPot, 1500);
    Push("notifyFinishActions", Json::array({"10:1", Json::parse(R"({"Action": 3, "Amount": 500, "BetInRound": 1000})"),
                                              2000, Json::parse(R"({"AccountId": "10:1"})")}));
    EXPECT_EQ(table->CurrentPot, 2000);
    Push("notifyFinishActions", Json::array({"11:1", Json::parse(R"({"Action": 4, "Amount": 2000, "BetInRound": 3000})"),
                                              4000, Json::parse(R"({"AccountId": "11:1"})")}));
    EXPECT_EQ(table->CurrentPot, 4000);
    Push("notifyFinishActions", Json::array({"10:1", Json::parse(R"({"Action": 3, "Amount": 2000, "BetInRound": 3000})"),
                                              6000, Json::parse(R"({"AccountId": "10:1"})")}));
    EXPECT_EQ(table->CurrentPot, 6000);
    Push("notifyChangePhrase", Json::array({Session(players(0, 0), 2, R"({"Phrase": 3, "TempPot": 6000})"), 0}));
    EXPECT_EQ(table->CurrentPot, 6000);
    Push("notifyFinishActions", Json::array({"11:1", Json::parse(R"({"Action": 2, "Amount": 3000, "BetInRound": 3000})"),
                                              9000, Json::parse(R"({"AccountId": "11:1"})")}));
    EXPECT_EQ(table->CurrentPot, 9000);
    Push("notifyChangePhrase", Json::array({Session(players(0, 0), 2, R"({"Phrase": 1, "TempPot": 0})"), 0}));
    EXPECT_EQ(table->CurrentPot, 0);
}

TEST_F(PokerTableTest, TurnsFoldsAndInvite) {
    OpenTable();
    JoinTwo();
    Push("notifyStartActions", Json::array({20, Json::parse(R"({"Account": "11:1", "Actions": [{"Action": 1}]})")}));
    EXPECT_TRUE(Seat(1)->PlayerTimer->IsRunning());
    EXPECT_FALSE(Buttons()->PanelButton->ActiveSelf());
    // Another player's fold sends the seat's cards back; the own fold re-enables the buy-in.
    Seat(1)->ShowOtherPlayerCard();
    Push("notifyFinishActions", Json::array({"11:1", Json::parse(R"({"Action": 5})"), 0,
                                              Json::parse(R"({"AccountId": "11:1"})")}));
    EXPECT_EQ(Seat(1)->PlayerCard->Describe(), "hole cards");
    EXPECT_TRUE(Seat(1)->IsDimmed());
    EXPECT_EQ(Seat(1)->Effect(), "FoldEffect");
    Utils::DisableWithSprite(table->BtnBuyChip.Get());
    Push("notifyFinishActions", Json::array({"10:1", Json::parse(R"({"Action": 5})"), 0,
                                              Json::parse(R"({"AccountId": "10:1"})")}));
    EXPECT_TRUE(table->BtnBuyChip->Interactable());
    EXPECT_TRUE(Seat(0)->PlayerCard->PokerCard0->IsDimmed());
}

TEST_F(PokerTableTest, ChatEmoticonsAndMessages) {
    OpenTable();
    JoinTwo();
    Platform::Resources::Current().AddSprite("Textures/ChatInGame/emotion/smile", Platform::Sprite::Make("smile", {}));
    Push("recieveMessage", Json::array({"11:1", "x", "__<emoticon>smile"}));
    EXPECT_TRUE(Seat(1)->ChatEmotion->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Seat(1)->ChatEmotion->SpriteName(), "smile");
    // A name no emoticon has, or one naming a path, is plain text.
    // A text with markup reads as typed.
    for (const char* text : {"__<emoticon>../../secret", "__<emoticon>frown", "hello", "<color=red><size=80>hi</size>"}) {
        Push("recieveMessage", Json::array({"10:1", "x", text}));
        const std::string shown = std::string(text).starts_with("__") ? std::string(text).substr(12) : text;
        EXPECT_EQ(Seat(0)->ChatText(), shown);
        EXPECT_FALSE(Seat(0)->ChatEmotion->GetGameObject()->ActiveSelf());
    }
    // A "message" push shows for 5 s whatever its timeout.
    Push("message", Json::array({"Server notice", 10}));
    EXPECT_EQ(NotifyText(), "Server notice");
    RunFor(4.8);
    EXPECT_EQ(NotifyText(), "Server notice");
    RunFor(0.4);
    EXPECT_EQ(NotifyText(), "");
    // "error", "stopHub" and "forceLogout" change nothing.
    const std::string before = table->Describe();
    Push("error", Json::array({"x", 1, 2}));
    Push("stopHub", Json::array({"x"}));
    Push("forceLogout", Json::array({"x"}));
    EXPECT_EQ(table->Describe(), before);
    EXPECT_TRUE(table->PanelGame->ActiveSelf());
}

// The own leave waits for the own "playerLeave": when it never comes the player is told and taken
// back to the room picker; when it comes in time nothing is told.
TEST_F(PokerTableTest, AnOwnLeaveThatNeverComesIsToldAndGoesBackToThePicker) {
    SetPhrases({{"me12", "No answer in time"}});
    for (const bool pushed : {false, true}) {
        SCOPED_TRACE(pushed);
        OpenTable();
        JoinTwo();
        table->BtnBack->OnClick().Invoke();
        EXPECT_EQ(Wire(), Strings{"LeaveGame()"});
        EXPECT_TRUE(table->LeaveWaiting());
        if (pushed) Push("playerLeave", Json::array({"10:1", nullptr}));
        RunFor(TableLeave::DeadlineSeconds + 1);
        EXPECT_FALSE(table->LeaveWaiting());
        EXPECT_EQ(ToastText() == "No answer in time", !pushed);
        EXPECT_TRUE(table->IsLeaveRoom());
        EXPECT_FALSE(table->IsSeated());
        EXPECT_FALSE(table->PanelGame->ActiveSelf());
        TearDown();
        SetUp();
    }
}

// The push of a leave given up at its deadline, coming after the next table's join, names no table:
// the new table keeps the player; the own leave push after it takes the player away.
TEST_F(PokerTableTest, AGivenUpLeavesPushAfterTheNextJoinKeepsTheNewTable) {
    OpenTable();
    JoinTwo();
    table->BtnBack->OnClick().Invoke();
    EXPECT_EQ(Wire(), Strings{"LeaveGame()"});
    RunFor(TableLeave::DeadlineSeconds + 1);
    ASSERT_FALSE(table->IsSeated());
    JoinTwo();
    ASSERT_TRUE(table->IsSeated());
    Push("playerLeave", Json::array({"10:1", nullptr}));
    EXPECT_TRUE(table->IsSeated());
    EXPECT_TRUE(table->PanelGame->ActiveSelf());
    Push("playerLeave", Json::array({"10:1", nullptr}));
    EXPECT_FALSE(table->IsSeated());
    EXPECT_FALSE(table->PanelGame->ActiveSelf());
}

// A betting round with no turn open waits for the next turn: a turn that never starts is told; one
// that starts, or the next phase, ends the wait. A table whose phase push was lost (still showing
// the waiting phase when the hand's turns come) waits the same way.
TEST_F(PokerTableTest, ATurnThatNeverStartsIsTold) {
    const std::string players = Player("10:1", 2, 1, 50000) + "," + Player("11:1", 1, 1, 40000);
    const std::string waiting = "{\"Phrase\": 1}";
    struct Case {
        const char* then;  // what comes after the other player's finish
        const char* joined;  // the phase the join shows
        bool told;
    } cases[] = {{"", R"({"Phrase": 2})", true},
                 {"turn", R"({"Phrase": 2})", false},
                 {"waiting", R"({"Phrase": 2})", false},
                 {"", R"({"Phrase": 1})", true},
                 {"turn", R"({"Phrase": 1})", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.then) + " after a join in " + c.joined);
        SetPhrases({{"me12", "No answer in time"}});  // each case's set-up starts the phrases afresh
        OpenTable();
        Join(Session(players, 2, c.joined));
        Settle();
        Push("notifyStartActions", Json::array({20, Json::parse(R"({"Account": "11:1", "Actions": []})")}));
        EXPECT_FALSE(table->TurnAwaited()) << "a turn is open";
        Push("notifyFinishActions", Json::array({"11:1", Json::parse(R"({"Action": 3, "Amount": 500, "BetInRound": 500})"), 0,
                                                  Json::parse(R"({"AccountId": "11:1"})")}));
        EXPECT_TRUE(table->TurnAwaited());
        if (std::string(c.then) == "turn")
            Push("notifyStartActions", Json::array({20, Json::parse(R"({"Account": "10:1", "Actions": [{"Action": 5}]})")}));
        if (std::string(c.then) == "waiting")
            Push("notifyChangePhrase", Json::array({Session(players, 2, waiting), 20}));
        RunFor(PokerManager::TurnDueSeconds + 1);
        EXPECT_FALSE(table->TurnAwaited());
        EXPECT_EQ(ToastText() == "No answer in time", c.told);
        TearDown();
        SetUp();
    }
}

}  // namespace
}  // namespace PokerTest
