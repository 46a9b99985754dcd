// The lobby's get-app panel (six codes from the configuration's links, the zoom panel, the get
// buttons) and the header's VIP badge, in the lobby scene on the manual clock.

#include <gtest/gtest.h>

#include <string>

#include "LobbyFixture.h"
#include "lobby/GetAppManager.h"
#include "lobby/ShowVipInHeader.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/Text.h"

namespace {

// Runs the get-app panel and the VIP badge inside the lobby scene by pressing buttons and signing
// accounts in, then reading back pictures, texts, fill and visibility. Config supplies the six
// links and the VIP switch and has to be complete before LoadLobby. SignIn follows the load, since
// it is what makes the badge redraw. One kind number, 0 to 5, indexes the links, the panel's path
// tables and the pictures alike, so their order must stay the same.
const std::string kPanel = "Canvas/PanelGetApp";
const std::string kBadge = "Canvas/Header/Frame/HeaderAfferLogin/ShowVipHeader";
// In kind order: Sev for Android, iOS and WP, then Plus for the same three. Kind 4 is left empty
// on purpose, to cover a missing link.
const char* const kLinks[] = {"https://apps.test/sev.apk", "https://apps.test/sev-ios", "https://apps.test/sev-wp",
                              "https://apps.test/plus.apk", "", "https://apps.test/plus-wp"};

class GetAppAndVipTest : public LobbyFixture {
protected:
    // With vipSwitch false the key is left out altogether, which is not the same as a switch set
    // to off; a test for the off state inserts false itself.
    std::shared_ptr<GameConfig> Config(bool vipSwitch = true) {
        auto config = EveryGame();
        config->DomainConfig = DomainConfig(DomainType::PUBLIC);
        auto& d = *config->DomainConfig;
        d.GetSevAndroidUrl = kLinks[0];
        d.GetSevIosUrl = kLinks[1];
        d.GetSevWpUrl = kLinks[2];
        d.GetPlusAndroidUrl = kLinks[3];
        d.GetPlusIosUrl = kLinks[4];
        d.GetPlusWpUrl = kLinks[5];
        config->ButtonConfig.emplace();
        if (vipSwitch) config->ButtonConfig->EnableButton.InsertOrAssign(EButtonConfig::ButtonVip, true);
        return config;
    }
    Platform::RawImage* Code(int kind) const {
        return Find(kPanel + "/" + GetAppManager::CodeButtonPaths()[static_cast<size_t>(kind)] + "/RawQrCode")
            ->GetComponent<Platform::RawImage>();
    }
    Platform::RawImage* Zoom() const { return Find(kPanel + "/PanelQRCode/QRCodeZoom")->GetComponent<Platform::RawImage>(); }
    void Press(const std::string& path) { Find(path)->GetComponent<Platform::Button>()->Press(); }
    std::string Text(const std::string& path) const { return Find(path)->GetComponent<Platform::Text>()->GetText(); }

