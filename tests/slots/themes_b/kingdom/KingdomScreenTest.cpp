// The Gold Kingdom screens over the hub peer: the room screen and its jackpots, the spin step's
// branches, the win display's timeline, trial play, the menu and the header.

#include <gtest/gtest.h>

#include "KingdomScreenFixture.h"
#include "core/appcore/GameManager.h"
#include "slots/engine/multislot/MultiSlotManager.h"
#include "slots/engine/multislot/ScriptButtonSlot.h"
#include "../ThemeWindowTaps.h"

namespace KingdomTest {
namespace {

using Rows = std::vector<std::string>;

// ---- room screen ----

TEST_F(KingdomScreenTest, RoomPickAcceptedSetsTheRoomAndAsksItsJackpot) {
    Join(2);
    EXPECT_EQ(root->RoomId, 2);
    EXPECT_EQ(menu->BetValue(), 1000);
    EXPECT_FALSE(c->PanelSelectRoom->ActiveSelf());
    EXPECT_TRUE(c->BtnBackRoom->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(c->BtnSanh->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Text(c->TxtBetValue), "1.000");
    const auto jackpot = Sent("GetJackpot");
    ASSERT_EQ(jackpot.size(), 1u);
    // GetJackpot carries the room's bet of 1000 in its RoomID field, while PlayNow below carries
    // the room number 2.
    EXPECT_EQ(jackpot[0][0]["RoomID"], 1000);
    EXPECT_EQ(Sent("PlayNow")[0][0]["RoomID"], 2);
    EXPECT_TRUE(menu->PayTable2->ActiveSelf());
    EXPECT_FALSE(menu->PayTable1->ActiveSelf());
    // Room 2 takes the second entry of the line sprites, so the lines change their look with the
    // room.
    EXPECT_EQ(lines->_listLineSprite[0]->GetSprite(), lines->SprLine[1]);
}

// The answer to the room's ask lost: the room's join enters it (the room screen would stand over a
// game the server has joined); the answer coming first enters it once (the test above).
TEST_F(KingdomScreenTest, ARoomWhoseAnswerIsLostIsEnteredByItsJoin) {
    // With its entry gone the peer has no answer for PlayNow, so the join is the one thing left
    // that can enter the room.
    peer->results.erase("PlayNow");
    rooms->OnSelectRoom(2);
    RunFor(0.05, Dt);
    EXPECT_TRUE(c->PanelSelectRoom->ActiveSelf());
    Push("JoinGame", Player(2));
    EXPECT_FALSE(c->PanelSelectRoom->ActiveSelf());
    EXPECT_EQ(root->RoomId, 2);
    // The jackpot ask goes out on entering a room, so its count tells how many times the room was
    // entered.
    EXPECT_EQ(Sent("GetJackpot").size(), 1u);
    Push("JoinGame", Player(2));  // a join again enters nothing more
    EXPECT_EQ(Sent("GetJackpot").size(), 1u);
}

TEST_F(KingdomScreenTest, RoomPickRefusedShowsTheMappedTextAndStays) {
    peer->results["PlayNow"] = Json{{"c", -40004}};
    rooms->OnSelectRoom(3);
    RunFor(0.1, Dt);
    EXPECT_EQ(Dialog(), Phrase("sl69"));
    EXPECT_TRUE(c->PanelSelectRoom->ActiveSelf());
    // Room 1 is the value before a pick; a refused pick of room 3 must not overwrite it.
    EXPECT_EQ(root->RoomId, 1);
    EXPECT_TRUE(Sent("GetJackpot").empty());
    // No room entered: the lines cannot be picked over the room screen; once in a room they can.
    menu->ShowPanelSelectLine();
    EXPECT_FALSE(c->PanelSelectLine->ActiveSelf());
    peer->results["PlayNow"] = Json{{"c", 0}};
    Join(3);
    menu->ShowPanelSelectLine();
    EXPECT_TRUE(c->PanelSelectLine->ActiveSelf());
}

TEST_F(KingdomScreenTest, JackpotsPollWhileShownAndStopWhenHidden) {
    // Matches the start of the path, so a request with a query string after it counts too.
    auto count = [&] {
        size_t n = 0;
        for (const auto& r : rest.Requests()) n += r.path.find(JackpotPath) == 0 ? 1 : 0;
        return n;
    };
    // Waits for the requests on their way without moving the clock, so no timer fires meanwhile.
    auto polls = [&](size_t expected) {
        RunUntilReal([&] { return count() >= expected; }, 3, 0);
        // Waits on after the expected number is reached, so that a surplus request shows up as a
        // count that is too high.
        SettleReal(0.2);
        return count();
    };
    // The first showing runs the start step's timer and the showing step's: two calls at once.
    EXPECT_EQ(polls(2), 2u);
    // Both timers have a period of 5 s and fire once more each: 2 + 2 = 4.
    RunFor(5, Dt);
    EXPECT_EQ(polls(4), 4u);
    // Lets the jackpot numbers finish counting up before their labels are read.
    RunFor(1.2, Dt);
    EXPECT_EQ(Number(rooms->_txtJackpot[0]), "1.000.000");
    EXPECT_EQ(Number(rooms->_txtJackpot[2]), "3.000.000");
    EXPECT_EQ(Number(header->TxtJackpot), "3.000.000");
    Join(2);  // the screen hides itself
    // Four periods pass with the screen hidden; a timer left running would raise the count above
    // 4.
    RunFor(20, Dt);
    EXPECT_EQ(polls(4), 4u);
    menu->BackToSelectRoom();  // shown again: one timer
    EXPECT_EQ(polls(5), 5u);
    RunFor(5, Dt);
    EXPECT_EQ(polls(6), 6u);
}

TEST_F(KingdomScreenTest, ShortOrNullJackpotListsFillOnlyTheRoomsTheyHave) {
    // The default list must arrive and finish counting first, because the first case expects room
    // 3 to keep its 3.000.000.
    SettleReal(0.3);
    RunFor(1.2, Dt);
    // The cases build on one another: a room without an entry keeps what the case before left.
    // Null and a plain string change nothing, and of four entries the fourth is dropped. The
    // entries have no RoomID, so they fill the rooms by their place in the list. The header shows
    // room 3's jackpot.
    struct Case {
        const char* body;
        Rows rooms;
        std::string header;
    } cases[] = {
        {R"({"c":0,"d":[{"JackpotFund":1500000},{"JackpotFund":2500000}]})", {"1.500.000", "2.500.000", "3.000.000"}, "3.000.000"},
        {R"({"c":0,"d":null})", {"1.500.000", "2.500.000", "3.000.000"}, "3.000.000"},
        {R"({"c":0,"d":"garbage"})", {"1.500.000", "2.500.000", "3.000.000"}, "3.000.000"},
        {R"({"c":0,"d":[{"JackpotFund":1},{"JackpotFund":2},{"JackpotFund":3},{"JackpotFund":4}]})", {"1", "2", "3"}, "3"},
    };
    for (const Case& k : cases) {
        jackpotBody = k.body;
        // Five engine seconds fire the next poll, the real wait lets its answer arrive, and the
        // last run lets the labels count to their end.
        RunFor(5, Dt);
        SettleReal(0.3);
        RunFor(1.2, Dt);
        EXPECT_EQ((Rows{Number(rooms->_txtJackpot[0]), Number(rooms->_txtJackpot[1]), Number(rooms->_txtJackpot[2])}), k.rooms)
            << k.body;
        EXPECT_EQ(Number(header->TxtJackpot), k.header) << k.body;
    }
}

// ---- the spin step ----

TEST_F(KingdomScreenTest, StartSpinWithoutAJoinedRecordDoesNothing) {
    // No room is joined here, so there is no record to spin on: no call may go out and the reels
    // must stay still.
    normal->StartSpin();
    RunFor(0.1, Dt);
    EXPECT_TRUE(Sent("Spin").empty());
    EXPECT_FALSE(reels->IsSpinning());
}

TEST_F(KingdomScreenTest, StartSpinSendsTheChosenLinesOrRefusesWithoutOne) {
    Join(2);
    normal->SetListLines("1,2,5");
    Tap(c->BtnStartSpin);
    auto spins = Sent("Spin");
    ASSERT_EQ(spins.size(), 1u);
    EXPECT_EQ(spins[0][0]["Lines"], "1,2,5");
    EXPECT_EQ(spins[0][0]["RoomID"], 2);
    EXPECT_TRUE(reels->IsSpinning());
    // The session text is cleared to the bare sign at the start of a spin; the number comes with
    // the result.
    EXPECT_EQ(Text(c->TxtMaPhien), "#");
    // No result is pushed in this test, so the spin is ended by hand. Otherwise the next StartSpin
    // would meet reels that are still turning, and the check would not be about the empty line
    // list.
    reels->StopSpinImediate();
    view->IsSpinDone = true;

    // No line: no call, the message, and the reels come to rest on the idle layout.
    normal->SetListLines("");
    normal->StartSpin();
    RunFor(0.1, Dt);
    EXPECT_EQ(Sent("Spin").size(), 1u);
    EXPECT_EQ(Dialog(), Phrase("sl68"));
    // Long enough for the reels to run out; they must end on the default items, since no result
    // will set others.
    RunFor(3.5, Dt);
    EXPECT_FALSE(reels->IsSpinning());
    EXPECT_EQ(reels->ListSlotItem, reels->DefaultList);
}

TEST_F(KingdomScreenTest, TicketSpinsGoOnAllLinesAndOnlyAnAcceptedOneTakesATicket) {
    Join(2);
    // One line is chosen on purpose: the ticket spin must ignore it and send all twenty.
    normal->SetListLines("3");
    view->FreeTickets = 2;
    peer->results["SpinForTicket"] = Json{{"c", 0}};
    normal->StartSpin();
    RunFor(0.1, Dt);
    auto tickets = Sent("SpinForTicket");
    ASSERT_EQ(tickets.size(), 1u);
    EXPECT_EQ(tickets[0][0]["Lines"], "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20");
    EXPECT_TRUE(Sent("Spin").empty());
    // The accepted call takes the count from 2 to 1, and the label follows it.
    EXPECT_EQ(view->FreeTickets, 1);
    EXPECT_EQ(Text(c->TxtVeFree), "+1 free");
    reels->StopSpinImediate();
    view->IsSpinDone = true;

    // Refused: the reels at rest at once, auto spin off, the mapped text, the ticket kept.
    peer->results["SpinForTicket"] = Json{{"c", -51}};
    // Auto spin is switched on so that the refusal has something to turn off; left on, it would go
    // on asking for spins that are refused.
    normal->IsAutoSpin = true;
    normal->StartSpin();
    RunFor(0.1, Dt);
    EXPECT_EQ(Sent("SpinForTicket").size(), 2u);
    RunFor(3.5, Dt);
    EXPECT_FALSE(reels->IsSpinning());
    EXPECT_EQ(reels->ListSlotItem, reels->DefaultList);
    EXPECT_FALSE(normal->IsAutoSpin);
    EXPECT_EQ(view->FreeTickets, 1);
    EXPECT_EQ(Dialog(), Phrase("sl67"));
}

// ---- the win display ----

TEST_F(KingdomScreenTest, NormalPlayShowsOneLineASecondFromHalfASecond) {
    Join(2);
    SpinTo(Result(1, "1,1,5000;2,1,5000;4,1,20000", "6,7,8;1,2,3;6,7,3", 30000));
    struct Step {
        double at;
        std::vector<int> shown;
        bool running;
    } steps[] = {{0.3, {}, true}, {1.0, {1}, true}, {2.0, {2}, true}, {3.0, {4}, true}, {3.6, {}, false}};
    for (const Step& s : steps) {
        AfterRest(s.at);
        EXPECT_EQ(Shown(), s.shown) << s.at;
        EXPECT_EQ(normal->DisplayRunning(), s.running) << s.at;
    }
    EXPECT_EQ(Text(c->TxtWin), "30.000");
    EXPECT_EQ(Text(c->TxtMaPhien), "#1");
}

TEST_F(KingdomScreenTest, APositionOutsideTheGridHighlightsCellOneAndTheRestOfTheResultApplies) {
    Join(2);
    // The cells' highlight animators (assets of the scene) are given here.
    auto highlight = std::make_shared<Platform::AnimatorController>();
    highlight->states.push_back({"Idle"});
    highlight->parameters.push_back({"isRun", Platform::AnimatorParameterType::Bool});
    for (auto& item : reels->ListItem) {
        item->Anim = item->GetGameObject()->AddComponent<Platform::Animator>();
        item->Anim->SetController(highlight);
    }
    // The grid has 15 cells, so 16 lies outside it and falls back to cell 1. Cells 6 and 7 light
    // as given, and the balance and session number below must still be taken from the same record.
    SpinTo(Result(2, "1,1,5000", "6,7,16", 5000, 2505000));
    EXPECT_EQ(Dialog(), "");
    EXPECT_EQ(root->GamePlayer.SpinData.SpinID, 2);
    EXPECT_EQ(root->AccountInfo->GoldBalance, 2505000);
    EXPECT_EQ(Text(c->TxtMaPhien), "#2");
    AfterRest(1.0);
    EXPECT_EQ(Shown(), std::vector<int>{1});
    // Cells are numbered from 1 and the list from 0, hence the minus one.
    auto lit = [&](int cell) { return reels->ListItem[static_cast<size_t>(cell - 1)]->Anim->GetBool("isRun"); };
    EXPECT_TRUE(lit(1));
    EXPECT_TRUE(lit(6));
    EXPECT_TRUE(lit(7));
    EXPECT_FALSE(lit(8));
}

TEST_F(KingdomScreenTest, AutoSpinShowsAllLinesForTwoSecondsThenWaits) {
    // At room 2's bet of 1000 a big win starts at 80000: 30000 stays below it and the next spin
    // goes at 3.5 s, while 100000 passes it and waits until 6.5 s.
    struct Case {
        int64_t prize;
        double next;  // when the next auto spin goes
    } cases[] = {{30000, 3.5}, {100000, 6.5}};  // a big win is 80 bets or more
    for (const Case& k : cases) {
        Join(2);
        menu->SetAutoSpin(6);
        // The count starts at 2000 and the first spin, sent at once, has already taken one.
        EXPECT_EQ(menu->AutoSpinTime(), 1999);
        // Taken after that first spin, so a rise by one means the next automatic spin.
        const size_t before = Sent("Spin").size();
        // Pushed directly and not through SpinTo, which would tap the spin button while auto spin
        // has already started the reels.
        Push("ResultSpin", Result(1, "1,1,5000;2,1,5000", "6,7,8;1,2,3", k.prize));
        ASSERT_TRUE(RunUntil([&] { return view->IsSpinDone; }, 6, Dt));
        spinDone = engine.Time();
        AfterRest(0.3);
        EXPECT_TRUE(Shown().empty());
        AfterRest(1.0);
        // Both lines stand together from 0.5 to 2.5 s, unlike normal play, which shows them in
        // turn.
        EXPECT_EQ(Shown(), (std::vector<int>{1, 2}));
        AfterRest(2.6);
        EXPECT_TRUE(Shown().empty());
        AfterRest(k.next - 0.1);
        // Checked 0.1 s before and 0.1 s after the due time, which pins the pause to a window of
        // 0.2 s.
        EXPECT_EQ(Sent("Spin").size(), before) << k.prize;
        AfterRest(k.next + 0.1);
        EXPECT_EQ(Sent("Spin").size(), before + 1) << k.prize;
        menu->BackToSelectRoom();  // first tap: only stops auto spin
        EXPECT_FALSE(normal->IsAutoSpin);
        EXPECT_FALSE(c->PanelSelectRoom->ActiveSelf());
        // The spin that auto play has just sent gets no result, so it is ended by hand before the
        // second tap, which can then leave the room.
        reels->StopSpinImediate();
        view->IsSpinDone = true;
        menu->BackToSelectRoom();
        EXPECT_TRUE(c->PanelSelectRoom->ActiveSelf());
    }
}

TEST_F(KingdomScreenTest, NoWinningLineEndsTheDisplayAfterTwoSeconds) {
    Join(2);
    SpinTo(Result(1, "", "", 0));
    // Without a line to show the display still holds for 2 s; the two samples stand on either side
    // of that end.
    AfterRest(1.9);
    EXPECT_TRUE(normal->DisplayRunning());
    AfterRest(2.1);
    EXPECT_FALSE(normal->DisplayRunning());
    EXPECT_EQ(Text(c->TxtWin), "0");
}

TEST_F(KingdomScreenTest, DisableWinSlotStopsTheDisplayAndForgetsTheLines) {
    Join(2);
    SpinTo(Result(1, "1,1,5000;2,1,5000", "6,7,8;1,2,3", 10000));
    AfterRest(1.0);
    ASSERT_EQ(Shown(), std::vector<int>{1});
    normal->DisableWinSlot();
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(root->GamePlayer.SpinData.PrizeInfos.empty());
    AfterRest(5);
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(normal->DisplayRunning());
}

// ---- trial play ----

TEST_F(KingdomScreenTest, TrialSpinsOnTheTrialBalanceAndSendsNothing) {
    Join(2);
    // The text holds a single record, so whichever way one is picked, the result is known
    // beforehand.
    trial->TrialTextFileRoom2 = std::make_shared<Platform::TextAsset>(Platform::TextAsset{
        "t", Result(9, "2,1,500", "1,2,3", 500).dump() + "\r\n"});
    Tap(c->BtnPlayTry);
    ASSERT_FALSE(IKingdomMenu::IsPlayReal);
    EXPECT_EQ(Number(header->TxtBalance), "10.000.000");
    EXPECT_EQ(Text(c->TxtLineNumber), "20");
    // Taken before the trial spin, to prove that it touches neither the real account nor the hub.
    const int64_t global = gm->AccountInfo->GoldBalance;
    const size_t sent = peer->messages.size();
    // Stake 20.000 (the record's), prize 500: -19.500.
    SpinTo(std::nullopt);
    EXPECT_EQ(peer->messages.size(), sent);
    // The trial balance starts at 10000000, pays the stake of 20000 and receives 500, which leaves
    // 9980500.
    EXPECT_EQ(menu->BalanceInTrial, 10'000'000 - 19'500);
    EXPECT_EQ(Number(header->TxtBalance), "9.980.500");
    EXPECT_EQ(gm->AccountInfo->GoldBalance, global);
    // Back to the rooms: real play and the real balance again.
    AfterRest(3);
    Tap(c->BtnBackRoom);
    EXPECT_TRUE(IKingdomMenu::IsPlayReal);
    RunFor(1.2, Dt);
    EXPECT_EQ(Number(header->TxtBalance), "1.000");
}

TEST_F(KingdomScreenTest, TrialTextKeepsOnlyUsableLines) {
    const std::string good = Result(1, "2,1,500", "1,2,3", 500).dump();
    // Swaps the first "3,3,3" for text of the same length with a letter in it. The line stays
    // valid JSON but its slot list does not parse, a different failure from the broken JSON in the
    // third case.
    const std::string badSlots = Result(2, "", "", 0).dump().replace(Result(2, "", "", 0).dump().find("3,3,3"), 5, "x,3,3");
    struct Case {
        std::string text;
        int count;
    } cases[] = {
        {good + "\r\n" + good + "\r\n", 2},
        {good + "\n\n" + good + "\n", 2},
        {good + "\n{not json\n" + badSlots + "\n", 1},
        {"\n\r\n", 0},
    };
    for (const Case& k : cases) {
        trial->TrialTextFileRoom1 = std::make_shared<Platform::TextAsset>(Platform::TextAsset{"t", k.text});
        // StartTrial reports whether at least one line was kept. Both line endings are accepted
        // and blank lines are skipped; in the third case one good line survives beside two bad
        // ones.
        EXPECT_EQ(trial->StartTrial(1), k.count > 0) << k.text;
        EXPECT_EQ(trial->ListCount(), k.count) << k.text;
    }
    // Another room keeps the text loaded before.
    EXPECT_FALSE(trial->StartTrial(4));
    // The last case left the list empty, which is why room 4, having no text of its own, was
    // refused just above. With one good line loaded for room 1, the same call succeeds.
    trial->TrialTextFileRoom1 = std::make_shared<Platform::TextAsset>(Platform::TextAsset{"t", good});
    ASSERT_TRUE(trial->StartTrial(1));
    EXPECT_TRUE(trial->StartTrial(4));
}

TEST_F(KingdomScreenTest, TrialWithoutResultsOrOnTheMultiSlotScreenIsRefused) {
    SlotTest::IdleMultiSlot multi;
    Join(2);
    // With a multi-slot screen current, trial play is refused with a message of its own, whatever
    // the trial text holds.
    IMultiSlotScreen::SetCurrent(&multi);
    menu->PlayTry();
    EXPECT_TRUE(IKingdomMenu::IsPlayReal);
    EXPECT_EQ(Dialog(), Phrase("sl75"));
    // Cleared so that the second refusal can come from the empty trial text alone.
    IMultiSlotScreen::SetCurrent(nullptr);
    trial->TrialTextFileRoom2 = std::make_shared<Platform::TextAsset>(Platform::TextAsset{"t", "\n"});
    menu->PlayTry();
    EXPECT_TRUE(IKingdomMenu::IsPlayReal);
}

// ---- menu ----

TEST_F(KingdomScreenTest, BetTextsFollowTheRoomAndTheLineCount) {
    // The total is bet times lines, such as 10.000 x 7 = 70.000 in room 3. The order matters: 21
    // and -1 are ignored, so those rows still show the 0 lines set by the row before them.
    struct Case {
        int room, lines;
        const char* bet;
        const char* total;
        const char* shownLines;
    } cases[] = {
        {3, 7, "10.000", "70.000", "7"}, {1, 20, "100", "2.000", "20"}, {2, 0, "1.000", "0", "0"},
        {2, 21, "1.000", "0", "0"},  // out of range: unchanged
        {2, -1, "1.000", "0", "0"},
    };
    for (const Case& k : cases) {
        // The room is set without a join, so the bet text has to come from the room number and not
        // from a server record.
        root->RoomId = k.room;
        menu->SetNumberLine(k.lines);
        EXPECT_EQ(Text(c->TxtBetValue), k.bet) << k.room << "/" << k.lines;
        EXPECT_EQ(Text(c->TxtTotalBet), k.total) << k.room << "/" << k.lines;
        EXPECT_EQ(Text(c->TxtLineNumber), k.shownLines) << k.room << "/" << k.lines;
    }
}

TEST_F(KingdomScreenTest, AutoButtonStartsTwoThousandSpinsAndTheRestartWaitsTwoSeconds) {
    Join(2);
    Tap(c->BtnAutoSpin);
    EXPECT_TRUE(normal->IsAutoSpin);
    // One of the 2000 spins has gone out with the tap itself.
    EXPECT_EQ(menu->AutoSpinTime(), 1999);
    EXPECT_EQ(Sent("Spin").size(), 1u);
    // The restart is tested from rest, so the spin without a result is ended by hand first.
    reels->StopSpinImediate();
    view->IsSpinDone = true;
    menu->IESetAutoSpin();
    // Nothing may go out at 1.9 s, and at 2.1 s the second spin must have been sent.
    RunFor(1.9, Dt);
    EXPECT_EQ(Sent("Spin").size(), 1u);
    RunFor(0.2, Dt);
    EXPECT_EQ(Sent("Spin").size(), 2u);
    // A stop in between wins.
    reels->StopSpinImediate();
    view->IsSpinDone = true;
    menu->IESetAutoSpin();
    // The stop comes while the restart is still waiting; after 3 s, past its 2 s, the count must
    // stay at 2.
    view->StopAutoSpin();
    RunFor(3, Dt);
    EXPECT_EQ(Sent("Spin").size(), 2u);
}

TEST_F(KingdomScreenTest, ResetUiLeavesEveryGameState) {
    Join(2);
    SpinTo(Result(1, "1,1,5000", "6,7,8", 5000));
    AfterRest(1.0);
    // From here the test piles up states that do not occur together in play: a pending bonus, free
    // spins, an open line panel and turning reels. One ResetUI has to clear them together.
    view->CanPlayBonus = true;
    view->IsFreeSpin = view->CanPlayFreeSpin = true;
    view->FreeSpinCount = 3;
    c->PanelSelectLine->SetActive(true);
    reels->OnStartSpin();
    menu->ResetUI();
    RunFor(0.1, Dt);
    EXPECT_EQ(reels->ListSlotItem, reels->DefaultList);
    EXPECT_TRUE(reels->IsSetItemDone());
    EXPECT_TRUE(Shown().empty());
    const auto bonus = Sent("PlayBonusGame");
    // A pending bonus is not dropped: the reset sends its call for the current room and then
    // clears the flag.
    ASSERT_EQ(bonus.size(), 1u);
    EXPECT_EQ(bonus[0][0]["RoomID"], 2);
    EXPECT_FALSE(view->CanPlayBonus);
    EXPECT_FALSE(view->IsFreeSpin || view->CanPlayFreeSpin);
    EXPECT_EQ(view->FreeSpinCount, 0);
    EXPECT_FALSE(c->PanelSelectLine->ActiveSelf());
    // The current sub-game must be the spin view again, since the other modes have been left.
    EXPECT_EQ(root->CurSubGame.Get(), static_cast<ISubGame*>(view->ViewSpin.Get()));
    // A second reset finds the flag cleared, so the bonus is not asked for twice.
    menu->ResetUI();
    RunFor(0.1, Dt);
    EXPECT_EQ(Sent("PlayBonusGame").size(), 1u);  // nothing pending any more
}

TEST_F(KingdomScreenTest, ChangeOfRoomAndLinesAreRefusedInTrialPlay) {
    Join(2);
    Tap(c->BtnPlayTry);
    ASSERT_FALSE(IKingdomMenu::IsPlayReal);
    // In trial play the request ends in a message, and the popup that asks about leaving must stay
    // closed.
    menu->ShowMessageChangeRoom();
    EXPECT_EQ(Dialog(), Phrase("me35"));
    EXPECT_FALSE(c->PopupNotifyQuit->GetGameObject()->ActiveSelf());
    menu->ShowPanelSelectLine();
    EXPECT_FALSE(c->PanelSelectLine->ActiveSelf());
}

TEST_F(KingdomScreenTest, ReturnToTheLobbyResetsTheHub) {
    Join(2);
    menu->ReturnLobbyConfirm();
    // The reset waits for the confirmation; without the popup there would be no OK button to tap.
    ASSERT_TRUE(c->PopupNotifyQuit->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Text(c->PopupNotifyQuit->TxtMessage), Phrase("sl64"));
    Tap(c->PopupNotifyQuit->BtnOK);
    RunFor(0.2, Dt);
    EXPECT_TRUE(IKingdomMenu::IsPlayReal);
    // Leaving must end the hub connection itself, not just hide the screen.
    EXPECT_TRUE(peer->LastSocket().ended);
}

// Each window the theme builds hidden takes a tap in the frame it opens: a quick second tap (or a
// road's next command) on one of its controls acts, not only one a frame later.
TEST_F(KingdomScreenTest, EachWindowTakesATapInTheFrameItOpens) {
    Join(2);
    RunFor(1, Dt);
    // The helper returns a text that is expected to be empty; if it is not, the assertion prints
    // it.
    EXPECT_EQ(SlotTest::WindowsTakeATapInTheFrameTheyOpen(engine, c->GetGameObject()), "");
}

// Each board that covers the reels as a window takes the taps on its ground: a tap on a blank part
// reaches nothing under it.
TEST_F(KingdomScreenTest, EachBoardOverTheReelsTakesTheTapsOnItsGround) {
    ApplyLayout("KingdomScene");
    EXPECT_EQ(SlotTest::BoardsTakeTheTapsOnTheirGround(engine, c->GetGameObject()), "");
}

// ---- header ----

TEST_F(KingdomScreenTest, HeaderFollowsAccountUpdatesAndIgnoresNegativeBalances) {
    Join(2);
    EXPECT_EQ(Number(header->TxtBalance), "2.500.000");
    gm->AccountInfo->GoldBalance = 2600000;
    GameManager::OnGetAccountInfo.Raise();
    // The label counts up to its new value, so it is read after 1.2 s.
    RunFor(1.2, Dt);
    EXPECT_EQ(Number(header->TxtBalance), "2.600.000");
    // The same wait follows the negative value, so an unchanged label means that it was ignored
    // and not that it was read too early.
    gm->AccountInfo->GoldBalance = -5;
    GameManager::OnGetAccountInfo.Raise();
    RunFor(1.2, Dt);
    EXPECT_EQ(Number(header->TxtBalance), "2.600.000");
    // A null jackpot must be taken without harm; the tap after it shows that the header still
    // works.
    header->ShowJackpot(nullptr);
    Tap(header->BtnSetting);
    EXPECT_TRUE(c->PanelSetting->ActiveSelf());
}

}  // namespace
}  // namespace KingdomTest

namespace KingdomTest {
namespace {

// ---- the multi-slot screen ----

TEST_F(KingdomScreenTest, HidingTheCanvasHandsTheThemeOverWithItsAutoState) {
    // One pass hides the theme at rest and the other during auto spin, because the state handed to
    // the button depends on it.
    for (const bool autoSpin : {false, true}) {
        // Created inactive, so that the theme's button is in place before the screen is switched
        // on.
        auto* screen = Platform::GameObject::Create("MultiSlot", nullptr, false);
        auto* multi = screen->AddComponent<MultiSlotManager>();
        multi->BtnKmx = ScriptButtonSlot::Build(screen, "BtnKmx", SlotGame::KINGDOM);
        screen->SetActive(true);
        RunFor(0.1, Dt);
        Join(2);
        if (autoSpin) menu->SetAutoSpin(6);
        // Hiding the root stands for the switch to another theme: the button takes the state, and
        // the win lines must be gone.
        root->GetGameObject()->SetActive(false);
        EXPECT_EQ(multi->BtnKmx->Status, autoSpin ? ESlotState::MinimizeAuto : ESlotState::Minimize) << autoSpin;
        EXPECT_TRUE(Shown().empty());
        // Shown again: joined with the screen's stored record of the theme.
        Model::GamePlayer stored;
        // These values differ from room 2's record in room, bet and balance, so the checks below
        // can pass only if the stored record was used.
        stored.Account.GoldBalance = 777000;
        stored.BetValue = 100;
        stored.RoomID = 1;
        multi->KmxData = stored;
        root->GetGameObject()->SetActive(true);
        RunFor(0.1, Dt);
        EXPECT_EQ(root->RoomId, 1);
        EXPECT_EQ(menu->BetValue(), 100);
        EXPECT_EQ(Number(header->TxtBalance), "777.000");
        // The second pass returns with auto spin behind it; it is stopped before the screen goes,
        // so that no spin runs on into the teardown.
        view->StopAutoSpin();
        Platform::Destroy(screen);
        RunFor(0.1, Dt);
        IMultiSlotScreen::SetCurrent(nullptr);
    }
}

// The theme's own lobby button is the way back when the theme is opened alone; inside the
// multi-slot screen that screen's own lobby button is, so the theme's never shows there.
TEST_F(KingdomScreenTest, TheOwnLobbyButtonShowsOnlyWhenTheThemeIsOpenedAlone) {
    SlotTest::IdleMultiSlot multi;
    // Reads the button afresh at each call, since the same button is checked after every change of
    // screen.
    auto shown = [&] { return c->BtnSanh->GetGameObject()->ActiveSelf(); };
    EXPECT_TRUE(shown()) << "the room screen of the theme opened alone";
    Join(2);
    EXPECT_FALSE(shown()) << "playing a room, the way back is to the rooms";
    menu->BackToSelectRoom();
    EXPECT_TRUE(shown()) << "back at the rooms";
    // The screen becomes current only now, so the same walk into a room and back is compared
    // without it and with it.
    IMultiSlotScreen::SetCurrent(&multi);
    Join(2);
    menu->BackToSelectRoom();
    EXPECT_FALSE(shown()) << "back at the rooms inside the multi-slot screen";
}

}  // namespace
}  // namespace KingdomTest
