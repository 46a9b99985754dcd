// The profile page's summary and avatar picker in the lobby scene, against the sandbox identity
// service for the avatar change; and the profile service's records.

#include "account/HosoAccountModel.h"
#include "account/ProfileFormsFixture.h"
#include "net/records/GameInfo.h"

namespace {

// Helpers here turn short names into scene paths under kTabs and read back what the panels
// display, so the tests judge the profile page by its labels, sprites and button states. Summary
// and Picture dereference what Find returns, so they may be used only for objects still in the
// scene. A test usually loads the lobby, fills the avatar sprites, signs in and then opens the
// window, because the pictures are looked up in the sprite list by the account's avatar number.
class ProfileTabsTest : public ProfileFormsFixture {
protected:
    std::string Summary(const char* label) { return Text(std::string(kTabs) + "/PanelHosoInfo/" + label); }
    std::string Picture(const std::string& path) { return Find(path)->GetComponent<Platform::Image>()->SpriteName(); }
    // The position is the slot on the current page, 0 to 7, not the index of the avatar drawn in
    // it.
    bool AvatarShown(int position) {
        return Shown(std::string(kTabs) + "/PanelChangeAvatar/Avatars/Avatar" + std::to_string(position));
    }
    bool Interactable(const char* button) {
        return Find(std::string(kTabs) + "/PanelChangeAvatar/" + button)->GetComponent<Platform::Button>()->Interactable();
    }
    // Each sprite's name carries its index, so a picture named pic_19 proves that entry 19 of the
    // list was drawn. The old list is cleared first, which makes count the exact number of avatars
    // the picker pages through.
    void UseAvatars(int count) {
        Core()->AvatarSprites.clear();
        for (int i = 0; i < count; ++i) Core()->AvatarSprites.push_back(Platform::Sprite::Make("pic_" + std::to_string(i), {8, 8}));
    }
    // The window has to be showing before its avatar tab is opened; the Step then runs a frame
    // before the test looks at the result.
    void OpenPicker() {
        Window().ShowProflie();
        Tabs().ShowAvatar();
        Step();
    }
    static constexpr const char* kHeaderAvatar = "Canvas/Header/Frame/HeaderAfferLogin/ImgUserAvatar";
};

// Only the confirm status varies; the other values are fixed because the summary test expects
// their formatted forms, such as 2500000 as "2.500.000" and the LastChange day as "07/03/2024".
AccountModel Account(int32_t confirmStatus) {
    AccountModel a;
    a.Nickname = "Tester";
    a.GoldBalance = 2500000;
    a.CoinBalance = 150000;
    a.ClientIP = "10.0.0.7";
    a.ConfirmStatus = confirmStatus;
    a.VIPLevel = 2;
    a.VIPPoint = 1234;
    a.VPMax = 5000;
    a.LastChange = *Platform::Json::DateTime::Parse("2024-03-07T09:05:33");
    return a;
}

}  // namespace

