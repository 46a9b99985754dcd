// The profile window in the lobby scene: the openers' routing signed in and out, the pages and
// their Clear, cash-out against its two conditions, the safe's security tab, the tab host's
// removals, review mode's removals, the launcher's entries and calls that reach the template.

#include "account/ProfileFormsFixture.h"
#include "lobby/LayoutKit.h"

using Platform::GameObject;

namespace {

class PanelProfileTest : public ProfileFormsFixture {
protected:
    ProfileShow* Opener(ProfileShow::ShowType type) {
        GameObject* button = LayoutKit::AddButton(Find("Canvas"), "Opener" + std::to_string(static_cast<int>(type)), "")->GetGameObject();
        ProfileForms::AddProfileOpener(button, static_cast<int>(type));
        Step();
        return button->GetComponent<ProfileShow>();
    }
    std::string ShopPage() {
        using Page = FakeShopPages::Shop::Page;
        switch (Window().naptieu->GetComponent<FakeShopPages::Shop>()->CurrentPage()) {
        case Page::NapGold: return "gold";
        case Page::NapCoin: return "coin";
        case Page::Tieu: return "cash-out";
        case Page::None: break;
        }
        return "none";
    }
    // Closes the window and the VIP and gift-code window, which Clear leaves alone.
    void CloseAll() {
        Window().Close();
        Find(std::string(kWindow) + "/PanelVipAndGiftCode")->SetActive(false);
    }
};

}  // namespace

TEST_F(PanelProfileTest, OpenersRouteByShowTypeSignedInAndOut) {
    LoadLobby(ProfileConfig());
    const struct {
        ProfileShow::ShowType type;
        std::string page, detail;
    } cases[] = {
        {ProfileShow::ShowType::Profile, "profile", "summary"},
        {ProfileShow::ShowType::AddGold, "shop", "gold"},
        {ProfileShow::ShowType::AddCoin, "shop", "coin"},
        {ProfileShow::ShowType::TieuGold, "shop", "gold"},  // below the conditions: top-up instead
        {ProfileShow::ShowType::KetGold, "profile", "security"},
        {ProfileShow::ShowType::GiftCode, "VIP and gift codes", "page=gift code"},
        {ProfileShow::ShowType::VipCode, "VIP and gift codes", "page=VIP code"},
        {ProfileShow::ShowType::DSDL, "agency list", ""},
    };
    std::vector<ProfileShow*> openers;
    for (const auto& c : cases) openers.push_back(Opener(c.type));

    // Signed out: the login form instead, the window stays closed.
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(static_cast<int>(cases[i].type));
        Find("Canvas/PanelLogin")->SetActive(false);
        openers[i]->btnShowProfile->Press();
        EXPECT_TRUE(Shown("Canvas/PanelLogin"));
        EXPECT_EQ(Window().OpenPage(), "closed");
    }

    SignIn(AccountModel{.Nickname = "Tester"});
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(static_cast<int>(c.type));
        CloseAll();
        openers[i]->btnShowProfile->Press();
        Step();
        EXPECT_EQ(Window().OpenPage(), c.page);
        if (c.page == "profile") EXPECT_EQ(Tabs().OpenPage(), c.detail);
        if (c.page == "shop") EXPECT_EQ(ShopPage(), c.detail);
        if (c.page == "VIP and gift codes")
            EXPECT_EQ(Find(std::string(kWindow) + "/PanelVipAndGiftCode")->GetComponent<FakeShopPages::CodesWindow>()->Describe(),
                      c.detail);
    }

    // A scene without the window: nothing happens, signed out or in.
    CloseAll();
    Platform::Destroy(Find("Canvas/PanelProfile"));
    Step();
    openers[0]->Show();
    Core()->Connector->IsLogin = false;
    Find("Canvas/PanelLogin")->SetActive(false);
    openers[0]->Show();
    EXPECT_FALSE(Shown("Canvas/PanelLogin"));
}

