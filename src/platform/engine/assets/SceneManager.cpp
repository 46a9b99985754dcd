/*
 * Turns load requests into scene switches, all of which go through Activate. Requests made during
 * a frame wait until EndOfFrame, which the engine runs in its Draw phase, so objects are not
 * destroyed while the frame still uses them. A plain LoadScene is served first, then the oldest
 * asynchronous load advances; the others wait their turn.
 */
#include "platform/engine/assets/SceneManager.h"

#include <exception>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"

namespace Platform {

const std::string& AsyncOperation::SceneName() const {
    static const std::string none;
    return state_ ? state_->scene : none;
}

void AsyncOperation::await_suspend(std::coroutine_handle<> h) const {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Predicate;
    w.afterFrame = detail::CurrentFrame();
    // The predicate holds its own reference to the state, so the wait still works after the
    // AsyncOperation that was awaited is gone.
    w.predicate = [s = state_] { return !s || s->done; };
    detail::SuspendCurrent(h, std::move(w));
}

SceneManager::SceneManager(Engine& engine) : engine_(engine) {
    hook_ = engine_.AddSystem(FramePhase::Draw, [this] { EndOfFrame(); });
}

SceneManager::~SceneManager() { engine_.RemoveSystem(hook_); }

SceneManager& SceneManager::Current() { return Engine::Current().Service<SceneManager>(); }

void SceneManager::RegisterScene(const std::string& name, Builder builder) {
    if (name.empty() || !builder) {
        Log::Error("a scene needs a name and a builder");
        return;
    }
    builders_[name] = std::move(builder);
}

bool SceneManager::UnregisterScene(const std::string& name) { return builders_.erase(name) != 0; }

bool SceneManager::HasScene(const std::string& name) const { return builders_.count(name) != 0; }

std::vector<std::string> SceneManager::SceneNames() const {
    std::vector<std::string> out;
    for (auto& [n, b] : builders_) out.push_back(n);
    return out;
}

int SceneManager::ActiveSceneId() const { return engine_.ActiveSceneId(); }

bool SceneManager::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("scene '" + name + "' cannot be loaded: it is not registered");
        return false;
    }
    if (!engine_.InFrame()) return Activate(name);
    // There is one pending slot: with several calls in a frame the last name wins. True then means
    // queued, and a builder that fails later shows only in the log.
    pending_ = name;
    hasPending_ = true;
    return true;
}

AsyncOperation SceneManager::LoadSceneAsync(const std::string& name) {
    auto s = std::make_shared<AsyncOperation::State>();
    s->scene = name;
    if (!HasScene(name)) {
        Log::Error("scene '" + name + "' cannot be loaded: it is not registered");
        // The operation is finished before the caller gets it, so Completed is never raised for
        // it; check IsDone first.
        s->done = s->failed = true;
        return AsyncOperation(s);
    }
    async_.push_back(s);
    return AsyncOperation(s);
}

bool SceneManager::Activate(const std::string& name) {
    auto it = builders_.find(name);
    if (it == builders_.end()) {
        Log::Error("scene '" + name + "' cannot be loaded: it is not registered");
        return false;
    }
    Builder builder = it->second;  // the builder may change the registry
    const std::string old = active_;
    // The old objects are destroyed before SceneUnloaded is raised, so listeners get the name of a
    // scene that is already gone. The name was copied because active_ is overwritten below.
    engine_.DestroySceneNow(engine_.ActiveSceneId());
    if (!old.empty()) unloaded_.Raise(old);
    engine_.BeginScene();
    active_ = name;
    bool ok = true;
    try {
        builder();
    } catch (const std::exception& e) {
        Log::Error("scene '" + name + "' failed to build: " + e.what());
        // A failed build is not rolled back: the scene stays active with whatever was created, and
        // the built hook and SceneLoaded still run. Only the result tells of the failure.
        ok = false;
    } catch (...) {
        Log::Error("scene '" + name + "' failed to build");
        ok = false;
    }
    if (built_) {
        try {
            built_(name);
        } catch (const std::exception& e) {
            Log::Error("scene '" + name + "': the hook after its builder failed: " + e.what());
        }
    }
    loaded_.Raise(name);
    return ok;
}

void SceneManager::EndOfFrame() {
    if (hasPending_) {
        hasPending_ = false;
        Activate(pending_);
    }
    if (async_.empty()) return;
    auto s = async_.front();
    // With the default 3 frames progress goes 0.3, 0.6, 0.9, and activation can follow in the same
    // frame that reaches 0.9.
    if (s->progress < 0.9f) s->progress = std::min(0.9f, s->progress + 0.9f / static_cast<float>(asyncFrames_));
    if (s->progress >= 0.9f && s->allowActivation) {
        // Taken off the queue before activation, since the builder may queue another load. The
        // local pointer keeps the state alive.
        async_.erase(async_.begin());
        const bool ok = Activate(s->scene);
        s->failed = !ok;
        s->progress = 1;
        s->done = true;
        s->completed.Raise();
    }
}

}  // namespace Platform
