// The Gold Kingdom view manager: joining a room, a spin's result, auto spin, free spins, the
// sub-game chain and server errors, with fakes in place of the menu and the normal game.

#include <gtest/gtest.h>

#include "KingdomFixture.h"
#include "core/VerrinLocalization.h"
#include "platform/engine/ui/Button.h"

namespace KingdomTest {
namespace {

using Platform::SignalR::Json;

// Feeds joins, spin results, server errors and hub pushes to the view manager, then checks its
// fields, the current sub-game view and the journal in which the fakes note the calls they get.
// Count looks at the journal without emptying it, while Take hands the lines over and starts
// afresh, so a count covers what came since the last Take. Where no reels run, the tests play
// their part by calling OnSpinDone and OnShowWinDone after ResultSpin.
class ViewManagerTest : public KingdomFixture {
protected:
    size_t Count(const std::string& line) const {
        return static_cast<size_t>(std::count(journal.lines.begin(), journal.lines.end(), line));
    }
};

TEST_F(ViewManagerTest, JoinReadsLinesAndRoom) {
    struct Case {
        std::string lines;
        int64_t bet;
        std::string kept;
        int32_t count;
        int32_t room;
    };
    const std::string all = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20";
    // Unreadable and out-of-range lines are dropped, so "1,x,25,3" keeps "1,3". If none is left,
    // as with "0,21", all 20 are played. Bets of 100 and 1000 give rooms 1 and 2; the other bets
    // here, 500 among them, give room 3.
    const Case cases[] = {
        {"", 100, all, 20, 1},
        {"1,3,5", 1000, "1,3,5", 3, 2},
        {"1,x,25,3", 10000, "1,3", 2, 3},
        {"0,21", 500, all, 20, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines + " / " + std::to_string(c.bet));
        view->JoinGame(Player(c.bet, 2, 0, c.lines));
        EXPECT_EQ(view->StrLastLines, c.kept);
        EXPECT_EQ(view->LastLinesCount, c.count);
        EXPECT_EQ(root->RoomId, c.room);
        EXPECT_EQ(menu->bet, c.bet);
        EXPECT_EQ(journal.Take(), (Strings{"lines " + c.kept, "line count " + std::to_string(c.count), "enable spin"}));
    }
    // Outside room 1 there are no tickets.
    EXPECT_EQ(view->FreeTickets, 0);
    // The last case ended in room 3, so the ticket text must be hidden while the spin button still
    // works.
    EXPECT_FALSE(view->Container->TxtVeFree->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(view->Container->BtnStartSpin->Interactable());
}

TEST_F(ViewManagerTest, JoinResumesFreeSpinsWithOneSpinOnly) {
    // Four free spins are waiting and the first is sent at once, which leaves 3 and a count of 1.
    // A second "spin" line would mean the series had been started twice.
    view->JoinGame(Player(100, 2, 4));
    EXPECT_EQ(Current(), view->ViewFree.Get());
    EXPECT_TRUE(view->IsFreeSpin);
    EXPECT_EQ(view->FreeSpinCount, 3);
    EXPECT_EQ(view->CountFree, 1);
    EXPECT_EQ(Count("spin"), 1u);
    EXPECT_FALSE(view->CanPlayFreeSpin) << "the series started: nothing waits to start it again";
}

TEST_F(ViewManagerTest, JoinResumesAutoSpinOnlyWithTheMultiSlotTileInAuto) {
    menu->autoSpins = 5;
    auto game = Player(100, 2);
    game.AutoSpin = true;
    // The AutoSpin flag in the joined game is not enough by itself: play stays in the normal view
    // and no spin goes out.
    view->JoinGame(game);  // no multi-slot screen
    EXPECT_EQ(Current(), view->ViewSpin.Get());
    EXPECT_EQ(Count("spin"), 0u);
    journal.Take();

    IMultiSlotScreen::SetCurrent(&multiSlot);
    multiSlot.autoTile = true;
    normal->IsAutoSpin = true;
    view->JoinGame(game);
    EXPECT_EQ(Current(), view->ViewAuto.Get());
    EXPECT_EQ(Count("auto restart"), 1u);
    EXPECT_EQ(Count("spin"), 1u);
    // The resumed series sends its first spin during the join and counts it, 5 to 4.
    EXPECT_EQ(menu->autoSpins, 4);
    EXPECT_FALSE(view->Container->BtnPlayReal->Interactable());
    // The restart 2 s later finds the spin still turning and does nothing.
    view->AutoSpinOnce();
    EXPECT_EQ(Count("spin"), 1u);
    EXPECT_EQ(menu->autoSpins, 4);
}

TEST_F(ViewManagerTest, ResultSpinBigWinJackpotAndBalance) {
    struct Case {
        int64_t prize;
        bool jackpot;
        bool big, x8000;
    };
    // At a bet of 100 a big win starts at 80 times the bet, 8000, so 7999 misses it; the higher
    // mark is 8000 times, 800000. A jackpot of the same size sets neither flag.
    const Case cases[] = {
        {7999, false, false, false}, {8000, false, true, false}, {800000, false, true, true}, {800000, true, false, false},
    };
    menu->bet = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prize);
        // Clears the flags of the case before, so each row is judged on its own prize.
        view->ResetAtNewSpin();
        auto game = Result(c.prize);
        game.SpinData.IsJackpot = c.jackpot;
        view->ResultSpin(game);
        EXPECT_EQ(view->IsBigwin, c.big);
        EXPECT_EQ(view->IsBigwinX8000, c.x8000);
        EXPECT_EQ(view->IsJackpot, c.jackpot);
    }
    // The products are 32-bit: a bet whose 80-fold wraps below zero makes any prize a big win.
    menu->bet = 30000000;
    // 30,000,000 x 80 is 2,400,000,000, above the 32-bit limit of 2,147,483,647, and wraps to
    // -1,894,967,296. A prize of 1 is more than that.
    view->ResetAtNewSpin();
    view->ResultSpin(Result(1));
    EXPECT_TRUE(view->IsBigwin);

