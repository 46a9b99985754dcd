// The Dancing crazy game: letters, the board of 24 boxes, picks and their answers, the result line,
// the 15 s play-all in auto spin, a join into a game under way and records that do not fit.

#include "platform/engine/core/Transform.h"
#include "slots/engine/SlotThemeEffects.h"
#include "slots/engine/multislot/MultiSlotManager.h"
#include "slots/themes_a/dancing/CrazyManager.h"
#include "slots/themes_a/dancing/SoundManager.h"
#include "tests/slots/themes_a/dancing/DancingScreenFixture.h"

namespace DancingTest {
namespace {

using Dancing::CrazyObject;
using Dancing::Managers::CrazyManager;

// One step's entry: prize, multiplier, prize id.
Json Entry(int64_t prize, double multiplier, int prizeId = 101) {
    // Step is 1 in every entry, even when a test lists three of them. The game must therefore find
    // a step's entry by its place in the list, not by this field.
    return {{"Step", 1}, {"PrizeID", prizeId}, {"Multiplier", multiplier}, {"PrizeStep", prize}};
}

// Each test joins with a crazy-game record, picks boxes through the event system and pushes
// ResultAccumulateGame as the server's answer. The checks read the manager's running sums, the
// boxes, the result panel and the calls the peer recorded. Box indexes here start at 0, while the
// positions in a record's SelectedItems start at 1.
class DancingCrazyTest : public DancingScreenTest {
protected:
    void SetUp() override {
        DancingScreenTest::SetUp();
        // Code 0 accepts the call and nothing more. The step's outcome comes later as a pushed
        // answer, and the refusal test replaces this result with a negative code.
        peer->results["PlayCrazyBonus"] = Json{{"c", 0}};
        peer->results["PlayCrazyBonusAll"] = Json{{"c", 0}};
        // The manager exists before any join, so tests may use `crazy` at once, as the letter test
        // does with Reset.
        crazy = CrazyManager::Instance().Get();
        ASSERT_NE(crazy, nullptr);
    }
    // A crazy-game record: `current` of `total` steps played.
    static Json Game(int total, int current, Json selected = nullptr, Json items = Json::array()) {
        // Items is the letter count. Five is a full set, the state in which a game is under way.
        Json game = {{"CurrentStep", current}, {"TotalStep", total}, {"IsCrazy", 0}, {"TotalPrizeValue", 0},
                     {"Items", 5},             {"AccumulateItemsData", std::move(items)}};
        // Null leaves the key out, so "no positions" means a missing field and not an empty list.
        if (!selected.is_null()) game["SelectedItems"] = std::move(selected);
        return game;
    }
    // A player the server holds in a crazy game.
    static Json InCrazy(Json game, bool autoSpin = false) {
        Json player = Player(2, 4);
        player["AutoSpin"] = autoSpin;
        player["AccumulateGame"] = std::move(game);
        return player;
    }
    // No range check: the index must lie between 0 and CrazyManager::Boxes - 1.
    CrazyObject* Box(int index) const { return crazy->listCrazyObject[static_cast<size_t>(index)].Get(); }
    bool Clickable(int index) const { return Box(index)->GetGameObject()->GetComponent<Platform::Button>()->Interactable(); }
    void Pick(int index) {
        engine.Service<Platform::EventSystem>().ClickObject(Box(index)->GetGameObject());
        Step(Dt);
    }
    std::vector<int> PickedSteps() const {
        std::vector<int> steps;
        // Despite its name, ItemID carries the number of the step being asked for, not the box
        // that was picked.
        for (const Json& args : Sent("PlayCrazyBonus")) steps.push_back(args[0]["ItemID"].get<int>());
        return steps;
    }
    std::vector<int> OpenBoxes() const {
        std::vector<int> open;
        for (int i = 0; i < CrazyManager::Boxes; ++i)
            if (Box(i)->IsOpen) open.push_back(i);
        return open;
    }
    int LettersShown() const {
        int shown = 0;
        for (auto& letter : crazy->ImagesTichLuy) shown += letter->GetGameObject()->ActiveSelf() ? 1 : 0;
        return shown;
    }
    std::string Picture(int index) const {
        const Platform::Image* item = Box(index)->ImgItem.Get();
        // A hidden picture and one without a sprite both read as "", so an empty result means that
        // the player sees no prize.
        return item->GetGameObject()->ActiveSelf() && item->GetSprite() ? item->GetSprite()->name : "";
    }
    bool BoardShown() const { return crazy->PanelCrazy->ActiveSelf(); }
    bool ResultShown() const { return crazy->PanelResult->ActiveSelf(); }
    bool BackToNormalPlay() const { return root->CurSubGame.Get() == root->NormalSpinGame.Get(); }
    // Returned by reference so that a test can clear it first and then tell a new sound from an
    // old one.
    std::string& LastSound() const { return Dancing::SoundManager::Instance->LastPlayed; }

