// The screen switcher over the UI root: panels, background, music, the recorded screen, touch,
// leaving the game, the back key, and the background's shake.
#include <gtest/gtest.h>

#include <set>

#include "SceneFixture.h"
#include "platform/engine/assets/SceneManager.h"
#include "platform/engine/core/Transform.h"

namespace FishBViews {
namespace {

using Vantora::SCREEN_CODE;

// Drives the screen switcher and the UI root together and reads back the panels, background,
// music, recorded screen and touch calls after each switch. A switch replaces the popup host and
// drops the panel of the screen being left, while the recorded screen changes last. Destruction
// only completes at the end of a frame, so a handle can still resolve to a dying object. That is
// why this helper also asks whether the object is being destroyed, and why tests step the clock
// between switches.
bool Alive(const Platform::Handle<GameObject>& h) { return h.Get() && !h.Get()->IsDestroying(); }

class ScreenSwitch : public SceneFixture {
protected:
    void SetUp() override {
        BuildScene();
        Step();
    }
};

TEST_F(ScreenSwitch, EachScreenShowsItsPanelBackgroundAndMusicAndRecordsItselfLast) {
    // The switcher is brought to "from" first, unless that is UNSET, and then asked for "code".
    // Background and music are compared by prefix because the game picks among numbered variants,
    // such as Background_Gameplay01 and 02.
    struct Case {
        SCREEN_CODE from, code, expected;
        bool lobby, ingame;
        const char* background;  // prefix
        const char* music;       // prefix
    } cases[] = {
        {SCREEN_CODE::UNSET, SCREEN_CODE::LOBBY, SCREEN_CODE::LOBBY, true, false, "OutGameImage", "Lobby_Music_0"},
        {SCREEN_CODE::LOBBY, SCREEN_CODE::INGAME, SCREEN_CODE::INGAME, false, true, "Background_Gameplay0", "Gameplay_Music_0"},
        {SCREEN_CODE::LOBBY, SCREEN_CODE::OFFLINE, SCREEN_CODE::OFFLINE, false, true, "Background_Gameplay0", "Gameplay_Music_0"},
        {SCREEN_CODE::INGAME, SCREEN_CODE::LOBBY, SCREEN_CODE::LOBBY, true, false, "OutGameImage", "Lobby_Music_0"},
        // A value outside 1 to 4 changes nothing but the touch step.
        {SCREEN_CODE::LOBBY, static_cast<SCREEN_CODE>(7), SCREEN_CODE::LOBBY, true, false, "OutGameImage", "Lobby_Music_0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.code));
        if (c.from != SCREEN_CODE::UNSET) screens->ShowScreen(c.from);
        Popups()->open = 2;  // the new screen's host is a fresh one
        // The switch to the starting screen also reached the touch control, so its calls are
        // dropped to leave only those of the switch under test.
        touch.calls.clear();
        screens->ShowScreen(c.code);
        EXPECT_EQ(screens->currentScreen, c.expected);
        // The screen is kept twice, in the component and in the shared record, and both must
        // agree.
        EXPECT_EQ(Vantora::UIManager::CurrentScreen(), c.expected);
        // Reads the stored handle and not the LobbyPanel getter, because the getter makes a panel
        // when there is none and would hide a missing one.
        EXPECT_EQ(Alive(root->lobbyPanel), c.lobby);
        EXPECT_EQ(Alive(root->ingamePanel), c.ingame);
        if (c.lobby) EXPECT_TRUE(root->lobbyPanel->ActiveSelf());
        if (c.ingame) EXPECT_TRUE(root->ingamePanel->ActiveSelf());
        EXPECT_EQ(BackgroundSprite().rfind(c.background, 0), 0u) << BackgroundSprite();
        EXPECT_EQ(Music().rfind(c.music, 0), 0u) << Music();
        if (c.code == static_cast<SCREEN_CODE>(7)) {
            // Touch is on only when no popup is open. Code 7 skips the panel steps, so the two
            // popups are still open and touch is turned off.
            EXPECT_EQ(touch.calls, std::vector<bool>{false});  // the old host kept its popups
        } else {
            EXPECT_EQ(touch.calls, std::vector<bool>{true});
            EXPECT_EQ(Popups()->open, 0);
        }
        Step();
    }
}

TEST_F(ScreenSwitch, APanelMadeInsideTheStepsSeesThePreviousScreen) {
    // The panel notes the recorded screen in its Awake. As the record changes after the panels are
    // made, the lobby panel sees UNSET and the game panel sees LOBBY.
    screens->ShowScreen(SCREEN_CODE::LOBBY);
    EXPECT_EQ(Lobby()->seenAtCreation, SCREEN_CODE::UNSET);
    screens->ShowScreen(SCREEN_CODE::OFFLINE);
    EXPECT_EQ(InGame()->seenAtCreation, SCREEN_CODE::LOBBY);
}

TEST_F(ScreenSwitch, LeavingTheGameScreenDestroysItsPanelAndTheNextRequestMakesANewOne) {
    screens->ShowScreen(SCREEN_CODE::INGAME);
    GameObject* first = root->InGamePanel();
    screens->ShowScreen(SCREEN_CODE::LOBBY);
    EXPECT_FALSE(Alive(root->ingamePanel));
    Step();
    // The getter makes a panel on request, even though the lobby is the current screen.
    GameObject* second = root->InGamePanel();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
}

TEST_F(ScreenSwitch, ClearingTheRootEmptiesItAtTheEndOfTheFrame) {
    screens->ShowScreen(SCREEN_CODE::LOBBY);
    ASSERT_GT(root->GetGameObject()->ChildCount(), 0u);
    root->Show();
    // The children are only marked for destruction here and remain in place until the frame ends.
    EXPECT_GT(root->GetGameObject()->ChildCount(), 0u);
    Step();
    EXPECT_EQ(root->GetGameObject()->ChildCount(), 0u);
    EXPECT_NE(root->LobbyPanel(), nullptr);  // asked again: made anew
}

TEST_F(ScreenSwitch, EveryGameScreenDrawsOneOfTheTwoBackgroundsAnew) {
    std::set<std::string> seen;
    // Even i shows OFFLINE and odd i shows INGAME, so each pass is a real change of screen. With
    // an even draw, 40 passes missing one of the two pictures is practically impossible.
    for (int i = 0; i < 40; ++i) {
        screens->ShowScreen(i % 2 ? SCREEN_CODE::INGAME : SCREEN_CODE::OFFLINE);
        seen.insert(BackgroundSprite());
    }
    EXPECT_EQ(seen, (std::set<std::string>{"Background_Gameplay01", "Background_Gameplay02"}));
}

TEST_F(ScreenSwitch, LoginWithAPopupOpenLeavesItAndLoadsTheMenuSceneHalfASecondLater) {
    auto& scenes = engine.Service<Platform::SceneManager>();
    bool menu = false;
    // Stands for the real menu scene and only notes that it was loaded.
    scenes.RegisterScene("MenuScene", [&] { menu = true; });
    screens->ShowScreen(SCREEN_CODE::LOBBY);
    Popups()->open = 1;
    touch.calls.clear();
    screens->ShowScreen(SCREEN_CODE::LOGIN);
    EXPECT_EQ(screens->currentScreen, SCREEN_CODE::LOGIN);
    // Login leaves the panels and the popup host alone, so the popup stays open and touch is
    // switched off.
    EXPECT_EQ(Popups()->open, 1);
    EXPECT_TRUE(Alive(root->lobbyPanel));
    EXPECT_EQ(touch.calls, std::vector<bool>{false});
    // Checks at 0.45 and 0.55 seconds enclose the half-second delay from both sides.
    RunFor(0.45);
    EXPECT_FALSE(menu);
    RunFor(0.1);
    EXPECT_TRUE(menu);
}

TEST_F(ScreenSwitch, BackKeyClosesPopupsFirstThenAsksTheScreensPanel) {
    struct Case {
        SCREEN_CODE screen;
        int lobbyBacks, ingameBacks;
    } cases[] = {
        {SCREEN_CODE::LOBBY, 1, 0},
        {SCREEN_CODE::INGAME, 0, 1},
        {SCREEN_CODE::OFFLINE, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.screen));
        screens->ShowScreen(SCREEN_CODE::LOBBY);
        screens->ShowScreen(c.screen);  // each screen's panels fresh
        Popups()->open = 2;
        screens->OnBack();  // closes both popups, asks nothing
        EXPECT_EQ(Popups()->open, 0);
        // The getters make whichever panel is missing, with a count of zero, so the sum works on
        // every screen.
        EXPECT_EQ(Lobby()->backs + InGame()->backs, 0);
        screens->OnBack();
        EXPECT_EQ(Lobby()->backs, c.lobbyBacks);
        EXPECT_EQ(InGame()->backs, c.ingameBacks);
        Step();
    }
}

// Neither UNSET nor LOGIN has a panel to ask, so the key press must reach no one.
TEST_F(ScreenSwitch, BackKeyDoesNothingBeforeTheFirstScreenOrWhileLeaving) {
    screens->OnBack();
    EXPECT_EQ(Lobby()->backs + InGame()->backs, 0);
    screens->ShowScreen(SCREEN_CODE::LOGIN);
    screens->OnBack();
    EXPECT_EQ(Lobby()->backs + InGame()->backs, 0);
}

TEST_F(ScreenSwitch, AShakeEndsExactlyAtRestAndStoppingItMidwayDoesTheSame) {
    auto* image = background->backgroundImage->GetTransform();
    background->VibrateScreen(4);
    RunFor(1);
    // Sampled in the middle of the shake, since the image is back at rest by the later checks.
    // Either axis will do, as one of them may happen to be at zero.
    bool moved = image->LocalPosition().x != 0 || image->LocalPosition().y != 0;
    RunFor(3.5);
    EXPECT_TRUE(moved);
    // An exact comparison on purpose: a small leftover offset would add up over repeated shakes.
    EXPECT_EQ(image->LocalPosition(), (Platform::Vector3{0, 0, 0}));
    EXPECT_EQ(image->LocalEulerAngles(), (Platform::Vector3{0, 0, 0}));

    background->VibrateScreen(4);
    RunFor(0.5);
    // Tilted by hand so that the reset of the angle is tested whatever the shake had done so far.
    image->SetLocalEulerAngles({0, 0, 3});
    background->StopVibrate();
    EXPECT_EQ(image->LocalPosition(), (Platform::Vector3{0, 0, 0}));
    EXPECT_EQ(image->LocalEulerAngles(), (Platform::Vector3{0, 0, 0}));
    // Half a second more shows that no part of the stopped shake moves the image again.
    RunFor(0.5);
    EXPECT_EQ(image->LocalPosition(), (Platform::Vector3{0, 0, 0}));

    // A picture far off any screen (a hostile shake): the shake's sums stay in range and it still
    // ends at rest.
    image->SetLocalPosition({-4e9f, 3e38f, 0});
    // The y value is close to the largest float, about 3.4e38, and the x value lies beyond the
    // 32-bit integer range, so a careless sum or conversion would overflow.
    background->VibrateScreen(1);
    RunFor(1.5);
    EXPECT_EQ(image->LocalPosition(), (Platform::Vector3{0, 0, 0}));
}

}  // namespace
}  // namespace FishBViews
