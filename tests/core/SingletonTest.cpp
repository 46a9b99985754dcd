// The hand-over and liveness rules of the two singleton bases across scene loads.
#include <functional>
#include <string>
#include <vector>

#include "core/BDontDestroySingleton.h"
#include "core/BSingleton.h"
#include "support/EngineTest.h"

namespace {

using Platform::GameObject;

// Each test uses its own component types so the per-type statics start empty.
template <int N>
class Kept : public BDontDestroySingleton<Kept<N>> {
public:
    std::vector<std::string>* journal = nullptr;

protected:
    void Start() override {
        if (journal) journal->push_back("Start " + this->GetGameObject()->Name());
    }
};

template <int N>
class Local : public BSingleton<Local<N>> {};

// Runs an action in its creation hook.
class Reader : public Platform::Component {
public:
    explicit Reader(std::function<void()> a) : action(std::move(a)) {}
    std::function<void()> action;

protected:
    void Awake() override { action(); }
};

class Singletons : public Platform::Testing::EngineTest {};

TEST_F(Singletons, DuplicateOfKeptInstanceHandsOverAndDisappearsBeforeItsFirstFrame) {
    using K = Kept<1>;
    std::vector<std::string> journal;
    auto* first = GameObject::Create("GameManager")->AddComponent<K>();
    first->journal = &journal;
    Step();
    EXPECT_EQ(first->GetGameObject()->SceneId(), 0);  // survives scene loads

    // The menu scene is loaded again and brings its own copy.
    const int oldScene = engine.ActiveSceneId();
    engine.BeginScene();
    engine.DestroySceneNow(oldScene);
    int handedOver = 0;
    auto* copyObject = GameObject::Create("GameManager", nullptr, false);
    auto* copy = copyObject->AddComponent<K>();
    copy->journal = &journal;
    copy->LoadedAction = [&] { ++handedOver; };
    copyObject->SetActive(true);
    Platform::Handle<GameObject> copyHandle(copyObject);
    Step();

    EXPECT_EQ(handedOver, 1);
    EXPECT_FALSE(copyHandle.IsAlive());
    EXPECT_EQ(K::Instance().Get(), first);
    EXPECT_EQ(journal, (std::vector<std::string>{"Start GameManager"}));  // the copy never started
}

TEST_F(Singletons, KeptInstanceReadBeforeItsCreationHookIsFoundAndMarkedToSurvive) {
    using K = Kept<2>;
    EXPECT_FALSE(K::Instance());  // nothing yet; the next read looks again
    // A sibling component's creation hook reads the instance before the singleton's own hook ran.
    auto* holder = GameObject::Create("Holder", nullptr, false);
    Platform::Handle<K> seen;
    holder->AddComponent<Reader>([&] { seen = K::Instance(); });
    auto* c = holder->AddComponent<K>();
    EXPECT_FALSE(K::Instance());  // hidden objects are not found
    holder->SetActive(true);
    EXPECT_EQ(seen.Get(), c);
    EXPECT_EQ(holder->SceneId(), 0);
    EXPECT_EQ(K::Instance().Get(), c);  // its own hook then kept it

    // Once it is gone the next read finds the next one.
    Platform::Destroy(holder);
    Step();
    auto* other = GameObject::Create("Other")->AddComponent<K>();
    EXPECT_EQ(K::Instance().Get(), other);
}

TEST_F(Singletons, SceneLocalInstanceStaysStaleUntilTheNextSceneRegisters) {
    using L = Local<1>;
    const int menu = engine.ActiveSceneId();
    auto* menuManager = GameObject::Create("MenuManager")->AddComponent<L>();
    auto* second = GameObject::Create("MenuManager2")->AddComponent<L>();
    EXPECT_EQ(L::Instance().Get(), menuManager);  // the first one created stays
    EXPECT_TRUE(second->GetGameObject()->ActiveSelf());  // and the second is not removed

    engine.BeginScene();
    engine.DestroySceneNow(menu);
    auto stale = L::Instance();
    EXPECT_FALSE(stale.IsAlive());        // the liveness test reports it gone...
    EXPECT_EQ(stale.Get(), nullptr);      // ...and it cannot be used
    EXPECT_NE(stale.Identity(), nullptr); // but it is still the registered controller

    // A component of the type in an open scene is not looked up while the stale one is held.
    engine.BeginScene();
    auto* next = GameObject::Create("MenuManager")->AddComponent<L>();
    EXPECT_EQ(L::Instance().Get(), next);  // its creation hook replaced the stale one
}

TEST_F(Singletons, SceneLocalInstanceIsLookedUpWhileNothingIsRegistered) {
    using L = Local<2>;
    EXPECT_FALSE(L::Instance());
    auto* holder = GameObject::Create("Holder", nullptr, false);
    Platform::Handle<L> seen;
    holder->AddComponent<Reader>([&] { seen = L::Instance(); });
    auto* c = holder->AddComponent<L>();
    holder->SetActive(true);
    EXPECT_EQ(seen.Get(), c);  // found by type before its own hook ran
    EXPECT_EQ(L::Instance().Get(), c);
}

}  // namespace
