// The shared overlay installer against the real templates of the menu scene: placement by the
// canvas's reference size, drawing order after the scene's own children, the notification bar's
// place, the floating buttons' visibility, no duplicates on a second install, review mode.

#include "lobby/LobbyFixture.h"
#include "lobby/NotifyHeaderManager.h"
#include "lobby/ProfileWindow.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/core/Transform.h"

using Platform::GameObject;

namespace {

// Each test loads the lobby through the fixture, and most then load a bare scene with a chosen
// reference size and number of own children, call InitQuickLink and step the engine before they
// look at the canvas. The core's fields, such as UserState, IsSlotGame and Connector->IsLogin, are
// set before the install because they decide what it places and shows. Results are read back by
// object path under the canvas and through the core's handles.
const std::vector<std::string> kPieces = {"QuickLinkPanel", "BtnQuickLink", "BtnListJackPot", "PanelProfile",
                                          "FlashMessage", "MessageCommander", "MessageYesNoConfirmer", "Loading",
                                          "Reconnecting", "LoadingScene"};

// Keeps sibling order, so an index in the result is a drawing position. Children() can still list
// objects already marked for destruction; counting them would shift the indices and totals the
// tests compare.
std::vector<std::string> ChildNames(const GameObject* go) {
    std::vector<std::string> names;
    for (auto* c : go->Children())
        if (!c->IsDestroying()) names.push_back(c->Name());
    return names;
}

class QuickLinkLoaderTest : public LobbyFixture {
protected:
    // A game scene whose canvas holds `ownChildren` children of its own.
    void LoadGameScene(Platform::Vector2 reference, int ownChildren, const char* canvasName = "Canvas") {
        // The same scene name is registered again on each call, with a builder for the new size
        // and count. The builder captures by value because it stays with the scene manager after
        // this call; for canvasName that copies only the pointer, so pass a literal.
        auto& scenes = engine.Service<Platform::SceneManager>();
        scenes.RegisterScene("TestGame", [=] {
            auto* canvas = GameObject::Create(canvasName);
            canvas->AddComponent<Platform::Canvas>()->SetReferenceResolution(reference);
            for (int i = 0; i < ownChildren; ++i) GameObject::Create("Own" + std::to_string(i), canvas);
        });
        // A failed ASSERT leaves only this helper, not the calling test, which would go on in the
        // old scene.
        ASSERT_TRUE(scenes.LoadScene("TestGame"));
        Step();
    }
    // Dereferences the instance unchecked, so a lobby has to be loaded first. The loader can still
    // be reached after a game scene has replaced the lobby.
    QuickLinkLoader& Loader() { return *QuickLinkLoader::Instance(); }
};

}  // namespace

TEST_F(QuickLinkLoaderTest, PlacementFollowsTheReferenceSize) {
    struct Case {
        Platform::Vector2 reference;
        float scale;
        Platform::Vector3 quickLink, jackpot;
    };
    // The x and y values fit half the reference size less 80 and 140: 1280 / 2 - 80 = 560 and 720
    // / 2 - 140 = 220, then 1920 / 2 - 80 = 880 and 1080 / 2 - 140 = 400. The scale is 1920 / 1280
    // = 1.5, and the jackpot's x carries it too: -880 * 1.5 = -1320.
    const Case cases[] = {{{1280, 720}, 1.f, {560, 220, 0}, {-560, 220, 0}},
                          {{1920, 1080}, 1.5f, {880, 400, 0}, {-1320, 400, 0}}};
    LoadLobby(EveryGame());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reference.x);
        LoadGameScene(c.reference, 12);
        Loader().InitQuickLink("Canvas", LIST_JACKPOT_TYPE::SLOT);
        Step();
        GameObject* quick = Find("Canvas/BtnQuickLink");
        GameObject* jackpot = Find("Canvas/BtnListJackPot");
        ASSERT_TRUE(quick && jackpot);
        EXPECT_FLOAT_EQ(quick->GetTransform()->LocalPosition().x, c.quickLink.x);
        EXPECT_FLOAT_EQ(quick->GetTransform()->LocalPosition().y, c.quickLink.y);
        EXPECT_FLOAT_EQ(jackpot->GetTransform()->LocalPosition().x, c.jackpot.x);
        EXPECT_FLOAT_EQ(jackpot->GetTransform()->LocalPosition().y, c.jackpot.y);
        for (const std::string& piece : kPieces) {
            GameObject* go = Find("Canvas/" + piece);
            ASSERT_TRUE(go) << piece;
            EXPECT_FLOAT_EQ(go->GetTransform()->LocalScale().x, c.scale) << piece;
            // Only the plane of the canvas is scaled; depth stays 1 at both reference sizes.
            EXPECT_FLOAT_EQ(go->GetTransform()->LocalScale().z, 1) << piece;
        }
        EXPECT_FLOAT_EQ(Find("Canvas/NotifyBar")->GetTransform()->LocalScale().x, 1);  // never scaled
        EXPECT_FLOAT_EQ(Find("Canvas/PanelProfile")->GetTransform()->LocalPosition().x, 0);
    }
}