TEST_F(ProfileTabsTest, TheSummaryDrawsTheAccountOnEachShowing) {
    LoadLobby(ProfileConfig());
    const struct {
        int32_t confirmStatus;
        const char* phrase;
        Platform::Color color;
    } cases[] = {{5, "pr9", {0, 1, 0, 1}}, {7, "pr8", Platform::Color::White()}, {0, "pr8", Platform::Color::White()}};
    SignIn(Account(5));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.confirmStatus);
        // The account is replaced directly, without a new sign-in, so the closing and reopening
        // below is what has to bring the new status into the label.
        Core()->AccountInfo = Account(c.confirmStatus);
        Window().Close();
        Window().ShowProflie();
        EXPECT_EQ(Summary("TxtVerify"), Phrase(c.phrase));
        EXPECT_EQ(Find(std::string(kTabs) + "/PanelHosoInfo/TxtVerify")->GetComponent<Platform::Text>()->GetColor(), c.color);
    }
    EXPECT_EQ(Summary("TxtName"), "Tester");
    EXPECT_EQ(Summary("TxtGold"), "2.500.000");
    EXPECT_EQ(Summary("TxtXu"), "150.000");
    EXPECT_EQ(Summary("TxtIp"), "10.0.0.7");
    EXPECT_EQ(Summary("TxtDateJoin"), "07/03/2024");
    EXPECT_EQ(Summary("TxtLevel"), Phrase("pr12"));
    // Both numbers are grouped with dots, 1234 as 1.234 and 5000 as 5.000, and the colour tag
    // wraps only the points already earned.
    EXPECT_EQ(Summary("TxtNextVipPoint"), "<color=yellow>1.234</color>/5.000");
    EXPECT_FALSE(Shown(std::string(kTabs) + "/BtnBack"));

    // Hiding empties the labels; without the VIP switch the level lines are hidden.
    Window().Close();
    for (const char* label : {"TxtName", "TxtGold", "TxtXu", "TxtIp", "TxtDateJoin", "TxtVerify", "TxtNextVipPoint"})
        EXPECT_EQ(Summary(label), "") << label;
    // This edits the live configuration, so the switch stays off for the rest of the test.
    GameManager::GameConfig()->ButtonConfig->EnableButton[EButtonConfig::ButtonVip] = false;
    Window().ShowProflie();
    EXPECT_FALSE(Shown(std::string(kTabs) + "/PanelHosoInfo/TxtLevel"));
    EXPECT_FALSE(Shown(std::string(kTabs) + "/PanelHosoInfo/TxtNextVipPoint"));

    // Review mode removes the coin label for good; signed out the summary draws nothing.
    GameManager::GameConfig()->InReview = 1;
    Window().Close();
    Window().ShowProflie();
    Step();
    // The object itself must be gone, not just hidden, so this uses Find directly; Summary would
    // dereference null here.
    EXPECT_EQ(Find(std::string(kTabs) + "/PanelHosoInfo/TxtXu"), nullptr);
    Window().Close();
    // The account is dropped while the window is closed and its labels are already empty, so any
    // text found after the next showing would have been drawn without an account.
    Core()->AccountInfo.reset();
    Window().ShowProflie();
    EXPECT_EQ(Summary("TxtName"), "");
    EXPECT_EQ(Summary("TxtGold"), "");
}

TEST_F(ProfileTabsTest, ThePickerPagesTwentyAvatarsEightAtATime) {
    LoadLobby(ProfileConfig());
    SignIn(Account(0));
    UseAvatars(20);
    OpenPicker();
    ChangeAvatar& picker = Picker();
    // Twenty avatars at eight a page need 20 / 8 = 2.5 pages, rounded up to 3; the last page holds
    // the remaining 4.
    EXPECT_EQ(picker._totalPage, 3);
    EXPECT_EQ(picker._currentPage, 1);
    EXPECT_FALSE(Interactable("BtnBack"));
    EXPECT_TRUE(Interactable("BtnFollow"));
    EXPECT_FALSE(Shown(std::string(kTabs) + "/PanelChangeAvatar/BtnChange"));
    const struct {
        int page, shown;
        bool back, follow;
    } pages[] = {{2, 8, true, true}, {3, 4, true, false}, {3, 4, true, false}};  // Up on the last page stays
    // Three calls of Up start from page 1, giving pages 2, 3 and 3 again. Checking all eight slots
    // each time also catches slots left visible from a fuller page.
    for (const auto& p : pages) {
        SCOPED_TRACE(p.page);
        picker.Up();
        EXPECT_EQ(picker._currentPage, p.page);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(AvatarShown(i), i < p.shown) << i;
        EXPECT_EQ(Interactable("BtnBack"), p.back);
        EXPECT_EQ(Interactable("BtnFollow"), p.follow);
    }
    // Page 3, position 3 is index 2 * 8 + 3 = 19, the last avatar.
    EXPECT_EQ(Picture(std::string(kTabs) + "/PanelChangeAvatar/Avatars/Avatar3"), "pic_19");
    picker.Back();
    EXPECT_EQ(Picture(std::string(kTabs) + "/PanelChangeAvatar/Avatars/Avatar0"), "pic_8");

    // A press on page 2 chooses 8 + position; the frame moves onto the button.
    Press(std::string(kTabs) + "/PanelChangeAvatar/Avatars/Avatar5");
    EXPECT_EQ(picker.id, 13);
    EXPECT_TRUE(Shown(std::string(kTabs) + "/PanelChangeAvatar/BtnChange"));
    EXPECT_TRUE(Shown(std::string(kTabs) + "/PanelChangeAvatar/Avatars/ImgForcusAvatar"));
    EXPECT_EQ(picker.ImgForcusAvatar->GetTransform()->Position(),
              Find(std::string(kTabs) + "/PanelChangeAvatar/Avatars/Avatar5")->GetTransform()->Position());

    // Hidden and shown again: no choice, so the still visible change button sends nothing.
    Tabs().Back();
    Tabs().ShowAvatar();
    EXPECT_EQ(picker.id, -1);
    EXPECT_FALSE(Shown(std::string(kTabs) + "/PanelChangeAvatar/Avatars/ImgForcusAvatar"));
    ASSERT_TRUE(Shown(std::string(kTabs) + "/PanelChangeAvatar/BtnChange"));
    Press(std::string(kTabs) + "/PanelChangeAvatar/BtnChange");
    // The condition ignores the scene and turns true on its 21st call; the wait gives a wrongly
    // sent request time to reach the sandbox before the count is read.
    RunUntilReal([n = 0]() mutable { return ++n > 20; });
    EXPECT_EQ(Requests("UpdateAvatar"), 0u);
}

