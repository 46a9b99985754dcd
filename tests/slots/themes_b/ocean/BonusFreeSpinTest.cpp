// The Ocean bonus game and free-spin screen over the real scene: the board of coffers ready at
// once, the step kinds with the bare multiplier, the second-level pick's five items, each end
// crediting the theme root's gold once (and leaving for the room screen crediting nothing).

#include <gtest/gtest.h>

#include "OceanScreenFixture.h"
#include "platform/engine/ui/EventSystem.h"
#include "slots/themes_b/SlotWinShare.h"
#include "slots/themes_b/ocean/FreeSpinManager.h"
#include "slots/themes_b/ocean/TopHeaderManager.h"

namespace OceanTest {
namespace {

// Drives the bonus board and the free-spin panel through the live scene and checks what the player
// sees and what is paid. SetUp joins first and then keeps the scene's bonus manager; OpenBonus
// plants a step string on the theme root and opens the board, and clicks go through the event
// system with a frame run after them. Amounts pass from the steps through the manager's total to
// the root's account balance. Big wins come back through the static SlotWinShare hook into shares,
// so that hook must be cleared while the fixture still exists.
class OceanBonusTest : public OceanScreenTest {
protected:
    // The hook goes in before Join, so a share raised while joining would be recorded too. A
    // failed ASSERT here makes GoogleTest skip the test body, so the tests use bonus without a
    // null check.
    void SetUp() override {
        OceanScreenTest::SetUp();
        SlotWinShare::Hook = [this](int32_t kind, int64_t amount) { shares.emplace_back(kind, amount); };
        Join();
        bonus = view->ViewBonus->Bonus.Get();
        ASSERT_TRUE(bonus);
    }
    // The hook is static and its lambda holds this, so a share raised after the fixture is gone
    // would write to a dead vector. It is cleared before the base class takes its turn.
    void TearDown() override {
        SlotWinShare::Hook = nullptr;
        OceanScreenTest::TearDown();
    }
    // Records are split by semicolons and hold step, prize id, multiplier and prize value:
    // "2,211,2,4000" is step 2, prize 211, multiplier 2 and 4000 gold. The spin record is filled
    // before PlayBonusGame and Show, which work from it; its spin id is what the session label
    // shows.
    void OpenBonus(const std::string& steps, int32_t startBonus = 1) {
        root->GamePlayer.SpinData.BonusGameData = steps;
        root->GamePlayer.SpinData.StartBonus = startBonus;
        root->GamePlayer.SpinData.SpinID = 4242;
        root->PlayBonusGame();
        view->ViewBonus->Show();
        RunFor(Dt, Dt);
    }
    // The extra frame lets whatever the click started take its first step before the caller looks.
    void Click(Platform::GameObject* object) {
        engine.Service<Platform::EventSystem>().ClickObject(object);
        RunFor(Dt, Dt);
    }
    // Indexes run from 0 to 29 and are not range-checked here.
    void OpenItem(int index) { Click(bonus->listGraveObject[static_cast<size_t>(index)]->GetGameObject()); }
    bool Clickable(int index) const {
        return bonus->listGraveObject[static_cast<size_t>(index)]->GetGameObject()->GetComponent<Platform::Button>()->Interactable();
    }
    // An unset handle yields a marker text, so a missing label fails the comparison readably and
    // no null is followed.
    static std::string Text(const Platform::Handle<Platform::Text>& t) { return t ? t->GetText() : "<none>"; }
    // A missing object counts as inactive, so EXPECT_FALSE(Active(...)) passes for an unset handle
    // as well as for a hidden object.
    static bool Active(const Platform::Handle<Platform::GameObject>& o) { return o && o->ActiveSelf(); }
    int64_t Gold() const { return root->AccountInfo ? root->AccountInfo->GoldBalance : -1; }
    int64_t HeaderBalance() const { return view->TopHeader->TxtBalance->GetValue(); }

