// The Dizuzad bonus game (two-stage pick, the auto countdown, credits at its end) and free spins
// (the server's count before each spin, the result pop-up and the return to what they interrupted).

#include <gtest/gtest.h>

#include "DizuzadScreenFixture.h"
#include "platform/engine/core/Settings.h"
#include "platform/look/LayoutLook.h"
#include "slots/engine/SlotThemeEffects.h"
#include "slots/themes_a/dizuzad/BonusGameView.h"
#include "slots/themes_a/dizuzad/BonusManager.h"
#include "slots/themes_a/dizuzad/FreeSpinManager.h"
#include "slots/themes_a/dizuzad/FreeSpinView.h"

namespace {

using namespace DizuzadTest;
using Dizuzad::Managers::BonusManager;

// The two static rules behind the coins' numbers are checked without a screen. GroupStart gives
// the lowest multiplier of the three on the coins: a real game with prize 29 starts at 2, so its
// group is 2, 3, 4. The same id can give a different start when the flag is false, as the two rows
// for prize 30 show (1 and 0).
TEST(DizuzadBonusRules, GroupsFollowThePrizeIdAndTheOtherCoinsShowTheRestOfTheGroup) {
    struct Group {
        int32_t prizeId;
        bool real;
        int32_t start;
    } groups[] = {{30, true, 1}, {29, true, 2}, {28, true, 3}, {27, true, 0}, {1, true, 0},
                  {1, false, 1}, {2, false, 1}, {3, false, 2}, {4, false, 2}, {5, false, 3}, {30, false, 0}};
    for (const auto& g : groups) EXPECT_EQ(BonusManager::GroupStart(g.prizeId, g.real), g.start) << g.prizeId << g.real;

    // The expected pairs are (coin index, multiplier) in coin order, but the multipliers do not
    // always rise with the index. Picking coin 2 with multiplier 3 puts 4 on coin 0 and 2 on coin
    // 1, so sorting the remaining values would break that row.
    const std::array<int32_t, 3> group = {2, 3, 4};
    struct Reveal {
        int picked;
        int32_t multiplier;
        std::array<std::pair<int, int32_t>, 2> others;
    } reveals[] = {
        {0, 2, {{{1, 3}, {2, 4}}}}, {0, 3, {{{1, 2}, {2, 4}}}}, {0, 4, {{{1, 2}, {2, 3}}}},
        {1, 2, {{{0, 3}, {2, 4}}}}, {1, 3, {{{0, 2}, {2, 4}}}}, {1, 4, {{{0, 2}, {2, 3}}}},
        {2, 2, {{{0, 3}, {1, 4}}}}, {2, 3, {{{0, 4}, {1, 2}}}}, {2, 4, {{{0, 2}, {1, 3}}}},
        {0, 5, {{{-1, 0}, {-1, 0}}}},  // a multiplier outside the group leaves the other coins alone
    };
    for (const auto& r : reveals) EXPECT_EQ(BonusManager::OtherCoins(r.picked, r.multiplier, group), r.others) << r.picked << r.multiplier;
}

// Drives the bonus game as a player and a server would: it opens a game through the join data,
// presses the panel's buttons by path, pushes the server's answers by hand and reads back texts,
// calls sent and shared wins. A test decides when an answer arrives, which is what lets it send
// one late or twice.
class DizuzadBonus : public DizuzadScreenTest {
protected:
    // The settings store is shared before the base set-up and withdrawn after the base tear-down,
    // so the screen has it during both. The peer and the view belong to the base fixture and are
    // touched after its SetUp has run.
    void SetUp() override {
        Platform::Settings::SetShared(&store);
        DizuzadScreenTest::SetUp();
        // Both calls get a bare acknowledgement. The outcome of a step comes separately as a
        // pushed ResultBonusGame, so nothing moves on until a test calls Answer.
        peer->results["PlayBonusGame"] = Json{{"c", 0}};
        peer->results["PlayBonusGameAll"] = Json{{"c", 0}};
        SlotThemeEffects::ShareHook = [this](int32_t tier, int64_t win) { shares.push_back({tier, win}); };
        bonus = view->Bonus.Get();
    }
    void TearDown() override {
        // The hook is static and its lambda captures this fixture, so it has to be emptied before
        // the fixture is destroyed or a later win would call into a dead object.
        SlotThemeEffects::ShareHook = nullptr;
        DizuzadScreenTest::TearDown();
        Platform::Settings::SetShared(nullptr);
    }
    // Steps 1 and 2 are the hits and step 3 is the coin. The PrizeValue of step 3 is already
    // multiplied: 900 with multiplier 3 means 300 won by the hits. The multiplier is passed as
    // JSON text so that a test can choose between a whole number ("3") and a decimal one ("3.0").
    static Json Items(int64_t total, const std::string& multiplier) {
        return Json::array({{{"Step", 1}, {"PrizeValue", 100}}, {{"Step", 2}, {"PrizeValue", 200}},
                            {{"Step", 3}, {"Multiplier", Json::parse(multiplier)}, {"PrizeValue", total}}});
    }
    // A turn is one pick and the last turn is the coin, so total 3 means two hits and a coin, and
    // total 2 means one hit and a coin. Setting current to total - 1 opens a game with the coin
    // pick alone left.
    static Json Game(int total = 3, int current = 0, Json items = Items(900, "3.0"), int prizeId = 29) {
        Json game = {{"BonusPrizeID", prizeId}, {"TotalTurn", total}, {"CurrentTurn", current}, {"AwardedPrizeValue", 0}};
        game["BonusItemsData"] = std::move(items);
        return game;
    }
    // Joined with a bonus game open on the server, and its start run.
    void Open(Json game = Game(), bool autoSpin = false, int freeSpins = 0) {
        Json player = Player(3);
        player["BonusGame"] = std::move(game);
        player["AutoSpin"] = autoSpin;
        player["SlotInfo"]["FreeSpins"] = freeSpins;
        // The win of the spin that led to the bonus. The win text after the close is this 1,000
        // plus the bonus total, so the tests can tell adding from replacing.
        player["SpinData"] = {{"PayLinePrizeValue", 1000}};
        Join(player);
        RunFor(0.25, Dt);
        // A fatal assertion in a helper leaves the helper and not the test, so the calls after
        // Open still run when the panel failed to show.
        ASSERT_TRUE(c->PanelBonusGame->ActiveSelf());
    }
    Platform::GameObject* Panel() const { return c->PanelBonusGame.Get(); }
    Platform::Button* Point(int n) const {
        return Panel()->Find("PanelMinigame_1/AttackPoints/Btn" + std::to_string(n))->GetComponent<Platform::Button>();
    }
    Platform::Button* Coin(int k) const {
        return Panel()->Find("PanelMinigame_2/PanelContent/BtnItem_" + std::to_string(k))->GetComponent<Platform::Button>();
    }
    std::string Text(const std::string& path) const { return Panel()->Find(path)->GetComponent<Platform::Text>()->GetText(); }
    std::string CoinText(int k) const { return Text("PanelMinigame_2/PanelContent/TxtMultiplier_" + std::to_string(k)); }
    bool Shown(const std::string& path) const { return Panel()->Find(path)->ActiveSelf(); }
    void Answer(Json data) { Push("ResultBonusGame", std::move(data)); }
    // The coin pick of a two-turn game, answered, up to its result panel.
    void Reveal(int coin) {
        // The answer follows the press in the same frame, and its turn numbers are fixed at 2 of
        // 2, so this helper does not fit a game of three turns. The 2.2 seconds cover the reveal
        // of the other coins and the opening of the result panel.
        Coin(coin)->OnClick().Invoke();
        Answer({{"TotalTurn", 2}, {"CurrentTurn", 2}});
        RunFor(2.2, Dt);
    }
    void Close() {
        Panel()->Find("PanelResult/BtnClose")->GetComponent<Platform::Button>()->OnClick().Invoke();
        Step(Dt);
    }
    // Returns the ItemID of each step-by-step request in the order sent. The list covers the whole
    // test, so a second game's requests follow those of the first.
    std::vector<int> ItemIds() const {
        std::vector<int> ids;
        for (const auto& a : Sent("PlayBonusGame")) ids.push_back(a[0]["ItemID"].get<int>());
        return ids;
    }

