// The lobby controller: bringing the lobby up on the first load and on a return, the game gates,
// the panels, sign-in and sign-out.

#include "core/FlashMessageManager.h"
#include "core/social/FacebookManager.h"
#include "lobby/LobbyFixture.h"
#include "lobby/LoginOtpForm.h"
#include "lobby/ProfileWindow.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/core/Log.h"

using Platform::GameObject;

namespace {

class MenuManagerTest : public LobbyFixture {
protected:
    // Each link is checked before use, so a missing overlay gives an empty string and a failed
    // comparison instead of a crash.
    std::string Toast() const {
        auto gm = Core();
        return gm && gm->Message && gm->Message->Content ? gm->Message->Content->GetText() : std::string();
    }
    // Leaves the lobby for a scene that holds just a canvas, so that a test can then load the menu
    // scene a second time with the core already alive.
    void LoadOtherScene() {
        auto& scenes = engine.Service<Platform::SceneManager>();
        scenes.RegisterScene("Other", [] {
            auto* canvas = GameObject::Create("Canvas");
            canvas->AddComponent<Platform::Canvas>();
        });
        ASSERT_TRUE(scenes.LoadScene("Other"));
        Step();
    }
};

// The username and the nickname differ only in their first letter's case.
AccountModel Tester() {
    AccountModel a;
    a.AccountID = 1001;
    a.Username = "tester";
    a.Nickname = "Tester";
    a.GoldBalance = 1234567;
    a.CoinBalance = 89;
    return a;
}

}  // namespace

TEST_F(MenuManagerTest, InitBringsTheLobbyUp) {
    LoadLobby(EveryGame());
    auto gm = Core();
    ASSERT_TRUE(gm);
    EXPECT_TRUE(gm->IsInLobby);
    EXPECT_EQ(gm->MenuManager.Get(), MenuManager::Instance().Get());
    EXPECT_TRUE(Shown("Canvas/PanelGameSelect"));
    EXPECT_TRUE(Shown("Canvas/Header/Frame/HeaderBeforeLogin"));
    EXPECT_FALSE(Shown("Canvas/Header/Frame/HeaderAfferLogin"));
    EXPECT_FALSE(Shown("Canvas/Loading"));
    // Checks that the panel exists, not that it is visible; in review mode the same lookup gives
    // null.
    EXPECT_TRUE(Find("Canvas/PanelLoginOTP"));
    // The menu scene carries the header's Facebook sign-in.
    EXPECT_TRUE(FacebookManager::Instance);
}

// The core outlives the scene change while the menu controller and the overlay are built anew, so
// the core's handles must move to the new objects.
TEST_F(MenuManagerTest, ReturnToTheLobbyInitsBeforeTheNewOverlayWithoutErrors) {
    LoadLobby(EveryGame());
    auto gm = Core();
    // Kept for the address comparison below; the object goes away with its scene, so it must not
    // be dereferenced after the next load.
    GameObject* oldMenu = gm->MenuManager->GetGameObject();
    LoadOtherScene();
    // Capture starts after the other scene is up, so only errors from the return to the lobby are
    // counted.
    Platform::LogCapture log;
    ASSERT_TRUE(engine.Service<Platform::SceneManager>().LoadScene(LobbyScene::SceneName));
    RunFor(0.1);
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), 0u) << log.Joined();
    EXPECT_EQ(Core().Get(), gm.Get());  // the kept core
    ASSERT_TRUE(gm->MenuManager);
    EXPECT_NE(gm->MenuManager->GetGameObject(), oldMenu);
    EXPECT_EQ(gm->MenuManager.Get(), MenuManager::Instance().Get());
    EXPECT_TRUE(Shown("Canvas/PanelGameSelect"));
    // The overlay of the new scene is installed after Init and reaches the core.
    EXPECT_EQ(gm->Message->GetGameObject(), Find("Canvas/FlashMessage"));
    // The menu scene is loaded twice here, yet no second core may remain beside the kept one.
    EXPECT_EQ(engine.FindObjectsOfType<GameManager>().size(), 1u);
}

TEST_F(MenuManagerTest, ReviewModeRemovesTheSecondFactorPanelAndThePanelsStillWork) {
    auto config = EveryGame();
    // Must be set before LoadLobby, because the panel is already gone once the lobby is up.
    // EveryGame builds a new object per call, so other tests don't see the change.
    config->InReview = 1;
    LoadLobby(config);
    EXPECT_EQ(Find("Canvas/PanelLoginOTP"), nullptr);
    auto menu = MenuManager::Instance();
    menu->ShowDangKy();
    EXPECT_TRUE(Shown("Canvas/PanelRegister"));
    EXPECT_FALSE(Shown("Canvas/PanelLogin"));
    menu->ShowDangNhap();
    EXPECT_TRUE(Shown("Canvas/PanelLogin"));
    EXPECT_FALSE(Shown("Canvas/PanelRegister"));
    // The panel it would open no longer exists; the call must cope with that and still close the
    // other two forms.
    menu->ShowLoginOTP("tester");
    EXPECT_FALSE(Shown("Canvas/PanelLogin"));
    EXPECT_FALSE(Shown("Canvas/PanelRegister"));
}

