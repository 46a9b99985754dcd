#pragma once
// SceneManager: the scene registry and scene loading. A scene is a builder registered under the
// scene's name that creates the scene's objects and components (what the editor's scene asset
// held). Loading a scene destroys every object of the current scene, with its OnDisable and
// OnDestroy hooks, keeps the app-lifetime objects (DontDestroyOnLoad) and runs the builder in a new
// scene. LoadScene does it at the end of the current frame, as the engine did (at once when called
// between frames); LoadSceneAsync reports progress over a few frames, waits at 0.9 while
// activation is not allowed, then loads at the end of a frame and reports done with progress 1.
// Builders may be added and removed by name at any time (asset bundles add theirs when loaded).

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/Event.h"
#include "platform/engine/core/Routine.h"

namespace Platform {

class Engine;

// The state of one asynchronous load; handles share it.
class AsyncOperation {
public:
    struct State {
        std::string scene;
        float progress = 0;
        bool done = false;
        bool failed = false;
        bool allowActivation = true;
        Event<> completed;
    };
    AsyncOperation() = default;
    explicit AsyncOperation(std::shared_ptr<State> s) : state_(std::move(s)) {}

    float Progress() const { return state_ ? state_->progress : 0.f; }
    bool IsDone() const { return !state_ || state_->done; }
    // True when the scene could not be loaded (unknown name, failing builder).
    bool Failed() const { return !state_ || state_->failed; }
    bool AllowSceneActivation() const { return state_ && state_->allowActivation; }
    void SetAllowSceneActivation(bool on) { if (state_) state_->allowActivation = on; }
    const std::string& SceneName() const;
    Event<>* Completed() const { return state_ ? &state_->completed : nullptr; }

    // co_await in a routine: resumes once the load is done.
    bool await_ready() const noexcept { return IsDone(); }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}

private:
    std::shared_ptr<State> state_;
};

class SceneManager {
public:
    using Builder = std::function<void()>;

    explicit SceneManager(Engine& engine);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;
    static SceneManager& Current();

    void RegisterScene(const std::string& name, Builder builder);
    bool UnregisterScene(const std::string& name);
    bool HasScene(const std::string& name) const;
    std::vector<std::string> SceneNames() const;

    // False (logged) for an unknown scene.
    bool LoadScene(const std::string& name);
    AsyncOperation LoadSceneAsync(const std::string& name);
    // Frames an asynchronous load takes to reach 0.9.
    void SetAsyncLoadFrames(int frames) { asyncFrames_ = frames > 0 ? frames : 1; }

    const std::string& ActiveSceneName() const { return active_; }
    int ActiveSceneId() const;
    // Runs right after a scene's builder, before SceneLoaded is raised (the layout pass dresses
    // the built tree there); an empty hook turns it off.
    using BuiltHook = std::function<void(const std::string& scene)>;
    void SetBuiltHook(BuiltHook hook) { built_ = std::move(hook); }
    Event<const std::string&>& SceneLoaded() { return loaded_; }
    Event<const std::string&>& SceneUnloaded() { return unloaded_; }

private:
    void EndOfFrame();
    bool Activate(const std::string& name);

    Engine& engine_;
    uint64_t hook_ = 0;
    std::map<std::string, Builder> builders_;
    std::string active_;
    std::string pending_;
    bool hasPending_ = false;
    std::vector<std::shared_ptr<AsyncOperation::State>> async_;
    int asyncFrames_ = 3;
    Event<const std::string&> loaded_, unloaded_;
    BuiltHook built_;
};

}  // namespace Platform