TEST_F(PanelProfileTest, ClearCashOutAndTheSafesSecurityTab) {
    LoadLobby(ProfileConfig());
    SignIn(AccountModel{.Nickname = "Tester"});
    PanelProfile& window = Window();
    const std::string w = kWindow;

    // Clear shows the root and hides every large page but the VIP and gift-code window.
    window.ShowGiftCode();
    for (const char* page : {"/PanelForgetPassword", "/PanelHoso", "/PanelNapTieu", "/PanelUpdateProfile", "/PanelDSDL"})
        Find(w + page)->SetActive(true);
    Find(w)->SetActive(false);
    window.Clear();
    EXPECT_TRUE(Shown(w));
    for (const char* page : {"/PanelForgetPassword", "/PanelHoso", "/PanelNapTieu", "/PanelUpdateProfile", "/PanelDSDL"})
        EXPECT_FALSE(Shown(w + page)) << page;
    EXPECT_TRUE(Shown(w + "/PanelVipAndGiftCode"));
    window.Close();
    EXPECT_FALSE(Shown(w));
    EXPECT_TRUE(Shown("Canvas/PanelProfile"));  // the host stays; only its root hides

    // Cash-out only with its switch and the conditions; otherwise the gold top-up.
    const struct {
        bool enabled, satisfied;
        std::string page;
    } cashOut[] = {{true, true, "cash-out"}, {true, false, "gold"}, {false, true, "gold"}, {false, false, "gold"}};
    for (const auto& c : cashOut) {
        SCOPED_TRACE(std::to_string(c.enabled) + std::to_string(c.satisfied));
        GameManager::GameConfig()->ButtonConfig->EnableButton[EButtonConfig::ButtonTieu] = c.enabled;
        Core()->IsSatisfyCondition = c.satisfied;
        window.Close();
        window.CashOut();
        EXPECT_EQ(window.OpenPage(), "shop");
        EXPECT_EQ(ShopPage(), c.page);
        EXPECT_FALSE(Shown(w + "/PanelHoso"));
    }

    // The safe: the tabs on the security tab, the shop hidden, the back button shown.
    Find(w + "/PanelVipAndGiftCode")->SetActive(false);
    window.KetGold();
    Step();
    EXPECT_EQ(window.OpenPage(), "profile");
    EXPECT_EQ(Tabs().OpenPage(), "security");
    EXPECT_FALSE(Shown(w + "/PanelNapTieu"));
    EXPECT_TRUE(Shown(std::string(kTabs) + "/BtnBack"));
    // A tab number outside 0..4 does nothing.
    for (int kind : {-1, 5, 99}) {
        Tabs().kindShow = kind;
        Tabs().CheckShowKind();
        EXPECT_EQ(Tabs().OpenPage(), "security") << kind;
    }
    // The launcher's entries: history through the tab number, the inbox directly.
    QuickLinkManager::Instance()->ActiveLichSu();
    EXPECT_EQ(Tabs().OpenPage(), "history");
    QuickLinkManager::Instance()->ActiveHomThu();
    EXPECT_EQ(Tabs().OpenPage(), "inbox");
    // The tabs' close button hides the whole window and leaves the summary for next time.
    Press(std::string(kTabs) + "/BtnClose");
    EXPECT_FALSE(Shown(w));
    window.ShowProflie();
    EXPECT_EQ(Tabs().OpenPage(), "summary");
}

