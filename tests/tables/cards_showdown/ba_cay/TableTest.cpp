// The Ba Cay table controller over the real hub and an in-memory peer: seats, the round for the
// dealer, a player and a viewer, the chicken pot, the results, the dealer seat's sale, leaving and
// chat.
#include "BaCayFixture.h"

#include "platform/engine/assets/Resources.h"

namespace BaCayTest {
namespace {

// Plays the server and the user against one table: a test opens it, joins with a session, sends
// pushes in the order of a hand, taps buttons, and reads back the seats, pot, popup and sent
// calls. The own account is "10:1" and sits at seat 0 wherever the server places it; "11:1" is the
// dealer unless the session names another owner. Hub calls are read through Wire(), which also
// empties the record, so a later check sees just what was sent since the last read. Steps with
// animations need RunFor before their end state can be checked.
class BaCayTableTest : public BaCayFixture {};

// Seats are numbered clockwise from the own player, so a server position becomes (position - own +
// 8) mod 8. The second half checks that a real join places its players by the same rule.
TEST_F(BaCayTableTest, SeatsRotateFromTheOwnServerPosition) {
    struct Case {
        int pos, mine, seat;
    };
    // Position 0 seen from 5 is (0 - 5 + 8) mod 8 = 3, and 4 from 5 wraps to 7. The own position
    // gives -1, since seat 0 is not looked up this way, and so does a position or own position
    // outside 0 to 7.
    for (const Case& c : {Case{6, 5, 1}, Case{0, 5, 3}, Case{4, 5, 7}, Case{7, 0, 7}, Case{0, 7, 1}, Case{3, 3, -1},
                          Case{8, 0, -1}, Case{-1, 2, -1}, Case{2, 9, -1}})
        EXPECT_EQ(ThreeCardManager::SeatIndex(c.pos, c.mine), c.seat) << c.pos << " from " << c.mine;

    OpenTable();
    // The game panel stays hidden until a join seats the own player.
    EXPECT_FALSE(table->PanelGame->ActiveSelf());
    EXPECT_NE(peer->LastSocket().url.find("/bacay/hub"), std::string::npos);
    // With the own player at 5, positions 6, 0 and 4 become seats 1, 3 and 7. The last arguments
    // of "12:1" and "13:1" are avatar ids that cannot be used, one unknown and one not numeric;
    // both must fall back to avatar 0.
    Join(Session({Player("10:1", 5), Player("11:1", 6), Player("12:1", 0, 0, false, "", 100000, "99"),
                  Player("13:1", 4, 1, false, "", 100000, "x"), Player("14:1", 9)},
                 4));
    ASSERT_TRUE(table->IsSeated());
    EXPECT_TRUE(table->PanelGame->ActiveSelf());
    EXPECT_EQ(SeatAt(0)->AccountId, "10:1");
    EXPECT_EQ(SeatAt(1)->AccountId, "11:1");
    EXPECT_EQ(SeatAt(3)->AccountId, "12:1");
    EXPECT_EQ(SeatAt(7)->AccountId, "13:1");
    for (size_t i : {2u, 4u, 5u, 6u}) EXPECT_TRUE(SeatAt(i)->AccountId.empty()) << i;  // position 9 gets no seat
    EXPECT_TRUE(SeatAt(1)->ShowsDealer());
    EXPECT_FALSE(SeatAt(0)->ShowsDealer());
    EXPECT_EQ(SeatAt(1)->Coin, 100000);  // a premium room shows the gold balance
    EXPECT_EQ(SeatAt(1)->AvatarName(), "avatar_1");
    EXPECT_EQ(SeatAt(3)->AvatarName(), "avatar_0");  // no avatar 99
    EXPECT_EQ(SeatAt(7)->AvatarName(), "avatar_0");  // not a number
    EXPECT_LT(SeatAt(3)->AvatarAlpha(), 1.f);        // a viewer is dimmed
    EXPECT_EQ(background->TxtInfo1->GetText(), "Gold table: B1");
    EXPECT_EQ(background->TxtInfo2->GetText(), "Stake: 1.000 ZUL");
    EXPECT_EQ(background->TxtInfo3->GetText(), "Round #501");
    EXPECT_EQ(background->TxtGameName->GetText(), "BA CAY");
    EXPECT_EQ(FlashText(), "Wait for the next round");
    EXPECT_TRUE(SeatAt(1)->Timer()->IsRunning());  // the phase countdown runs on the dealer's seat
    EXPECT_FALSE(SeatAt(0)->Timer()->IsRunning());
}

// Without "10:1" in the session there is no own position to rotate the seats from, so the join
// does not seat the table.
TEST_F(BaCayTableTest, AJoinWithoutTheOwnPlayerLeavesThePickerUpAndLaterPushesAreIgnored) {
    OpenTable();
    Join(Session({Player("11:1", 1), Player("12:1", 2)}, 2));
    EXPECT_FALSE(table->IsSeated());
    EXPECT_FALSE(table->PanelGame->ActiveSelf());
    // Both pushes would open something on a seated table, the bet slider and the chicken pot, so
    // their absence shows that the pushes were dropped.
    Push("startBettingTime", Json::array({Session({Player("11:1", 1)}, 2), Timer()}));
    Push("feedChicken", Json::array({"11:1", 1000}));
    EXPECT_FALSE(Shown(table->BettingManager.Get()));
    EXPECT_FALSE(PotShown());
}

TEST_F(BaCayTableTest, OwnDimmingFollowsTheViewerStatusOnlyWithTwoOrMorePlayers) {
    OpenTable();
    // Status 0 is a viewer, yet a table counting one player leaves the own avatar at full
    // strength. The second join keeps that status and raises the count to 2, which dims it.
    Join(Session({Player("10:1", 0, 0)}, 1));
    EXPECT_FLOAT_EQ(SeatAt(0)->AvatarAlpha(), 1.f);
    Join(Session({Player("10:1", 0, 0), Player("11:1", 1)}, 2));
    EXPECT_LT(SeatAt(0)->AvatarAlpha(), 1.f);
}

// The betting phase and the own bet for the dealer, a player and a viewer at tables of 2 and 3
// active players.
TEST_F(BaCayTableTest, TheBettingPhaseOffersEachRoleItsControls) {
    // The bar strings name the visible action bar controls in order, and an empty string means
    // that none is shown.
    struct Case {
        const char* label;
        std::string owner;
        int myStatus, active;
        EGame game;
        bool slider;
        std::string barAtBetting, barAfterBet;
        Strings widgets;  // seats whose side-bet widget opens after the own bet
    };
    // The chicken button belongs to Ba Cay alone, and the dealer gets it as betting opens while a
    // player gets it after the own bet. Side bets need a second player besides the dealer, so they
    // appear with 3 active and not with 2.
    const std::vector<Case> cases = {
        {"player of 3", "11:1", 1, 3, EGame::BaCay, true, "", "chicken min max toggle", {"12:1", "13:1"}},
        {"player of 2", "11:1", 1, 2, EGame::BaCay, true, "", "chicken", {}},
        {"player of 3, Bai Cao", "11:1", 1, 3, EGame::BaiCao, true, "", "min max toggle", {"12:1", "13:1"}},
        {"player of 2, Bai Cao", "11:1", 1, 2, EGame::BaiCao, true, "", "", {}},
        {"dealer", "10:1", 1, 3, EGame::BaCay, false, "chicken", "", {}},
        {"dealer, Bai Cao", "10:1", 1, 3, EGame::BaiCao, false, "", "", {}},
        {"viewer", "11:1", 0, 3, EGame::BaCay, false, "", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        OpenTable(c.game);
        // Four players are listed in all cases, so the session's active count, not the length of
        // the list, decides whether side bets open.
        auto players = FourPlayers();
        players[0] = Player("10:1", 0, c.myStatus);
        Join(Session(players, c.active, c.owner));
        Push("startBettingTime", Json::array({Session(players, c.active, c.owner), Timer(15)}));
        EXPECT_EQ(FlashText(), "Place your bets");
        EXPECT_EQ(Shown(table->BettingManager.Get()), c.slider);
        EXPECT_EQ(BarState(), c.barAtBetting);
        // The dealer and the viewer place no bet of their own, so the rest of the case does not
        // apply to them.
        if (!c.slider) continue;
        // The slider has not been moved, so confirming sends the minimum of 1000.
        Tap(table->BettingManager->BtnConfirm);
        EXPECT_EQ(Wire(), Strings{"Bet(1000)"});
        EXPECT_FALSE(Shown(table->BettingManager.Get()));
        // Confirming closes the slider; the balance, the chips and the side bets are checked after
        // this push, which stands for the server's answer to the bet.
        Push("updateBetting", Json::array({Player("10:1", 0)["Account"], 1000}));
        EXPECT_EQ(BarState(), c.barAfterBet);
        Strings open;
        // Seat 0 is the own seat and is left out. Walking the seats upwards gives the accounts in
        // the order the case lists them.
        for (size_t i = 1; i < ThreeCardManager::SeatCount; ++i)
            if (Shown(SeatAt(i)->BetOtherWidget())) open.push_back(SeatAt(i)->AccountId);
        EXPECT_EQ(open, c.widgets);
        EXPECT_EQ(SeatAt(0)->Coin, 99000);
        EXPECT_EQ(SeatAt(0)->TotalBetted(), 1000);
        EXPECT_EQ(SeatAt(0)->BetChips()->TxtChip->GetText(), "1.000");
    }
}

TEST_F(BaCayTableTest, EveryBetPaysOnItsSeat) {
    OpenTable();
    Join(Session(FourPlayers(), 4));
    // The bet is charged to the seat of the account in the push: 100000 - 5000 leaves 95000.
    Push("updateBetting", Json::array({Player("12:1", 2)["Account"], 5000}));
    EXPECT_EQ(SeatAt(2)->Coin, 95000);
    EXPECT_TRUE(Shown(SeatAt(2)->BetChips()));
    EXPECT_EQ(BarState(), "");  // another player's bet opens nothing for the own player
    Push("updateBetting", Json::array({Player("99:1", 2)["Account"], 5000}));  // no seat: nothing
    EXPECT_EQ(SeatAt(2)->Coin, 95000);
}

TEST_F(BaCayTableTest, TheChickenPotFillsAndIsRefundedWhenOnlyOnePlayerFed) {
    struct Case {
        Strings fed;
        bool refunded;
    };
    // No feeder means no pot, a single feeder has nobody to play against and is refunded, and from
    // two feeders on the pot stays.
    for (const Case& c : {Case{{}, false}, Case{{"12:1"}, true}, Case{{"12:1", "13:1"}, false}}) {
        SCOPED_TRACE(c.fed.size());
        OpenTable();
        Join(Session(FourPlayers(), 4));
        int total = 0;
        // The amount in the push is the pot's running total and not the player's share: the second
        // feeder sends 2000, while that seat still counts 1000 as paid.
        for (const auto& key : c.fed) Push("feedChicken", Json::array({key, total += 1000}));
        RunFor(1);  // the chips land, then the pot shows its total
        for (const auto& key : c.fed) {
            EXPECT_TRUE(table->SeatOf(key)->ShowsChicken());
            EXPECT_EQ(table->SeatOf(key)->TotalBetted(), 1000);
        }
        EXPECT_EQ(PotShown(), !c.fed.empty());
        // The session that starts the deal must agree with the feeds pushed before it, both in the
        // players' FedChicken flags and in the list handed to Session.
        auto players = FourPlayers();
        for (auto& p : players)
            for (const auto& key : c.fed)
                if (p["AccountId"] == key) p["FedChicken"] = true;
        Push("startAnimationTime", Json::array({Session(players, 4, "11:1", c.fed), Timer(5)}));
        RunFor(1.5);  // the refund's chips fly back, then the pot hides
        EXPECT_EQ(PotShown(), !c.fed.empty() && !c.refunded);
        // A refund also takes the chicken mark off the seat that fed.
        for (const auto& key : c.fed) EXPECT_EQ(table->SeatOf(key)->ShowsChicken(), !c.refunded);
    }
}

TEST_F(BaCayTableTest, DealingClosesTheSideBetsShowsBacksAndOpensTheOwnCards) {
    OpenTable();
    Join(Session(FourPlayers(), 4));
    // The own bet comes first because it opens the side-bet widgets; without it the check that
    // dealing closes them would prove nothing.
    Push("updateBetting", Json::array({Player("10:1", 0)["Account"], 1000}));
    // The arguments are the offering player, the target and the stake. The offer to the own player
    // is kept in BetOtherLogs until it is answered or the cards are dealt.
    Push("betOther", Json::array({"12:1", "10:1", 1000}));
    ASSERT_EQ(table->BetOtherLogs.size(), 1u);
    auto players = FourPlayers();
    // Just the own hand is known at the deal. Its three cards go to the flipping panel, which is
    // why seat 0 shows no backs while seats 1 to 3 do.
    players[0] = Player("10:1", 0, 1, false, R"({"OrdinalValue": 3}, {"OrdinalValue": 12}, {"OrdinalValue": 30})");
    Push("startAnimationTime", Json::array({Session(players, 4), Timer(5)}));
    EXPECT_TRUE(table->BetOtherLogs.empty());
    EXPECT_EQ(BarState(), "");
    for (size_t i = 1; i < 4; ++i) {
        EXPECT_FALSE(Shown(SeatAt(i)->BetOtherWidget())) << i;
        EXPECT_TRUE(SeatAt(i)->ShowsCardHide()) << i;
    }
    EXPECT_FALSE(SeatAt(0)->ShowsCardHide());
    ASSERT_TRUE(Shown(table->FlippingManager.Get()));
    EXPECT_EQ(table->FlippingManager->Card2->SpriteName(), "bacay_card_12");
    Tap(table->FlippingManager->BtnFlip);
    EXPECT_EQ(Wire(), Strings{"Flip()"});
    EXPECT_FALSE(Shown(table->FlippingManager.Get()));
    // The tap sends Flip() and closes the panel; the seat turns its cards up on this push, which
    // carries the hand again together with its sum.
    Push("flipCards", Json::array({"10:1", Json::parse(R"({"HandCards": [{"OrdinalValue": 3}, {"OrdinalValue": 12},
                                                         {"OrdinalValue": 30}], "Sum": 7})")}));
    EXPECT_TRUE(SeatAt(0)->IsFlipCard);
    RunFor(1.1);  // the two half-turns
    EXPECT_EQ(SeatAt(0)->CardView()->Card3->SpriteName(), "bacay_card_30");
    // The results turn up every hand not yet shown; short hands are skipped.
    players[2] = Player("12:1", 2, 1, false, R"({"OrdinalValue": 1}, {"OrdinalValue": 2}, {"OrdinalValue": 4})");
    // One card is not a full hand, so this seat stays unflipped in the results, while seat 2 with
    // three cards is turned up.
    players[3] = Player("13:1", 3, 1, false, R"({"OrdinalValue": 1})");
    Push("showAllResult", Json::array({Session(players, 4), Timer(5)}));
    EXPECT_EQ(FlashText(), "Results");
    EXPECT_TRUE(SeatAt(2)->IsFlipCard);
    EXPECT_FALSE(SeatAt(2)->ShowsCardHide());
    EXPECT_FALSE(SeatAt(3)->IsFlipCard);
    EXPECT_FALSE(SeatAt(1)->IsFlipCard);  // the dealer's empty hand
}

TEST_F(BaCayTableTest, PrizesPayEachSeatAndShowTheirEffects) {
    OpenTable();
    Join(Session(FourPlayers(), 4));
    // Seat 0 pays 1000 as its bet and 1000 into the pot, so it stands at 98000 with 2000 paid when
    // the prizes arrive.
    Push("updateBetting", Json::array({Player("10:1", 0)["Account"], 1000}));
    Push("feedChicken", Json::array({"10:1", 1000}));
    RunFor(1);
    EXPECT_EQ(PotText(), "1.000");
    Push("updateBetting", Json::array({Player("12:1", 2)["Account"], 2000}));
    Push("updateBetting", Json::array({Player("13:1", 3)["Account"], 1000}));
    // A prize gives back what the seat paid and then adds Change. Seat 0 ends at 98000 + 2000 +
    // 1950 = 101950, seat 2 at 98000 + 2000 - 2000 = 98000, and the dealer, who paid nothing, at
    // 100000 + 3000. The entry for "99:1" has no seat and is passed over.
    Push("showPrize", Json::parse(R"([{"ResultList": [
        {"AccountID": "11:1", "Change": 3000, "Sum": 9, "OwnerText": "all"},
        {"AccountID": "10:1", "Change": 1950, "Sum": 8, "IsChickenKiller": true},
        {"AccountID": "12:1", "Change": -2000, "Sum": 2},
        {"AccountID": "13:1", "Change": 0, "Sum": 5},
        {"AccountID": "99:1", "Change": 500}], "BetOtherLogs": []}])"));
    RunFor(1.5);
    EXPECT_EQ(SeatAt(1)->Effect(), "ultimate-win");
    EXPECT_EQ(SeatAt(1)->Coin, 103000);
    EXPECT_EQ(SeatAt(0)->Effect(), "win-chicken");
    EXPECT_EQ(SeatAt(0)->Coin, 98000 + 1950 + 2000);
    EXPECT_FALSE(PotShown());  // the chicken killer takes the pot
    EXPECT_EQ(SeatAt(2)->Effect(), "lose");
    EXPECT_EQ(SeatAt(2)->Coin, 98000);
    EXPECT_EQ(SeatAt(3)->Effect(), "");
    EXPECT_EQ(SeatAt(3)->Coin, 100000);  // what it paid comes back
    EXPECT_FALSE(Shown(SeatAt(2)->BetChips()));
    // The dealer's loss shows the lose-all effect; a dealer at 0 shows nothing.
    auto next = Session(FourPlayers(), 4);
    // Prizes count once a hand, so the second "showPrize" needs a new hand number or it would be
    // taken for a repeat.
    next["CurrentGameLoopId"] = "502";
    Push("startGame", Json::array({next, Timer()}));
    Push("showPrize", Json::parse(R"([{"ResultList": [{"AccountID": "11:1", "Change": -10, "OwnerText": "x"},
                                                      {"AccountID": "12:1", "Change": 0, "OwnerText": "x"}]}])"));
    EXPECT_EQ(SeatAt(1)->Effect(), "lose-all");
    // This seat showed "lose" in the hand before, so the empty effect also proves that the old one
    // was cleared.
    EXPECT_EQ(SeatAt(2)->Effect(), "");
}