    Managers::BonusManager* bonus = nullptr;
    std::vector<std::pair<int32_t, int64_t>> shares;
};

// The four steps are used up in sequence by coffers 0 to 3, so the order of the openings matters,
// not which coffer is clicked. The waits of 1.0 and 1.05 s carry the game past its pauses, and the
// checks on either side of them see different stages.
TEST_F(OceanBonusTest, TheBoardIsReadyAtOnceAndStagesEachStepKind) {
    OpenBonus("1,210,1,0;2,211,2,4000;3,5,2,6000;4,0,1,0");
    // ASSERT, not EXPECT, because the next line indexes the first request.
    ASSERT_EQ(Sent("PlayBonusGame").size(), 1u);
    EXPECT_EQ(Sent("PlayBonusGame")[0][0]["RoomID"], 2);
    // No reveal: all thirty coffers shown and clickable straight away.
    ASSERT_EQ(bonus->PanelContent->ChildCount(), 30u);
    for (int i = 0; i < 30; ++i) {
        EXPECT_TRUE(bonus->listGraveObject[static_cast<size_t>(i)]->GetGameObject()->ActiveSelf()) << i;
        EXPECT_TRUE(Clickable(i)) << i;
        EXPECT_TRUE(Active(bonus->listGraveObject[static_cast<size_t>(i)]->ImgCoffer)) << i;
    }
    EXPECT_EQ(Text(bonus->TxtSession), "#4242");
    EXPECT_EQ(Text(bonus->TxtMultiplier), "1");
    // A key: the bare multiplier rises, no turn used.
    OpenItem(0);
    EXPECT_EQ(Text(bonus->TxtMultiplier), "2");
    EXPECT_EQ(Text(bonus->TxtTurnCount), "10");
    EXPECT_FALSE(Clickable(0));
    EXPECT_TRUE(Clickable(1));
    // A prize: its gold, shown unmultiplied, then multiplied.
    OpenItem(1);
    EXPECT_TRUE(Active(bonus->listGraveObject[1]->ImgGold));
    // The step's value already includes the multiplier: 4000 / 2 = 2000 shows first, then the full
    // 4000.
    EXPECT_EQ(Text(bonus->listGraveObject[1]->TxtPrizeValue), "2.000");
    RunFor(1.0, Dt);
    EXPECT_EQ(Text(bonus->listGraveObject[1]->TxtPrizeValue), "4.000");
    EXPECT_EQ(Text(bonus->TxtTurnCount), "9");
    // The second-level pick: room 2's bet of 1.000; 6000 / 2 won on item 3.
    OpenItem(2);
    RunFor(1.05, Dt);
    ASSERT_TRUE(Active(bonus->PanelMinigame_2));
    Click(bonus->BtnGame2_Item[3]->GetGameObject());
    std::vector<std::string> shown;
    for (auto& item : bonus->BtnGame2_Item) shown.push_back(item->Describe());
    EXPECT_EQ(shown, (std::vector<std::string>{"closed 10K", "closed 10K", "closed 15K", "picked 3.000", "closed 20K"}));
    // The pick's gold is not in the total while its panel is still up. It joins afterwards as 4000
    // + 6000 = 10000, using the step's full value and not the 3.000 written on the item.
    EXPECT_EQ(bonus->totalPrizeValue, 4000);
    RunFor(1.05, Dt);
    EXPECT_EQ(bonus->totalPrizeValue, 10000);
    EXPECT_EQ(Text(bonus->TxtTurnCount), "8");
    EXPECT_FALSE(Active(bonus->PanelMinigame_2));
    for (auto& item : bonus->BtnGame2_Item) EXPECT_EQ(item->Describe(), "closed");
    // Nothing: the board stays locked; the hub heard of the game once.
    OpenItem(3);
    // The turn label stood at 8 before this opening, so it is the empty step that locks the board,
    // not a lack of turns.
    for (int i = 0; i < 30; ++i) EXPECT_FALSE(Clickable(i)) << i;
    EXPECT_EQ(Sent("PlayBonusGame").size(), 1u);
}

// The rounds share one scene, so gold and board state carry over from one to the next. The balance
// is therefore read afresh before each round, and the checks after the switch also prove that the
// board can be opened again.
TEST_F(OceanBonusTest, EachEndCreditsTheRootsGoldOnceAndLeavingCreditsNothing) {
    enum class End { Manual, Quick, Auto, Leave };
    struct Case {
        End end;
        std::string steps;
        // Manual opens ten coffers on a single record and gets 10 x 5000 = 50000. Quick gets 5000
        // + 7000 + 8000 = 20000 after one opening, and Auto 5000 + 7000 = 12000 without a click.
        int64_t credited;
    } cases[] = {
        {End::Manual, "1,211,1,5000", 50000},
        {End::Quick, "1,211,1,5000;2,211,1,7000;3,5,1,8000", 20000},  // every step, opened or not
        {End::Auto, "1,211,1,5000;2,211,1,7000", 12000},
        {End::Leave, "1,211,1,5000", 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.end));
        const int64_t before = Gold();
        // Set before OpenBonus, so the board already knows at its opening whether it plays itself.
        view->IsAutoSpin = k.end == End::Auto;
        OpenBonus(k.steps);
        switch (k.end) {
        case End::Manual:
            for (int i = 0; i < 10; ++i) OpenItem(i);
            RunFor(2.1, Dt);
            ASSERT_TRUE(Active(bonus->PopUpResult));
            EXPECT_EQ(Text(bonus->TxtTotalPrizeValue), "50.000");
            Click(bonus->BtnClose->GetGameObject());
            break;
        case End::Quick:
            OpenItem(0);
            Click(bonus->BtnQuickPlay->GetGameObject());
            EXPECT_EQ(Text(bonus->TxtTotalPrizeValue), "20.000");
            Click(bonus->BtnClose->GetGameObject());
            break;
        case End::Auto:
            // Left alone, the board shows its result about 15 s after opening: not at 14.9, but by
            // 15.1. The result then closes by itself, between 2.8 and 3.0 s of further waiting.
            RunFor(14.9, Dt);
            EXPECT_FALSE(Active(bonus->PopUpResult));
            RunFor(0.2, Dt);
            EXPECT_TRUE(Active(bonus->PopUpResult));
            RunFor(2.8, Dt);
            EXPECT_TRUE(bonus->IsRunning());
            RunFor(0.2, Dt);
            break;
        case End::Leave:
            OpenItem(0);
            // The 5000 coffer has been opened by now, yet closing directly adds nothing to the
            // account.
            bonus->Close();
            break;
        }
        EXPECT_FALSE(bonus->IsRunning());
        EXPECT_FALSE(view->CanPlayBonus);
        EXPECT_FALSE(Active(bonus->BonusGameContainer));
        EXPECT_EQ(Gold(), before + k.credited);
        if (k.end != End::Leave) EXPECT_EQ(HeaderBalance(), before + k.credited);
        // A second close has nothing left to credit; the coffers stay on the board, closed.
        view->ViewBonus->Hide();
        bonus->StopGame();
        EXPECT_EQ(Gold(), before + k.credited);
        EXPECT_TRUE(bonus->listGraveObject[0]->GetGameObject()->ActiveSelf());
        EXPECT_EQ(bonus->listGraveObject[0]->Describe(), "closed");
        view->IsAutoSpin = false;
    }
    // The largest round pays 50000, only 50 bets of 1000.
    EXPECT_TRUE(shares.empty());  // none above 500 bets
}

// SetUp has already joined, so the pushed JoinGame is a further join on a live screen, and the
// second round also shows that a finished series leaves no count or total behind.
TEST_F(OceanBonusTest, ASeriesResumedOnJoiningStartsOnceAndKeepsItsCountAndTotal) {
    Managers::FreeSpinManager* free = view->FreeSpin.Get();
    ASSERT_TRUE(free);
    // A join with one or two free spins left: the series starts once, counts every spin and
    // adds up all their winnings.
    for (int left : {1, 2}) {
        SCOPED_TRACE(left);
        Json player = Player();
        player["SlotInfo"]["FreeSpins"] = left;
        const size_t before = Sent("Spin").size();
        Push("JoinGame", player);
        for (int i = 0; i < left; ++i) {
            // Until gives a negative value when time runs out, so a spin that never goes out ends
            // the test here. The result is pushed only once its request has been seen.
            ASSERT_GE(Until([&] { return Sent("Spin").size() == before + static_cast<size_t>(i) + 1; }), 0) << i;
            Push("ResultSpin", Result(600 + i, "", "", 200000));
        }
        ASSERT_GE(Until([&] { return Active(free->PopupResult); }), 0);
        EXPECT_EQ(free->Describe(), "panel left=0 result played=" + std::to_string(left) +
                                        " won=" + (left == 1 ? std::string("200.000") : std::string("400.000")));
        // A series started twice would have sent more requests than the join had spins left.
        EXPECT_EQ(Sent("Spin").size(), before + static_cast<size_t>(left));
        RunFor(3.2, Dt);
        EXPECT_EQ(free->Describe(), "hidden");
    }
}

// Starts a series by hand, without a join: the count and the flag are set first, then the root
// switches to free spins and the view begins the first one.
TEST_F(OceanBonusTest, AFreeSpinSeriesCountsDownShowsItsResultAndHandsBackAfterThreeSeconds) {
    Managers::FreeSpinManager* free = view->FreeSpin.Get();
    ASSERT_TRUE(free);
    auto clickable = [](const Platform::Handle<Platform::Button>& b) { return b->Interactable(); };
    view->FreeSpinCount = 2;
    view->IsFreeSpin = true;
    root->PlayFreeSpin();
    view->StartFreeSpin();
    // The view takes the play buttons; the panel counts the spins left before each spin.
    EXPECT_FALSE(clickable(c->BtnPlayTry));
    EXPECT_TRUE(Active(free->FreeSpinContainer));
    EXPECT_EQ(Text(free->TxtCount), "2");
    ASSERT_EQ(Sent("Spin").size(), 1u);
    Push("ResultSpin", Result(501, "", "", 200000));
    ASSERT_GE(Until([&] { return Sent("Spin").size() == 2; }), 0);
    EXPECT_EQ(Text(free->TxtCount), "1");
    Push("ResultSpin", Result(502, "", "", 300000));
    ASSERT_GE(Until([&] { return Active(free->PopupResult); }), 0);
    EXPECT_EQ(free->Describe(), "panel left=0 result played=2 won=500.000");
    EXPECT_FALSE(view->IsFreeSpin);
    // 500 bets of 1.000: the share of kind 5.
    EXPECT_EQ(shares, (std::vector<std::pair<int32_t, int64_t>>{{5, 500000}}));
    RunFor(2.9, Dt);
    EXPECT_TRUE(Active(free->PopupResult));
    RunFor(0.2, Dt);
    EXPECT_EQ(free->Describe(), "hidden");
    // The spin view is the current sub-game again, and the unchanged request count below shows
    // that handing back starts no third spin.
    EXPECT_EQ(root->CurSubGame.Get(), static_cast<ISubGame*>(view->ViewSpin.Get()));
    EXPECT_TRUE(clickable(c->BtnPlayTry));
    EXPECT_EQ(Sent("Spin").size(), 2u);
}

}  // namespace
}  // namespace OceanTest
