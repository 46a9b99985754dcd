// The lobby header: the back button by state, the sign-out sequence, the remembered credentials,
// the language and frame-rate settings, review mode and the signed-in bar.

#include "core/MessageConfirm.h"
#include "lobby/LobbyFixture.h"
#include "lobby/ProfileWindow.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Input.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/core/Transform.h"

using Platform::GameObject;

namespace {

// Exercises the header through the scene's buttons and through HeaderManager itself, then checks
// the state it shares with GameManager, the settings, the credential store and the localization.
// What back does depends on UserState, so tests set that state or sign in first. Configuration and
// stored settings must be in place before LoadLobby, which builds the header from them, and the
// flags for the signed-in bar before SignIn. Questions are answered by pressing the dialog's own
// buttons.
const std::string kBar = "Canvas/Header/Frame/HeaderAfferLogin";
const std::string kForm = "Canvas/Header/Frame/HeaderBeforeLogin";

AccountModel Tester() {
    AccountModel a;
    a.AccountID = 1001;
    a.Username = "tester";
    a.Nickname = "Tester";
    a.Avatar = "3";
    a.GoldBalance = 9007199254740993;  // above 2^53: must not pass through a double
    a.CoinBalance = 1200;
    return a;
}

// Helpers for reaching the header, the yes/no dialog and scene objects. They read the current
// lobby on each call, so they stay right after a second LoadLobby, but they need a lobby to be
// loaded.
class HeaderManagerTest : public LobbyFixture {
protected:
    HeaderManager& Header() { return *HeaderManager::Instance(); }
    MessageConfirm* YesNo() { return Core()->MessageYesNoConfirmer.Get(); }
    // Checks for a missing dialog first, so it can be asked before any question was shown.
    // YesNoText has no such check and is for use after YesNoShown has held.
    bool YesNoShown() { return YesNo() && YesNo()->GetGameObject()->ActiveInHierarchy(); }
    std::string YesNoText() { return YesNo()->TxtMessage->GetText(); }
    // A missing path fails the test and returns from this helper only; the test body goes on. The
    // Step lets work that waits for the next frame finish before the caller checks.
    void Press(const std::string& path) {
        GameObject* go = Find(path);
        ASSERT_TRUE(go) << path;
        go->GetComponent<Platform::Button>()->Press();
        Step();
    }
    std::string Text(const std::string& path) { return Find(path)->GetComponent<Platform::Text>()->GetText(); }
};

}  // namespace

// A fresh lobby is in state 0, and the later states are set by hand. Each question is closed
// before the next press, so a dialog seen afterwards belongs to that press.
TEST_F(HeaderManagerTest, BackButtonByUserState) {
    LoadLobby(EveryGame());
    auto gm = Core();

    // 0: quit? No keeps the app running; yes quits.
    Header().OnClickBack();
    ASSERT_TRUE(YesNoShown());
    EXPECT_EQ(YesNoText(), VerrinLocalization::GetTranslationText("app006"));
    Press("Canvas/MessageYesNoConfirmer/BtnClose");
    EXPECT_FALSE(engine.QuitRequested());
    Header().OnClickBack();
    Press("Canvas/MessageYesNoConfirmer/BtnOK");
    EXPECT_TRUE(engine.QuitRequested());

    // 1: sign out? (the sequence itself is checked below)
    gm->UserState = GameManager::EUserState::NotChooseGame;
    Header().OnClickBack();
    ASSERT_TRUE(YesNoShown());
    EXPECT_EQ(YesNoText(), VerrinLocalization::GetTranslationText("auth19"));
    Press("Canvas/MessageYesNoConfirmer/BtnClose");

    // 3: at a table the button does nothing.
    gm->UserState = GameManager::EUserState::InGame;
    Header().OnClickBack();
    EXPECT_FALSE(YesNoShown());
    EXPECT_EQ(gm->UserState, GameManager::EUserState::InGame);
}

TEST_F(HeaderManagerTest, BackKeyAndFacebookWithoutItsSdk) {
    LoadLobby(EveryGame());
    // The device's back key in the lobby asks to quit (no sign-in web view is open).
    engine.Service<Platform::Input>().TapKey(Platform::KeyCode::Escape);
    Step();
    ASSERT_TRUE(YesNoShown());
    EXPECT_EQ(YesNoText(), VerrinLocalization::GetTranslationText("app006"));
    Press("Canvas/MessageYesNoConfirmer/BtnClose");
    // Facebook without a ready SDK says so.
    Press(kForm + "/BtnLoginFb");
    EXPECT_EQ(Core()->Message->Content->GetText(), VerrinLocalization::GetTranslationText("auth18"));
}