    // Settings holds a plain pointer to this store, so it must stay a member that lives until
    // TearDown has withdrawn it.
    Platform::Settings store;
    std::vector<std::pair<int32_t, int64_t>> shares;
    BonusManager* bonus = nullptr;
};

TEST_F(DizuzadBonus, TwoHitsThenACoinSendTheStepNumbersAndTheCloseCreditsTheTotal) {
    Open();
    EXPECT_TRUE(Shown("PanelMinigame_1"));
    EXPECT_FALSE(c->BtnStartSpin->IsInteractable());
    Point(4)->OnClick().Invoke();
    Step(Dt);
    EXPECT_FALSE(Point(1)->IsInteractable());
    Answer({{"TotalTurn", 3}, {"CurrentTurn", 1}, {"PrizeValue", 100}, {"BonusPrizeID", 29}, {"AwardedPrizeValue", 100}});
    EXPECT_EQ(Text("PanelMinigame_1/TxtHitPrize"), "+100");
    RunFor(1.05, Dt);
    EXPECT_TRUE(Point(1)->IsInteractable());  // a prize gives the points back after a second
    EXPECT_TRUE(bonus->_isPlayMinigame1);
    Point(7)->OnClick().Invoke();
    Step(Dt);
    // Turn 2 of 3 leaves the coin pick, which is what ends stage 1. The running award is the
    // server's 300, not a sum kept by the screen.
    Answer({{"TotalTurn", 3}, {"CurrentTurn", 2}, {"PrizeValue", 200}, {"BonusPrizeID", 29}, {"AwardedPrizeValue", 300}});
    // The step that ends stage 1 shows 0 while the award counts its prize.
    EXPECT_EQ(Text("PanelMinigame_1/TxtHitPrize"), "0");
    EXPECT_FALSE(bonus->_isPlayMinigame1);
    EXPECT_EQ(bonus->_awardedPrizeValue, 300);
    // The two waits bracket the change of stage: still hidden 3.45 seconds after the answer, shown
    // by 3.85. Later tests wait 3.85 or 4 seconds for the same reason.
    RunFor(3.45, Dt);
    EXPECT_FALSE(Shown("PanelMinigame_2"));
    RunFor(0.4, Dt);
    EXPECT_TRUE(Shown("PanelMinigame_2"));
    EXPECT_FALSE(Shown("PanelMinigame_1"));
    EXPECT_EQ(Text("PanelMinigame_2/TxtAwarded"), "300");  // 900 / 3
    // The points pressed were 4 and 7, yet the requests carry 1 and 2: the step number is sent,
    // not the point chosen. A coin is sent as 0, whichever one it is.
    EXPECT_EQ(ItemIds(), (std::vector<int>{1, 2}));

    Coin(2)->OnClick().Invoke();
    Step(Dt);
    EXPECT_TRUE(Coin(0)->IsInteractable());  // the coins wait for the reveal
    Coin(2)->OnClick().Invoke();             // a second tap is a second request
    Step(Dt);
    EXPECT_EQ(ItemIds(), (std::vector<int>{1, 2, 0, 0}));
    Answer({{"TotalTurn", 3}, {"CurrentTurn", 3}, {"BonusPrizeID", 29}});
    // Prize 29 has the group 2, 3, 4 and the picked coin 2 shows the real multiplier 3, so the
    // rule for coin 2 gives 4 to coin 0 and 2 to coin 1.
    EXPECT_EQ(CoinText(2), "X3");
    EXPECT_EQ(CoinText(0), "X4");
    EXPECT_EQ(CoinText(1), "X2");
    EXPECT_FALSE(Coin(0)->IsInteractable());
    RunFor(2.15, Dt);
    ASSERT_TRUE(Shown("PanelResult"));
    EXPECT_EQ(Text("PanelResult/TxtResultValue"), "300 x 3 = 900");
    EXPECT_TRUE(shares.empty());  // under 500 x the bet per line

    Close();
    EXPECT_FALSE(c->PanelBonusGame->ActiveSelf());
    EXPECT_FALSE(view->CanPlayBonus);
    // 1,000 from the spin plus 900 from the bonus, with a dot between thousands. The double-up
    // stake below is the bonus total alone, 900.
    EXPECT_EQ(c->TxtWin->GetText(), "1.900");
    EXPECT_TRUE(view->CanPlayX2Game);
    EXPECT_TRUE(c->BtnX2->IsInteractable());
    EXPECT_EQ(root->GamePlayer->X2Game->StartBetValue, 900);
    EXPECT_EQ(root->GamePlayer->SlotInfo.TotalFreeSpinPrizeValue, 900);
    // The total is cleared once credited, so nothing is left for another close to add.
    EXPECT_EQ(bonus->_finalAwardedPrizeValue, 0);
    EXPECT_TRUE(c->BtnStartSpin->IsInteractable());
}

TEST_F(DizuzadBonus, AnAnswerAgainOrOfAnEarlierStepChangesNothing) {
    // Each step's answer comes twice; the first step's comes once more after the second was
    // asked; the reveal's comes again after the close. Each step counts once.
    const Json first = {{"TotalTurn", 3}, {"CurrentTurn", 1}, {"PrizeValue", 100}, {"BonusPrizeID", 29}, {"AwardedPrizeValue", 100}};
    const Json second = {{"TotalTurn", 3}, {"CurrentTurn", 2}, {"PrizeValue", 200}, {"BonusPrizeID", 29}, {"AwardedPrizeValue", 300}};
    const Json reveal = {{"TotalTurn", 3}, {"CurrentTurn", 3}, {"BonusPrizeID", 29}};
    ApplyLayout("DizuzadScene");
    Open();
    Point(4)->OnClick().Invoke();
    // Well beyond the one second after which a prize gives the points back, so it shows that the
    // points return because of an answer and not because time has passed.
    RunFor(3.2, Dt);
    EXPECT_FALSE(Point(1)->IsInteractable());  // the points wait for the answer
    Answer(first);
    Answer(first);
    EXPECT_EQ(bonus->_awardedPrizeValue, 100);
    EXPECT_TRUE(bonus->_isPlayMinigame1);
    RunFor(1.05, Dt);
    Point(7)->OnClick().Invoke();
    Step(Dt);
    // Its CurrentTurn is 1 while the pick in progress waits for turn 2. Had it been accepted, the
    // stage would have moved on with the old award.
    Answer(first);  // an earlier step's, let go late: the second pick still waits
    EXPECT_EQ(bonus->_awardedPrizeValue, 100);
    EXPECT_TRUE(bonus->_isPlayMinigame1);
    Answer(second);
    Answer(second);
    EXPECT_EQ(bonus->_awardedPrizeValue, 300);
    RunFor(3.85, Dt);
    ASSERT_TRUE(Shown("PanelMinigame_2"));
    Coin(2)->OnClick().Invoke();
    Step(Dt);
    Answer(reveal);
    // Stops in the middle of the reveal, when the picked coin's answer is in but the result panel
    // has not opened yet.
    RunFor(0.5, Dt);
    // The other coins show their multipliers a moment, closed to taps, and read so.
    for (int k : {0, 1}) {
        EXPECT_FALSE(Coin(k)->IsInteractable()) << k;
        EXPECT_TRUE(Platform::LayoutLook::ShowsDisabled(*Coin(k))) << k;
    }
    Answer(reveal);  // again while they hide
    // With the 0.5 seconds above this makes 2.2 since the first reveal, the usual time to the
    // result panel. The repeated answer neither restarts that timeline nor brings the coins back.
    RunFor(1.7, Dt);
    for (int k = 0; k < 3; ++k) EXPECT_FALSE(Shown("PanelMinigame_2/PanelContent/BtnItem_" + std::to_string(k))) << k;
    ASSERT_TRUE(Shown("PanelResult"));
    EXPECT_EQ(Text("PanelResult/TxtResultValue"), "300 x 3 = 900");
    Close();
    // The panel must stay closed and the win text must stay at 1.900; a second credit of 900 would
    // show 2.800.
    Answer(reveal);
    RunFor(2.5, Dt);
    EXPECT_FALSE(c->PanelBonusGame->ActiveSelf());
    EXPECT_EQ(c->TxtWin->GetText(), "1.900");
}

TEST_F(DizuzadBonus, OneHitGamesSwitchAtOnceAndResumedGamesOpenTheCoins) {
    // TotalTurn 2: the first answer ends stage 1.
    Open(Game(2, 0, Items(400, "2"), 30));
    Point(1)->OnClick().Invoke();
    Step(Dt);
    // Turn 1 of 2 is already the last hit. AwardedPrizeValue is left out here, and the coin stage
    // still shows 200, which is 400 over the multiplier 2.
    Answer({{"TotalTurn", 2}, {"CurrentTurn", 1}, {"PrizeValue", 200}, {"BonusPrizeID", 30}});
    EXPECT_FALSE(bonus->_isPlayMinigame1);
    // Prize 30 starts its group at 1. The resumed game below has prize 28 and starts at 3.
    EXPECT_EQ((std::array<int32_t, 3>{bonus->_multi0, bonus->_multi1, bonus->_multi2}), (std::array<int32_t, 3>{1, 2, 3}));
    RunFor(4, Dt);
    EXPECT_EQ(Text("PanelMinigame_2/TxtAwarded"), "200");
    Reveal(0);
    EXPECT_EQ(Text("PanelResult/TxtResultValue"), "200 x 2 = 400");
    Close();

    // A join with only the coin pick left opens the coins; the award shows only when it is the
    // total over the multiplier. The next game starts clean.
    Json resumed = Game(3, 2, Items(1500, "5"), 28);
    resumed["AwardedPrizeValue"] = 300;
    Open(resumed);
    RunFor(4, Dt);
    EXPECT_TRUE(Shown("PanelMinigame_2"));
    EXPECT_EQ(Text("PanelMinigame_2/TxtAwarded"), "300");
    for (int k = 0; k < 3; ++k) EXPECT_EQ(CoinText(k), "") << k;
    EXPECT_EQ((std::array<int32_t, 3>{bonus->_multi0, bonus->_multi1, bonus->_multi2}), (std::array<int32_t, 3>{3, 4, 5}));
    Json other = Game(3, 2, Items(1000, "5"), 28);
    other["AwardedPrizeValue"] = 300;
    // Closed by hand because this game was never finished. Otherwise the check inside Open would
    // pass on the panel still showing from the game before.
    Panel()->SetActive(false);
    Open(other);
    RunFor(4, Dt);
    EXPECT_EQ(Text("PanelMinigame_2/TxtAwarded"), "");
}

TEST_F(DizuzadBonus, AMultiplierOutsideTheGroupKeepsTheOtherCoinsAndZeroNeverDivides) {
    Open(Game(2, 1, Items(5000, "5"), 30));  // 5 is not in (1, 2, 3)
    RunFor(4, Dt);
    Coin(1)->OnClick().Invoke();
    Answer({{"TotalTurn", 2}, {"CurrentTurn", 2}});
    EXPECT_EQ(CoinText(1), "X5");
    EXPECT_EQ(CoinText(0), "");
    EXPECT_EQ(CoinText(2), "");
    RunFor(2.2, Dt);
    EXPECT_EQ(Text("PanelResult/TxtResultValue"), "1.000 x 5 = 5.000");
    Close();

    // With a multiplier of 0 there is no base prize to work out, so the award and the coin stay
    // empty and the result shows the bare total instead of a product.
    Open(Game(2, 1, Items(7000, "0"), 30));
    RunFor(4, Dt);
    EXPECT_EQ(Text("PanelMinigame_2/TxtAwarded"), "");
    Coin(1)->OnClick().Invoke();
    Answer({{"TotalTurn", 2}, {"CurrentTurn", 2}});
    EXPECT_EQ(CoinText(1), "");  // nothing to reveal
    RunFor(2.2, Dt);
    EXPECT_EQ(Text("PanelResult/TxtResultValue"), "7.000");
}

TEST_F(DizuzadBonus, ARecordWithoutItemsKeepsThePreviousMultiplierAndCreditsNothing) {
    Open(Game(2, 1, Items(600, "3"), 30));
    RunFor(4, Dt);
    Reveal(0);
    Close();
    EXPECT_EQ(c->TxtWin->GetText(), "1.600");

    // The items become a JSON null. The multiplier 3 of the game before stays in place while the
    // total goes to 0, so the close leaves the win text at the spin's own 1,000.
    Json bare = Game(2, 1, nullptr, 30);
    Open(bare);
    EXPECT_EQ(bonus->_multiplier, 3);
    EXPECT_EQ(bonus->_finalAwardedPrizeValue, 0);
    RunFor(4, Dt);
    Reveal(0);
    Close();
    EXPECT_EQ(c->TxtWin->GetText(), "1.000");
    // An answer that does not read is skipped.
    Push("ResultBonusGame", Json{{"TotalTurn", "many"}});
    EXPECT_FALSE(c->PanelBonusGame->ActiveSelf());
}

TEST_F(DizuzadBonus, DuringFreeSpinsTheTotalJoinsTheSeriesAndTheDoubleUpStaysOff) {
    Open(Game(2, 1, Items(60000, "3"), 30), false, 4);
    RunFor(4, Dt);
    Reveal(0);
    // 60,000 is 600 x the bet per line of 100: the share hook, with the bonus tier.
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0], (std::pair<int32_t, int64_t>{4, 60000}));
    Close();
    // Compare the game outside free spins, where the same total is recorded but the double-up is
    // switched on after the close.
    EXPECT_EQ(root->GamePlayer->SlotInfo.TotalFreeSpinPrizeValue, 60000);
    EXPECT_FALSE(view->CanPlayX2Game);
    EXPECT_FALSE(c->BtnX2->IsInteractable());
    // The free spins the bonus interrupted go on with their next spin.
    Step(Dt);
    EXPECT_EQ(Sent("Spin").size(), 1u);
}

