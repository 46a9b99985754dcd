// The Dancing bonus game (balls, hats, the unseen play-all timer) and the free-spin frame and pop-up.

#include "platform/engine/core/Transform.h"
#include "slots/themes_a/dancing/BonusManager.h"
#include "slots/themes_a/dancing/FreeSpinManager.h"
#include "tests/slots/themes_a/dancing/DancingScreenFixture.h"

namespace DancingTest {
namespace {

using Dancing::Managers::BonusManager;
using Dancing::Managers::FreeSpinManager;

// A join record seeds the game, clicks go out through the event system, and the scripted peer
// records what was sent. The test then pushes the server's answer itself and reads the balls,
// hats, texts and view flags. `bonus` is filled in by JoinBonus, so Ball and Click must not be
// used before it.
class DancingBonusTest : public DancingScreenTest {
protected:
    void SetUp() override {
        DancingScreenTest::SetUp();
        // This result only accepts the call. The outcome of a turn arrives separately as a pushed
        // ResultBonusGame, which lets a test hold an answer back, repeat it or send it late.
        peer->results["PlayBonusGame"] = Json{{"c", 0}};
        peer->results["PlayBonusGameAll"] = Json{{"c", 0}};
    }
    // A player waiting in a bonus game of `turns` turns at `current`.
    static Json InBonus(int turns, int current, Json selected = nullptr, bool autoSpin = false) {
        Json player = Player(2, 3);
        player["AutoSpin"] = autoSpin;
        // The figures fit together: 3,000 awarded so far times the multiplier 4 is the 12,000 of
        // the item. Tests that check result texts rely on this, so change the three together.
        player["BonusGame"] = {{"BonusPrizeID", 25},
                               {"TotalTurn", turns},
                               {"CurrentTurn", current},
                               {"AwardedPrizeValue", 3000},
                               {"BonusItemsData", Json::array({{{"Step", 1}, {"PrizeValue", 12000}, {"Multiplier", 4}}})}};
        // With no list the key is left out altogether instead of being sent as null.
        if (!selected.is_null()) player["BonusGame"]["SelectedItemIDs"] = selected;
        return player;
    }
    // Joins into the bonus game and runs through its effect to the game's start.
    void JoinBonus(Json player) {
        Join(std::move(player));
        // The extra 0.3 s covers the 0.2 s start delay with a little to spare. In auto spin the
        // game is open from the join, so these 3.3 s already count against its timer.
        RunFor(3.0 + 0.3, Dt);
        bonus = BonusManager::Instance.Get();
        ASSERT_NE(bonus, nullptr);
    }
    // Ball ids start at 1 and the list at 0, so ball 9 is entry 8. There is no range check: pass 1
    // to BonusManager::Balls.
    Dancing::BonusObject* Ball(int id) const { return bonus->ListBonusObject[static_cast<size_t>(id - 1)].Get(); }
    void Click(Dancing::BonusObject* ball) {
        // Going through the event system instead of calling the handler means that a ball which
        // takes no clicks really ignores this one.
        engine.Service<Platform::EventSystem>().ClickObject(ball->GetGameObject());
        Step(Dt);
    }
    // Lists the ids in sending order, over everything the peer has recorded since its messages
    // were last cleared.
    std::vector<int> PickedIds() const {
        std::vector<int> ids;
        for (const Json& args : Sent("PlayBonusGame")) ids.push_back(args[0]["ItemID"].get<int>());
        return ids;
    }