TEST_F(HeaderManagerTest, BackFromAGamesLobbyLeavesItsHub) {
    struct Case {
        const char* what;
        bool card;
        const char* exitCall;
    };
    for (const Case& c : {Case{"card game", true, "ExitLobby"}, Case{"casino game", false, "ExitGame"}}) {
        SCOPED_TRACE(c.what);
        LoadLobby(EveryGame());
        auto gm = Core();
        // In this state back asks nothing: it leaves the hub and returns to choosing a game. Card
        // and casino hubs sit in separate fields and have different exit calls, hence the two
        // cases.
        gm->UserState = GameManager::EUserState::NotChooseRoom;
        if (c.card)
            gm->CurGameHub = gm->TlmnHub.Get();
        else
            gm->CurCasinoHub = gm->BaccaratHub.Get();
        // The capture has to exist before the press, because the exit call is logged during it.
        Platform::LogCapture log;
        Header().OnClickBack();
        EXPECT_FALSE(YesNoShown());
        // The hub is not connected here, so its exit call is logged and dropped.
        EXPECT_TRUE(log.Contains(std::string("Hub error: ") + c.exitCall)) << log.Joined();
        // The current hub is let go even though its exit call could not be sent, so a lost
        // connection does not hold the player in the game.
        EXPECT_FALSE(gm->CurGameHub.IsAlive());
        EXPECT_FALSE(gm->CurCasinoHub.IsAlive());
        EXPECT_FALSE(gm->TlmnHub->IsInit);
        EXPECT_EQ(gm->UserState, GameManager::EUserState::NotChooseGame);
        EXPECT_TRUE(Shown("Canvas/LoadingScene"));  // "MenuScene" loads behind the bar
    }
}

TEST_F(HeaderManagerTest, SignOutClearsTheSession) {
    LoadLobby(EveryGame());
    auto gm = Core();
    SignIn(Tester());
    // Gives the sign-out something to clear: stock data, one running auto-slot and two open
    // mini-game windows, of which only one is expected to close.
    gm->StockAccount.emplace();
    GameManager::AutoSlotMiniGames.emplace();
    (*GameManager::AutoSlotMiniGames)[EMiniGame::MiniPoker].IsAutoSlot = true;
    auto launcher = QuickLinkManager::Instance();
    GameObject* window = GameObject::Create("MiniPokerWindow", launcher->GetGameObject());
    launcher->SetMiniGame(window, EMiniGame::MiniPoker);
    GameObject* wheel = GameObject::Create("WheelWindow", launcher->GetGameObject());
    launcher->SetMiniGame(wheel, EMiniGame::VQMM);

    // After SignIn the back button asks about signing out, not quitting, so OK starts the sign-out
    // sequence.
    Header().OnClickBack();
    Press("Canvas/MessageYesNoConfirmer/BtnOK");

    EXPECT_EQ(gm->UserState, GameManager::EUserState::NotLogin);
    EXPECT_FALSE(gm->AccountInfo.has_value());
    EXPECT_FALSE(gm->StockAccount.has_value());
    EXPECT_FALSE(gm->Connector->IsLogin);
    // An unset token and an empty one both pass as signed out.
    EXPECT_EQ(gm->Connector->AuthenToken.value_or(""), "");
    EXPECT_FALSE(window->ActiveSelf());
    EXPECT_TRUE(wheel->ActiveSelf());  // the lucky wheel is left as it is
    ASSERT_TRUE(GameManager::AutoSlotMiniGames.has_value());
    // The map held one entry and now holds three, so sign-out fills it anew with everything off
    // and does not merely empty it. The size is checked first because the loop below would pass on
    // an empty map.
    EXPECT_EQ(GameManager::AutoSlotMiniGames->size(), 3u);
    for (auto& [game, settings] : *GameManager::AutoSlotMiniGames) EXPECT_FALSE(settings.IsAutoSlot);
    EXPECT_FALSE(gm->ChatHub->IsInit);
    EXPECT_FALSE(gm->MiniGameHub->IsInit);
    EXPECT_TRUE(Shown(kForm));
    EXPECT_FALSE(Shown(kBar));
}

