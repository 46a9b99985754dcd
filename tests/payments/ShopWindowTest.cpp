// The shop window: which tabs, method buttons and forms the switches make, the one deferred
// opening while the shop bundle downloads, and the currency chooser.

#include <gtest/gtest.h>

#include "payments/ShopFixture.h"

#include "payments/PanelSelectMoney.h"
#include "payments/ShopTabs.h"
#include "platform/engine/core/Log.h"

using Platform::GameObject;
using K = EButtonConfig;

namespace {

// Drives the shop window through its lobby objects: the fixture loads a bundle of templates, signs
// a player in with a given configuration and opens a page, and the tests read the resulting tabs,
// buttons and panels by path. Bundle and configuration have to be in place before the opening,
// because the window makes its objects from them. Later steps press the buttons and feed server
// answers to the requests the fixture recorded. Tests that go through several configurations take
// the lobby down after each row, so the next one starts with a newly built window.
class ShopWindowTest : public ShopFixture {};

// One row of the switch table: `change` edits the configuration before sign-in, the other fields
// state what the opened window must hold. `tabs` counts in both directions, so a tab left out of
// it has to be absent from the header.
struct TabCase {
    const char* name;
    std::function<void(GameConfig&)> change;
    std::vector<const char*> tabs;     // header tabs that exist (besides the gold tab)
    bool goldTab;                      // the gold tab is shown
    std::vector<const char*> methods;  // gold method buttons
    bool cashOutPanel;                 // the cash-out panel exists
};

// Replaces the whole switch map, so keys outside the list are absent from it and not stored as
// false. An empty list leaves a map without entries, the row that expects no tabs, no methods and
// no cash-out panel.
void Only(GameConfig& c, std::initializer_list<K> keys) {
    c.ButtonConfig->EnableButton = {};
    for (K k : keys) c.ButtonConfig->EnableButton[k] = true;
}

}  // namespace

TEST_F(ShopWindowTest, TheSwitchesDecideTheTabsMethodsAndForms) {
    const TabCase cases[] = {
        {"the built-in set", [](GameConfig&) {}, {"BtnNapXu", "BtnChuyenKhoan", "BtnTieuZul", "BtnSelectMoney"}, true,
         {"BtnNapThe"}, true},
        {"bank on", [](GameConfig& c) { c.ButtonConfig->EnableButton[K::ButtonBank] = true; },
         {"BtnNapXu", "BtnChuyenKhoan", "BtnTieuZul", "BtnSelectMoney"}, true, {"BtnNapThe", "BtnBank"}, true},
        {"the path empty", [](GameConfig& c) { c.DomainConfig->AssetPrefabsNapPath = ""; }, {}, true, {}, false},
        {"a map without keys: every key off", [](GameConfig& c) { Only(c, {}); }, {}, false, {}, false},
        {"only top-up and cards", [](GameConfig& c) { Only(c, {K::ButtonNap, K::TheNap}); }, {}, true, {"BtnNapThe"}, false},
    };
    for (const TabCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto config = ShopConfig();
        c.change(*config);
        LoadBundle(AllTemplates());
        SignedIn(config);
        OpenGold();
        // Goes through the complete set of optional tabs and not through the row's own list, so an
        // unwanted tab fails the row just as a missing one does.
        for (const char* tab : {"BtnNapXu", "BtnChuyenKhoan", "BtnTieuZul", "BtnSelectMoney"}) {
            // The names are compared as std::string because comparing two const char pointers
            // would compare addresses.
            const bool wanted = std::find_if(c.tabs.begin(), c.tabs.end(), [&](const char* t) { return std::string(t) == tab; }) != c.tabs.end();
            EXPECT_EQ(At(std::string("Header/") + tab) != nullptr, wanted) << tab;
        }
        EXPECT_FALSE(At("Header/BtnHeaderSample"));
        // The gold tab is there in all rows and differs in its active state alone, so it is
        // checked by state where the other tabs are checked by presence.
        EXPECT_EQ(At("Header/BtnNapZul")->ActiveSelf(), c.goldTab);
        std::vector<std::string> methods;
        // Children can still list objects waiting for their destruction, so those are skipped
        // together with the sample button before the names are compared.
        for (GameObject* b : At("PanelNapGold/PanelChooseGoldMethod/Content")->Children())
            if (!b->IsDestroying() && b->Name() != "BtnIapGoldSample") methods.push_back(b->Name());
        // Order counts too: with the bank on, BtnNapThe has to stand before BtnBank.
        EXPECT_EQ(methods, std::vector<std::string>(c.methods.begin(), c.methods.end()));
        EXPECT_EQ(Tieu() != nullptr, c.cashOutPanel);
        EXPECT_TRUE(ShownAt("PanelNapGold/PanelChooseGoldMethod"));
        TearDownLobby();
    }
}