    CrazyManager* crazy = nullptr;
};

TEST_F(DancingCrazyTest, LettersFollowTheServersCountUpToFiveThenStartOver) {
    struct Case {
        const char* name;
        std::vector<Json> counts;  // the letters of successive records (null: none)
        int shown;
        int count;
        bool sound;  // the last record played the letter sound
    };
    // The images and the count part ways at the fifth letter: after {4, 5} all five images stay
    // lit while the count is back at 0. A 7 is capped at the five images in the same way. A lower
    // count, such as 2 after 3, is ignored and plays no sound.
    const std::vector<Case> cases = {
        {"three", {3}, 3, 3, true},
        {"fewer than shown change nothing", {3, 2}, 3, 3, false},
        {"the fifth shows and the count starts over", {4, 5}, 5, 0, true},
        {"more than the images show all five", {7}, 5, 0, true},
        {"a record without the game leaves them", {2, nullptr}, 2, 2, false},
        {"none", {0}, 0, 0, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The cases share one manager, and letters never go down by a lower count. Without this
        // reset the last case, with no letters, would still show the two of the case before it.
        crazy->Reset();
        crazy->_countLetter = 0;
        for (const Json& count : test.counts) {
            // Cleared before every record, so the check after the loop hears only what the last
            // one played.
            LastSound().clear();
            Json player = Player();
            player["AccumulateGame"] = count.is_null() ? Json(nullptr) : Json{{"Items", count}};
            Join(player);
        }
        EXPECT_EQ(LettersShown(), test.shown);
        EXPECT_EQ(crazy->_countLetter, test.count);
        EXPECT_EQ(LastSound() == "Sound_Tichluy", test.sound) << LastSound();
    }
}

TEST_F(DancingCrazyTest, TrialSpinsLeaveTheLetters) {
    Join();
    // This flag is static and outlives the test's objects. It has to be true again before the test
    // ends, or later tests would run as trial play.
    Dancing::Managers::MenuManager::IsPlayReal = false;
    Json result = Result(1, "4,4,4,7,9,6,7,8,9,10,11,5,9,10,6");
    result["AccumulateGame"] = {{"Items", 4}};
    Push("ResultSpin", result);
    // The result carries four letters, but a trial spin must not show them. The same record in
    // real play shows all four below.
    EXPECT_EQ(LettersShown(), 0);
    Dancing::Managers::MenuManager::IsPlayReal = true;
    result["SpinData"]["SpinID"] = 2;  // the next result (the same one again is dropped)
    Push("ResultSpin", result);
    EXPECT_EQ(LettersShown(), 4);
}

TEST_F(DancingCrazyTest, EachStepAddsItsPrizeAndMultiplierAndTheResultEndsOnTheServersPrize) {
    struct Case {
        int isCrazy;
        int64_t prize;
        const char* line;
    };
    // Prizes 1,000 / 2,000 / 500 at 2 / 1.5 / 3: 3,500 at 1 + 2 + 1 + 3.
    const std::vector<Json> steps = {Entry(1000, 2, 103), Entry(2000, 1.5, 201), Entry(500, 3, 112)};
    const int boxes[] = {7, 0, 23};
    const int64_t totals[] = {1000, 3000, 3500};
    // The sum starts at 1 and each multiplier is added without its fraction: 1 + 2 = 3, then 1.5
    // counts as 1 for 4, then + 3 for 7.
    const int multipliers[] = {3, 4, 7};
    // With IsCrazy set the line gains a factor of 10: 3,500 x 7 x 10 = 245,000. The text is
    // compared exactly, including the two spaces before its equals sign.
    for (const Case& test : {Case{0, 24500, "3.500 x 7 = 24.500"}, Case{1, 245000, "3.500 x 7 x 10  = 245.000"}}) {
        SCOPED_TRACE(test.line);
        peer->messages.clear();
        Join(InCrazy(Game(3, 0)));
        ASSERT_TRUE(BoardShown());
        EXPECT_TRUE(view->CanPlayCrazy);
        EXPECT_FALSE(c->BtnStartSpin->Interactable());
        // Six columns, four rows.
        EXPECT_EQ(Box(7)->GetTransform()->LocalPosition(), (Platform::Vector3{-193, 60, 0}));
        // Box 7 is row 1, column 1, and box 23 is row 3, column 5. Four columns span 508 and two
        // rows span 220, so the boxes lie 127 apart across and 110 apart down.
        EXPECT_EQ(Box(23)->GetTransform()->LocalPosition(), (Platform::Vector3{315, -160, 0}));
        for (int k = 0; k < 3; ++k) {
            Pick(boxes[k]);
            EXPECT_EQ(LastSound(), "Sound_Crazyclick");
            EXPECT_TRUE(Box(boxes[k])->IsOpen);
            // Box 5 is never picked in this test, so its state shows the lock on the whole board
            // and not the effect of being opened.
            EXPECT_FALSE(Clickable(5)) << "every box waits for the answer";
            // Like a real record, each answer holds the entries of all steps up to now. The game
            // must add only the newest: the second answer lists 1,000 and 2,000 but raises the sum
            // from 1,000 to 3,000.
            Json answer = Game(3, k + 1, nullptr, Json(std::vector<Json>(steps.begin(), steps.begin() + k + 1)));
            answer["IsCrazy"] = test.isCrazy;
            // The final prize is present in each answer, yet the running sum checked below must
            // come from the entries.
            answer["TotalPrizeValue"] = test.prize;
            Push("ResultAccumulateGame", answer);
            EXPECT_EQ(crazy->_totalPrize, totals[k]);
            EXPECT_EQ(crazy->TxtMultiplier->GetText(), std::to_string(multipliers[k]));
            // Boxes open to picks again 3 s after the pick. After the third answer the same wait
            // also covers the result line.
            RunFor(3.1, Dt);
            EXPECT_TRUE(Clickable(5));
        }
        // The step's number goes out whichever box was picked.
        EXPECT_EQ(PickedSteps(), (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(crazy->TxtTotalPrize->GetValue(), 3500);
        EXPECT_EQ(Picture(7), "crazy-prize-3");
        EXPECT_EQ(Picture(0), "crazy-prize-1");
        EXPECT_EQ(Picture(23), "crazy-prize-12");
        // The result line 2.1 s after the last answer (3.1 s have gone).
        EXPECT_TRUE(ResultShown());
        EXPECT_EQ(crazy->TxtResult->GetText(), test.line);
        // The unopened boxes are open to picks again, but a pick sends nothing.
        Pick(12);
        EXPECT_TRUE(Box(12)->IsOpen);
        // All three steps have been played, so there is no fourth to ask for, even though the box
        // itself opens.
        EXPECT_EQ(PickedSteps().size(), 3u);
        // The panel waits for its close button.
        engine.Service<Platform::EventSystem>().ClickObject(crazy->BtnClose->GetGameObject());
        Step(Dt);
        EXPECT_FALSE(BoardShown());
        EXPECT_FALSE(ResultShown());
        EXPECT_FALSE(view->CanPlayCrazy);
        EXPECT_TRUE(BackToNormalPlay());
        // Closing a finished game uses up the five letters and returns the texts to their start
        // values, ready for the next record.
        EXPECT_EQ(LettersShown(), 0);
        EXPECT_EQ(crazy->TxtResult->GetText(), "");
        EXPECT_EQ(crazy->TxtMultiplier->GetText(), "1");
        EXPECT_TRUE(c->BtnStartSpin->Interactable());
    }
}

TEST_F(DancingCrazyTest, AnAnswerThatComesTwiceCountsItsStepOnce) {
    // Each answer arrives twice, the second at once; the last comes a third time after the result.
    const std::vector<Json> steps = {Entry(1000, 2, 103), Entry(2000, 1.5, 201), Entry(500, 3, 112)};
    const int boxes[] = {7, 0, 23};
    Join(InCrazy(Game(3, 0)));
    Json answer;
    for (int k = 0; k < 3; ++k) {
        Pick(boxes[k]);
        answer = Game(3, k + 1, nullptr, Json(std::vector<Json>(steps.begin(), steps.begin() + k + 1)));
        answer["TotalPrizeValue"] = 24500;
        Push("ResultAccumulateGame", answer);
        // Counting this copy would already give 2,000 after the first step and a multiplier of 5.
        Push("ResultAccumulateGame", answer);
        RunFor(3.1, Dt);
    }
    // This copy comes when the result is already showing, a state in which no pick is waiting.
    Push("ResultAccumulateGame", answer);
    RunFor(3.1, Dt);
    EXPECT_EQ(crazy->_totalPrize, 3500);
    EXPECT_EQ(crazy->TxtMultiplier->GetText(), "7");
    EXPECT_EQ(crazy->TxtResult->GetText(), "3.500 x 7 = 24.500");
    EXPECT_TRUE(ResultShown());
    // In a game the server plays whole, the answer again while its result shows closes it once.
    crazy->CloseGame();
    Step(Dt);
    Join(InCrazy(Game(3, 0), true));
    // Just past the 15 s timer, so the request to play the whole game is out before its answer is
    // pushed.
    RunFor(15.5, Dt);
    Json all = Game(3, 3, nullptr, Json(steps));
    all["TotalPrizeValue"] = 24500;
    Push("ResultAccumulateGame", all);
    Push("ResultAccumulateGame", all);
    RunFor(10, Dt);
    EXPECT_FALSE(BoardShown());
    EXPECT_TRUE(BackToNormalPlay());
    // Nothing clears the peer in this test, so the single request covers both games: the picked
    // one sent none.
    EXPECT_EQ(Sent("PlayCrazyBonusAll").size(), 1u);
}

TEST_F(DancingCrazyTest, TheResultOpensTwoSecondsAfterTheLastAnswerAndBigPrizesReachTheSharingHook) {
    struct Case {
        int64_t prize;
        const char* line;
        bool shared;  // from 500 times the bet per line (1.000 in room 2)
    };
    std::vector<std::pair<int32_t, int64_t>> shares;
    // The hook is static and holds a reference to the local `shares`. It must be set back to null
    // before this test returns, or a later game would write into a vector that is gone.
    SlotThemeEffects::ShareHook = [&shares](int32_t tier, int64_t win) { shares.emplace_back(tier, win); };
    // The figure after the equals sign is the server's prize, not a product worked out here: 800 x
    // 3 stands beside 499.999 as well. The limit is 500 x 1,000 = 500,000 and is inclusive, so one
    // less must not be shared.
    for (const Case& test : {Case{2400, "800 x 3 = 2.400", false}, Case{499999, "800 x 3 = 499.999", false},
                             Case{500000, "800 x 3 = 500.000", true}}) {
        SCOPED_TRACE(test.line);
        shares.clear();
        Join(InCrazy(Game(1, 0)));
        Pick(3);
        Json answer = Game(1, 1, nullptr, Json::array({Entry(800, 2)}));
        answer["TotalPrizeValue"] = test.prize;
        Push("ResultAccumulateGame", answer);
        // Three moments are told apart: no panel at 1.95 s, an open but still empty panel at 2.05
        // s, and the text at 2.15 s.
        RunFor(1.95, Dt);
        EXPECT_FALSE(ResultShown());
        RunFor(0.1, Dt);
        EXPECT_TRUE(ResultShown());
        EXPECT_EQ(crazy->TxtResult->GetText(), "");
        RunFor(0.1, Dt);
        EXPECT_EQ(crazy->TxtResult->GetText(), test.line);
        using Shares = std::vector<std::pair<int32_t, int64_t>>;
        const Shares expected = test.shared ? Shares{{6, test.prize}} : Shares{};
        EXPECT_EQ(shares, expected);
        // The panel would otherwise stay open into the next case, which expects it hidden at
        // first.
        crazy->CloseGame();
        Step(Dt);
    }
    SlotThemeEffects::ShareHook = nullptr;
}

TEST_F(DancingCrazyTest, InAutoSpinTheServerPlaysTheWholeGameAfter15sUnlessABoxIsPickedFirst) {
    struct Case {
        const char* name;
        double pickAt;  // < 0: no pick
    };
    for (const Case& test : {Case{"no pick", -1}, Case{"a pick at 10 s", 10}}) {
        SCOPED_TRACE(test.name);
        peer->messages.clear();
        Join(InCrazy(Game(3, 0), true));
        if (test.pickAt >= 0) {
            // The pick falls 5 s before the timer is due, and the 30 s that follow run far beyond
            // it.
            RunFor(test.pickAt, Dt);
            Pick(2);
            RunFor(30, Dt);
            EXPECT_TRUE(Sent("PlayCrazyBonusAll").empty()) << "the pick stopped the timer for good";
            EXPECT_EQ(PickedSteps(), std::vector<int>{1});
            // No answer was given to the pick, so the test closes the game itself before the next
            // case.
            crazy->CloseGame();
            Step(Dt);
            continue;
        }
        // 14.9 s and then 15.1 s: the request must fall between the two checks.
        RunFor(14.9, Dt);
        EXPECT_TRUE(Sent("PlayCrazyBonusAll").empty());
        RunFor(0.2, Dt);
        ASSERT_EQ(Sent("PlayCrazyBonusAll").size(), 1u);
        Json all = Game(3, 3, Json::array({1, 2, 3}), Json::array({Entry(1000, 2), Entry(2000, 1.5), Entry(500, 3)}));
        all["TotalPrizeValue"] = 24500;
        Push("ResultAccumulateGame", all);
        // After a play-all the result opens with the answer. The 2 s wait that follows a picked
        // last step does not apply here.
        EXPECT_TRUE(ResultShown());
        RunFor(0.1, Dt);
        // Only the total is written, without the sum and multiplier that a picked game shows.
        EXPECT_EQ(crazy->TxtResult->GetText(), "24.500");
        // This result closes by itself, since nobody may be there in auto spin: still open 2.0 s
        // after the answer, gone at 2.15 s.
        RunFor(1.9, Dt);
        EXPECT_TRUE(BoardShown());
        RunFor(0.15, Dt);
        EXPECT_FALSE(BoardShown());
        EXPECT_TRUE(BackToNormalPlay());
        // Longer than the timer, to show that it does not start again once the game is over.
        RunFor(20, Dt);
        EXPECT_EQ(Sent("PlayCrazyBonusAll").size(), 1u);
    }
}

TEST_F(DancingCrazyTest, ClosingThePlayedAllResultEarlyEndsTheGameOnce) {
    Join(InCrazy(Game(2, 0), true));
    RunFor(15.1, Dt);
    ASSERT_EQ(Sent("PlayCrazyBonusAll").size(), 1u);
    Json all = Game(2, 2, Json::array({1, 2}), Json::array({Entry(1000, 2), Entry(500, 1)}));
    all["TotalPrizeValue"] = 4500;
    Push("ResultAccumulateGame", all);
    // Early enough that the routine which closes the result after about 2 s is still pending when
    // the button is clicked.
    RunFor(0.5, Dt);
    engine.Service<Platform::EventSystem>().ClickObject(crazy->BtnClose->GetGameObject());
    Step(Dt);
    // Runs past the moment of the automatic close. If the click had not stopped that routine, the
    // view would be hidden a second time and the count below would be 2.
    RunFor(3, Dt);
    EXPECT_EQ(Seam(view->ViewTichLuy).Count("Hide"), 1) << "the close's alone, none when the routine would have closed";
    EXPECT_TRUE(BackToNormalPlay());
    EXPECT_EQ(crazy->TxtResult->GetText(), "");
}

TEST_F(DancingCrazyTest, AJoinDuringAGameRebuildsTheBoardAndRunsNoTimer) {
    // Positions 5 and 17 are boxes 4 and 16. The entries give 1,000 + 2,000 = 3,000 and 1 + 2 + 1
    // = 4, so sums, pictures and open boxes are all rebuilt without a single answer.
    Join(InCrazy(Game(3, 2, Json::array({5, 17}), Json::array({Entry(1000, 2, 103), Entry(2000, 1.5, 201)})), true));
    EXPECT_EQ(OpenBoxes(), (std::vector<int>{4, 16}));
    EXPECT_EQ(Picture(4), "crazy-prize-3");
    EXPECT_EQ(Picture(16), "crazy-prize-1");
    EXPECT_FALSE(Clickable(4));
    EXPECT_TRUE(Clickable(5));
    EXPECT_EQ(crazy->TxtTotalPrize->number->GetText(), "3.000");
    EXPECT_EQ(crazy->TxtMultiplier->GetText(), "4");
    // Auto spin is on, yet a game with steps already played gets no timer: the play-all request
    // belongs to games that start from step 0.
    RunFor(20, Dt);
    EXPECT_TRUE(Sent("PlayCrazyBonusAll").empty());
    Pick(9);
    // The next request continues the server's count: two steps are played, so it asks for step 3.
    EXPECT_EQ(PickedSteps(), std::vector<int>{3});
}

TEST_F(DancingCrazyTest, EveryIndexOfTheRecordIsCheckedAndEntriesOutOfRangeAreSkipped) {
    struct Case {
        const char* name;
        Json game;
        std::vector<int> open;
        int64_t total;
        std::string multiplier;
    };
    const Json two = Json::array({Entry(1000, 2), Entry(2000, 1)});
    // Positions and entries are bounded separately. In the first case only position 3 fits the
    // board and opens box 2, but all four entries still count: 1 + 2 + 3 + 4 = 10 and 1 + 4 = 5.
    // With a single entry for two positions both boxes open and only 1,000 is added. Without
    // positions, or at step 0, nothing is restored at all, even though entries are there.
    const std::vector<Case> cases = {
        {"positions outside the board", Game(4, 4, Json::array({0, 25, -1, 3}), Json::array({Entry(1, 1), Entry(2, 1), Entry(3, 1), Entry(4, 1)})),
         {2}, 10, "5"},
        {"fewer positions than steps", Game(3, 2, Json::array({5}), two), {4}, 3000, "4"},
        {"fewer entries than steps", Game(3, 2, Json::array({5, 6}), Json::array({Entry(1000, 2)})), {4, 5}, 1000, "3"},
        {"no positions", Game(3, 2, nullptr, two), {}, 0, "1"},
        {"step 0", Game(3, 0, Json::array({5}), two), {}, 0, "1"},
        {"far more steps than entries", Game(3, 1000000000, Json::array({5, 6}), two), {4, 5}, 3000, "4"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Join(InCrazy(test.game));
        ASSERT_TRUE(BoardShown());
        EXPECT_EQ(OpenBoxes(), test.open);
        EXPECT_EQ(crazy->_totalPrize, test.total);
        EXPECT_EQ(crazy->TxtMultiplier->GetText(), test.multiplier);
        crazy->CloseGame();
        Step(Dt);
    }
    // Prize pictures by the prize id's remainder by 100, of the scene's twelve.
    struct PictureCase {
        int32_t prizeId;
        int index;
    };
    // 103 leaves 3, which is index 2, and 112 leaves 12, the last index, 11. Remainder 0, a
    // remainder above the twelve pictures such as 13, and negative ids all give -1, meaning no
    // picture.
    for (const PictureCase& p : {PictureCase{103, 2}, PictureCase{201, 0}, PictureCase{112, 11}, PictureCase{100, -1},
                                 PictureCase{0, -1}, PictureCase{113, -1}, PictureCase{-5, -1}})
        EXPECT_EQ(CrazyObject::PictureIndex(p.prizeId, 12), p.index) << p.prizeId;
    // 300 leaves remainder 0. The box must still open, only without a picture, so an unknown prize
    // id does not hide that the step was played.
    Join(InCrazy(Game(3, 1, Json::array({2}), Json::array({Entry(700, 1, 300)}))));
    EXPECT_TRUE(Box(1)->IsOpen);
    EXPECT_EQ(Picture(1), "");
}

TEST_F(DancingCrazyTest, AnAnswerWithoutItsStepsEntryAddsNothing) {
    // Three ways to have no entry for the step: step 0, step 2 with a list of one, and no list at
    // all. These records can be read, so the game goes on, unlike with an unreadable answer, which
    // ends it.
    for (const Json& answer : {Game(3, 0, nullptr, Json::array({Entry(1000, 2)})), Game(3, 2, nullptr, Json::array({Entry(1000, 2)})),
                               Game(3, 1, nullptr, nullptr)}) {
        SCOPED_TRACE(answer.dump());
        Join(InCrazy(Game(3, 0)));
        Pick(4);
        Push("ResultAccumulateGame", answer);
        EXPECT_EQ(crazy->_totalPrize, 0);
        EXPECT_EQ(crazy->TxtMultiplier->GetText(), "1");
        EXPECT_TRUE(BoardShown());
        crazy->CloseGame();
        Step(Dt);
    }
}

TEST_F(DancingCrazyTest, ARefusedPickLeavesTheBoardAndTheBoxesOpenAgainAfter3s) {
    // A negative code refuses the call, so no ResultAccumulateGame will follow for this pick.
    peer->results["PlayCrazyBonus"] = Json{{"c", -51}};
    Join(InCrazy(Game(3, 0)));
    Pick(4);
    // One more frame, so that the refusal has come back and the pop-up is up before the checks.
    Step(Dt);
    EXPECT_FALSE(Popup().empty());
    // The step must not advance on a refusal. That is why the second pick, on another box, asks
    // for step 1 again and the list ends as {1, 1}.
    EXPECT_EQ(crazy->_currentStep, 0);
    EXPECT_FALSE(Clickable(6));
    RunFor(3.05, Dt);
    EXPECT_TRUE(Clickable(6));
    // The refused step was not played: its box is a closed box again.
    EXPECT_TRUE(Clickable(4));
    EXPECT_FALSE(Box(4)->IsOpen);
    EXPECT_TRUE(Box(4)->ImgBox->GetGameObject()->ActiveSelf());
    Pick(6);
    EXPECT_EQ(PickedSteps(), (std::vector<int>{1, 1}));
}

// A pick whose answer is on its way: the box stays drawn (and takes its taps) until the answer
// names its prize, and no box takes a pick meanwhile, so a second one cannot ask the same step.
TEST_F(DancingCrazyTest, WhileAStepIsAwaitedThePickedBoxStaysAndNoOtherCanBePicked) {
    Join(InCrazy(Game(3, 0)));
    Pick(4);
    // Longer than the 3 s after which boxes normally open again: time alone does not free the
    // board while the answer is missing.
    RunFor(3.5, Dt);
    EXPECT_TRUE(Box(4)->ImgBox->GetGameObject()->ActiveSelf());
    for (int k : {4, 6}) EXPECT_FALSE(Clickable(k)) << k;
    Pick(6);
    EXPECT_EQ(PickedSteps(), std::vector<int>{1});
    Push("ResultAccumulateGame", Game(3, 1, nullptr, Json::array({Entry(1000, 2, 103)})));
    EXPECT_FALSE(Box(4)->ImgBox->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Picture(4), "crazy-prize-3");
    RunFor(3.1, Dt);
    EXPECT_TRUE(Clickable(6));
    // Box 4 has been played and stays locked, while the rest of the board is free for step 2.
    EXPECT_FALSE(Clickable(4));
    Pick(6);
    EXPECT_EQ(PickedSteps(), (std::vector<int>{1, 2}));
}

TEST_F(DancingCrazyTest, APickThatIsNeverAnsweredClosesTheBoardAtItsDeadline) {
    Join(InCrazy(Game(3, 0)));
    Pick(4);
    // Written relative to StepSeconds, so the test still holds when that limit is changed.
    RunFor(CrazyManager::StepSeconds - 1, Dt);
    EXPECT_TRUE(BoardShown());
    // An answer in time keeps the board; the next pick waits anew.
    Push("ResultAccumulateGame", Game(3, 1, nullptr, Json::array({Entry(1000, 2, 103)})));
    // These 3.1 s cross the first pick's deadline by about 2 s. The board is still there
    // afterwards only if the answer cancelled that deadline.
    RunFor(3.1, Dt);
    Pick(6);
    RunFor(CrazyManager::StepSeconds - 1, Dt);
    EXPECT_TRUE(BoardShown());
    // Now about half a second past the second pick's own deadline, with no answer: the game gives
    // up and normal play returns, so the player is not left on a locked board.
    RunFor(1.5, Dt);
    EXPECT_FALSE(BoardShown());
    EXPECT_TRUE(BackToNormalPlay());
}

TEST_F(DancingCrazyTest, ARecordThatDoesNotReadEndsTheGameAndResumesTheOneBefore) {
    struct Case {
        const char* name;
        Json join;
        Json answer;  // null: the join alone
    };
    Json noRecord = Player(2, 4);
    // The first two cases must fail on the join alone. The third joins with a good record and
    // breaks only on the answer, where a list stands in place of the step total.
    const std::vector<Case> cases = {
        {"a join without the game's record", noRecord, nullptr},
        {"a join whose record does not read", InCrazy(Json{{"CurrentStep", "two"}}), nullptr},
        {"an answer that does not read", InCrazy(Game(3, 0)), Json{{"TotalStep", Json::array()}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Join(test.join);
        if (!test.answer.is_null()) {
            ASSERT_TRUE(BoardShown());
            Pick(1);
            Push("ResultAccumulateGame", test.answer);
        }
        EXPECT_FALSE(BoardShown());
        EXPECT_FALSE(view->CanPlayCrazy);
        EXPECT_TRUE(BackToNormalPlay());
        EXPECT_TRUE(c->BtnStartSpin->Interactable());
    }
}

TEST_F(DancingCrazyTest, TheMultiSlotScreenKeepsEachStepAndMarksTheGamePlayedAtTheLast) {
    // A multi-slot screen that keeps the Dancing record (not started: only its record is used).
    auto* multi = Platform::GameObject::Create("MultiSlot", nullptr, false)->AddComponent<MultiSlotManager>();
    // The current screen is static. Resetting it in a destructor also covers an early return from
    // a failed assertion, so no later test finds a pointer to this one's screen.
    struct Current {
        explicit Current(IMultiSlotScreen* screen) { IMultiSlotScreen::SetCurrent(screen); }
        ~Current() { IMultiSlotScreen::SetCurrent(nullptr); }
    } current(multi);
    const Json player = InCrazy(Game(2, 0));
    multi->DancingData.emplace();
    // The kept record starts as the same player that joins, so any difference found below was
    // written by an answer.
    multi->DancingData->Source = Platform::Json::Raw(player);
    Join(player);
    const std::vector<Json> steps = {Entry(1000, 2), Entry(500, 1)};
    for (int k = 1; k <= 2; ++k) {
        Pick(k);
        Push("ResultAccumulateGame", Game(2, k, nullptr, Json(std::vector<Json>(steps.begin(), steps.begin() + k))));
        // Read afresh after each answer, because the record is rewritten as the steps come in.
        const Json kept = multi->DancingData->Source.Tree();
        EXPECT_EQ(kept["AccumulateGame"]["CurrentStep"], k);
        // Status 4 marks a player inside the crazy game. It stays through step 1 of 2 and turns to
        // 1 at step 2, when the current step equals the total, so a rebuilt screen would not
        // reopen a finished game.
        EXPECT_EQ(kept["SlotInfo"]["GameStatus"], k == 2 ? 1 : 4);
        EXPECT_EQ(kept["RoomID"], 2) << "the rest of the record stays";
        // Lets the boxes open to picks again. Without the wait the second pick would be ignored.
        RunFor(3.1, Dt);
    }
}

}  // namespace
}  // namespace DancingTest