    EXPECT_EQ(view->Container->TxtMaPhien->GetText(), "#123456789");
    EXPECT_FALSE(view->IsNewRoom);
    EXPECT_EQ(gm->AccountInfo->GoldBalance, 7000);
    EXPECT_EQ(root->GamePlayer.SpinData.listSlot.size(), 15u);
    // Trial play leaves the balance alone.
    IKingdomMenu::IsPlayReal = false;
    auto trial = Result();
    // A balance of 1 would stand out if trial play wrote it over the 7000 from the real spin.
    trial.Account.GoldBalance = 1;
    view->ResultSpin(trial);
    EXPECT_EQ(gm->AccountInfo->GoldBalance, 7000);
}

TEST_F(ViewManagerTest, ResultSpinCountsJackpotLinesAndSwitchesSubGamesBeforeTheReelsStop) {
    auto game = Result(1000000);
    game.SpinData.IsJackpot = true;
    game.SpinData.PrizesData = "2,1,500;7,4,1000000";
    game.SpinData.PositionData = "1,2,3;11,7,3,9,15";
    game.SpinData.TotalFreeSpin = 3;
    view->ResultSpin(game);
    // Two lines won, but only one of them counts as a jackpot line.
    EXPECT_EQ(view->CountJackpot, 1);
    EXPECT_EQ(Current(), view->ViewFree.Get());
    EXPECT_EQ(view->FreeSpinCount, 3);
    EXPECT_TRUE(view->CanPlayFreeSpin);
    // OnSpinDone has not run yet: the view has already changed, but no free spin is sent.
    // CanPlayFreeSpin holds the start back until then.
    EXPECT_EQ(journal.Take(), (Strings{"result #123456789"}));

    auto bonus = Result();
    bonus.SpinData.BonusGameData = "1,2,3,500";
    view->ResultSpin(bonus);
    EXPECT_EQ(Current(), view->ViewBonus.Get());
    EXPECT_TRUE(view->CanPlayBonus);
    // The free-spin view stays the way back.
    EXPECT_EQ(view->ViewBonus->GetLastGame(), view->ViewFree.Get());
}

TEST_F(ViewManagerTest, AMalformedResultReachesNothingAndGoesBackToTheRoomScreen) {
    // The first text has 14 symbols instead of 15, and the second has a letter in tenth place.
    const std::string broken[] = {"1,2,3,4,5,6,7,1,2,3,4,5,6,7", "1,2,3,4,5,6,7,1,2,x,4,5,6,7,1", ""};
    for (const std::string& slots : broken) {
        SCOPED_TRACE(slots);
        // The reels must be turning here, because a bad result still has to release them: they are
        // handed the idle layout to stop on.
        reels->OnStartSpin();
        auto game = Result(500, slots);
        game.Account.GoldBalance = 1;
        view->ResultSpin(game);
        EXPECT_EQ(Dialog(), VerrinLocalization::GetTranslationText("me-999002"));
        EXPECT_EQ(journal.Take(), (Strings{"room screen"}));
        EXPECT_TRUE(reels->IsGetData());
        EXPECT_EQ(reels->ListSlotItem, reels->DefaultList);
        // Nothing of the bad result may be kept, not even its readable parts: the balance of 1 is
        // ignored, the spin id stays 0 and the room still counts as new.
        EXPECT_EQ(gm->AccountInfo->GoldBalance, 1000);
        EXPECT_EQ(root->GamePlayer.SpinData.SpinID, 0);
        EXPECT_TRUE(view->IsNewRoom);
    }
}

TEST_F(ViewManagerTest, AutoStepStopsOrCountsASpin) {
    struct Case {
        const char* name;
        int32_t left;
        bool jackpot, x8000, stopAsked;
        int32_t tickets;
        bool spins;
        int32_t leftAfter;
    };
    const Case cases[] = {
        {"a count left", 3, false, false, false, 0, true, 2},
        {"a ticket spin does not count", 3, false, false, false, 2, true, 3},
        {"count 0", 0, false, false, false, 0, false, 0},
        {"a jackpot", 3, true, false, false, 0, false, 3},
        {"8000 x bet", 3, false, true, false, 0, false, 3},
        {"a stop asked", 3, false, false, true, 0, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        menu->autoSpins = c.left;
        root->PlayAutoSpin();
        normal->IsAutoSpin = true;
        // The step does nothing while a spin is turning, so the last spin has to be marked as done
        // first.
        view->IsSpinDone = true;
        view->IsJackpot = c.jackpot;
        view->IsBigwinX8000 = c.x8000;
        view->IsStopAuto = c.stopAsked;
        view->FreeTickets = c.tickets;
        view->AutoSpinOnce();
        EXPECT_EQ(Count("spin"), c.spins ? 1u : 0u);
        EXPECT_EQ(menu->autoSpins, c.leftAfter);
        EXPECT_EQ(normal->IsAutoSpin, c.spins);
        // The step uses up the stop request, so it cannot end a later series.
        EXPECT_FALSE(view->IsStopAuto);
        if (c.spins) {
            // This case left auto spin running; it is stopped so the next one starts from normal
            // play. The other cases have already gone back by themselves.
            view->StopAutoSpin();
        } else {
            EXPECT_EQ(Current(), view->ViewSpin.Get());
        }
        journal.Take();
    }
}

TEST_F(ViewManagerTest, FreeSeriesCountsDownAndTotalsItsWinnings) {
    view->FreeSpinCount = 5;
    view->IsFreeSpin = true;
    root->PlayFreeSpin();
    // Sends the first of the 5 spins, so the first count noted in the loop is 4.
    view->StartFreeSpin();
    std::vector<int32_t> left;
    for (int i = 0; i < 5; ++i) {
        left.push_back(view->FreeSpinCount);
        auto game = Result(100);
        game.SpinData.BonusGameData = i == 0 ? "1,2,3,500;2,2,3,250" : "";
        view->ResultSpin(game);
        view->OnSpinDone();  // adds the spin's 100
        view->OnShowWinDone();
        // The bonus that came with the first free spin ends, and the series goes on.
        if (i == 0) {
            EXPECT_EQ(Current(), view->ViewBonus.Get());
            // The bonus holds the series up, and its end brings the free-spin view back. Without
            // this call the remaining spins would not follow.
            root->OnBonusGameEnd();
        }
    }
    EXPECT_EQ(left, (std::vector<int32_t>{4, 3, 2, 1, 0}));
    EXPECT_EQ(Count("spin"), 5u);
    // At 0 the series stopped with its result: 5 spins, 5 x 100 and the bonus steps' 750.
    EXPECT_FALSE(view->IsFreeSpin);
    EXPECT_EQ(view->FreeSpinCount, 0);
    EXPECT_EQ(view->CountFree, 0);
    // The last field of each bonus record is its win, 500 + 250 = 750, and the five spins add 500.
    EXPECT_EQ(view->TotalFreeSpinPrize, 1250);
}

TEST_F(ViewManagerTest, SubGameChain) {
    // Free spins won during free spins keep the way back: the end of the series returns to normal play.
    root->PlayFreeSpin();
    root->PlayFreeSpin();
    // If the second call had noted the free-spin view as its own way back, the end of the series
    // would never reach normal play.
    EXPECT_EQ(view->ViewFree->GetLastGame(), view->ViewSpin.Get());
    root->ResumeLastGame(view->ViewFree.Get());
    EXPECT_EQ(Current(), view->ViewSpin.Get());
    journal.Take();

    // Auto spin resumed after a bonus: the auto view shows again and runs its next step at once.
    menu->autoSpins = 4;
    view->StartAutoSpin();
    EXPECT_EQ(Count("spin"), 1u);
    auto bonus = Result();
    bonus.SpinData.BonusGameData = "1,2,3,500";
    view->ResultSpin(bonus);
    view->OnSpinDone();
    EXPECT_EQ(Current(), view->ViewBonus.Get());
    root->OnBonusGameEnd();
    EXPECT_EQ(Current(), view->ViewAuto.Get());
    EXPECT_EQ(Count("spin"), 2u);
    // StartAutoSpin took the count from 4 to 3 and the step after the bonus took it to 2.
    EXPECT_EQ(menu->autoSpins, 2);
    EXPECT_FALSE(view->Container->BtnPlayReal->Interactable());
    // A lost connection changes nothing on screen outside normal play.
    root->CurGameLostConnect();
    EXPECT_EQ(Count("enable spin"), 0u);
}

TEST_F(ViewManagerTest, ServerErrorsStopAutoSpinFirstAndFromAnotherDeviceLeadToTheLobby) {
    IMultiSlotScreen::SetCurrent(&multiSlot);
    // Either button of the dialog has to lead to the lobby, so closing it is no way to stay in the
    // game.
    for (const char* button : {"BtnOK", "BtnClose"}) {
        SCOPED_TRACE(button);
        menu->autoSpins = 5;
        view->StartAutoSpin();
        view->HandleMessage(-40005);
        EXPECT_FALSE(normal->IsAutoSpin);
        EXPECT_EQ(Dialog(), VerrinLocalization::GetTranslationText("sl66"));
        // Drops what stopping auto spin noted, so the next Take holds only what the button did.
        journal.Take();
        view->Container->PopupConfirm->GetGameObject()->Find(button)->GetComponent<Platform::Button>()->OnClick().Invoke();
        EXPECT_EQ(journal.Take(), (Strings{"lobby"}));
    }
    // One stop for each pass: the multi-slot screen is told as well.
    EXPECT_EQ(multiSlot.stopped, 2);
    view->HandleMessage(-51);
    EXPECT_EQ(Dialog(), VerrinLocalization::GetTranslationText("sl67"));
    // Unlike the error above, this one only informs: after OK the player stays in the room.
    view->Container->PopupConfirm->BtnOK->OnClick().Invoke();
    EXPECT_TRUE(journal.Take().empty());
}

TEST_F(ViewManagerTest, ButtonsComeBackASecondAfterANormalSpin) {
    view->JoinGame(Player());
    view->Container->Off_BtnSpin();
    view->Container->Off_BtnAutoSpin();
    // Set by hand because no result was fed in; ResultSpin is what normally clears it.
    view->IsNewRoom = false;
    view->OnSpinDone();
    RunFor(0.9);
    EXPECT_FALSE(view->Container->BtnStartSpin->Interactable());
    // 0.9 + 0.2 is 1.1 s in all, so the buttons come back between the two checks.
    RunFor(0.2);
    EXPECT_TRUE(view->Container->BtnStartSpin->Interactable());
    EXPECT_TRUE(view->Container->BtnAutoSpin->Interactable());
    EXPECT_EQ(Count("win display"), 1u);
}

TEST_F(ViewManagerTest, PushesOverTheHubAndAnUnreadablePushIsDropped) {
    ASSERT_TRUE(RunUntil([&] { return root->Hub->IsInit; }, 2));
    Step();
    // The unreadable push goes first, so the good ones after it also prove that the hub keeps
    // working.
    peer->LastSocket().Push("ResultSpin", Json::array({{{"SpinData", "not a record"}}}));
    peer->LastSocket().Push("UpdateJackPot", Json::array({0}));
    peer->LastSocket().Push("JoinGame", Json::array({{{"Account", {{"GoldBalance", 900}}}, {"BetValue", 1000}, {"RoomID", 2}}}));
    // Only this jackpot value reaches the menu; the 0 pushed before is readable but is passed
    // over.
    peer->LastSocket().Push("UpdateJackPot", Json::array({7000}));
    RunFor(0.1);
    EXPECT_EQ(root->RoomId, 2);
    EXPECT_EQ(root->GamePlayer.Account.GoldBalance, 900);
    EXPECT_EQ(Count("jackpot 7000"), 1u);
    EXPECT_EQ(Count("jackpot 0"), 0u);
}

}  // namespace
}  // namespace KingdomTest