TEST_F(MenuManagerTest, SecondFactorFormGetsTheUserName) {
    LoadLobby(EveryGame());
    MenuManager::Instance()->ShowLoginOTP("player-7");
    EXPECT_TRUE(Shown("Canvas/PanelLoginOTP"));
    EXPECT_EQ(Find("Canvas/PanelLoginOTP")->GetComponent<LoginOtpForm>()->Username(), "player-7");
}

// The gates are tried in order: signed in or not, then coming soon, then the real start. A refused
// choice must leave CurGame at None, which is why it is checked after each refusal.
TEST_F(MenuManagerTest, ChooseGameGates) {
    LoadLobby(EveryGame());
    auto gm = Core();
    auto menu = MenuManager::Instance();

    // Signed out: "app003", whatever the game; nothing recorded.
    menu->ChooseGame(7);
    Step();
    EXPECT_EQ(Toast(), VerrinLocalization::GetTranslationText("app003"));
    EXPECT_EQ(gm->CurGame, EGame::None);

    // Signed in, the coming-soon tile: "app002" and the lobby stays.
    gm->UserState = GameManager::EUserState::NotChooseGame;
    menu->ChooseGame(999);
    Step();
    EXPECT_EQ(Toast(), VerrinLocalization::GetTranslationText("app002"));
    EXPECT_EQ(gm->CurGame, EGame::None);
    EXPECT_FALSE(Shown("Canvas/LoadingScene"));

    // Signed in, a card game: spinner, the game recorded, its scene loading behind the bar.
    menu->ChooseGame(7);
    EXPECT_TRUE(Shown("Canvas/Loading"));
    EXPECT_EQ(gm->CurGame, EGame::TLMN);
    EXPECT_FALSE(gm->CurGameSceneName.empty());
    EXPECT_TRUE(Shown("Canvas/LoadingScene"));
}

TEST_F(MenuManagerTest, SignInHidesTheFormsAndSignOutResetsTheLobby) {
    LoadLobby(EveryGame());
    auto gm = Core();
    auto menu = MenuManager::Instance();
    // The second-factor form and the spinner are opened first, so that finding them hidden
    // afterwards shows that the sign-in closed them.
    menu->ShowLoginOTP("tester");
    gm->ShowLoading();
    // SignIn sets the connector and the account and raises two events but leaves UserState alone,
    // so the state checked below comes from the listeners.
    SignIn(Tester());
    EXPECT_FALSE(Shown("Canvas/PanelLogin"));
    EXPECT_FALSE(Shown("Canvas/PanelLoginOTP"));
    EXPECT_FALSE(Shown("Canvas/PanelRegister"));
    EXPECT_FALSE(Shown("Canvas/Loading"));
    EXPECT_EQ(gm->UserState, GameManager::EUserState::NotChooseGame);
    EXPECT_TRUE(Shown("Canvas/Header/Frame/HeaderAfferLogin"));

    // Open what sign-out must close: the floating buttons, the jackpot list, the profile window.
    gm->BtnQuickLink->SetActive(true);
    gm->BtnListJackPot->SetActive(true);
    auto launcher = QuickLinkManager::Instance();
    launcher->ShowListJackpot();
    QuickLinkLoader::Instance()->ProfileInstance()->ShowProflie();
    Step();
    // Stops the test if the list did not open, as the later check that it closes would then prove
    // nothing.
    ASSERT_TRUE(Shown("Canvas/QuickLinkPanel/PanelListSlotJackpot"));

    // The checks that follow run without a frame in between, so the state, the account, the
    // buttons, the profile window and the header must change within the call; the jackpot list
    // alone needs time.
    menu->ShowLogOut();
    EXPECT_EQ(gm->UserState, GameManager::EUserState::NotLogin);
    EXPECT_FALSE(gm->AccountInfo.has_value());
    EXPECT_FALSE(Shown("Canvas/BtnQuickLink"));
    EXPECT_FALSE(Shown("Canvas/BtnListJackPot"));
    EXPECT_FALSE(Shown("Canvas/PanelProfile"));
    EXPECT_FALSE(gm->Connector->IsLogin);
    EXPECT_TRUE(Shown("Canvas/Header/Frame/HeaderBeforeLogin"));
    EXPECT_FALSE(Shown("Canvas/Header/Frame/HeaderAfferLogin"));
    // The jackpot list shrinks away over 0.2 s.
    EXPECT_TRUE(Shown("Canvas/QuickLinkPanel/PanelListSlotJackpot"));
    // Longer than the shrink, so the list is hidden by then and the lobby's own jackpot tile can
    // be checked as showing.
    RunFor(0.3);
    EXPECT_FALSE(Shown("Canvas/QuickLinkPanel/PanelListSlotJackpot"));
    EXPECT_TRUE(Shown("Canvas/PanelGameSelect/SlotJackpot"));
}
