// The Ocean banners (their timelines, shares and vibration, the one instance), the pay-line picker
// with its join gate, and the room pick's start routine with the room screen's fish and each room's
// background and pay table.

#include <set>

#include "OceanScreenFixture.h"
#include "core/AnimationControl.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/core/Settings.h"
#include "slots/themes_b/SlotWinShare.h"
#include "slots/themes_b/ocean/EffectManager.h"
#include "slots/themes_b/ocean/SelectLinesManager.h"

namespace OceanTest {
namespace {

using Managers::EffectManager;
using Managers::SelectLinesManager;

// Times the win banners by starting their coroutines against the engine clock, then checks the
// line picker, the room pick, the rooms' looks and the fish on the plain screen fixture. The
// banner fixture sends shares and vibrations through static hooks into its own fields, so those
// hooks must not outlive it. Menu, picker and spin screen share state: a join opens a gate that
// lets the picker take the join's lines, and closing the picker shuts the gate and leaves the
// chosen lines with the spin.
class OceanEffects : public OceanScreenTest {
protected:
    void SetUp() override {
        OceanScreenTest::SetUp();
        effects = EffectManager::Instance().Get();
        ASSERT_TRUE(effects);
        SlotWinShare::Hook = [this](int32_t kind, int64_t amount) { shares.push_back({kind, amount}); };
        EffectManager::Vibrator = [this] { ++vibrations; };
        // The saved setting is on for every test of this fixture, so the expected vibration counts
        // hold for that state only.
        Platform::Settings::Shared().SetString(OceanManager::VIBRATE_SAVE, "true");
        Join();
    }
    // The two hooks capture this and must go before the fixture does. The key is deleted because
    // the settings are a shared object and would otherwise carry the value into later tests.
    void TearDown() override {
        SlotWinShare::Hook = nullptr;
        EffectManager::Vibrator = nullptr;
        Platform::Settings::Shared().DeleteKey(OceanManager::VIBRATE_SAVE);
        OceanScreenTest::TearDown();
    }
    // Seconds from now until `object` hides again (-1 when it does not within 10 s).
    double ShownFor(const Platform::Handle<Platform::GameObject>& object) {
        EXPECT_TRUE(object->ActiveSelf());
        // The limit of 10 s lies well above the longest banner timed here, 6.5 s, so -1 means the
        // banner stayed up.
        return Until([&] { return !object->ActiveSelf(); }, 10);
    }