TEST_F(HeaderManagerTest, RemembersTheUserNameInSettingsAndThePasswordOnlyInTheCredentialStore) {
    // Both stores are filled before the lobby loads, since the header copies them into the form
    // while it is being set up.
    Platform::Settings::Shared().SetString("userName", "alice");
    credentials.Write(HeaderManager::PasswordEntry, "old-secret");
    LoadLobby(EveryGame());
    auto* user = Find(kForm + "/InputUserName")->GetComponent<Platform::InputField>();
    auto* pass = Find(kForm + "/InputPassword")->GetComponent<Platform::InputField>();
    EXPECT_EQ(user->GetText(), "alice");
    EXPECT_EQ(pass->GetText(), "old-secret");
    EXPECT_TRUE(pass->IsMasked());

    // Capturing starts before the new password is typed, so a log line from any step of the login
    // would be caught.
    Platform::LogCapture log;
    user->SetText("bob");
    pass->SetText("n3w-secret");
    Press(kForm + "/BtnLogin");
    EXPECT_EQ(Platform::Settings::Shared().GetString("userName"), "bob");
    EXPECT_EQ(credentials.Read(HeaderManager::PasswordEntry), "n3w-secret");
    // Several spellings are tried, along with the credential store's own entry name, so the
    // password cannot slip into the plain settings under a near variant.
    for (const char* key : {"password", "passWord", "Password", HeaderManager::PasswordEntry})
        EXPECT_FALSE(Platform::Settings::Shared().HasKey(key)) << key;
    EXPECT_FALSE(log.Contains("n3w-secret"));
}

TEST_F(HeaderManagerTest, LanguageAndFrameRateSettings) {
    LoadLobby(EveryGame());
    // Missing frame-rate setting: toggle off, 60 frames a second, vertical sync off.
    auto* graphic = Find("Canvas/Header/Frame/PanelSetting/TgGraphic")->GetComponent<Platform::Toggle>();
    EXPECT_FALSE(graphic->IsOn());
    EXPECT_EQ(Platform::Application::TargetFrameRate(), 60);
    EXPECT_EQ(Platform::Application::VSyncCount(), 0);
    // On means the lower rate: 30 frames a second when on, 60 when off. Each change is applied and
    // stored at once, with no separate save.
    graphic->SetIsOn(true);
    EXPECT_EQ(Platform::Application::TargetFrameRate(), 30);
    EXPECT_EQ(Platform::Settings::Shared().GetString("TgGraphicSetting"), "ON");
    graphic->SetIsOn(false);
    EXPECT_EQ(Platform::Application::TargetFrameRate(), 60);
    EXPECT_EQ(Platform::Settings::Shared().GetString("TgGraphicSetting"), "OFF");

    // The language toggles follow the stored language; several on: the last in order wins.
    const std::string languages = "Canvas/Header/Frame/PanelSetting/Languages/";
    auto* english = Find(languages + "TgEnglish")->GetComponent<Platform::Toggle>();
    auto* vietnamese = Find(languages + "TgVietnamese")->GetComponent<Platform::Toggle>();
    EXPECT_TRUE(english->IsOn());
    // In a shared group, turning one toggle on turns the other off. Both leave the group so that
    // they can be on together, which is the case the last-in-order rule is for.
    english->SetGroup(nullptr);
    vietnamese->SetGroup(nullptr);
    vietnamese->SetIsOn(true);
    EXPECT_TRUE(english->IsOn());
    EXPECT_EQ(Platform::Settings::Shared().GetString("UserLanguage"), "Vietnamese");
    EXPECT_EQ(VerrinLocalization::Instance()->CurrentLanguage, "Vietnamese");

    // The next header (a new lobby) shows the stored choices.
    Platform::Settings::Shared().SetString("TgGraphicSetting", "ON");
    LoadLobby(EveryGame());
    EXPECT_TRUE(Find("Canvas/Header/Frame/PanelSetting/TgGraphic")->GetComponent<Platform::Toggle>()->IsOn());
    EXPECT_EQ(Platform::Application::TargetFrameRate(), 30);
    EXPECT_TRUE(Find(languages + "TgVietnamese")->GetComponent<Platform::Toggle>()->IsOn());
    EXPECT_FALSE(Find(languages + "TgEnglish")->GetComponent<Platform::Toggle>()->IsOn());
}

TEST_F(HeaderManagerTest, ReviewModeStripsTheHeader) {
    struct Case {
        int inReview;
        float goldY;
        const char* language;
    };
    // The configured default language applies in review mode only: with inReview 0 the lobby stays
    // English although the default says Vietnamese.
    for (const Case& c : {Case{0, 7, "English"}, Case{1, 0, "Vietnamese"}}) {
        SCOPED_TRACE(c.inReview);
        auto config = EveryGame();
        config->InReview = c.inReview;
        config->DefaultLanguage = "Vietnamese";
        LoadLobby(config);
        const bool review = c.inReview > 0;
        // Review mode takes these pieces out of the scene, so Find returns null, and does not just
        // hide them. The same list must be present in full in the normal case, which also catches
        // a mistyped path.
        for (const std::string& piece : {kForm + "/BtnLoginGoogle", kForm + "/BtnForgetPass", kForm + "/BtnSettingBefore",
                                        kBar + "/BtnInbox", kBar + "/BtnEvent", kBar + "/BtnGiftCode", kBar + "/ImgLine",
                                        kBar + "/ImgXuObject", kBar + "/BtnSetting", kBar + "/BtnMore",
                                        kBar + "/ImgGObject/TxtGoldDescription"})
            EXPECT_EQ(Find(piece) == nullptr, review) << piece;
        EXPECT_FLOAT_EQ(Find(kBar + "/ImgGObject/TxtNumberSao")->GetTransform()->AnchoredPosition().y, c.goldY);
        if (review) {
            EXPECT_FLOAT_EQ(Find(kBar + "/ImgGObject")->GetTransform()->SizeDelta().x, 350);
            EXPECT_FLOAT_EQ(Find(kBar + "/ImgGObject")->GetTransform()->SizeDelta().y, 55);
        }
        EXPECT_EQ(VerrinLocalization::Instance()->CurrentLanguage, c.language);
        // The language chosen here is not stored in either mode, so UserLanguage remains the mark
        // of the player's own choice.
        EXPECT_FALSE(Platform::Settings::Shared().HasKey("UserLanguage"));
    }
}