// Selling is answered both ways on the wire, whereas buying sends a call just for a yes. The popup
// is one shared object, and each tap closes it, so a new push is needed before the next answer.
TEST_F(BaCayTableTest, TheDealerSeatIsSoldAndBought) {
    OpenTable();
    // The own player is made the dealer, the role that is asked to sell.
    Join(Session(FourPlayers(), 4, "10:1"));
    Push("askToSell", Json::array({Timer(8)}));
    auto* popup = table->PopupManager.Get();
    ASSERT_TRUE(Shown(popup));
    EXPECT_EQ(popup->TxtConfirm->GetText(), "Sell the dealer seat?");
    EXPECT_EQ(popup->TxtMessage->GetText(), "Another player wants it");
    Tap(popup->BtnConfirm);
    EXPECT_EQ(Wire(), Strings{"SellOwner(true)"});
    EXPECT_FALSE(Shown(popup));
    Push("askToSell", Json::array({Timer(8)}));
    Tap(popup->BtnCancel);
    EXPECT_EQ(Wire(), Strings{"SellOwner(false)"});

    Push("askOtherToBuy", Json::array({Timer(8), "Lan", 50000}));
    EXPECT_EQ(popup->TxtConfirm->GetText(), "Buy the dealer seat?");
    EXPECT_EQ(popup->TxtMessage->GetText(), "Lan gives up the dealer seat");
    Tap(popup->BtnCancel);
    EXPECT_TRUE(Wire().empty());  // declining a purchase sends nothing
    EXPECT_FALSE(Shown(popup));
    Push("askOtherToBuy", Json::array({Timer(8), "Lan", 50000}));
    Tap(popup->BtnConfirm);
    EXPECT_EQ(Wire(), Strings{"BuyOwner()"});

    // The offer is left open on purpose: a change of owner must close it without an answer from
    // the player.
    Push("askOtherToBuy", Json::array({Timer(8), "Lan", 50000}));
    Push("changeOwner", Json::array({"12:1"}));
    EXPECT_FALSE(Shown(popup));
    EXPECT_EQ(table->Session()->OwnerId, "12:1");
    RunFor(1);
    EXPECT_TRUE(SeatAt(2)->ShowsDealer());
    // Seat 0 held the dealer mark before, so the mark has moved and was not just added to seat 2.
    for (size_t i : {0u, 1u, 3u}) EXPECT_FALSE(SeatAt(i)->ShowsDealer()) << i;
}