TEST_F(DizuzadBonus, InAutoSpinACountdownOfFifteenSecondsPlaysTheWholeGameUnlessAPickStopsIt) {
    Open(Game(), true);
    EXPECT_TRUE(Shown("PanelMinigame_1/ImgTimer"));
    EXPECT_EQ(Text("PanelMinigame_1/ImgTimer/TxtTimer"), "15s");
    RunFor(10, Dt);
    EXPECT_EQ(Text("PanelMinigame_1/ImgTimer/TxtTimer"), "5s");
    EXPECT_TRUE(Sent("PlayBonusGameAll").empty());
    // Open has already run 0.25 seconds, so this reaches 15.3 in all, just past the fifteenth
    // tick, when the single request to play everything goes out.
    RunFor(5.05, Dt);
    EXPECT_EQ(Text("PanelMinigame_1/ImgTimer/TxtTimer"), "0s");
    ASSERT_EQ(Sent("PlayBonusGameAll").size(), 1u);
    // The 123 differs from the 900 of the items on purpose: the result panel must not take its
    // number from this answer.
    Answer({{"TotalTurn", 3}, {"CurrentTurn", 3}, {"TotalPrizeValue", 123}});
    RunFor(1.25, Dt);
    EXPECT_EQ(Text("PanelResult/TxtResultValue"), "900");  // the total taken at the start
    // The game closes itself about three seconds after the answer: still open at 2.95, gone at
    // 3.05. No button is pressed.
    RunFor(1.7, Dt);
    EXPECT_TRUE(c->PanelBonusGame->ActiveSelf());
    RunFor(0.1, Dt);
    EXPECT_FALSE(c->PanelBonusGame->ActiveSelf());
    EXPECT_TRUE(Sent("PlayBonusGame").empty());

    // A pick during the countdown plays step by step; the frame goes at the next tick.
    Open(Game(), true);
    RunFor(3.5, Dt);
    Point(2)->OnClick().Invoke();
    Step(Dt);
    EXPECT_FALSE(Shown("PanelMinigame_1/ImgTimer"));
    RunFor(15, Dt);
    // The one call is from the first game. Fifteen more seconds pass without a second, so the pick
    // has ended the countdown for good, and the game now waits for the answer to step 1.
    EXPECT_EQ(Sent("PlayBonusGameAll").size(), 1u);
    EXPECT_EQ(ItemIds(), (std::vector<int>{1}));
}