// LoadBundle is left out on purpose: with this switch off the opening must neither start a
// download nor wait for one, so the page is checked right after OpenGold without any sign that
// loading is done.
TEST_F(ShopWindowTest, KeyTenOffFetchesNoBundleAndOpensAtOnceWithEmptyForms) {
    auto config = ShopConfig();
    config->ButtonConfig->EnableButton[K::ButtonNap] = false;
    SignedIn(config);
    OpenGold();
    EXPECT_TRUE(AssetBundleManager::DictDownloadingWww.empty());
    EXPECT_FALSE(At("Header/BtnNapZul")->ActiveSelf());
    EXPECT_TRUE(ShownAt("PanelNapGold"));
    // No bundle: the card form is an empty object, still with its method button.
    GameObject* card = At("PanelNapGold/napthe");
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->Children().empty());
    EXPECT_TRUE(At("PanelNapGold/PanelChooseGoldMethod/Content/BtnNapThe"));
}

// The bundle holds two templates and lacks napthe. The currency tab survives because
// panelselectmoney is in the bundle, while the card method and two further tabs go with the
// missing form.
TEST_F(ShopWindowTest, AMissingCardTemplateIsLoggedAndTakesTheCashOutAndTransferTabs) {
    LoadBundle({"bank", "panelselectmoney"});
    SignedIn(ShopConfig());
    // The capture has to exist before OpenGold, since the message is written while the window
    // makes its forms.
    Platform::LogCapture log;
    OpenGold();
    EXPECT_TRUE(log.Contains("shop template napthe could not be loaded"));
    EXPECT_FALSE(At("PanelNapGold/PanelChooseGoldMethod/Content/BtnNapThe"));
    EXPECT_FALSE(At("Header/BtnTieuZul"));
    EXPECT_FALSE(At("Header/BtnChuyenKhoan"));
    EXPECT_TRUE(At("Header/BtnSelectMoney"));
}

