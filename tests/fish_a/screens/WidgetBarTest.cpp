// The tab bars, the lobby's balance and profile labels, the canvas fitting and the button places.
#include <gtest/gtest.h>

#include "core/VerrinLocalization.h"
#include "fish_a/core/model/Config.h"
#include "fish_a/core/model/MainPlayerInfo.h"
#include "fish_a/support/HeadlessScreenManager.h"
#include "fish_a/screens/AutoScale.h"
#include "fish_a/screens/AutoSize.h"
#include "fish_a/screens/ElementBotMenuLabel.h"
#include "fish_a/screens/ElementTopLabel.h"
#include "fish_a/screens/MoneyLabel.h"
#include "fish_a/screens/PositionBtnControl.h"
#include "fish_a/screens/SimpleProfilePlayer.h"
#include "fish_a/screens/TabManager.h"
#include "fish_a/screens/TextNumberUpHelper.h"
#include "fish_a/screens/UpdateValueJackpot.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "support/EngineTest.h"

namespace {

using Platform::GameObject;
using Platform::Handle;
using Platform::Vector3;
using Vurev::COMMAND_SERVER;
using Vurev::TabElement;
using Vurev::TabManager;

// Checks small lobby widgets against a headless screen manager and shared player and canvas data.
// Most tests create a node, attach the widget and its labels, activate it and read back texts,
// colours, positions or sizes. Where start-up code needs the fields, the node is created inactive
// and activated once they are set. MainPlayerInfo and Constant are global state that tests write
// freely, so the destructor puts them back. The tab tests extend the fixture with a ready-made bar
// and use the screen manager to read refusals.
class WidgetBarTest : public Platform::Testing::EngineTest {
protected:
    WidgetBarTest() { screens = Vurev::HeadlessScreenManager::Build(GameObject::Create("FishCanvas"), false); }
    ~WidgetBarTest() override {
        // These values are static. Without the reset, a later test would inherit a scale such as
        // 1.5 and lay itself out for the wrong canvas.
        Vurev::Constant::scaleX = Vurev::Constant::scaleY = 1;
        Vurev::Constant::canvasWidth = 1280, Vurev::Constant::canvasHeight = 720;
        MainPlayerInfo::Instance() = MainPlayerInfo{};
    }
    static Platform::Text* Label(const char* name, GameObject* parent) {
        return GameObject::Create(name, parent)->AddComponent<Platform::Text>();
    }
    Vurev::HeadlessScreenManager* screens = nullptr;
};

// Sets up four tabs: 0 and 1 can be selected, 2 has no page, and 3 has a page but is locked. Tab 0
// is current from the start.
class TabBarTest : public WidgetBarTest {
protected:
    TabBarTest() {
        // Kept inactive until the colours, the tabs and the current tab are filled in, so that the
        // bar does not start with an empty list.
        GameObject* node = GameObject::Create("Tabs", nullptr, false);
        bar = node->AddComponent<TabManager>();
        bar->selectColor = Platform::Color{1, 1, 0, 1};
        bar->nonColor = Platform::Color{1, 1, 1, 1};
        for (int id = 0; id < 4; ++id) {
            GameObject* tabNode = GameObject::Create("Tab" + std::to_string(id), node);
            auto* tab = tabNode->AddComponent<TabElement>();
            tab->id = id;
            tab->tabName = tabNode->AddComponent<Platform::Text>();
            if (id != 2) tab->content = GameObject::Create("Page" + std::to_string(id), node);  // tab 2: no page
            tab->isLock = id == 3;
            bar->tabs.push_back(tab);
            tabs.push_back(tab);
        }
        bar->currentTab = tabs[0];
        // The pages are hidden before the bar starts, so a visible page 0 in the test is the bar's
        // own work and not the default state of a new object.
        for (TabElement* tab : tabs)
            if (GameObject* page = tab->content.Get()) page->SetActive(false);
        node->SetActive(true);
        Step();
    }
    // Must not be called with 2, since that tab has no page to look at.
    bool PageShown(int id) const { return tabs[id]->content->ActiveSelf(); }
    TabManager* bar = nullptr;
    std::vector<TabElement*> tabs;
};

TEST_F(TabBarTest, AClickSelectsTheTabUnlessItHasNoPageOrIsLocked) {
    EXPECT_TRUE(PageShown(0));
    EXPECT_EQ(tabs[0]->tabName->GetColor(), bar->selectColor);
    // The order of the rows matters: each click starts from the tab the row before left selected.
    // Tab 1 therefore stays selected through both refusals, and clicking it again must leave it
    // drawn as selected.
    const struct {
        int clicked;
        int selected;
        const char* refusal;  // the command popup's phrase, none when the tab is taken
    } cases[] = {
        {1, 1, nullptr},
        {2, 1, "COMMING_SOON"},
        {3, 1, "FEATURELOCK"},
        {1, 1, nullptr},  // the current tab again: drawn selected
        {0, 0, nullptr},
    };
    for (const auto& c : cases) {
        const std::string before = screens->CommandText();
        tabs[c.clicked]->OnClickTab();
        EXPECT_EQ(bar->currentTab.Get(), tabs[c.selected]) << c.clicked;
        EXPECT_TRUE(PageShown(c.selected)) << c.clicked;
        EXPECT_EQ(tabs[c.selected]->tabName->GetColor(), bar->selectColor) << c.clicked;
        // Tab 2 is left out because it has no page.
        for (int other : {0, 1, 3})
            if (other != c.selected) EXPECT_FALSE(PageShown(other)) << c.clicked << "/" << other;
        if (c.refusal) {
            EXPECT_EQ(screens->CommandText(), VerrinLocalization::GetTranslationText(c.refusal)) << c.clicked;
            // Both refusals use the same command code, so it is the text that tells a missing page
            // from a locked tab.
            EXPECT_EQ(screens->Command(), COMMAND_SERVER::COMMING_SOON) << c.clicked;
            screens->OnCommandOk();
        }
    }
}

TEST_F(WidgetBarTest, TheTopBarShowsBothBalancesAndFollowsThePlayerRecord) {
    MainPlayerInfo& player = MainPlayerInfo::Instance();
    // Written straight to the record before the bar is active, so the first texts come from the
    // bar's own start. The later setter calls reach the labels at once, with no frame in between.
    player.gem = 1234567;
    player.mox = 890;
    GameObject* node = GameObject::Create("TopBar", nullptr, false);
    auto* bar = node->AddComponent<Vurev::ElementTopLabel>();
    bar->lbGem = Label("Gem", node);
    bar->lbMox = Label("Mox", node);
    node->SetActive(true);
    EXPECT_EQ(Vurev::ElementTopLabel::instance.Get(), bar);
    EXPECT_EQ(bar->lbGem->GetText(), "1.234.567");
    EXPECT_EQ(bar->lbMox->GetText(), "890");
    player.SetGemBalance(-5);  // stored as 0
    // This setter feeds the mox balance, shown by the second label.
    player.SetZulBalance(42000);
    EXPECT_EQ(bar->lbGem->GetText(), "0");
    EXPECT_EQ(bar->lbMox->GetText(), "42.000");
    Platform::Destroy(node);
    Step();
    // The record keeps a static pointer to the bar. If it were not cleared when the bar is
    // destroyed, the next balance change would write to a dead object.
    EXPECT_EQ(MainPlayerInfo::topBar, nullptr);
}

TEST_F(WidgetBarTest, TheFishLobbyCarriesTheTopBarAndAPolledJackpotLabel) {
    // The widgets on the lobby's own nodes, as the screen layer places them.
    GameObject* lobby = screens->GetGameObject()->Find("Lobby");
    ASSERT_TRUE(lobby);
    GameObject* bar = lobby->Find("TopBar");
    ASSERT_TRUE(bar);
    auto* top = bar->AddComponent<Vurev::ElementTopLabel>();
    top->lbGem = bar->Find("TxtGem")->GetComponent<Platform::Text>();
    top->lbMox = bar->Find("TxtMox")->GetComponent<Platform::Text>();
    GameObject* jackpot = Label("TxtJackpotFund", lobby)->GetGameObject();
    auto* fund = jackpot->AddComponent<Vurev::TextNumberUpHelper>();
    auto* poll = jackpot->AddComponent<Vurev::UpdateValueJackpot>();
    poll->value = fund;
    int asked = 0;
    // Stands in for the network and answers inside the call, so the number of requests depends on
    // simulated time alone.
    poll->request = [&](Vurev::UpdateValueJackpot::Answer answer) {
        ++asked;
        Vurev::ResponseData r;
        r.statusCodeSardane = 200;
        r.data = R"([{"CurrencyID":1,"GameRoomID":3,"JackpotFund":36000000}])";
        answer(r);
    };
    MainPlayerInfo::Instance().gem = 125000;
    screens->ShowScreen(Vurev::SCREEN_CODE::MENU_SCREEN, Vurev::LOBBY_TYPE::NONE);
    Step();
    EXPECT_EQ(MainPlayerInfo::topBar, top);
    MainPlayerInfo::Instance().SetGemBalance(130000);
    EXPECT_EQ(top->lbGem->GetText(), "130.000");
    // The first request comes 2 s after the label is shown, and the remaining 1.5 s let the amount
    // count up to its target. The next request would be due 5 s after the answer, so exactly one
    // is expected here.
    RunFor(3.5, 0.1);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(jackpot->GetComponent<Platform::Text>()->GetText(), "36.000.000");
    screens->ShowScreen(Vurev::SCREEN_CODE::IN_GAME_SCREEN, Vurev::LOBBY_TYPE::NONE);  // the lobby hides
    // 12 s is more than twice the 5 s wait between requests, so an unchanged count shows that
    // hiding the lobby stops the poll of a label placed under it.
    RunFor(12, 0.5);
    EXPECT_EQ(asked, 1);
}

TEST_F(WidgetBarTest, TheTopBarTakesTheWidthFactorOnlyAtTheDesignHeight) {
    // The match is not exact: 712.8 is 1% below 720 and 727 is just under 1% above it, and both
    // count as the design height. 700 and 800 do not.
    const struct {
        float height;
        bool scales;
    } cases[] = {{720, true}, {727, true}, {712.8f, true}, {800, false}, {700, false}};
    for (const auto& c : cases) EXPECT_EQ(Vurev::ElementTopLabel::ScalesWithCanvas(c.height), c.scales) << c.height;
    // 727 lies inside the accepted range, so the bar must take the width factor of 1.5.
    Vurev::Constant::scaleX = 1.5f, Vurev::Constant::canvasHeight = 727;
    GameObject* node = GameObject::Create("TopBar");
    node->AddComponent<Vurev::ElementTopLabel>();
    Step();
    EXPECT_FLOAT_EQ(node->GetTransform()->LocalScale().x, 1.5f);
}

TEST_F(WidgetBarTest, TheProfileShowsTheShortNameTheRankAndTheVipIconFromLevelFour) {
    // Level 0 shows the rank pr11, while level 9 has no rank text and leaves the label empty,
    // though the icon still shows.
    const struct {
        int level;
        bool icon;
        const char* rank;
    } cases[] = {{4, true, "pr14"}, {3, false, "pr13"}, {0, false, "pr11"}, {9, true, nullptr}};
    for (const auto& c : cases) {
        MainPlayerInfo::Instance().levelVip = c.level;
        MainPlayerInfo::Instance().nickname = "averyverylongname";
        GameObject* node = GameObject::Create("Profile", nullptr, false);
        auto* profile = node->AddComponent<Vurev::SimpleProfilePlayer>();
        profile->lbName = Label("Name", node);
        profile->lbLevel = Label("Level", node);
        profile->iconVip = GameObject::Create("Vip", node);
        node->SetActive(true);
        Step();
        EXPECT_EQ(profile->iconVip->ActiveSelf(), c.icon) << c.level;
        // The name has 17 characters; the first 8 stay and three dots follow.
        EXPECT_EQ(profile->lbName->GetText(), "averyver...");
        EXPECT_EQ(profile->lbLevel->GetText(), c.rank ? VerrinLocalization::GetTranslationText(c.rank) : "") << c.level;
    }
}

TEST_F(WidgetBarTest, TheMoneyLabelFollowsTheBalancesEveryFrame) {
    GameObject* node = GameObject::Create("Money");
    auto* money = node->AddComponent<Vurev::MoneyLabel>();
    money->lbGem = Label("Gem", node);
    money->lbMox = Label("Mox", node);
    // The balances are assigned directly, without the setters that notify the top bar, so the
    // label can learn of them only by reading the record in its frame. A negative balance is shown
    // as it is here, whereas SetGemBalance stores 0 for one.
    MainPlayerInfo::Instance().gem = 5000;
    MainPlayerInfo::Instance().mox = -1200;
    Step();
    EXPECT_EQ(money->lbGem->GetText(), "5.000");
    EXPECT_EQ(money->lbMox->GetText(), "-1.200");
}

TEST_F(WidgetBarTest, DesignLayoutsFitTheCanvas) {
    // Set before the nodes are activated, so the widgets find the final canvas when they start.
    // The canvas is the 1280 x 720 design times these factors: 1280 * 1.5 = 1920 and 720 * 2 =
    // 1440.
    Vurev::Constant::scaleX = 1.5f, Vurev::Constant::scaleY = 2;
    Vurev::Constant::canvasWidth = 1920, Vurev::Constant::canvasHeight = 1440;
    GameObject* scaled = GameObject::Create("Scaled", nullptr, false);
    scaled->GetTransform()->SetLocalPosition({100, -50, 7});
    scaled->AddComponent<Vurev::AutoScale>();
    GameObject* sized = GameObject::Create("Sized", nullptr, false);
    sized->AddComponent<Vurev::AutoSize>();
    GameObject* bottom = GameObject::Create("Bottom", nullptr, false);
    bottom->AddComponent<Vurev::ElementBotMenuLabel>();
    for (GameObject* o : {scaled, sized, bottom}) o->SetActive(true);
    Step();
    const Vector3 at = scaled->GetTransform()->LocalPosition();
    // Each axis of the position takes its own factor: 100 * 1.5 = 150 and -50 * 2 = -100. The
    // depth of 7 is dropped to 0.
    EXPECT_FLOAT_EQ(at.x, 150);
    EXPECT_FLOAT_EQ(at.y, -100);
    EXPECT_FLOAT_EQ(at.z, 0);
    // The vertical scale is 1.5, the value of scaleX, and not the 2 of scaleY that moved the
    // position.
    EXPECT_FLOAT_EQ(scaled->GetTransform()->LocalScale().y, 1.5f);
    for (GameObject* o : {sized, bottom}) {
        EXPECT_FLOAT_EQ(o->GetTransform()->SizeDelta().x, 1920) << o->Name();
        EXPECT_FLOAT_EQ(o->GetTransform()->SizeDelta().y, 1440) << o->Name();
    }
}

TEST_F(WidgetBarTest, SideButtonsTakeTheirNormalOrBattlePlaces) {
    GameObject* node = GameObject::Create("SideButtons");
    auto* control = node->AddComponent<Vurev::PositionBtnControl>();
    control->backBtn = GameObject::Create("Back", node);
    std::vector<Vurev::PositiontBtn*> buttons;
    for (const char* name : {"Auto", "Sound", "Music", "Help"}) {
        auto* button = GameObject::Create(name, node)->AddComponent<Vurev::PositiontBtn>();
        // The index serves as y, so each button has its own place and a mix-up between them would
        // show. The z of 5 is there to be ignored: the buttons must end at z 0.
        button->positionNormal = {10, static_cast<float>(buttons.size()), 5};
        button->positionBattle = {-10, static_cast<float>(buttons.size()), 5};
        buttons.push_back(button);
    }
    control->autoBtn = buttons[0], control->sound = buttons[1], control->music = buttons[2], control->help = buttons[3];
    // Battle mode hides the back button as well as moving the four others; SetNormal has to undo
    // both.
    control->SetBattle();
    EXPECT_FALSE(control->backBtn->ActiveSelf());
    for (auto* b : buttons) EXPECT_EQ(b->GetTransform()->LocalPosition(), Vector3(-10, b->positionBattle.y, 0));
    control->SetNormal();
    EXPECT_TRUE(control->backBtn->ActiveSelf());
    for (auto* b : buttons) EXPECT_EQ(b->GetTransform()->LocalPosition(), Vector3(10, b->positionNormal.y, 0));
}

}  // namespace