// The same button registers the leave and then cancels it, and neither tap takes the player away
// from the table. That happens when the server pushes "playerLeave" for the own account.
TEST_F(BaCayTableTest, TheBackButtonTogglesTheLeaveRegistrationAndTheOwnLeaveReturnsToThePicker) {
    OpenTable();
    Join(Session(FourPlayers(), 4));
    Tap(table->BtnBack);
    EXPECT_EQ(Wire(), Strings{"LeaveGame()"});
    EXPECT_EQ(NotifyText(), "You leave after this round");
    Tap(table->BtnBack);
    EXPECT_EQ(Wire(), Strings{"UnregisterLeaveRoom()"});
    EXPECT_EQ(NotifyText(), "Leave cancelled");
    // This reads true after the cancel, so it must not be taken to mean that a leave is pending.
    EXPECT_TRUE(table->IsLeaveRoom());
    // Status 2 puts the leave mark on the seat; the player stays there until "playerLeave" empties
    // it.
    Push("updateConnectionStatus", Json::array({"12:1", 2}));
    EXPECT_TRUE(SeatAt(2)->ShowsLeave());
    Push("playerLeave", Json::array({"12:1", nullptr}));
    EXPECT_TRUE(SeatAt(2)->AccountId.empty());
    // The newcomer takes position 2, which has just been freed, and is dimmed because status 0 is
    // a viewer.
    Push("playerJoin", Json::array({Player("14:1", 2, 0)}));
    EXPECT_EQ(SeatAt(2)->AccountId, "14:1");
    EXPECT_LT(SeatAt(2)->AvatarAlpha(), 1.f);
    // An account update replaces the balance of the seat with that account; it is not added to the
    // old amount.
    Push("updateAccount", Json::array({Player("14:1", 2, 0, false, "", 777)["Account"]}));
    EXPECT_EQ(SeatAt(2)->Coin, 777);
    Push("playerLeave", Json::array({"10:1", nullptr}));
    EXPECT_FALSE(table->IsSeated());
    EXPECT_FALSE(table->PanelGame->ActiveSelf());
    EXPECT_TRUE(gm->IsInLobby);
}