TEST_F(ProfileTabsTest, ASinglePageKeepsNextEnabledButGoesNowhere) {
    LoadLobby(ProfileConfig());
    SignIn(Account(0));
    UseAvatars(5);
    OpenPicker();
    EXPECT_EQ(Picker()._totalPage, 1);
    // With one page the next button stays enabled although page 1 is also the last, unlike page 3
    // of 3 in the test above, so Up itself has to keep the page in range.
    EXPECT_TRUE(Interactable("BtnFollow"));
    Press(std::string(kTabs) + "/PanelChangeAvatar/BtnFollow");
    EXPECT_EQ(Picker()._currentPage, 1);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(AvatarShown(i), i < 5) << i;
}

TEST_F(ProfileTabsTest, TheServersYesChangesTheAvatarEverywhereAndARefusalShowsMe11) {
    LoadLobby(ProfileConfig());
    UseAvatars(20);
    SignInVerified();
    EXPECT_EQ(Picture(kHeaderAvatar), "pic_4");
    // A copy of the token, since an accepted change must replace it with a different one that the
    // identity service still accepts.
    const std::string before = *Core()->Connector->AuthenToken;

    // The sandbox refuses avatar 9 (page 2, position 1): "me11", the old avatar kept.
    OpenPicker();
    Picker().Up();
    Picker().AvatarClick(1);
    Picker().ChangeAvatarEvent();
    ASSERT_TRUE(Until([&] { return Shown(std::string(kTabs) + "/PanelChangeAvatar/Notify"); }));
    EXPECT_EQ(Text(std::string(kTabs) + "/PanelChangeAvatar/Notify"), Phrase("me11"));
    EXPECT_EQ(Core()->AccountInfo->Avatar, "4");
    EXPECT_EQ(Picture(std::string(kWindow) + "/ImgAvatar"), "pic_4");
    // The body shows that the index 8 + 1 = 9 went out as text, so the refusal came from the
    // service and not from a check in the picker.
    EXPECT_EQ(LastBody("UpdateAvatar")["Avatar"], "9");

    // Avatar 3: written into the account, drawn in the window and the header, back to the summary.
    Picker().Back();
    Picker().AvatarClick(3);
    Press(std::string(kTabs) + "/PanelChangeAvatar/BtnChange");
    // The answer arrives asynchronously, and the return to the summary marks its handling; the
    // account and pictures are compared only after that.
    ASSERT_TRUE(Until([&] { return Tabs().OpenPage() == "summary"; }));
    EXPECT_EQ(Core()->AccountInfo->Avatar, "3");
    EXPECT_EQ(Picture(std::string(kWindow) + "/ImgAvatar"), "pic_3");
    EXPECT_EQ(Picture(kHeaderAvatar), "pic_3");
    EXPECT_FALSE(Shown(std::string(kTabs) + "/PanelChangeAvatar"));
    // The picker around the notice is already hidden, so the notice's own flag is checked;
    // otherwise a stale refusal could reappear with the picker.
    EXPECT_FALSE(Find(std::string(kTabs) + "/PanelChangeAvatar/Notify")->ActiveSelf());
    ASSERT_TRUE(Core()->Connector->AuthenToken);
    EXPECT_NE(*Core()->Connector->AuthenToken, before);
    EXPECT_TRUE(identity->TokenValid(*Core()->Connector->AuthenToken));
}