TEST_F(QuickLinkLoaderTest, OrderAfterTheScenesOwnChildrenAndNoDuplicates) {
    LoadLobby(EveryGame());
    // In the lobby, signed out: the bar goes five places back among the canvas's own children.
    GameObject* lobbyCanvas = Find("Canvas");
    std::vector<std::string> names = ChildNames(lobbyCanvas);
    // Eight children of the lobby's own, one bar and the ten pieces, installed by loading the
    // lobby without a call from the test. The bar's index is 8 - 5 = 3, so five own children are
    // drawn after it.
    ASSERT_EQ(names.size(), 8u + 1 + kPieces.size());
    EXPECT_EQ(names[3], "NotifyBar");
    // kPieces is written in drawing order, so this compares the order as well as the presence of
    // the last ten children.
    EXPECT_EQ(std::vector<std::string>(names.end() - 10, names.end()), kPieces);

    // A game's room picker (state 2) with twelve children of its own: the bar just before the launcher.
    Core()->UserState = GameManager::EUserState::NotChooseRoom;
    // State and lobby flag change before the new scene is installed, since the bar's place is
    // chosen during InitQuickLink.
    Core()->IsInLobby = false;
    LoadGameScene({1280, 720}, 12);
    Loader().InitQuickLink("Canvas", LIST_JACKPOT_TYPE::SLOT);
    Step();
    GameObject* canvas = Find("Canvas");
    names = ChildNames(canvas);
    ASSERT_EQ(names.size(), 12u + 1 + kPieces.size());
    for (int i = 0; i < 12; ++i) EXPECT_EQ(names[i], "Own" + std::to_string(i));
    // Index 12 comes right after Own0 to Own11: in this state the bar does not move back among
    // them.
    EXPECT_EQ(names[12], "NotifyBar");
    EXPECT_EQ(std::vector<std::string>(names.end() - 10, names.end()), kPieces);
    EXPECT_FLOAT_EQ(Find("Canvas/NotifyBar")->GetTransform()->LocalPosition().y, 333);

    // The app core reaches this scene's pieces.
    auto gm = Core();
    // The lobby's pieces were replaced with the scene, so these handles must have been pointed at
    // the new ones by the install.
    EXPECT_EQ(gm->BtnQuickLink.Get(), Find("Canvas/BtnQuickLink"));
    EXPECT_EQ(gm->Message->GetGameObject(), Find("Canvas/FlashMessage"));
    EXPECT_EQ(gm->MessageYesNoConfirmer->GetGameObject(), Find("Canvas/MessageYesNoConfirmer"));
    EXPECT_EQ(gm->LoadingScene.Get(), Find("Canvas/LoadingScene"));

    // A second install in the same scene reuses every piece.
    std::vector<GameObject*> before;
    // Raw pointers are kept to compare identity; a piece destroyed and built again under the same
    // name would pass a check by name alone.
    for (const std::string& piece : kPieces) before.push_back(Find("Canvas/" + piece));
    Loader().InitQuickLink("Canvas", LIST_JACKPOT_TYPE::SLOT);
    Step();
    EXPECT_EQ(ChildNames(canvas).size(), 12u + 1 + kPieces.size());
    for (size_t i = 0; i < kPieces.size(); ++i) EXPECT_EQ(Find("Canvas/" + kPieces[i]), before[i]) << kPieces[i];
}

TEST_F(QuickLinkLoaderTest, NotificationBarOnASmallCanvasStaysAtTheFront) {
    LoadLobby(EveryGame());
    // NotLogin takes the rule that counts five places back, unlike NotChooseRoom, where the bar
    // follows all the scene's own children.
    Core()->UserState = GameManager::EUserState::NotLogin;
    LoadGameScene({1280, 720}, 3);
    Loader().InitQuickLink("Canvas", LIST_JACKPOT_TYPE::SLOT);
    Step();
    EXPECT_EQ(ChildNames(Find("Canvas")).front(), "NotifyBar");  // index 3 - 5 is clamped to 0
}