TEST_F(PanelProfileTest, TabRemovalsFollowReviewSecurityAndConditionsForGood) {
    LoadLobby(ProfileConfig());
    Core()->AccountInfo = AccountModel{.Nickname = "Tester"};
    enum class Switch { On, Off, Missing };
    int n = 0;
    for (int review : {0, 1})
        for (Switch security : {Switch::On, Switch::Off, Switch::Missing})
            for (bool satisfied : {true, false}) {
                SCOPED_TRACE(std::to_string(review) + "/" + std::to_string(static_cast<int>(security)) + "/" +
                             std::to_string(satisfied));
                GameConfig& config = *GameManager::GameConfig();
                config.InReview = review;
                auto& switches = config.ButtonConfig->EnableButton;
                if (security == Switch::Missing)
                    switches = {};  // a shorter list: the key is not there
                else
                    switches[EButtonConfig::ButtonSecurity] = security == Switch::On;
                Core()->IsSatisfyCondition = satisfied;
                const std::string root = "Case" + std::to_string(n++);
                GameObject* holder = LayoutKit::Node(root, nullptr);
                auto* window = ProfileForms::BuildProfileWindow(holder)->GetComponent<PanelProfile>();
                window->Init();
                window->ShowProflie();
                Step();
                const std::string tabs = root + "/PanelProfile/Window/PanelHoso";
                const bool on = security == Switch::On;
                EXPECT_EQ(Find(tabs + "/Tabs/BtnShop") != nullptr, review == 0);
                for (const char* path : {"/Tabs/BtnBaoMat", "/PanelBaoMat", "/PanelInBox", "/Tabs/BtnInbox"})
                    EXPECT_EQ(Find(tabs + path) != nullptr, on) << path;
                EXPECT_EQ(Shown(tabs + "/Tabs/BtnBaoMat"), on);
                EXPECT_EQ(Shown(tabs + "/Tabs/BtnInbox"), on && review == 0);
                EXPECT_EQ(Find(tabs + "/Tabs/BtnVip") != nullptr, on && satisfied);
                EXPECT_EQ(Find(tabs + "/PanelVip") != nullptr, satisfied);

                // Everything switched on again: what went stays gone.
                config.InReview = 0;
                switches[EButtonConfig::ButtonSecurity] = true;
                Core()->IsSatisfyCondition = true;
                window->Close();
                window->ShowProflie();
                Step();
                EXPECT_EQ(Find(tabs + "/Tabs/BtnShop") != nullptr, review == 0);
                EXPECT_EQ(Find(tabs + "/PanelVip") != nullptr, satisfied);
                EXPECT_EQ(Find(tabs + "/PanelInBox") != nullptr, on);
                Platform::Destroy(holder);
                Step();
            }
}

TEST_F(PanelProfileTest, ReviewModeRemovesTheCodesTheAgenciesAndForgotPassword) {
    LoadLobby(ProfileConfig(1));
    for (const std::string root : {std::string("QuickLinkLoader/PanelProfile/Window"), std::string(kWindow)})
        for (const char* page : {"/PanelVipAndGiftCode", "/PanelDSDL", "/PanelForgetPassword"})
            EXPECT_EQ(Find(root + page), nullptr) << root << page;
    // The forgot-password call still opens the (empty) root.
    Window().ShowForgetPassword();
    EXPECT_EQ(Window().OpenPage(), "empty");
}

TEST_F(PanelProfileTest, TheForgotPasswordButtonsOpenItsPage) {
    LoadLobby(ProfileConfig());
    Press("Canvas/Header/Frame/HeaderBeforeLogin/BtnForgetPass");
    EXPECT_EQ(Window().OpenPage(), "forgot password");
    Window().Close();
    Core()->MenuManager->ShowDangNhap();
    Step();
    Press("Canvas/PanelLogin/BtnForgetPassword");
    EXPECT_EQ(Window().OpenPage(), "forgot password");
}

TEST_F(PanelProfileTest, TheNicknameFormOpensOnTheScenesWindowNotTheTemplate) {
    LoadLobby(ProfileConfig());
    auto* templ = QuickLinkLoader::Instance()->ObjProfile->GetComponent<PanelProfile>();
    ASSERT_NE(templ, &Window());
    // What the connector does: the first profile panel it finds, which is the kept template.
    templ->ShowUpdateProfile();
    EXPECT_EQ(Window().OpenPage(), "nickname");
    EXPECT_FALSE(templ->panelProfile->ActiveSelf());
}