TEST_F(BaCayTableTest, ChatShowsKnownEmoticonsAndOtherwiseABubble) {
    // An emoticon is known when a sprite exists under EmotionPath plus its name, so the sprite has
    // to be registered before the message arrives.
    Platform::Resources::Current().AddSprite(std::string(ThreeCardPlayerManager::EmotionPath) + "smile",
                                             Platform::Sprite::Make("smile", {64, 64}));
    OpenTable();
    Join(Session(FourPlayers(), 4));
    Push("recieveMessage", Json::array({"12:1", "n12", "__<emoticon>smile"}));
    EXPECT_EQ(SeatAt(2)->EmotionName(), "smile");
    EXPECT_EQ(SeatAt(2)->ChatText(), "");
    // No sprite has this name, so the message is treated as ordinary chat and shown whole, prefix
    // included.
    Push("recieveMessage", Json::array({"13:1", "n13", "__<emoticon>../../etc/passwd"}));
    EXPECT_EQ(SeatAt(3)->EmotionName(), "");
    EXPECT_EQ(SeatAt(3)->ChatText(), "__<emoticon>../../etc/passwd");
    Push("recieveMessage", Json::array({"13:1", "n13", "hello"}));
    EXPECT_EQ(SeatAt(3)->ChatText(), "hello");  // a new message restarts the bubble
    Push("recieveMessage", Json::array({"13:1", "n13", "<color=red><size=80>hi</size>"}));
    EXPECT_EQ(SeatAt(3)->ChatText(), "<color=red><size=80>hi</size>");  // read as typed
    // The bubble and the emoticon are both gone 3.1 s after the last message.
    RunFor(3.1);
    EXPECT_EQ(SeatAt(3)->ChatText(), "");
    EXPECT_EQ(SeatAt(2)->EmotionName(), "");
    Push("recieveMessage", Json::array({"99:1", "x", "hi"}));  // no seat: nothing
    Push("message", Json::array({"Table closes soon", 3}));
    EXPECT_EQ(NotifyText(), "Table closes soon");
}

