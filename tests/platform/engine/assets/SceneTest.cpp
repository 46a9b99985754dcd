// Scene loading: what a load destroys and keeps, when it happens, asynchronous progress and the
// registry by name.
#include <string>
#include <vector>

#include "platform/engine/assets/SceneManager.h"
#include "support/EngineTest.h"

namespace Platform {
namespace {

using Testing::EngineTest;

// Records only the two teardown hooks, so a test can compare the journal with an exact list of
// what was destroyed and in which order. It writes through a raw pointer into the fixture's
// vector, so every Noter has to be gone before that vector is.
class Noter : public Component {
public:
    explicit Noter(std::vector<std::string>* out) : out_(out) {}
    std::function<void()> onUpdate;

protected:
    void Update() override { if (onUpdate) onUpdate(); }
    void OnDisable() override { out_->push_back(GetGameObject()->Name() + ":OnDisable"); }
    void OnDestroy() override { out_->push_back(GetGameObject()->Name() + ":OnDestroy"); }

private:
    std::vector<std::string>* out_;
};

class Scenes : public EngineTest {
protected:
    Scenes() {
        // The builder is the whole content of the scene: it creates its objects at the moment of
        // the load. The counter tells a scene built again from one that was merely kept.
        scenes.RegisterScene("MenuScene", [this] {
            GameObject::Create("Lobby")->AddComponent<Noter>(&journal);
            ++menuBuilds;
        });
        scenes.RegisterScene("Baccarat", [this] { GameObject::Create("Table")->AddComponent<Noter>(&journal); });
    }
    // The body of a destructor runs before the members are destroyed, so journal still exists
    // while the last OnDisable and OnDestroy hooks write to it. Destroy only queues the roots, and
    // ProcessDestroys carries the destruction out here without a frame.
    ~Scenes() override {
        for (auto& r : engine.Roots()) Destroy(r.get());
        engine.ProcessDestroys();
    }
    SceneManager& scenes = SceneManager::Current();
    std::vector<std::string> journal;
    int menuBuilds = 0;
};

TEST_F(Scenes, LoadDestroysTheSceneWithItsHooksAtTheEndOfTheFrameAndKeepsAppLifetimeObjects) {
    GameObject* core = GameObject::Create("GameManager");
    auto* coreNoter = core->AddComponent<Noter>(&journal);
    DontDestroyOnLoad(core);
    ASSERT_TRUE(scenes.LoadScene("MenuScene"));  // between frames: at once
    EXPECT_EQ(scenes.ActiveSceneName(), "MenuScene");
    // A weak handle, because the lobby is freed later in the test and a raw pointer could not be
    // asked whether it is still alive.
    Handle<GameObject> lobby(engine.Find("Lobby"));
    ASSERT_TRUE(lobby);

    // Asked during a frame, the load waits for the frame's end; the old scene lives until then.
    bool lobbyAliveAfterCall = false;
    // This runs inside Step, from an object that outlives the load. The name check limits the
    // request to the time the menu is active.
    coreNoter->onUpdate = [&] {
        if (scenes.ActiveSceneName() != "MenuScene") return;
        scenes.LoadScene("Baccarat");
        // Both halves matter: the lobby must still exist and must not have been disabled yet when
        // LoadScene returns.
        lobbyAliveAfterCall = lobby && lobby->ActiveInHierarchy();
    };
    Step();
    coreNoter->onUpdate = nullptr;
    EXPECT_TRUE(lobbyAliveAfterCall);
    EXPECT_FALSE(lobby);
    // GameManager carries a Noter on the same journal, so an exact match also proves that the kept
    // object got neither hook.
    EXPECT_EQ(journal, (std::vector<std::string>{"Lobby:OnDisable", "Lobby:OnDestroy"}));
    EXPECT_EQ(scenes.ActiveSceneName(), "Baccarat");
    EXPECT_NE(engine.Find("Table"), nullptr);
    EXPECT_EQ(engine.Find("GameManager"), core);

    // Back to the menu: a fresh lobby is built, the table goes.
    scenes.LoadScene("MenuScene");
    EXPECT_EQ(menuBuilds, 2);
    EXPECT_EQ(engine.Find("Table"), nullptr);
    EXPECT_NE(engine.Find("Lobby"), nullptr);
    // Objects kept across loads belong to scene id 0, and nothing from either scene may have
    // leaked into it.
    EXPECT_EQ(engine.RootsOfScene(0), (std::vector<GameObject*>{core}));
}

// The operation is taken by value because a coroutine's frame copies its parameters, so the wait
// does not depend on the caller's variable. The vector behind marks must outlive the coroutine.
Routine AwaitLoad(AsyncOperation op, std::vector<double>* marks) {
    co_await op;
    marks->push_back(Engine::Current().Time());
}

TEST_F(Scenes, AsyncLoadReportsProgressAndWaitsForActivation) {
    scenes.LoadScene("MenuScene");
    GameObject* host = GameObject::Create("Host");
    DontDestroyOnLoad(host);
    auto* noter = host->AddComponent<Noter>(&journal);
    AsyncOperation op = scenes.LoadSceneAsync("Baccarat");
    // Set before the first step, so the load has no chance to activate the new scene on its own.
    op.SetAllowSceneActivation(false);
    std::vector<double> marks;
    noter->StartCoroutine(AwaitLoad(op, &marks));
    std::vector<float> progress;
    // With steps of 0.1 the progress reads 0.3 after the first and 0.9 after the third, then stays
    // at 0.9 through the fifth.
    for (int i = 0; i < 5; ++i) {
        Step(0.1);
        progress.push_back(op.Progress());
    }
    EXPECT_NEAR(progress[0], 0.3f, 1e-6);
    EXPECT_NEAR(progress[2], 0.9f, 1e-6);
    EXPECT_NEAR(progress[4], 0.9f, 1e-6);  // held until activation is allowed
    EXPECT_FALSE(op.IsDone());
    // While activation is held back the old scene stays whole; it goes only in the step that
    // activates the new one.
    EXPECT_NE(engine.Find("Lobby"), nullptr);
    op.SetAllowSceneActivation(true);
    Step(0.1);
    EXPECT_TRUE(op.IsDone());
    EXPECT_FALSE(op.Failed());
    EXPECT_FLOAT_EQ(op.Progress(), 1);
    EXPECT_EQ(engine.Find("Lobby"), nullptr);
    EXPECT_NE(engine.Find("Table"), nullptr);
    // One more frame gives the waiting coroutine time to resume. A single mark shows that it
    // resumed once.
    Step(0.1);
    EXPECT_EQ(marks.size(), 1u);
}

TEST_F(Scenes, UnknownOrRemovedScenesAreLoggedAndChangeNothing) {
    scenes.LoadScene("MenuScene");
    LogCapture log;
    EXPECT_FALSE(scenes.LoadScene("Nope"));
    // A refused asynchronous load comes back already finished, so IsDone alone does not mean
    // success and Failed has to be asked too.
    AsyncOperation op = scenes.LoadSceneAsync("Nope");
    EXPECT_TRUE(op.IsDone());
    EXPECT_TRUE(op.Failed());
    EXPECT_TRUE(scenes.UnregisterScene("Baccarat"));
    EXPECT_FALSE(scenes.LoadScene("Baccarat"));
    EXPECT_TRUE(log.Contains("'Baccarat' cannot be loaded"));
    // A frame passes so that a load wrongly left waiting for the frame's end would show itself.
    Step();
    EXPECT_EQ(scenes.ActiveSceneName(), "MenuScene");
    EXPECT_NE(engine.Find("Lobby"), nullptr);

    // A bundle registering a scene under a known name replaces its builder; a failing builder is
    // logged and the program goes on.
    scenes.RegisterScene("MenuScene", [] { throw std::runtime_error("broken asset"); });
    // The old scene is torn down although the new builder throws, so after this false the lobby is
    // gone, unlike after the refusal of an unknown name.
    EXPECT_FALSE(scenes.LoadScene("MenuScene"));
    EXPECT_TRUE(log.Contains("broken asset"));
    EXPECT_EQ(engine.Find("Lobby"), nullptr);
}

}  // namespace
}  // namespace Platform