TEST_F(HeaderManagerTest, SignedInBar) {
    auto config = EveryGame();
    config->ButtonConfig.emplace();  // no gift-code key
    config->DomainConfig.emplace();
    config->DomainConfig->EventURL = "https://events.example/";
    LoadLobby(config);
    auto gm = Core();
    // Set before SignIn, because the bar drops the buttons the player may not use as it is filled;
    // raising the flag later would not bring them back here.
    gm->IsSatisfyCondition = false;
    SignIn(Tester());
    EXPECT_TRUE(Shown(kBar));
    EXPECT_FALSE(Shown(kForm));
    EXPECT_EQ(Text(kBar + "/TxtUserName"), "Tester");
    // The last digit is the point: 2^53 is 9007199254740992, and a double would turn the final 3
    // into another digit.
    EXPECT_EQ(Text(kBar + "/ImgGObject/TxtNumberSao"), "9.007.199.254.740.993");
    EXPECT_EQ(Text(kBar + "/ImgXuObject/TxtNumberXu"), "1.200");
    EXPECT_EQ(Find(kBar + "/ImgUserAvatar")->GetComponent<Platform::Image>()->SpriteName(), "avatar_3");
    EXPECT_EQ(Find(kBar + "/BtnGiftCode"), nullptr);  // EnableButton without key 18
    EXPECT_EQ(Find(kBar + "/BtnKetMox"), nullptr);    // below the conditions
    EXPECT_EQ(Find(kBar + "/BtnDSDL"), nullptr);
    EXPECT_TRUE(Shown(kBar + "/BtnEvent"));

    // Redraws: an empty nickname keeps the name; an avatar outside the list or not a number shows 0.
    for (const char* avatar : {"57", "-2", "abc"}) {
        SCOPED_TRACE(avatar);
        // All three avatars end at picture 0: 57 is past the list, -2 before it, and abc does not
        // parse.
        AccountModel next = Tester();
        next.Nickname = "";
        next.Avatar = avatar;
        gm->AccountInfo = next;
        // Redraws the bar for the signed-in player without another sign-in, so the name already
        // shown is there to be kept.
        gm->UpdateAccountInfo();
        EXPECT_EQ(Text(kBar + "/TxtUserName"), "Tester");
        EXPECT_EQ(Find(kBar + "/ImgUserAvatar")->GetComponent<Platform::Image>()->SpriteName(), "avatar_0");
    }

    // The unread badge.
    Header().ShowUnreadCount(0);
    // Zero hides the badge, so there is no 0 to read; any text is checked only after a positive
    // count.
    EXPECT_FALSE(Shown(kBar + "/BtnInbox/NotifyUnreadMsg"));
    Header().ShowUnreadCount(3);
    EXPECT_TRUE(Shown(kBar + "/BtnInbox/NotifyUnreadMsg"));
    EXPECT_EQ(Text(kBar + "/BtnInbox/NotifyUnreadMsg/TxtUnReadMsg"), "3");
}

TEST_F(HeaderManagerTest, GiftCodeAndSafeButtonsWhenAllowed) {
    auto config = EveryGame();
    config->ButtonConfig.emplace();
    config->ButtonConfig->EnableButton.InsertOrAssign(EButtonConfig::ButtonGiftCode, true);
    LoadLobby(config);
    // The opposite of the case above: with the gift-code key on and the condition met before
    // signing in, the buttons removed there stay.
    Core()->IsSatisfyCondition = true;
    SignIn(Tester());
    EXPECT_TRUE(Shown(kBar + "/BtnGiftCode"));
    EXPECT_TRUE(Shown(kBar + "/BtnKetMox"));
    EXPECT_NE(Find(kBar + "/BtnDSDL"), nullptr);
    EXPECT_FALSE(Shown(kBar + "/BtnEvent"));  // no event address
}