    EffectManager* effects = nullptr;
    std::vector<std::pair<int32_t, int64_t>> shares;
    int vibrations = 0;
};

// A big win is shared from 500 bets in these cases: 80000 / 1000 = 80 bets shares nothing, 500000
// / 1000 = 500 is shared as kind 2, and the jackpot goes out as kind 1.
TEST_F(OceanEffects, EachBannerKeepsItsTimeAndSharesTheBigOnes) {
    // Room 2 bets 1.000 a line.
    struct Case {
        const char* what;
        // A function rather than a ready routine, so the coroutine is created when its case runs,
        // after the counters have been reset.
        std::function<Platform::Routine()> show;
        Platform::Handle<Platform::GameObject> object;
        double seconds;
        std::vector<std::pair<int32_t, int64_t>> shared;
        int vibrations;
    };
    const Case cases[] = {
        {"big win of 80 times", [&] { return effects->ShowEffectBigwin(80'000); }, effects->EffectBigwin, 5.5, {}, 1},
        {"big win of 500 times", [&] { return effects->ShowEffectBigwin(500'000); }, effects->EffectBigwin, 5.5, {{2, 500'000}}, 1},
        {"jackpot", [&] { return effects->ShowEffectJackpot(6'000'000); }, effects->EffectJackpot, 6.5, {{1, 6'000'000}}, 1},
        {"free spins", [&] { return effects->ShowEffectFree(); }, effects->EffectFreeSpin, 2.7, {}, 1},
        {"coins", [&] { return effects->ShowFlycoin(5000); }, effects->EffectFlycoin, 2.1, {}, 0},
    };
    // The cases run one after another on the same effects object; each waits for its banner to
    // hide before the next starts.
    for (const Case& k : cases) {
        shares.clear();
        vibrations = 0;
        const double start = engine.Time();
        effects->StartCoroutine(k.show());
        if (k.object == effects->EffectFlycoin) RunFor(0.5, Dt);  // the coins show from 0.5 s
        const double hidden = ShownFor(k.object);
        // The time runs from the start of the coroutine, so the coins get 0.5 s added for the wait
        // before they show: 0.5 + 2.1 = 2.6 s. The tolerance leaves room for time moving in frame
        // steps.
        EXPECT_NEAR(engine.Time() - start, k.seconds + (k.object == effects->EffectFlycoin ? 0.5 : 0), 0.021) << k.what << " " << hidden;
        EXPECT_EQ(shares, k.shared) << k.what;
        EXPECT_EQ(vibrations, k.vibrations) << k.what;
    }
    EXPECT_EQ(c->TxtWin->GetText(), "5.000") << "the coins write the win and leave it";
}

// With the flag set, 8000000 / 1000 = 8000 bets goes out as kind 3 in place of kind 2. The share
// is already there at 2.6 s, well before the 5.5 s banner ends.
TEST_F(OceanEffects, TheEightThousandClassSharesAsItsOwnKindAndTrialPlaySharesNothing) {
    view->IsBigwinX8000 = true;
    effects->StartCoroutine(effects->ShowEffectBigwin(8'000'000));
    RunFor(2.6, Dt);
    EXPECT_EQ(shares, (std::vector<std::pair<int32_t, int64_t>>{{3, 8'000'000}}));
    // 2.6 + 3 = 5.6 s takes the big win past its end, so nothing of it can land in shares after
    // the clear. The 7 s further down likewise cover the whole 6.5 s jackpot.
    RunFor(3, Dt);
    shares.clear();
    Managers::MenuManager::IsPlayReal = false;
    effects->StartCoroutine(effects->ShowEffectJackpot(6'000'000));
    RunFor(7, Dt);
    EXPECT_TRUE(shares.empty());
}

// The notice must match the auto-spin flag from the banner's first moment, while the game opens
// between 3.9 and 4.1 s in both modes.
TEST_F(OceanEffects, TheBonusBannerOpensTheBonusGameAfterFourSecondsAndNoticesAutoSpin) {
    for (bool autoSpin : {false, true}) {
        view->IsAutoSpin = autoSpin;
        effects->StartCoroutine(effects->ShowEffectBonus());
        EXPECT_EQ(effects->TxtBonusNotify->ActiveSelf(), autoSpin);
        Platform::GameObject* game = view->ViewBonus->Bonus->BonusGameContainer.Get();
        RunFor(3.9, Dt);
        EXPECT_FALSE(game->ActiveSelf()) << autoSpin;
        RunFor(0.2, Dt);
        EXPECT_FALSE(effects->EffectBonus->ActiveSelf());
        EXPECT_TRUE(game->ActiveSelf()) << autoSpin;
        // Closes the game again, since the next round expects its container to be inactive at 3.9
        // s.
        view->ViewBonus->Hide();
    }
    view->IsAutoSpin = false;
}

// The banner is checked with no frame run after StartSpin, so the spin itself must hide it at
// once.
TEST_F(OceanEffects, ANewSpinHidesTheBannersAndASecondInstanceRemovesItself) {
    effects->StartCoroutine(effects->ShowEffectJackpot(6'000'000));
    normal->StartSpin();
    EXPECT_FALSE(effects->EffectJackpot->ActiveSelf());
    Platform::GameObject* other = Platform::GameObject::Create("OtherEffects", nullptr);
    other->AddComponent<EffectManager>();
    // Gives the newcomer time to remove itself; afterwards both the instance handle and a scene
    // search must still lead to the first one.
    RunFor(0.05, Dt);
    EXPECT_EQ(EffectManager::Instance().Get(), effects);
    EXPECT_EQ(engine.FindObjectOfType<EffectManager>(true), effects);
}

// Follows the gate through a join, a close, a reopening without a join and a new join. The picker
// keeps its choice between openings, so the steps depend on their order.
TEST_F(OceanScreenTest, ThePickerTakesTheJoinsLinesOnlyAfterAJoin) {
    Push("JoinGame", [] {
        Json player = Player();
        player["SlotInfo"]["LastLinesData"] = "1,3,5";
        return player;
    }());
    ASSERT_TRUE(view->IsJoinGame);
    menu->OnClickLine();
    RunFor(0.05, Dt);
    auto* picker = SelectLinesManager::Instance.Get();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->Describe(), "lines=3 chosen \"1,3,5\"");
    auto tap = [&](const Platform::Handle<Platform::Button>& b) { engine.Service<Platform::EventSystem>().ClickObject(b->GetGameObject()); };
    tap(picker->BtnChan);
    engine.Service<Platform::EventSystem>().ClickObject(picker->listLineObject[0]->GetGameObject());
    EXPECT_EQ(menu->LineNumber, 11);
    EXPECT_EQ(c->TxtTotalBet->GetText(), "1.100") << "room 1 bets 100 a line";
    tap(picker->BtnClose);
    EXPECT_FALSE(view->IsJoinGame) << "closing clears the gate";
    EXPECT_EQ(normal->ListLines, "2,4,6,8,10,12,14,16,18,20,1");
    // Reopened without a join, the picker shows what it holds; a join opens the gate again.
    menu->OnClickLine();
    RunFor(0.05, Dt);
    EXPECT_EQ(picker->Describe(), "lines=11 chosen \"2,4,6,8,10,12,14,16,18,20,1\"");
    EXPECT_TRUE(picker->listLineObject[0]->isActive);
    EXPECT_FALSE(picker->listLineObject[2]->isActive);
    tap(picker->BtnClose);
    Push("JoinGame", Player());
    menu->OnClickLine();
    RunFor(0.05, Dt);
    EXPECT_EQ(picker->_numberLine, 20);
    // None chosen: the next real spin is refused.
    tap(picker->BtnCancel);
    tap(picker->BtnClose);
    EXPECT_EQ(normal->ListLines, "");
    // Counted beforehand, so the check is that this one call sends nothing, whatever went out
    // earlier.
    const size_t sent = Sent("Spin").size();
    normal->StartSpin();
    EXPECT_EQ(Sent("Spin").size(), sent);
    EXPECT_EQ(Dialog(), Phrase("sl68"));
}

TEST_F(OceanScreenTest, TheLinePickerOpensOnlyInRealPlay) {
    Join();
    Managers::MenuManager::IsPlayReal = false;
    menu->OnClickLine();
    EXPECT_FALSE(c->PanelSelectLine->ActiveSelf());
}

// Room and jackpot request change at once, but the screen waits: still the room screen at 0.45 s,
// the play screen at 0.55 s. The total bet is 20 lines x 10000 = 200000.
TEST_F(OceanScreenTest, AnAcceptedPickShowsThePlayScreenHalfASecondLater) {
    EXPECT_FALSE(c->BtnPlayTry->IsInteractable()) << "no trial play on the room screen";
    menu->SelectRoom(3);
    RunFor(0.05, Dt);
    EXPECT_EQ(root->RoomId, 3);
    EXPECT_TRUE(RoomScreen());
    const auto jackpot = Sent("GetJackpot");
    ASSERT_FALSE(jackpot.empty());
    EXPECT_EQ(jackpot.back()[0]["RoomID"], 10000) << "the room's bet per line";
    RunFor(0.4, Dt);
    EXPECT_TRUE(RoomScreen());
    RunFor(0.1, Dt);
    EXPECT_FALSE(RoomScreen());
    EXPECT_TRUE(c->BtnPlayTry->IsInteractable());
    EXPECT_EQ(c->TxtBetValue->GetText(), "10.000");
    EXPECT_EQ(c->TxtTotalBet->GetText(), "200.000");
    // The animations count from 0, so index 2 belongs to room 3.
    EXPECT_EQ(menu->BtnRoomAnim[2]->CurrentState(), "Idle");
}

// The refusal is set up before the pick, because the pick asks for it. Waiting 1 s goes beyond the
// half second after which an accepted pick would have switched screens.
TEST_F(OceanScreenTest, ARefusedPickKeepsTheRoomScreen) {
    peer->results["PlayNow"] = Json{{"c", -1}};
    menu->SelectRoom(2);
    RunFor(1, Dt);
    EXPECT_TRUE(RoomScreen());
    EXPECT_EQ(root->RoomId, 1);
}

// Which rooms' backgrounds and pay tables show (each as "background/pay table", by room).
std::vector<std::string> RoomLooks(const Managers::MenuManager& menu) {
    std::vector<std::string> out;
    for (size_t n = 0; n < 3; ++n)
        out.push_back(std::string(menu.ImageBG[n]->GetGameObject()->ActiveSelf() ? "bg" : "-") + "/" +
                      (menu.ImagePayTable[n]->GetGameObject()->ActiveSelf() ? "table" : "-"));
    return out;
}

TEST_F(OceanScreenTest, ARoomShowsItsOwnBackgroundAndPayTableWhilePlayed) {
    using Looks = std::vector<std::string>;
    const Looks none{"-/-", "-/-", "-/-"};
    EXPECT_EQ(RoomLooks(*menu), none) << "the room screen shows no room's look";
    EXPECT_EQ(menu->ImageBG[1]->GetGameObject()->Name(), "ImageBGBN") << "room 2 is the scene's BN";
    EXPECT_EQ(menu->ImagePayTable[2]->GetGameObject()->Name(), "ImagePayTableKN") << "room 3 is the scene's KN";
    Join();
    EXPECT_EQ(RoomLooks(*menu), (Looks{"-/-", "bg/table", "-/-"}));
    menu->BackToSelectRoom();
    EXPECT_EQ(RoomLooks(*menu), none) << "back to the rooms";
    menu->SelectRoom(3);
    RunFor(0.6, Dt);
    EXPECT_EQ(RoomLooks(*menu), (Looks{"-/-", "-/-", "bg/table"}));
    menu->BackToSelectRoom();
    // A refused pick leaves no room's look behind: the pick's first step cleared them.
    menu->SetUiRoom(3);
    peer->results["PlayNow"] = Json{{"c", -1}};
    menu->SelectRoom(1);
    RunFor(1, Dt);
    EXPECT_TRUE(RoomScreen());
    EXPECT_EQ(RoomLooks(*menu), none);
}

// Which fish swim is drawn at random, so the test samples states over 180 x 0.1 = 18 s, just
// beyond the 17 s limit, and accepts a run in which none swam.
TEST_F(OceanScreenTest, TheFishSwimWhileTheRoomScreenShowsAndRestWhenItHides) {
    // The first draw that names its order starts it; whichever runs, within 17 s each fish swam.
    AnimationControl* fish[] = {menu->Fish1.Get(), menu->Fish2.Get(), menu->Fish3.Get()};
    std::set<std::string> seen[3];
    for (int step = 0; step < 180; ++step) {
        RunFor(0.1, Dt);
        for (int n = 0; n < 3; ++n) seen[n].insert(fish[n]->CurrentState());
    }
    // A fish swam if anything besides "Idle" was seen; a set holding just that state means it
    // rested throughout.
    auto swam = [&](int n) { return seen[n] != std::set<std::string>{"Idle"}; };
    // All three draws may miss; otherwise every fish swims within its first 17 s.
    if (swam(0) || swam(1) || swam(2)) {
        for (int n = 0; n < 3; ++n) EXPECT_TRUE(swam(n)) << "fish " << n + 1;
    }
    Join();
    for (const auto* fish : {&menu->Fish1, &menu->Fish2, &menu->Fish3}) EXPECT_EQ((*fish)->CurrentState(), "Idle");
    const std::string before = menu->Fish1->CurrentState();
    // 20 s is longer than the 17 s in which a running order would have moved the fish.
    RunFor(20, 0.05);
    EXPECT_EQ(menu->Fish1->CurrentState(), before) << "no fish swims behind the play screen";
}

}  // namespace
}  // namespace OceanTest