TEST_F(QuickLinkLoaderTest, FloatingButtonsBySignInAndJackpotKind) {
    struct Case {
        const char* what;
        bool signedIn;
        LIST_JACKPOT_TYPE type;
        bool quickLink, jackpot;
        const char* list;
    };
    // Sign-in gates both buttons, while the type gates only the jackpot button and picks the list.
    // The list is picked even when signed out, as the first row shows.
    const Case cases[] = {
        {"signed out", false, LIST_JACKPOT_TYPE::SLOT, false, false, "PanelListSlotJackpot"},
        {"signed in", true, LIST_JACKPOT_TYPE::SLOT, true, true, "PanelListSlotJackpot"},
        {"fishing", true, LIST_JACKPOT_TYPE::FISHING, true, false, "PanelListFishingJackpot"},
    };
    LoadLobby(EveryGame());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Core()->Connector->IsLogin = c.signedIn;
        // A fresh scene for each case, so the visibility comes from this install and not from
        // buttons left by the case before.
        LoadGameScene({1280, 720}, 6);
        Loader().InitQuickLink("Canvas", c.type);
        Step();
        EXPECT_EQ(Shown("Canvas/BtnQuickLink"), c.quickLink);
        EXPECT_EQ(Shown("Canvas/BtnListJackPot"), c.jackpot);
        // Fetched again after every install, because each scene has its own launcher.
        auto launcher = QuickLinkManager::Instance();
        ASSERT_TRUE(launcher);
        EXPECT_EQ(launcher->PanelListJackpot->Name(), c.list);
    }
}

TEST_F(QuickLinkLoaderTest, SlotScenesGetNoNotificationBar) {
    LoadLobby(EveryGame());
    Core()->IsSlotGame = true;
    LoadGameScene({1280, 720}, 6);
    Loader().InitQuickLink("Canvas", LIST_JACKPOT_TYPE::SLOT);
    Step();
    EXPECT_EQ(Find("Canvas/NotifyBar"), nullptr);

    // The flag is cleared so that the hook on the next line is the only reason left for the bar to
    // be absent.
    Core()->IsSlotGame = false;
    LobbyNeighbours::MultiSlotScreenExists = [] { return true; };
    LoadGameScene({1280, 720}, 6);
    Loader().InitQuickLink("Canvas", LIST_JACKPOT_TYPE::SLOT);
    Step();
    EXPECT_EQ(Find("Canvas/NotifyBar"), nullptr);
}

TEST_F(QuickLinkLoaderTest, CanvasLookupAndMissingCanvas) {
    LoadLobby(EveryGame());
    // No object of that name: the first canvas of the scene.
    LoadGameScene({1280, 720}, 2, "PopupCanvas");
    Loader().InitQuickLink("NoSuchCanvas", LIST_JACKPOT_TYPE::SLOT);
    Step();
    EXPECT_NE(Find("PopupCanvas/FlashMessage"), nullptr);

    // No canvas at all: nothing is installed and nothing fails.
    auto& scenes = engine.Service<Platform::SceneManager>();
    // Registered by hand because LoadGameScene would always add a canvas.
    scenes.RegisterScene("Bare", [] { GameObject::Create("Nothing"); });
    ASSERT_TRUE(scenes.LoadScene("Bare"));
    Step();
    Loader().InitQuickLink("Canvas", LIST_JACKPOT_TYPE::SLOT);
    Step();
    EXPECT_EQ(Find("Nothing")->ChildCount(), 0u);
    // The core's handle pointed at the previous scene's message. It reads as not alive after that
    // scene is gone, where a raw pointer would dangle.
    EXPECT_FALSE(Core()->Message.IsAlive());
}

TEST_F(QuickLinkLoaderTest, ReviewModeRemovesTheLauncherForGood) {
    auto config = EveryGame();
    config->InReview = 1;
    Core();  // none yet
    LoadLobby(config);
    // Signed in, so the buttons missing from the next scene cannot be put down to the signed-out
    // rule, which hides them but still installs them.
    Core()->Connector->IsLogin = true;
    for (const char* piece : {"Canvas/QuickLinkPanel", "Canvas/BtnQuickLink", "Canvas/BtnListJackPot"})
        EXPECT_EQ(Find(piece), nullptr) << piece;
    EXPECT_TRUE(Loader().ProfileInstance()->RemovedForReview());

    LoadGameScene({1280, 720}, 4);
    Loader().InitQuickLink("Canvas", LIST_JACKPOT_TYPE::SLOT);
    Step();
    for (const char* piece : {"Canvas/QuickLinkPanel", "Canvas/BtnQuickLink", "Canvas/BtnListJackPot"})
        EXPECT_EQ(Find(piece), nullptr) << piece;
    // Review mode takes away only the launcher and its two floating buttons; the shared message
    // pieces are still installed.
    EXPECT_NE(Find("Canvas/FlashMessage"), nullptr);
    EXPECT_FALSE(Core()->BtnQuickLink.IsAlive());
}