// A hand's betting time (or start) that comes before the join is kept and applied once the table
// is joined, when it is newer than the join: the same hand at a later phase or a later hand. One of
// an earlier hand (a table left before) changes nothing.
TEST_F(BaCayTableTest, APhasePushedBeforeTheJoinIsAppliedOnceJoined) {
    // Each early push is compared with a join to hand 501 at phase 0. Betting time of 501 is a
    // later phase and 502 a later hand, so both apply; 499 is an earlier hand and is dropped.
    struct Case {
        const char* name;
        const char* kind;  // the push before the join, none when empty
        const char* hand;  // its hand number
        bool betting;      // the betting panel shows once joined
    } cases[] = {{"betting time of the hand joined", "startBettingTime", "501", true},
                 {"betting time of a later hand", "startBettingTime", "502", true},
                 {"betting time of an earlier hand", "startBettingTime", "499", false},
                 {"a start, then nothing newer", "startGame", "501", false},
                 {"nothing before the join", "", "501", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenTable();  // a fresh table each case
        if (*c.kind) {
            Json early = Session(FourPlayers(), 4);
            early["CurrentGameLoopId"] = c.hand;
            // Phase 0 equals the phase of the join below, so this start is not newer and has
            // nothing to add.
            if (std::string(c.kind) == "startGame") early["GameLoop"]["Phrase"] = 0;
            Push(c.kind, Json::array({early, Timer(15)}));
            // Before the join the push is merely kept; nothing may open on a table without seats.
            EXPECT_FALSE(Shown(table->BettingManager.Get()));
        }
        Json joined = Session(FourPlayers(), 4);
        // The join itself is not in the betting phase, so a visible betting panel can come from
        // the kept push alone.
        joined["GameLoop"]["Phrase"] = 0;
        Join(joined);
        ASSERT_TRUE(table->IsSeated());
        EXPECT_EQ(Shown(table->BettingManager.Get()), c.betting);
    }
}

}  // namespace
// Pushes that come twice (a repeat on the wire) pay and charge once a hand; the next hand's are
// its own.
TEST_F(BaCayTableTest, ARepeatedBetFeedOrPrizeCountsOnce) {
    OpenTable();
    Join(Session(FourPlayers(), 4));
    // Both accounts' bets and the feed are sent twice. Charging the repeats would leave seat 0 at
    // 96000 instead of 98000.
    for (int i = 0; i < 2; ++i) {
        Push("updateBetting", Json::array({Player("10:1", 0)["Account"], 1000}));
        Push("feedChicken", Json::array({"10:1", 1000}));
        Push("updateBetting", Json::array({Player("12:1", 2)["Account"], 2000}));
    }
    RunFor(1);
    EXPECT_EQ(SeatAt(0)->Coin, 98000);
    EXPECT_EQ(SeatAt(0)->TotalBetted(), 2000);
    EXPECT_EQ(SeatAt(2)->Coin, 98000);
    // Seat 0 ends at 98000 + 2000 - 1000 = 99000 and seat 2 at 98000 + 2000 + 1900 = 101900,
    // however often the same prize is pushed.
    const auto prize = Json::parse(R"([{"ResultList": [{"AccountID": "10:1", "Change": -1000, "Sum": 2},
                                                      {"AccountID": "12:1", "Change": 1900, "Sum": 8}]}])");
    Push("showPrize", prize);
    Push("showPrize", prize);
    RunFor(1.5);
    EXPECT_EQ(SeatAt(0)->Coin, 98000 + 2000 - 1000);  // the losing seat ends below its start
    EXPECT_EQ(SeatAt(2)->Coin, 100000 + 1900);
    auto next = Session(FourPlayers(), 4);
    // The new hand number is what lets the same account and amount be charged again.
    next["CurrentGameLoopId"] = "502";
    Push("startGame", Json::array({next, Timer()}));
    Push("updateBetting", Json::array({Player("12:1", 2)["Account"], 2000}));
    // The result is 100000 - 2000: the new hand counts from the balance in its own pushes and not
    // from the 101900 left by the prize.
    EXPECT_EQ(SeatAt(2)->Coin, 98000);  // the next hand's bet is its own
}

// An own "playerLeave" that never comes after "LeaveGame" is told, and the player is back at the
// room picker as the push would have taken them.
TEST_F(BaCayTableTest, AnOwnLeaveThatNeverComesIsToldAndGoesBackToThePicker) {
    // The toast takes its text from this phrase, so it is set before the table is opened.
    Platform::Testing::SetPhrases({{"me12", "No answer in time"}});
    OpenTable();
    Join(Session(FourPlayers(), 4));
    Tap(table->BtnBack);
    EXPECT_EQ(Wire(), Strings{"LeaveGame()"});
    // No "playerLeave" is pushed, so running one second past the deadline lets the wait for it
    // expire.
    RunFor(TableLeave::DeadlineSeconds + 1);
    EXPECT_EQ(ToastText(), "No answer in time");
    // From here on the state is the one an own "playerLeave" leaves behind: no seat, no game panel
    // and the lobby open.
    EXPECT_TRUE(table->IsLeaveRoom());
    EXPECT_FALSE(table->IsSeated());
    EXPECT_FALSE(table->PanelGame->ActiveSelf());
    EXPECT_TRUE(gm->IsInLobby);
}

}  // namespace BaCayTest