// ---- free spins ----

class DizuzadFreeSpins : public DizuzadScreenTest {
protected:
    void SetUp() override {
        DizuzadScreenTest::SetUp();
        SlotThemeEffects::ShareHook = [this](int32_t tier, int64_t win) { shares.push_back({tier, win}); };
    }
    void TearDown() override {
        SlotThemeEffects::ShareHook = nullptr;
        DizuzadScreenTest::TearDown();
    }
    std::vector<std::pair<int32_t, int64_t>> shares;
    // A result that wins nothing by itself, so what the screen shows comes from the three free
    // spin numbers: spins left, spins in the whole series, and the total won so far.
    static Json Free(int64_t id, int left, int total, int64_t won) {
        Json r = Result(id, WinText);
        r["SpinData"]["PrizesData"] = "";
        r["SpinData"]["PositionData"] = "";
        r["SpinData"]["PayLinePrizeValue"] = 0;
        r["SlotInfo"]["FreeSpins"] = left;
        r["SlotInfo"]["TotalFreeSpins"] = total;
        r["SlotInfo"]["TotalFreeSpinPrizeValue"] = won;
        return r;
    }
    Dizuzad::Managers::FreeSpinManager* Panel() const { return Dizuzad::Managers::FreeSpinManager::Instance().Get(); }
    std::string Count() const { return Panel()->TxtCount->GetText(); }
    bool PopupShown() const { return Panel()->PopupResult->ActiveSelf(); }
    size_t Spins() const { return Sent("Spin").size(); }
    // Runs until the next spin has been asked for (or `seconds` pass).
    bool NextSpin(size_t before, double seconds = 10) {
        return RunUntil([&] { return Spins() > before; }, seconds, Dt);
    }
};