    BonusManager* bonus = nullptr;
};

TEST_F(DancingBonusTest, AResumeOpensThePickedBallsAndAPickSendsTheBallTouched) {
    struct Case {
        const char* name;
        Json selected;
        std::vector<int> open;
    };
    const std::vector<Case> cases = {
        {"picked 3 and 7", Json::array({3, 7}), {3, 7}},
        {"ids out of range are skipped", Json::array({0, 13, -2, 7}), {7}},
        {"no list", nullptr, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // All cases share one peer. Without clearing it, the second case would find the first
        // one's pick too and read {5, 5}.
        peer->messages.clear();
        // The turn count follows the balls expected to open, not the length of the raw list: four
        // ids of which only 7 is valid give turn 1.
        JoinBonus(InBonus(5, static_cast<int>(test.open.size()), test.selected));
        for (int id = 1; id <= BonusManager::Balls; ++id) {
            const bool open = std::find(test.open.begin(), test.open.end(), id) != test.open.end();
            EXPECT_EQ(Ball(id)->IsOpen, open) << "ball " << id;
        }
        // The balls form three rows of four, the middle one shifted right.
        EXPECT_EQ(Ball(1)->GetTransform()->LocalPosition().x, -320);
        // Ball 5 is the first of the middle row, 100 to the right of ball 1 at -320.
        EXPECT_EQ(Ball(5)->GetTransform()->LocalPosition().x, -220);
        EXPECT_EQ(Ball(12)->GetTransform()->LocalPosition().y, -150);
        if (!test.open.empty()) Click(Ball(test.open[0]));  // dead
        Click(Ball(5));
        // Ball 5 is closed in each case, so its id must be the only one sent. The click on an
        // already open ball leaves no trace here.
        EXPECT_EQ(PickedIds(), std::vector<int>{5});
        EXPECT_TRUE(Ball(5)->IsOpen);
        // The game has to be stopped before the next case joins, since the cases run on the same
        // screen.
        bonus->StopBonusgame();
        Step(Dt);
    }
}

TEST_F(DancingBonusTest, AStepAnswerShowsThePrizeOnThePickedBallAndFreesTheOthers) {
    JoinBonus(InBonus(4, 0));
    Click(Ball(9));
    // Ball 2 was not touched. It is locked only because the answer for ball 9 is still awaited,
    // which keeps a second pick from going out for the same turn.
    EXPECT_FALSE(Ball(2)->GetGameObject()->GetComponent<Platform::Button>()->Interactable());
    Push("ResultBonusGame", Json{{"CurrentTurn", 1}, {"TotalTurn", 4}, {"PrizeValue", 2500}, {"BonusPrizeID", 25}});
    EXPECT_TRUE(Ball(2)->GetGameObject()->GetComponent<Platform::Button>()->Interactable());
    EXPECT_EQ(Ball(9)->TxtPrize->GetText(), "2.500");
    // The prize shows on the ball only briefly: within 0.6 s the text is empty again.
    RunFor(0.6, Dt);
    EXPECT_EQ(Ball(9)->TxtPrize->GetText(), "");
    // The sum starts from the 3,000 in the join record, so the step brings it to 5,500.
    EXPECT_EQ(bonus->_awardedPrizeValue, 3000 + 2500);
}

TEST_F(DancingBonusTest, AnAnswerAgainOrOfAnEarlierStepChangesNothing) {
    const Json first = {{"CurrentTurn", 1}, {"TotalTurn", 4}, {"PrizeValue", 2500}, {"BonusPrizeID", 25}};
    const Json second = {{"CurrentTurn", 2}, {"TotalTurn", 4}, {"PrizeValue", 1000}, {"BonusPrizeID", 25}};
    JoinBonus(InBonus(4, 0));
    Click(Ball(9));
    Push("ResultBonusGame", first);
    // The same turn number again, with no pick waiting: the sum must stay at 5,500 and not reach
    // 8,000.
    Push("ResultBonusGame", first);
    EXPECT_EQ(bonus->_awardedPrizeValue, 3000 + 2500);
    RunFor(0.6, Dt);
    Click(Ball(2));
    Push("ResultBonusGame", first);  // an earlier step's, let go late: the second pick still waits
    EXPECT_EQ(bonus->_awardedPrizeValue, 3000 + 2500);
    EXPECT_EQ(Ball(2)->TxtPrize->GetText(), "");
    Push("ResultBonusGame", second);
    Push("ResultBonusGame", second);
    // Of four pushes after the two picks' first answer, only `second` counts, and once: 6,500,
    // where counting it twice would give 7,500.
    EXPECT_EQ(bonus->_awardedPrizeValue, 3000 + 2500 + 1000);
    EXPECT_EQ(Ball(2)->TxtPrize->GetText(), "1.000");
}

TEST_F(DancingBonusTest, TheGroupsOfMultipliersRunTheReverseWay) {
    struct Case {
        int32_t prizeId;
        int32_t start;
    };
    // Each id from 25 to 28 starts one lower than the one before, from 3 down to 0. Id 0, outside
    // that range, also gives 0 and not a number derived from it.
    for (const Case& test : {Case{25, 3}, Case{26, 2}, Case{27, 1}, Case{28, 0}, Case{0, 0}})
        EXPECT_EQ(BonusManager::GroupStart(test.prizeId, true), test.start) << test.prizeId;
}

TEST_F(DancingBonusTest, StageTwoRevealsTheServersMultiplierAndTheEndCreditsNothing) {
    // With two of three turns taken only the last is left, and that turn is played with the hats,
    // so the game opens directly on its second stage.
    JoinBonus(InBonus(3, 2));
    EXPECT_FALSE(bonus->_isPlayMinigame1);
    // Kept to compare after the close: the 12,000 shown in the result must not be added to the win
    // field by this screen.
    const std::string win = c->TxtWin->GetText();
    engine.Service<Platform::EventSystem>().ClickObject(bonus->BtnHat[1]->GetGameObject());
    Step(Dt);
    // The middle hat was clicked, yet the item id sent is 0. The choice of hat does not reach the
    // server, so it cannot influence the multiplier.
    ASSERT_EQ(PickedIds(), std::vector<int>{0});
    // The answer names no multiplier. The 4 comes from BonusItemsData in the join record, and the
    // prize of 0 leaves the 3,000 as it was.
    Push("ResultBonusGame", Json{{"CurrentTurn", 3}, {"TotalTurn", 3}, {"PrizeValue", 0}, {"BonusPrizeID", 25}});
    // Group 25 is 3, 4, 5; the picked hat shows the server's 4, the others 3 and 5.
    EXPECT_EQ(bonus->TxtMultiplier[1]->GetText(), "X4");
    EXPECT_EQ(bonus->TxtMultiplier[0]->GetText(), "X3");
    EXPECT_EQ(bonus->TxtMultiplier[2]->GetText(), "X5");
    RunFor(2.2, Dt);
    EXPECT_EQ(bonus->TxtResult->GetText(), "3.000 x 4 = 12.000");
    engine.Service<Platform::EventSystem>().ClickObject(bonus->BtnClose->GetGameObject());
    Step(Dt);
    EXPECT_FALSE(view->CanPlayBonus);
    EXPECT_FALSE(c->PanelBonusGame->ActiveSelf());
    EXPECT_EQ(c->TxtWin->GetText(), win);
}

TEST_F(DancingBonusTest, InAutoSpinAnUnseenTimerPlaysTheWholeGameAfterSixteenSeconds) {
    // In auto spin the join opens the game at once; it starts 0.2 s later.
    const double joined = engine.Time();
    JoinBonus(InBonus(5, 0, nullptr, true));
    ASSERT_EQ(bonus->_bonusType, BonusManager::BonusType::PlayAll);
    // The 20 s is only an upper limit that keeps a timer which never fires from hanging the test.
    // The exact moment is checked next, measured from before the join because JoinBonus has
    // already used 3.3 s.
    ASSERT_TRUE(RunUntil([&] { return !Sent("PlayBonusGameAll").empty(); }, 20, Dt));
    EXPECT_NEAR(engine.Time() - joined, 16 + Dancing::View::BonusGameView::StartDelay, 0.05);
    EXPECT_TRUE(c->PanelBonusGame->ActiveSelf());
    RunFor(2, Dt);
    // Two seconds on, without any answer, there is still one request: the timer does not repeat
    // while it waits.
    EXPECT_EQ(Sent("PlayBonusGameAll").size(), 1u);
    // The answer shows the total and ends the game 3 s later.
    Push("ResultBonusGame", Json{{"CurrentTurn", 5}, {"TotalTurn", 5}});
    RunFor(1.3, Dt);
    // The pushed answer carries no prize, so this total has to come from the record the player
    // joined with.
    EXPECT_EQ(bonus->TxtResult->GetText(), "12.000");
    RunFor(2, Dt);
    EXPECT_FALSE(view->CanPlayBonus);
}

TEST_F(DancingBonusTest, APickBeforeTheTimerStopsItForGood) {
    JoinBonus(InBonus(5, 0, nullptr, true));
    Click(Ball(2));
    // Together with the 3.3 s of the join this runs well past the 16 s mark, so a timer that had
    // merely been delayed by a moment would show up.
    RunFor(20, Dt);
    EXPECT_TRUE(Sent("PlayBonusGameAll").empty());
    EXPECT_EQ(PickedIds(), std::vector<int>{2});
}

TEST_F(DancingBonusTest, ARecordThatCannotBePlayedEndsTheGameAndResumes) {
    struct Case {
        const char* name;
        Json player;
        Json answer;
    };
    Json noItems = InBonus(5, 0);
    // Without its items the record cannot be played at all, so this case must end by itself and
    // needs no answer.
    noItems["BonusGame"].erase("BonusItemsData");
    noItems["SlotInfo"]["GameStatus"] = 3;
    const std::vector<Case> cases = {
        {"no items", noItems, nullptr},
        {"an answer that does not read", InBonus(5, 0), Json{{"CurrentTurn", "two"}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Join(test.player);
        // The same 3.3 s as in JoinBonus: by then a playable game is running and an unplayable one
        // must be gone.
        RunFor(3.3, Dt);
        if (!test.answer.is_null()) {
            // Proves the game was open beforehand, so that its end below is due to the unreadable
            // answer and not to the join.
            EXPECT_TRUE(view->CanPlayBonus);
            Push("ResultBonusGame", test.answer);
        }
        EXPECT_FALSE(view->CanPlayBonus);
        EXPECT_FALSE(c->PanelBonusGame->ActiveSelf());
        // The spin button must be usable again, or the player would be stuck on a screen with no
        // game.
        EXPECT_TRUE(c->BtnStartSpin->Interactable());
    }
}

// ---- free spins ----

TEST(DancingFreeSpin, TheCountCarriesTheMultiplierInYellow) {
    EXPECT_EQ(FreeSpinManager::CountText(5, 2), "5 <color=yellow>x2</color>");
    // A multiplier of 0 drops the whole suffix, while 1 keeps it. A count of 0 is still written.
    EXPECT_EQ(FreeSpinManager::CountText(5, 0), "5");
    EXPECT_EQ(FreeSpinManager::CountText(0, 1), "0 <color=yellow>x1</color>");
}

// The pop-up's total is the series' total, the figure the win field shows, however long the series
// and whatever the last spin's prize (already in the total): never that prize counted twice.
TEST_F(DancingBonusTest, TheFreeSpinPopupShowsTheSeriesTotalAsTheWinFieldDoesAndAnEarlyCloseResumesOnce) {
    struct Case {
        bool early;
        int32_t spins;
    };
    for (const Case test : {Case{true, 7}, Case{false, 1}, Case{false, 8}}) {
        const bool early = test.early;
        SCOPED_TRACE((early ? "closed early, " : "closes itself, ") + std::to_string(test.spins) + " spins");
        Join(Player(2, 1, 0));
        root->PlayFreeSpin();
        Dancing::SubGameSeam& free = Seam(view->ViewFree);
        // Drops the calls made while the join and the switch to free spins opened the view, so the
        // counts below belong to the pop-up alone.
        free.Calls.clear();
        FreeSpinManager* panel = FreeSpinManager::Instance.Get();
        ASSERT_NE(panel, nullptr);
        Dancing::Model::SlotAccountInfo info;
        info.TotalFreeSpins = test.spins;
        info.TotalFreeSpinPrizeValue = 8000;
        // The total already holds this 1,000. Adding it again would show 9.000 instead of 8.000.
        info.FreeSpinPrizeValue = 1000;
        panel->ShowFreeSpinResult(info);
        EXPECT_EQ(panel->TxtMox->GetText(), "8.000");
        EXPECT_EQ(c->TxtWin->GetText(), "8.000");
        if (early) {
            engine.Service<Platform::EventSystem>().ClickObject(panel->BtnClose->GetGameObject());
            Step(Dt);
            EXPECT_EQ(free.Count("PlayReset"), 1);
        }
        // The pop-up closes itself after 3 s. The check at 2.9 s finds no resume yet, and the one
        // at 3.1 s finds exactly one. After an early close the count must stay at 1 across that
        // moment, so the close also has to cancel the pending one.
        RunFor(2.9, Dt);
        EXPECT_EQ(free.Count("PlayReset"), early ? 1 : 0);
        RunFor(0.2, Dt);
        EXPECT_EQ(free.Count("PlayReset"), 1);
        EXPECT_FALSE(panel->PopupResult->ActiveSelf());
    }
}

TEST_F(DancingBonusTest, AFreeSpinShowsItsCountWithTheMultiplier) {
    Json player = Player(2, 1, 5);
    // The multiplier is set on the join record, so the text must be right straight after joining,
    // before any spin.
    player["SlotInfo"]["FreeSpinMultiplier"] = 2;
    Join(player);
    const FreeSpinManager* panel = FreeSpinManager::Instance.Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->TxtCount->GetText(), "5 <color=yellow>x2</color>");
    EXPECT_TRUE(c->PanelFreeSpin->ActiveSelf());
}

}  // namespace
}  // namespace DancingTest