TEST_F(ProfileTabsTest, TheWindowsPictureReadsTheAvatarTextSafely) {
    LoadLobby(ProfileConfig());
    UseAvatars(10);
    AccountModel account = Account(0);
    const struct {
        std::optional<std::string> avatar;
        const char* picture;
    } cases[] = {{"7", "pic_7"}, {"abc", "pic_0"}, {std::nullopt, "pic_0"}, {"-3", "pic_0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.avatar.value_or("none"));
        account.Avatar = c.avatar;
        SignIn(account);
        Window().ShowProflie();
        EXPECT_EQ(Picture(std::string(kWindow) + "/ImgAvatar"), c.picture);
    }
    // An index beyond the pictures leaves the picture as it is.
    Window().ShowAvatarPicture(7);
    // Ten pictures have indices 0 to 9, so 10 is the first one out of range. Passed directly, -1
    // is ignored too, whereas the avatar text "-3" above ends up as picture 0.
    Window().ShowAvatarPicture(10);
    Window().ShowAvatarPicture(-1);
    EXPECT_EQ(Picture(std::string(kWindow) + "/ImgAvatar"), "pic_7");
}

TEST(ProfileRecordsTest, TheProfileServicesRecordsReadWithTheirDates) {
    const auto account = Platform::Json::Read<Hoso::AccountModel>(
        R"({"AccountID": 9007199254740993, "AccountName": "tester", "Fullname": null, "JoinedTime": "2023-11-02T08:15:00",
            "Birthday": "1990-05-17T00:00:00", "MobileDisplay": "09****123", "LocationID": 12, "Status": 1,
            "ConfirmCode": 5, "Gender": 1, "VCoin": 42, "VCoinPayment": 7, "ChangedTime": "2024-03-07T09:05:33.25Z"})");
    ASSERT_TRUE(account);
    // This is 2^53 + 1, which a double cannot hold; an id read through floating point would come
    // out as 9007199254740992.
    EXPECT_EQ(account->AccountID, 9007199254740993);
    // A JSON null reads as an empty string, and so does the absent EmailDisplay below; neither
    // makes the read fail.
    EXPECT_EQ(account->Fullname, "");
    EXPECT_EQ(ProfilePlayer::FormatDay(account->JoinedTime), "02/11/2023");
    EXPECT_EQ(account->Birthday.Year(), 1990);
    // The fraction and the Z suffix survive the round trip through the date type.
    EXPECT_EQ(account->ChangedTime.ToString(), "2024-03-07T09:05:33.25Z");
    EXPECT_TRUE(account->EmailDisplay.empty());
    EXPECT_EQ(account->MobileDisplay, "09****123");
    EXPECT_EQ(account->ConfirmCode, 5);
    EXPECT_EQ(account->VCoinPayment, 7);
    std::string error;
    // One malformed date fails the whole record: the result is empty and the reason is put into
    // error.
    EXPECT_FALSE(Platform::Json::Read<Hoso::AccountModel>(R"({"JoinedTime": "yesterday"})", &error));
    EXPECT_FALSE(error.empty());

    const auto games = Platform::Json::Read<std::vector<GameInfo>>(
        R"([{"GameID": 7, "Type": 1, "Name": "Tien Len", "Enable": true}, {"GameID": 43, "Enable": false}])");
    ASSERT_TRUE(games);
    ASSERT_EQ(games->size(), 2u);
    EXPECT_EQ((*games)[0].Name, "Tien Len");
    EXPECT_TRUE((*games)[0].Enable);
    // The second entry has no Type or Name, yet it is kept, so missing fields do not reject a game
    // or the list.
    EXPECT_EQ((*games)[1].GameID, 43);
    EXPECT_FALSE((*games)[1].Enable);
}

// The tab shown is the current one: it takes no tap (its look by state), the others do; back to
// the summary, every tab takes taps again.
TEST_F(ProfileTabsTest, TheShownTabIsTheCurrentOne) {
    LoadLobby(ProfileConfig());
    SignIn(Account(5));
    Window().ShowProflie();
    Step();
    auto usable = [&](const char* tab) {
        return Find(std::string(kTabs) + "/Tabs/" + tab)->GetComponent<Platform::Button>()->Interactable();
    };
    const struct {
        void (HoSo::*show)();
        const char* tab;
    } cases[] = {{&HoSo::ShowHistory, "BtnLichSu"}, {&HoSo::ShowChangePassword, "BtnChangePassword"},
                 {&HoSo::ShowAvatar, "BtnChangeAvatar"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        (Tabs().*c.show)();
        // All three tabs are checked after each change, because opening one must also free the one
        // before it: showing the password page disables its own tab and enables BtnLichSu again.
        for (const char* other : {"BtnLichSu", "BtnChangePassword", "BtnChangeAvatar"})
            EXPECT_EQ(usable(other), std::string(other) != c.tab) << other;
    }
    Tabs().Back();
    for (const char* tab : {"BtnLichSu", "BtnChangePassword", "BtnChangeAvatar"}) EXPECT_TRUE(usable(tab)) << tab;
}