TEST_F(DizuzadFreeSpins, ASeriesShowsTheServersCountBeforeEachSpinAndEndsWithItsPopup) {
    Join();
    Spin();
    At(0.1);
    Push("ResultSpin", Free(1, 2, 2, 0));
    ASSERT_TRUE(view->CanPlayFreeSpin);
    ASSERT_TRUE(NextSpin(1));
    EXPECT_EQ(Count(), "2");
    EXPECT_TRUE(Panel()->FreeSpinContainer->ActiveSelf());
    EXPECT_TRUE(c->PanelMask->ActiveSelf());
    At(0.1);
    // Awarded again during the series: the next count is the server's new one.
    Push("ResultSpin", Free(2, 3, 4, 1000));
    ASSERT_TRUE(NextSpin(2));
    EXPECT_EQ(Count(), "3");
    for (int left : {2, 1}) {
        const size_t before = Spins();
        At(0.1);
        Push("ResultSpin", Free(3, left, 4, 1000));
        ASSERT_TRUE(NextSpin(before)) << left;
        EXPECT_EQ(Count(), std::to_string(left));
    }
    At(0.1);
    // No spins left ends the series. The pop-up shows the length of the whole series, 4, and the
    // total won, 7,500, although this last spin itself paid nothing.
    Push("ResultSpin", Free(5, 0, 4, 7500));
    ASSERT_TRUE(RunUntil([&] { return PopupShown(); }, 10, Dt));
    const double opened = engine.Time();
    EXPECT_EQ(Count(), "0");
    EXPECT_EQ(Panel()->TxtCountResult->GetText(), "4");
    EXPECT_EQ(Panel()->TxtGold->GetText(), "7.500");
    EXPECT_EQ(c->TxtWin->GetText(), "7.500");
    EXPECT_TRUE(shares.empty());  // under 500 x the bet per line
    // Checked just before and just after, since the pop-up closes by itself three seconds after it
    // opened.
    RunFor(2.9, Dt);
    EXPECT_TRUE(PopupShown());
    RunUntil([&] { return !PopupShown(); }, 1, Dt);
    EXPECT_NEAR(engine.Time() - opened, 3, 0.05);
    EXPECT_FALSE(view->CanPlayFreeSpin);
    EXPECT_FALSE(Panel()->FreeSpinContainer->ActiveSelf());
    EXPECT_TRUE(c->BtnStartSpin->IsInteractable());
    // Back in normal play: no spin follows by itself.
    const size_t spins = Spins();
    RunFor(5, Dt);
    EXPECT_EQ(Spins(), spins);
}

