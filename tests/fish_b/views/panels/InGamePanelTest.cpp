// The game-screen HUD: commands routed by screen, the jackpot counters, the take rate, the X2
// energy bar and countdown, the target item's spacing and cool-down, and the layouts.
#include <gtest/gtest.h>

#include <cmath>

#include "fish_b/logic/InGameLogicManager.h"
#include "fish_b/views/panels/MyButton.h"
#include "fish_b/views/panels/HudFixture.h"
#include "fish_b/views/tween/VantoraTextNumberUpHelper.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"

namespace FishBHud {
namespace {

using Vantora::SCREEN_CODE;

constexpr const char* kTarget = "TitleInGame/ImgRoomIdBox/BtnTarget";
constexpr const char* kOwnShare = "TitleInGame/ImgJackpotBox/ImgBoxJackpot1/TextValueJackpot";
constexpr const char* kTotal = "TitleInGame/ImgJackpotBox/TextTotalValueJackpot";

class HudTest : public HudFixture {};

// Every command that reaches the server, by screen: a request online, a local call offline,
// nothing elsewhere.
TEST_F(HudTest, CommandsGoToTheServerOnlineToTheLocalServerOfflineAndNowhereElse) {
    struct Case {
        SCREEN_CODE screen;
        std::vector<int32_t> codes;
        std::vector<std::string> local;
    };
    const Case cases[] = {
        {SCREEN_CODE::INGAME, {3, 20, 22, 23}, {}},
        {SCREEN_CODE::OFFLINE, {}, {"ListenLeaveOffline", "HandleEventTarget", "CheckValueDoubleFish", "CheckDoubleValueBet 5000"}},
        {SCREEN_CODE::LOBBY, {}, {}},
        {SCREEN_CODE::LOGIN, {}, {}},
        {SCREEN_CODE::UNSET, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.screen));
        network.sent.clear();
        local.calls.clear();
        screens.current = c.screen;
        hud->EventSendBack();
        hud->UpdateNumberItemTargetInGame(3);
        RunFor(1);  // past the target's tap spacing
        hud->Item()->ClickBtnTarget();
        hud->ActiveShiningEffect(true);
        hud->X2()->SendEventShowListX2();
        hud->ShowDoubleBetPopup({5000, 10000}, {true, false});
        ASSERT_TRUE(popups.choose);
        popups.choose(5000);
        EXPECT_EQ(SentCodes(), c.codes);
        EXPECT_EQ(local.calls, c.local);
    }
    // The payloads online: the target item as a 32-bit 1, the bet as a 64-bit value, none else.
    screens.current = SCREEN_CODE::INGAME;
    network.sent.clear();
    RunFor(1);
    hud->Item()->ClickBtnTarget();
    hud->X2()->SendEventShowListX2();
    popups.choose(10000);
    ASSERT_EQ(network.sent.size(), 3u);
    ASSERT_NE(network.sent[0].table.Get<int32_t>(1), nullptr);
    EXPECT_EQ(*network.sent[0].table.Get<int32_t>(1), 1);
    EXPECT_EQ(network.sent[1].table.Get<int32_t>(1), nullptr);
    ASSERT_NE(network.sent[2].table.Get<int64_t>(1), nullptr);
    EXPECT_EQ(*network.sent[2].table.Get<int64_t>(1), 10000);
    // The X2 button showed the loading popup each time; the answer hid it.
    EXPECT_GT(popups.loadingShown, 0);
    EXPECT_GT(popups.loadingHidden, 0);
    EXPECT_EQ(popups.doubleValues, (std::vector<int64_t>{5000, 10000}));
}

TEST_F(HudTest, TheX2ButtonAsksNothingWithoutTheShineAndBackWithTheChatOpenOnlyClosesIt) {
    hud->ActiveShiningEffect(false);
    hud->X2()->SendEventShowListX2();
    EXPECT_TRUE(network.sent.empty());
    EXPECT_EQ(popups.loadingShown, 0);

    hud->Chat()->ShowChat();
    hud->ClickBackBtnHandle();
    EXPECT_FALSE(hud->GetStateChatBox());
    EXPECT_TRUE(popups.confirms.empty());
    hud->ClickBackBtnHandle();
    EXPECT_EQ(popups.confirms, (std::vector<std::string>{"VTR_EXIT_CONFIRM / BUTTON_ACCEPT"}));
    EXPECT_TRUE(network.sent.empty());  // asked, not yet left
    popups.confirmYes();
    EXPECT_EQ(SentCodes(), (std::vector<int32_t>{3}));
}

TEST_F(HudTest, TheOwnShareIsTheTotalTimesTheRateInSinglePrecisionAndTheRateReadsInPercent) {
    struct Case {
        int32_t gun;
        int64_t total;
        int64_t share;
        const char* percent;
    };
    const Case cases[] = {
        {1, 1000000, 15000, "1.5%"},   // 1,000,000 x 0.015 in single precision
        {2, 1000000, 20000, "2%"},
        {42, 2000000, 30000, "1.5%"},  // no configured gun: slot 0
    };
    for (const auto& c : cases) {
        hud->UpdateRatiusJackpot(c.gun);
        hud->UpdateValueJackpot(c.total);
        EXPECT_EQ(hud->currentJackpotMainPlayerNew, c.share) << c.gun;
        EXPECT_EQ(TextAt("TitleInGame/ImgJackpotBox/ImgBoxPercent/Text"), c.percent) << c.gun;
    }
    // A slot beyond the configured rates keeps the rate.
    hud->UpdateRatiusJackpot(5);
    EXPECT_FLOAT_EQ(hud->ratius, 0.015f);
}

TEST_F(HudTest, JackpotUpdatesWithinOneFrameStartOneCountUpToTheLastValues) {
    hud->UpdateRatiusJackpot(1);
    hud->UpdateValueJackpot(1000000);
    hud->UpdateValueJackpot(2000000);
    EXPECT_TRUE(hud->cacheValue);
    Step();
    EXPECT_FALSE(hud->cacheValue);
    auto* total = At<Vantora::VantoraTextNumberUpHelper>(kTotal);
    auto* own = At<Vantora::VantoraTextNumberUpHelper>(kOwnShare);
    ASSERT_TRUE(total && own);
    EXPECT_EQ(total->targetNum, 2000000);
    EXPECT_EQ(own->targetNum, 30000);
    RunFor(1.2);
    EXPECT_EQ(TextAt(kTotal), "2.000.000");
    EXPECT_EQ(TextAt(kOwnShare), "30.000");
    // A later update counts on from the shown values.
    hud->UpdateValueJackpot(3000000);
    RunFor(1.2);
    EXPECT_EQ(TextAt(kTotal), "3.000.000");
    EXPECT_EQ(hud->totalJackporValueOld, 2000000);
}

TEST_F(HudTest, TheEnergyBarSplitsTheAmountsIntoEqualPartsAndBadListsLeaveItAsItWas) {
    using V = std::vector<int64_t>;
    struct Case {
        V amounts;
        float energy;
        std::optional<float> fill;
    };
    const Case cases[] = {
        {{100, 300, 600}, 0.5f, 2.f / 3},
        {{100, 300, 600}, 0.1f, 0.2f},
        {{100, 300, 600}, 1.f, 1.f},
        {{100, 300, 600}, 1.5f, 1.f},
        {{100, 300, 600}, 0.f, 0.f},
        {{}, 0.5f, std::nullopt},
        {{0, 300, 600}, 0.5f, std::nullopt},    // a first amount of 0 divides by it
        {{-5, 300}, 0.5f, std::nullopt},
        {{100, 100, 600}, 0.1f, std::nullopt},  // equal neighbours divide by their difference
    };
    for (const auto& c : cases) {
        const auto fill = Vantora::DoubleRewardUI::EnergyFill(c.amounts, c.energy);
        ASSERT_EQ(fill.has_value(), c.fill.has_value()) << c.energy;
        if (fill) EXPECT_NEAR(*fill, *c.fill, 1e-5) << c.energy;
    }
    // On the widget: a bad list leaves the bar where the last good one put it.
    auto* bar = At<Platform::Image>("MiniGameX2/ImgEnergy");
    ASSERT_NE(bar, nullptr);
    hud->UpdateEnergyX2(0.5f);
    EXPECT_NEAR(bar->FillAmount(), 2.f / 3, 1e-5);
    holder->GetComponent<Vantora::Darorud2ApiConfig>()->GameData->ListDoubleFishAmount = {100, 100};
    hud->UpdateEnergyX2(0.1f);
    EXPECT_FALSE(std::isnan(bar->FillAmount()));
    EXPECT_NEAR(bar->FillAmount(), 2.f / 3, 1e-5);
}

TEST_F(HudTest, TheX2CountdownShowsWholeSecondsDownToZeroAndTheWidgetStaysUntilHidden) {
    hud->ActiveShiningEffect(true);
    hud->ShowBoxX2(5);
    EXPECT_TRUE(Shown("MiniGameX2"));
    Step();
    EXPECT_EQ(TextAt("MiniGameX2/ImgTimeBox/TimeText"), "4");
    RunFor(6);
    EXPECT_EQ(TextAt("MiniGameX2/ImgTimeBox/TimeText"), "0");
    EXPECT_FALSE(hud->X2()->isExistDoubleFish);
    EXPECT_TRUE(Shown("MiniGameX2"));
    hud->HideBoxX2();
    EXPECT_FALSE(Shown("MiniGameX2"));
    EXPECT_FALSE(hud->X2()->isConditionSendShowPopup);  // hiding turns the shine off
}

TEST_F(HudTest, TheTargetItemSpacesTapsDropsTheCountOnTheTurnAndEndsATurnTheServerLeftRunning) {
    Vantora::ItemUI* item = hud->Item();
    hud->UpdateNumberItemTargetInGame(2);
    item->ClickBtnTarget();
    RunFor(0.4);
    item->ClickBtnTarget();  // 0.4 s later: ignored
    EXPECT_EQ(SentCodes(), (std::vector<int32_t>{20}));
    EXPECT_EQ(TextAt(std::string(kTarget) + "/TextNumberTarget"), "2");  // not lowered by the tap
    hud->ShowEffectCooldownItemTarget();
    EXPECT_EQ(TextAt(std::string(kTarget) + "/TextNumberTarget"), "1");
    RunFor(1);
    item->ClickBtnTarget();  // during the turn: nothing
    EXPECT_EQ(network.sent.size(), 1u);
    // The cool-down (4 s) ends with the turn still on: the client ends it.
    RunFor(3.2);
    EXPECT_FALSE(item->cooldownTartget);
    EXPECT_FALSE(item->isTurnTarget);
    EXPECT_FALSE(Shown(std::string(kTarget) + "/ImgCooldownTarget"));

    // The server ends the next turn first: the cool-down still runs to its end.
    hud->ShowEffectCooldownItemTarget();
    hud->ChangeEndTargetTurnInGame();
    EXPECT_FALSE(item->isTurnTarget);
    EXPECT_TRUE(item->cooldownTartget);
    RunFor(2);
    EXPECT_NEAR(At<Platform::Image>(std::string(kTarget) + "/ImgCooldownTarget")->FillAmount(), 0.5f, 0.05f);
    item->ClickBtnTarget();
    EXPECT_EQ(network.sent.size(), 1u);
    // No items: a tap sends nothing.
    RunFor(3);
    hud->UpdateNumberItemTargetInGame(0);
    item->ClickBtnTarget();
    EXPECT_EQ(network.sent.size(), 1u);
}

TEST_F(HudTest, ANewItemCountsOnlyForTargetsAndAZeroAmountOnlySetsTheCount) {
    hud->UpdateNumberItemTargetInGame(4);
    hud->ChangeNumberItemText(Vantora::ITEM_TYPE::FROZEN, 9);
    EXPECT_EQ(TextAt(std::string(kTarget) + "/TextNumberTarget"), "4");
    hud->ChangeNumberItemText(Vantora::ITEM_TYPE::TARGET, 0);
    EXPECT_EQ(TextAt(std::string(kTarget) + "/TextNumberTarget"), "0");
    EXPECT_FALSE(Shown("ItemTarget"));
    hud->ChangeNumberItemText(Vantora::ITEM_TYPE::TARGET, 5);
    Step();
    EXPECT_TRUE(Shown("ItemTarget"));
    RunFor(1.5);
    EXPECT_FALSE(Shown("ItemTarget"));
    EXPECT_EQ(TextAt(std::string(kTarget) + "/TextNumberTarget"), "5");
}

// A new target item grows at the panel's centre and flies from there to the button: never from
// the world's origin, a corner of the screen.
TEST_F(HudTest, ANewTargetItemFliesFromThePanelsCentreToTheButton) {
    panel->GetTransform()->SetPosition({640, 360, 0});
    Step();
    hud->ChangeNumberItemText(Vantora::ITEM_TYPE::TARGET, 5);
    Step();
    const Platform::Vector3 from = panel->Find("ItemTarget")->GetTransform()->Position();
    const Platform::Vector3 to = panel->Find(kTarget)->GetTransform()->Position();
    EXPECT_NEAR(from.x, 640, 1);
    EXPECT_NEAR(from.y, 360, 1);
    RunFor(0.7 + 0.35);  // the growth, then half the flight
    const Platform::Vector3 mid = panel->Find("ItemTarget")->GetTransform()->Position();
    EXPECT_NEAR(mid.x, (from.x + to.x) / 2, 40);
    EXPECT_NEAR(mid.y, (from.y + to.y) / 2, 40);
}

TEST_F(HudTest, TheLayoutFollowsTheScreenAndTheViewerStateButNeverOnTheOfflineScreen) {
    screens.current = SCREEN_CODE::OFFLINE;
    hud->SetupButtonInGame();
    hud->SetupShowVersion();
    hud->SetupUIViewer(true);
    EXPECT_FALSE(Shown("ChatBox"));
    EXPECT_FALSE(Shown("ListButtonInGame/ImgBox/BtnShop"));
    EXPECT_FALSE(Shown("IconViewer"));
    EXPECT_EQ(PlaceOf("ListButtonInGame/ImgBox/ToggleAuto").y, 38);
    EXPECT_EQ(PlaceOf("ListButtonInGame/ImgBox/BtnHelp").y, -40);
    EXPECT_EQ(TextAt("Versions/TextVersionCode"), "V_1");
    EXPECT_TRUE(Shown("Versions"));

    screens.current = SCREEN_CODE::INGAME;
    hud->SetupButtonInGame();
    hud->SetupShowVersion();
    EXPECT_TRUE(Shown("ChatBox"));
    EXPECT_FALSE(Shown("Versions"));
    EXPECT_EQ(PlaceOf("ListButtonInGame/ImgBox/ToggleAuto").y, -2);
    struct Case {
        bool viewer;
        bool bought;
        float shopY, helpY;
    };
    for (const Case c : {Case{true, false, 38, -40}, Case{false, false, 59, -65}, Case{false, true, 38, -40}}) {
        // As the room's build calls them: both off, then the one that applies.
        hud->SetupUIViewer(false);
        hud->SetupUIViewerIsBuy(false);
        c.bought ? hud->SetupUIViewerIsBuy(true) : hud->SetupUIViewer(c.viewer);
        const bool v = c.viewer || c.bought;
        EXPECT_EQ(Shown("IconViewer"), c.viewer);
        EXPECT_EQ(Shown("IconViewerBuy"), c.bought);
        EXPECT_EQ(Shown("ListButtonInGame/ImgBox/ToggleAuto"), !v);
        EXPECT_EQ(Shown(kTarget), !v);
        EXPECT_EQ(Shown("ChatBox/ToggleChat"), !v);
        EXPECT_EQ(PlaceOf("ListButtonInGame/ImgBox/BtnShop").y, c.shopY);
        EXPECT_EQ(PlaceOf("ListButtonInGame/ImgBox/BtnHelp").y, c.helpY);
    }
    // The column slides open and shut.
    EXPECT_EQ(PlaceOf("ListButtonInGame/ImgBox").x, 10);
    hud->ClickBtnShowList();
    EXPECT_EQ(PlaceOf("ListButtonInGame/ImgBox").x, -60);
    hud->SetRoomInfo([] {
        Vantora::RoomProperties r;
        r.roomId = 1207;
        return r;
    }());
    EXPECT_EQ(TextAt("TitleInGame/ImgRoomIdBox/TextRoomId"), "#1207");
}

// Pushes that lack their keys, and an offer without values, leave the HUD as it was.
TEST_F(HudTest, BadPushesAndAnEmptyOfferLeaveTheWidgetsAsTheyWere) {
    using Platform::Realtime::ParameterTable;
    const auto push = [](ParameterTable table) {
        Platform::Realtime::OperationResponse r;
        r.operationCode = 100;
        r.parameters = std::move(table);
        r.parameters.Set(200, int32_t{15});
        Vantora::InGameLogicManager::Instance().InGameHandleResponse(r);
    };
    const std::string before = TextAt("ChatBox/BoxChat/markText/TextBox");
    push({{1, int32_t{500}}});                                             // no name, no kind
    push({{1, int32_t{500}}, {2, std::string("Shark")}});                 // no kind
    push({{1, std::string("500")}, {2, std::string("Shark")}, {3, int32_t{1}}});  // a reward that is text
    EXPECT_EQ(TextAt("ChatBox/BoxChat/markText/TextBox"), before);
    push({{1, int32_t{500}}, {2, std::string("Shark")}, {3, int32_t{1}}});
    EXPECT_NE(TextAt("ChatBox/BoxChat/markText/TextBox").find("Shark"), std::string::npos);

    popups.loadingHidden = 0;
    hud->ShowDoubleBetPopup({}, {});
    EXPECT_EQ(popups.loadingHidden, 1);  // the wait ends
    EXPECT_FALSE(popups.choose);         // but nothing opens
}

TEST_F(HudTest, TheHudsButtonsShrinkWhilePressedAndTheirClickStillActs) {
    GameObject* back = panel->Find("ListButtonInGame/ImgBox/BtnBack");
    ASSERT_NE(back->GetComponent<Vantora::MyButton>(), nullptr);
    auto& events = Platform::EventSystem::Current();
    const auto scale = [&] { return back->GetTransform()->LocalScale().x; };
    events.PointerEnterOn(back);
    EXPECT_FLOAT_EQ(scale(), 1);
    events.PointerDownOn(back);
    EXPECT_FLOAT_EQ(scale(), 0.9f);
    events.PointerUpOn(back);
    EXPECT_FLOAT_EQ(scale(), 1);
    EXPECT_EQ(popups.confirms.size(), 1u);  // the press and release were a click
}

TEST_F(HudTest, TheColumnsButtonsHaveAFaceThatTakesTheTapAndACaptionChild) {
    const struct {
        const char* name;
        const char* caption;
    } buttons[] = {{"BtnBack", "Back"}, {"BtnList", "List"}, {"BtnSetting", "Setting"}, {"BtnShop", "Shop"},
                   {"BtnHelp", "Help"}};
    for (const auto& b : buttons) {
        GameObject* go = panel->Find(std::string("ListButtonInGame/ImgBox/") + b.name);
        ASSERT_NE(go, nullptr) << b.name;
        EXPECT_NE(go->GetComponent<Platform::Image>(), nullptr) << b.name;
        EXPECT_EQ(go->GetComponent<Platform::Text>(), nullptr) << b.name;
        GameObject* caption = go->Find("Text");
        ASSERT_NE(caption, nullptr) << b.name;
        ASSERT_NE(caption->GetComponent<Platform::Text>(), nullptr) << b.name;
        EXPECT_EQ(caption->GetComponent<Platform::Text>()->GetText(), b.caption) << b.name;
    }
}

TEST_F(HudTest, TheHudIsTheRoomsWhileItLives) {
    EXPECT_EQ(Vantora::RoomViews::InGamePanel(), hud);
    EXPECT_EQ(Vantora::RoomViews::Popups(), &popups);
    Platform::Destroy(panel);
    panel = GameObject::Create("Gone");
    Step();
    EXPECT_EQ(Vantora::RoomViews::InGamePanel(), nullptr);
    EXPECT_EQ(Vantora::RoomViews::Popups(), &popups);
}

}  // namespace
}  // namespace FishBHud