TEST_F(ShopWindowTest, TheCashOutPanelMakesThePartnerTabs) {
    // The factory makes a bare inactive object, enough to see whether the panel gets shown. The
    // registration is static and outlives the test's window, hence the Unregister at the end.
    ShopTemplates::Register("panegoldtoqb", [](GameObject* parent) { return GameObject::Create("Partner", parent, false); });
    struct Case {
        const char* name;
        std::initializer_list<K> keys;
        const char* tab;
        // Independent of `selected`: the first row has a hidden tab whose panel is open, the
        // second a visible tab whose panel is still closed.
        bool tabShown;
        bool selected;  // a tab is selected at first
    } cases[] = {{"key 16: a hidden tab", {K::TranferZulToP}, "BtnGoldToVl", false, true},
                 {"only key 17: nothing selected", {K::TranferZulToZn}, "BtnGoldToKj", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto config = ShopConfig();
        // Both rows keep the same two general switches, which leaves the partner key as their one
        // difference.
        Only(*config, {K::ButtonNap, K::ButtonTieu});
        for (K k : c.keys) config->ButtonConfig->EnableButton[k] = true;
        LoadBundle({"panegoldtoqb"});
        SignedIn(config);
        Window().ShowTieu();
        RunFor(0.1);
        PanelTieu* tieu = Tieu();
        ASSERT_TRUE(tieu && tieu->isInit);
        GameObject* tab = tieu->GetGameObject()->Find(std::string("Header/") + c.tab);
        ASSERT_TRUE(tab);
        EXPECT_EQ(tab->ActiveSelf(), c.tabShown);
        ASSERT_TRUE(tieu->PanelGoldToQb);
        EXPECT_EQ(tieu->PanelGoldToQb->ActiveSelf(), c.selected);
        // Where nothing was selected at first, a press has to do three things: set the kind, show
        // the partner panel and make the pressed tab non-interactable, which marks it as the
        // current one.
        if (!c.selected) {
            tab->GetComponent<Platform::Button>()->Press();
            EXPECT_EQ(tieu->PartnerKind(), PanelTieu::KindMoney::Kj);
            EXPECT_TRUE(tieu->PanelGoldToQb->ActiveSelf());
            EXPECT_FALSE(tab->GetComponent<Platform::Button>()->Interactable());
        }
        TearDownLobby();
    }
    ShopTemplates::Unregister("panegoldtoqb");
}

// The cash-out panel object exists already, so the refusal shows in its state: the press must
// leave it inactive and uninitialised, with the gold window still open.
TEST_F(ShopWindowTest, CashOutDoesNothingWhileTheConditionFails) {
    LoadBundle(AllTemplates());
    SignedIn(ShopConfig(), false);
    OpenGold();
    Press(std::string(kNap) + "/Header/BtnTieuZul");
    EXPECT_TRUE(Find(kNap)->ActiveSelf());
    EXPECT_FALSE(Tieu()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Tieu()->isInit);
}

TEST_F(ShopWindowTest, OnlyTheLastOpeningAskedDuringTheDownloadRuns) {
    LoadBundle(AllTemplates());
    SignedIn(ShopConfig());
    // Hides the fixture's member of the same name for the rest of this test: the calls below go to
    // the window itself and not to the recorded server requests.
    NapTieu& shop = Shop();
    // The window waits for its fetch: the coin page, then the cash-out panel are asked for.
    shop.ShowNapCoin();
    shop.ShowTieu();
    EXPECT_FALSE(Nap()._isInit);
    // Called by hand to end the wait. One opening is remembered, and the later request replaced
    // the earlier one, so ShowTieu runs and the coin page stays hidden.
    shop.LoadAssetDone();
    EXPECT_TRUE(Tieu()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Find(kNap)->ActiveSelf());
    EXPECT_FALSE(ShownAt("PanelNapCoin"));
    EXPECT_TRUE(Tieu()->isInit);
}

TEST_F(ShopWindowTest, TheChooserShowsTheServersBalancesAndChangesTheCurrencyOnOk) {
    LoadBundle(AllTemplates());
    SignedIn(ShopConfig());
    OpenGold();
    Press(std::string(kNap) + "/Header/BtnSelectMoney");
    // The press sends a single request; the chooser is filled and shown from its answer.
    ASSERT_EQ(shop.Lines("GetAllBalance").size(), 1u);
    std::vector<CurrencyModel> rows(3);
    rows[0].CurrencyID = 1, rows[0].GoldBalance = 2500000;
    rows[1].CurrencyID = 2, rows[1].GoldBalance = 1200;
    rows[2].CurrencyID = 7, rows[2].GoldBalance = 99;  // no button serves id 7
    shop.Answer<std::optional<std::vector<CurrencyModel>>>("GetAllBalance", rows);
    GameObject* chooser = At("PanelSelectMoney");
    ASSERT_TRUE(chooser && chooser->ActiveSelf());
    EXPECT_FALSE(At("Header/BtnSelectMoney")->GetComponent<Platform::Button>()->Interactable());
    std::vector<std::string> shown;
    // Ids 3 to 6 have a button but no row in the answer, so they stay hidden. Id 7 has a row but
    // no button and is passed over, which leaves 1 and 2.
    for (int id = 1; id <= 6; ++id)
        if (chooser->Find("Content/BtnMoney" + std::to_string(id))->ActiveSelf()) shown.push_back(std::to_string(id));
    EXPECT_EQ(shown, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(Text(chooser->Find("Content/BtnMoney1/TxtValue")), "2.500.000");
    EXPECT_EQ(Text(chooser->Find("Content/BtnMoney2/TxtValue")), "1.200");
    GameObject* ok = chooser->Find("BtnOk");
    EXPECT_FALSE(ok->ActiveSelf());
    // The currency in use: no OK; another: OK, which makes it the app's currency.
    chooser->Find("Content/BtnMoney1")->GetComponent<Platform::Button>()->Press();
    EXPECT_FALSE(ok->ActiveSelf());
    chooser->Find("Content/BtnMoney2")->GetComponent<Platform::Button>()->Press();
    EXPECT_TRUE(ok->ActiveSelf());
    // Picking a button merely marks the choice: the app keeps currency 1 until OK is pressed.
    EXPECT_EQ(Core()->CurrencyId, 1);
    ok->GetComponent<Platform::Button>()->Press();
    EXPECT_EQ(Core()->CurrencyId, 2);
    // The choice is now the currency in use, so OK has nothing left to change and hides again.
    EXPECT_FALSE(ok->ActiveSelf());
}

// A missing list is not the same as an empty one: the chooser stays closed, and the tab stays
// pressable so the player can ask again.
TEST_F(ShopWindowTest, ABalanceAnswerWithoutAListChangesNothing) {
    LoadBundle(AllTemplates());
    SignedIn(ShopConfig());
    OpenGold();
    Press(std::string(kNap) + "/Header/BtnSelectMoney");
    shop.Answer<std::optional<std::vector<CurrencyModel>>>("GetAllBalance", std::nullopt);
    EXPECT_FALSE(At("PanelSelectMoney")->ActiveSelf());
    EXPECT_TRUE(At("Header/BtnSelectMoney")->GetComponent<Platform::Button>()->Interactable());
    EXPECT_EQ(Core()->CurrencyId, 1);
}

TEST(ShopTabs, ABase64CaptionIsDecodedAndTheVelCaptionIsBuiltIn) {
    // Gives the card key an encoded phrase, which CaptionOf must return as readable text. The
    // other caption gets no phrase here and has to be there all the same.
    Platform::Testing::SetPhrases({{"base_code_6", "VGjhursgY8Ogbw=="}});
    EXPECT_EQ(ShopTabs::CaptionOf(K::TheNap), "Thẻ cào");
    EXPECT_EQ(ShopTabs::CaptionOf(K::TranferZulToP), "Đổi Mox sang Vel");
    // The phrase table is shared by the whole process and this plain TEST has no fixture to
    // restore it.
    VerrinLocalization::ResetTable();
}
