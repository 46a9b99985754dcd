// Gold Kingdom free spins (the counter, the result popup and its single hand-back), the win
// banners' timings on the manual clock, and the vibration switch.

#include <gtest/gtest.h>

#include "KingdomGameFixture.h"

namespace KingdomTest {
namespace {

class FreeSpinEffectsTest : public KingdomGameTest {
protected:
    ISubGame* Current() const { return root->CurSubGame.Get(); }
    ISubGame* SpinView() const { return view->ViewSpin.Get(); }
};

TEST_F(FreeSpinEffectsTest, ASeriesCountsDownThenShowsItsResultAndHandsBackOnce) {
    // Three free spins won with the first result, each answered in turn.
    Json award = Result(1, "", "", 0);
    award["SpinData"]["TotalFreeSpin"] = 3;
    SpinTo(award);
    // The start count and the counter plate's count stand on one spot: one reads at a time.
    auto oneCountReads = [&] { return !(Active(free->TxtCountStart) && Active(free->ImgFreeCount)); };
    std::vector<std::string> counts;
    for (int i = 0; i < 3; ++i) {
        const size_t spins = Sent("Spin").size();
        ASSERT_TRUE(RunUntil([&] { return Sent("Spin").size() > spins || !oneCountReads(); }, 12, Dt)) << i;
        ASSERT_TRUE(oneCountReads()) << i;
        counts.push_back(Text(free->TxtCount));
        Push("ResultSpin", Result(10 + i, "1,1,5000", "6,7,8", 5000));
        ASSERT_TRUE(RunUntil([&] { return view->IsSpinDone; }, 6, Dt));
    }
    EXPECT_EQ(counts, (std::vector<std::string>{"3", "2", "1"}));
    ASSERT_TRUE(RunUntil([&] { return Active(free->PopupResult); }, 6, Dt));
    EXPECT_EQ(Text(free->TxtCountResult), "3");
    EXPECT_EQ(Text(free->TxtResultValue), "15.000");
    EXPECT_EQ(Text(free->TxtCount), "0");
    RunFor(2.9, Dt);
    EXPECT_TRUE(Active(free->PopupResult));
    RunFor(0.2, Dt);
    EXPECT_FALSE(Active(free->PopupResult));
    EXPECT_EQ(Current(), SpinView());
    EXPECT_TRUE(c->BtnStartSpin->Interactable());
}

TEST_F(FreeSpinEffectsTest, ASeriesResumedOnJoiningStartsOnceAndKeepsItsCountAndTotal) {
    // A join of room 2 with one or two free spins left: each spin wins 5.000, and the popup counts
    // every spin of the series and all their winnings.
    for (int left : {1, 2}) {
        SCOPED_TRACE(left);
        Json player = Player(2);
        player["SlotInfo"]["FreeSpins"] = left;
        const size_t before = Sent("Spin").size();
        Push("JoinGame", player);
        for (int i = 0; i < left; ++i) {
            ASSERT_TRUE(RunUntil([&] { return Sent("Spin").size() == before + static_cast<size_t>(i) + 1; }, 12, Dt)) << i;
            Push("ResultSpin", Result(20 + i, "1,1,5000", "6,7,8", 5000));
            ASSERT_TRUE(RunUntil([&] { return view->IsSpinDone; }, 6, Dt));
        }
        ASSERT_TRUE(RunUntil([&] { return Active(free->PopupResult); }, 12, Dt));
        EXPECT_EQ(Text(free->TxtCountResult), std::to_string(left));
        EXPECT_EQ(Text(free->TxtResultValue), left == 1 ? "5.000" : "10.000");
        EXPECT_EQ(Sent("Spin").size(), before + static_cast<size_t>(left));
        RunFor(3.5, Dt);
        EXPECT_FALSE(Active(free->PopupResult));
        EXPECT_EQ(Current(), SpinView());
    }
}

TEST_F(FreeSpinEffectsTest, ClosingByHandHandsBackAtOnceAndNotAgain) {
    root->PlayFreeSpin();
    free->StartGame();
    free->ShowFreeSpinResult({}, 5, 12345);
    Tap(free->BtnClose);
    EXPECT_FALSE(Active(free->PopupResult));
    EXPECT_EQ(Current(), SpinView());
    // Another series runs when the 3 s pass: nothing hands it back.
    root->PlayFreeSpin();
    RunFor(3.5, Dt);
    EXPECT_EQ(Current(), static_cast<ISubGame*>(view->ViewFree.Get()));
    // A series that ran during auto spin ends on the stop-auto button.
    normal->IsAutoSpin = true;
    free->ShowFreeSpinResult({}, 1, 0);
    RunFor(3.1, Dt);
    EXPECT_TRUE(c->BtnAutoSpinStop->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(c->BtnAutoSpinStop->Interactable());
    normal->IsAutoSpin = false;
}

TEST_F(FreeSpinEffectsTest, ResultSharesFromFiveHundredBets) {
    struct Case {
        int64_t total;
        bool real;
        bool shared;
    } cases[] = {{500000, true, true}, {499999, true, false}, {900000, false, false}};
    for (const Case& k : cases) {
        IKingdomMenu::IsPlayReal = k.real;
        shares.clear();
        root->PlayFreeSpin();
        free->ShowFreeSpinResult({}, 2, k.total);
        EXPECT_EQ(shares.size(), k.shared ? 1u : 0u) << k.total;
        if (k.shared) EXPECT_EQ(shares[0], (std::pair<int32_t, int64_t>{5, k.total}));
        free->OnClickClose();
    }
    IKingdomMenu::IsPlayReal = true;
}

TEST_F(FreeSpinEffectsTest, BannerTimings) {
    view->CountJackpot = 2;
    view->FreeSpinCount = 4;
    struct Case {
        const char* name;
        std::function<Platform::Routine()> start;
        Platform::Handle<Platform::GameObject> banner;
        double shownUntil;
    } cases[] = {
        {"big win", [&] { return effects->ShowEffectBigwin(90000); }, effects->EffectBigwin, 6},
        {"jackpot", [&] { return effects->ShowEffectJackpot(700000); }, effects->EffectJackpot, 7},
        {"free spins", [&] { return effects->ShowEffectFree(); }, effects->EffectFreeSpin, 2.5},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        normal->StartCoroutine(k.start());
        EXPECT_TRUE(Active(k.banner));
        RunFor(k.shownUntil - 0.1, Dt);
        EXPECT_TRUE(Active(k.banner));
        RunFor(0.2, Dt);
        EXPECT_FALSE(Active(k.banner));
    }
    EXPECT_EQ(Text(effects->TxtJackpotCount), "2");
    EXPECT_EQ(Text(effects->TxtFreeCountStart), "4");

    // The bonus banner: "X" and the multiplier for 3 s, then the bonus board.
    root->GamePlayer.SpinData.BonusGameData = "1,211,1,5000";
    root->PlayBonusGame();
    view->StartCoroutine(effects->ShowEffectBonus(2));
    EXPECT_EQ(Text(effects->TxtBonusMultiplier), "X2");
    RunFor(2.9, Dt);
    EXPECT_FALSE(bonus->IsOpen());
    RunFor(0.2, Dt);
    EXPECT_TRUE(bonus->IsOpen());
    EXPECT_FALSE(Active(effects->EffectBonus));

    // Flying money: from 0.5 s the win field counts up, 2 s later it hides.
    normal->StartCoroutine(effects->Show_Tienbay(25000));
    RunFor(0.4, Dt);
    EXPECT_FALSE(Active(effects->Tien_bay));
    RunFor(0.2, Dt);
    EXPECT_TRUE(Active(effects->Tien_bay));
    EXPECT_TRUE(Active(c->PrizeBg));
    EXPECT_EQ(Text(c->TxtWin), "25.000");
    RunFor(1.8, Dt);
    EXPECT_EQ(c->TxtPrizeValue->GetValue(), 25000);
    RunFor(0.2, Dt);
    EXPECT_FALSE(Active(effects->Tien_bay));
    EXPECT_FALSE(Active(c->PrizeBg));
    EXPECT_EQ(Text(c->TxtWin), "25.000");
}

TEST_F(FreeSpinEffectsTest, AJackpotIsNoBigWinAndANewSpinHidesTheBanners) {
    Json jackpot = Result(1, "1,4,900000", "6,7,8", 900000);
    jackpot["SpinData"]["IsJackpot"] = true;
    SpinTo(jackpot);
    EXPECT_TRUE(Active(effects->EffectJackpot));
    EXPECT_FALSE(Active(effects->EffectBigwin));
    EXPECT_EQ(Text(effects->TxtJackpotCount), "1");
    normal->StartSpin();
    EXPECT_FALSE(Active(effects->EffectJackpot));
}

TEST_F(FreeSpinEffectsTest, VibratesOnlyWhenTheSwitchHoldsTrue) {
    const std::pair<std::optional<std::string>, int> cases[] = {{std::nullopt, 0}, {"false", 0}, {"TRUE", 0}, {"true", 1}};
    for (const auto& [stored, expected] : cases) {
        if (stored) Platform::Settings::Shared().SetString(KingdomManager::VIBRATE_SAVE, *stored);
        else Platform::Settings::Shared().DeleteKey(KingdomManager::VIBRATE_SAVE);
        vibrations = 0;
        effects->ActionVibrate();
        EXPECT_EQ(vibrations, expected) << stored.value_or("absent");
    }
}

}  // namespace
}  // namespace KingdomTest