    static AccountModel Player(int level, int64_t points, int64_t min, int64_t max) {
        AccountModel a;
        a.AccountID = 1001;
        a.Nickname = "Tester";
        a.VIPLevel = level;
        a.VIPPoint = points;
        a.VPMin = min;
        a.VPMax = max;
        return a;
    }
    float Fill() const { return Find(kBadge + "/VipLevel/ImgLevel")->GetComponent<Platform::Image>()->FillAmount(); }
};

TEST_F(GetAppAndVipTest, ThePanelDrawsSixCodesAndKeepsTheLayoutPictureForAnEmptyLink) {
    LoadLobby(Config());
    Press("Canvas/PanelGameSelect/BtnGetApp");
    Step();
    ASSERT_TRUE(Shown(kPanel));
    for (int kind = 0; kind < GetAppManager::KindCount; ++kind) {
        const auto& picture = Code(kind)->Texture();
        ASSERT_TRUE(picture) << kind;
        const int size = kLinks[kind][0] ? 256 : 64;  // 64: the layout's placeholder
        EXPECT_EQ(picture->Width(), size) << kind;
        EXPECT_EQ(picture->Height(), size) << kind;
    }
    EXPECT_NE(Code(0)->Texture(), Code(1)->Texture());
    EXPECT_FALSE(Shown(kPanel + "/PanelQRCode"));

    // A code tap opens the zoom with that code; another tap shows the other code.
    Press(kPanel + "/Sev/Btn_QrCode_IOS");
    EXPECT_TRUE(Shown(kPanel + "/PanelQRCode"));
    // The zoom shares the picture of the tapped button, so comparing pointers is enough.
    EXPECT_EQ(Zoom()->Texture(), Code(1)->Texture());
    Press(kPanel + "/SevPlus/Btn_QrCode_IOS");
    EXPECT_TRUE(Shown(kPanel + "/PanelQRCode"));
    // Kind 4 has no link, so the zoom opens with the layout's own picture.
    EXPECT_EQ(Zoom()->Texture(), Code(4)->Texture());

    // Showing the panel again closes the zoom.
    Press(kPanel + "/Btn_Close");
    EXPECT_FALSE(Shown(kPanel));
    Press("Canvas/PanelGameSelect/BtnGetApp");
    EXPECT_FALSE(Shown(kPanel + "/PanelQRCode"));
}

TEST_F(GetAppAndVipTest, GetButtonsOpenTheirLinksAndAnEmptyLinkDoesNothing) {
    LoadLobby(Config());
    Press("Canvas/PanelGameSelect/BtnGetApp");
    for (int kind = 0; kind < GetAppManager::KindCount; ++kind)
        Press(kPanel + "/" + GetAppManager::GetButtonPaths()[static_cast<size_t>(kind)]);
    // The opener lists links in the order pressed. Kind 4 adds no entry, not even an empty one,
    // which leaves five.
    EXPECT_EQ(opener->Opened(), (std::vector<std::string>{kLinks[0], kLinks[1], kLinks[2], kLinks[3], kLinks[5]}));
    // A kind outside the six is refused.
    auto* panel = Find(kPanel)->GetComponent<GetAppManager>();
    // 6 is one past the last kind and -1 one before the first, so both ends of the range check are
    // covered, one through each call.
    panel->GetApp(static_cast<GetAppManager::TypeApp>(6));
    panel->ZoomQrCode(static_cast<GetAppManager::TypeApp>(-1));
    EXPECT_EQ(opener->Opened().size(), 5u);
    EXPECT_FALSE(Shown(kPanel + "/PanelQRCode"));
}

TEST_F(GetAppAndVipTest, TheVipBadgeShowsLevelPointsAndProgress) {
    // The fill counts both ends of the level: (1500 - 1000) / (2999 - 1000 + 1) = 500 / 2000 =
    // 0.25, where 500 / 1999 would miss the expected value. It is held between 0 and 1, and a
    // maximum below the minimum gives 0.
    struct Case {
        const char* name;
        AccountModel account;
        const char* points;
        float fill;
    } cases[] = {
        {"a level part-way", Player(2, 1500, 1000, 2999), "VP: 1.500/2.999", 0.25f},
        {"an empty level span", Player(1, 10, 50, 40), "VP: 10/40", 0},
        {"points past the level", Player(3, 9000, 1000, 2999), "VP: 9.000/2.999", 1},
        {"points below the level", Player(3, 500, 1000, 2999), "VP: 500/2.999", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadLobby(Config());
        SignIn(c.account);
        EXPECT_TRUE(Shown(kBadge + "/VipLevel"));
        EXPECT_TRUE(Shown(kBadge + "/TxtVipPoint"));
        EXPECT_EQ(Text(kBadge + "/TxtVipPoint"), c.points);
        EXPECT_FLOAT_EQ(Fill(), c.fill);
    }
    // The last case is level 3, and the name's key ends in the level: pr13 here, pr14 for level 4,
    // pr11 when signed out.
    EXPECT_EQ(Text(kBadge + "/VipLevel/TxtLevelName"), VerrinLocalization::GetTranslationText("pr13"));
}

TEST_F(GetAppAndVipTest, TheVipSwitchAndItsAbsence) {
    // Switch off: the group and the points hide; the badge still redraws.
    auto off = Config(false);
    off->ButtonConfig->EnableButton.InsertOrAssign(EButtonConfig::ButtonVip, false);
    LoadLobby(off);
    SignIn(Player(2, 1500, 1000, 2999));
    EXPECT_FALSE(Shown(kBadge + "/VipLevel"));
    EXPECT_FALSE(Shown(kBadge + "/TxtVipPoint"));
    EXPECT_EQ(Text(kBadge + "/TxtVipPoint"), "VP: 1.500/2.999");

    // No key 14: the update stops (logged) and the badge keeps what it showed.
    LoadLobby(Config(false));
    // The points text is compared with what a finished update would have written; a difference
    // shows that the update stopped before reaching it.
    SignIn(Player(2, 1500, 1000, 2999));
    EXPECT_NE(Text(kBadge + "/TxtVipPoint"), "VP: 1.500/2.999");
}

TEST_F(GetAppAndVipTest, SignedOutTheBadgeIsEmptyAndHidden) {
    LoadLobby(Config());
    auto* badge = Find(kBadge)->GetComponent<ShowVipInHeader>();
    // No account is signed in, so LoadInfo falls back to level 1 and 0 of 80 points. The texts are
    // written even though the parts are hidden.
    badge->LoadInfo();
    EXPECT_EQ(Text(kBadge + "/VipLevel/TxtLevelName"), VerrinLocalization::GetTranslationText("pr11"));
    EXPECT_EQ(Text(kBadge + "/TxtVipPoint"), "VP: 0/80");
    EXPECT_FLOAT_EQ(Fill(), 0);
    for (const char* part : {"/VipLevel/TxtLevelName", "/TxtVipPoint", "/VipLevel/ImgLevel"})
        EXPECT_FALSE(Find(kBadge + part)->ActiveSelf()) << part;

    // Signed in, a language change redraws it.
    SignIn(Player(4, 10, 0, 99));
    EXPECT_EQ(Text(kBadge + "/VipLevel/TxtLevelName"), VerrinLocalization::GetTranslationText("pr14"));
    // Without this overwrite the check below would pass even if the language change redrew
    // nothing.
    Find(kBadge + "/VipLevel/TxtLevelName")->GetComponent<Platform::Text>()->SetText("stale");
    VerrinLocalization::OnLocalizationChanged.Raise();
    EXPECT_EQ(Text(kBadge + "/VipLevel/TxtLevelName"), VerrinLocalization::GetTranslationText("pr14"));
}

}  // namespace