TEST_F(DizuzadFreeSpins, TheCloseButtonHidesAtOnceButTheReturnWaitsForThreeSeconds) {
    Join();
    Spin();
    At(0.1);
    Push("ResultSpin", Free(1, 1, 1, 0));
    ASSERT_TRUE(NextSpin(1));
    EXPECT_EQ(Count(), "1");
    At(0.1);
    Push("ResultSpin", Free(2, 0, 1, 0));
    ASSERT_TRUE(RunUntil([&] { return PopupShown(); }, 10, Dt));
    EXPECT_EQ(Panel()->TxtGold->GetText(), "0");
    EXPECT_TRUE(shares.empty());
    EXPECT_EQ(c->TxtWin->GetText(), "0");
    // Kept to tell the pop-up's look from the state behind it: the close button frees the screen
    // at once, but the current sub-game changes when the three seconds have run.
    ISubGame* before = root->CurSubGame.Get();
    Panel()->BtnClose->OnClick().Invoke();
    Step(Dt);
    EXPECT_FALSE(PopupShown());
    EXPECT_FALSE(Panel()->FreeSpinContainer->ActiveSelf());
    EXPECT_FALSE(c->PanelMask->ActiveSelf());
    EXPECT_TRUE(c->BtnStartSpin->IsInteractable());
    EXPECT_EQ(root->CurSubGame.Get(), before);  // still the free spins
    RunFor(3, Dt);
    EXPECT_NE(root->CurSubGame.Get(), before);

    // A series worth exactly 500 x the bet per line reaches the share hook with its own tier.
    Spin();
    At(0.1);
    Push("ResultSpin", Free(3, 1, 1, 0));
    ASSERT_TRUE(NextSpin(Spins()));
    At(0.1);
    // 50,000 is 500 x the bet per line of 100, so the limit itself counts as a win to share. The
    // tier is 5 here, where the bonus game reports 4.
    Push("ResultSpin", Free(4, 0, 1, 50000));
    ASSERT_TRUE(RunUntil([&] { return PopupShown(); }, 10, Dt));
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0], (std::pair<int32_t, int64_t>{5, 50000}));
}

}  // namespace
