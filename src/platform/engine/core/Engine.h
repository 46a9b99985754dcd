#pragma once
// Engine: the object tree, the frame loop and the services every component reaches (clock,
// routines, timers, the main-thread queue, I/O pumps, per-frame systems).
//
// One frame, all on the main thread:
//   pumps (I/O completions) -> main-thread queue -> Start of new components -> Update ->
//   timers -> routines -> systems of phase AfterRoutines (tweens, animators, colliders) ->
//   LateUpdate -> systems of phase AfterLateUpdate -> deferred destroys -> systems of phase Draw.
//
// There is one current engine at a time (Engine::Current()); tests make their own with a manual
// clock and drive frames with Step, RunFrames, RunFor and RunUntil.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/engine/core/Clock.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/MainThreadQueue.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/core/TimerService.h"

namespace Platform {

enum class FramePhase { Pump, BeforeUpdate, AfterRoutines, AfterLateUpdate, Draw };

class Engine {
public:
    explicit Engine(std::unique_ptr<IClock> clock = std::make_unique<RealClock>());
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* CurrentOrNull();

    // Runs one frame.
    void Frame();
    // With a manual clock: advance time by `dt` and run a frame, `n` times.
    void Step(double dt = 1.0 / 60);
    void RunFrames(int n, double dt = 1.0 / 60);
    // Frames of `dt` until `seconds` of clock time have passed.
    void RunFor(double seconds, double dt = 1.0 / 60);
    // Frames of `dt` until `condition` holds (checked after each frame) or `maxSeconds` pass.
    bool RunUntil(const std::function<bool()>& condition, double maxSeconds, double dt = 1.0 / 60);
    ManualClock* GetManualClock() const { return dynamic_cast<ManualClock*>(clock_.get()); }
    IClock& Clock() const { return *clock_; }

    // Time, as components see it.
    double Time() const { return NanosToSeconds(time_); }
    Nanos TimeNanos() const { return time_; }
    double DeltaTime() const { return NanosToSeconds(delta_); }
    double UnscaledDeltaTime() const { return NanosToSeconds(unscaledDelta_); }
    double RealtimeSinceStartup() const { return NanosToSeconds(RealNanos()); }
    Nanos RealNanos() const { return clock_->Now() - startNanos_; }
    int64_t FrameCount() const { return frameCount_; }
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    bool InFrame() const { return inFrame_; }

    // Services.
    MainThreadQueue& Queue() { return queue_; }
    RoutineScheduler& Routines() { return *routines_; }
    TimerService& Timers() { return timers_; }
    using HookId = uint64_t;
    HookId AddSystem(FramePhase phase, std::function<void()> fn);
    HookId AddPump(std::function<void()> fn) { return AddSystem(FramePhase::Pump, std::move(fn)); }
    void RemoveSystem(HookId id);

    // The object tree.
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }
    std::vector<GameObject*> RootsOfScene(int sceneId) const;
    // Finds an active object: "Name" anywhere among active roots' descendants by name, or
    // "/Root/Child/..." as a path from a root.
    GameObject* Find(std::string_view nameOrPath) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

    // Scenes: the id of the scene new roots join; app-lifetime roots have scene 0.
    int ActiveSceneId() const { return activeSceneId_; }
    // Starts a new scene id and returns it (the old scene's objects remain until destroyed).
    int BeginScene();
    void SetActiveSceneId(int id) { activeSceneId_ = id; }
    // Destroys every root of scene `sceneId` at once (with their hooks).
    void DestroySceneNow(int sceneId);

    // Destruction.
    void Destroy(GameObject* object, double delaySeconds = 0);
    void Destroy(Component* component, double delaySeconds = 0);
    // Runs the destruction of everything destroyed so far (normally the end of the frame).
    void ProcessDestroys();
    GameObject* Instantiate(const GameObject* original, GameObject* parent, bool worldPositionStays);

    // Ask the program to stop after this frame.
    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    size_t UpdateListSize() const { return updateCount_; }

    // Told of every object that was made, moved under another parent or to the roots, or copied
    // (the copy's top only), right after the change. The layout pass uses it to find objects made
    // after their screen was laid out; an empty hook turns it off.
    using ParentedHook = std::function<void(GameObject*)>;
    void SetParentedHook(ParentedHook hook) { parentedHook_ = std::move(hook); }

    // Engine-wide services of the layers above the core (tweens, pointer input, colliders, scenes):
    // one instance a type, made on first use with the engine as its argument and freed with the
    // engine, after its objects and in the reverse order of creation.
    template <class T>
    T& Service();
    template <class T>
    T* FindService() const;

private:
    friend class GameObject;
    friend class Component;

    struct Hook {
        HookId id;
        FramePhase phase;
        std::function<void()> fn;
        bool removed = false;
    };

    void RunHooks(FramePhase phase);
    void NoteParented(GameObject* go) {
        if (parentedHook_) parentedHook_(go);
    }
    void AdoptRoot(std::unique_ptr<GameObject> go);
    std::unique_ptr<GameObject> Detach(GameObject* go);
    void PropagateActive(GameObject* go, bool active);
    void ActivateComponent(Component* c);
    void DeactivateComponent(Component* c);
    void Register(Component* c);
    void Unregister(Component* c);
    void OnAttached(Component* c);
    void DestroyNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    void MarkDestroying(GameObject* go);
    void CallDestroyHooks(GameObject* go);
    void CompactLists();
    GameObject* CloneTree(const GameObject* original, GameObject* parent, CloneMap& map, std::vector<Component*>& made);
    template <class T>
    static void Collect(const GameObject* go, bool includeInactive, std::vector<T*>& out, bool firstOnly);

    std::unique_ptr<IClock> clock_;
    Nanos startNanos_ = 0;
    Nanos lastNow_ = 0;
    Nanos time_ = 0;
    Nanos delta_ = 0;
    Nanos unscaledDelta_ = 0;
    int64_t frameCount_ = 0;
    float timeScale_ = 1;
    bool inFrame_ = false;
    bool quitRequested_ = false;

    MainThreadQueue queue_;
    std::unique_ptr<RoutineScheduler> routines_;
    TimerService timers_;
    std::vector<Hook> hooks_;
    HookId nextHook_ = 1;

    std::vector<std::unique_ptr<GameObject>> roots_;
    int activeSceneId_ = 1;
    int nextSceneId_ = 2;

    std::vector<Handle<Component>> pendingStart_;
    std::vector<Component*> updateList_;
    std::vector<Component*> lateList_;
    size_t updateCount_ = 0, lateCount_ = 0;
    std::vector<Handle<GameObject>> pendingDestroy_;
    std::vector<Handle<Component>> pendingDestroyComponents_;
    bool destroying_ = false;
    Engine* previous_ = nullptr;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> services_;
    ParentedHook parentedHook_;
};

template <class T>
T& Engine::Service() {
    if (T* found = FindService<T>()) return *found;
    auto made = std::make_shared<T>(*this);
    T* raw = made.get();
    services_.emplace_back(std::type_index(typeid(T)), std::move(made));
    return *raw;
}

template <class T>
T* Engine::FindService() const {
    for (auto& [type, service] : services_)
        if (type == std::type_index(typeid(T))) return static_cast<T*>(service.get());
    return nullptr;
}

template <class T>
void Engine::Collect(const GameObject* go, bool includeInactive, std::vector<T*>& out, bool firstOnly) {
    if (!includeInactive && !go->ActiveInHierarchy()) return;
    for (auto& c : go->Components())
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) {
            out.push_back(t);
            if (firstOnly) return;
        }
    for (size_t i = 0; i < go->ChildCount(); ++i) {
        Collect(go->GetChild(i), includeInactive, out, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* Engine::FindObjectOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (auto& r : roots_) {
        Collect(r.get(), includeInactive, out, true);
        if (!out.empty()) return out.front();
    }
    return nullptr;
}

template <class T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (auto& r : roots_) Collect(r.get(), includeInactive, out, false);
    return out;
}

// The current engine's time, for code that has no component at hand.
namespace Time {
inline double time() { return Engine::Current().Time(); }
inline double deltaTime() { return Engine::Current().DeltaTime(); }
inline double realtimeSinceStartup() { return Engine::Current().RealtimeSinceStartup(); }
inline int64_t frameCount() { return Engine::Current().FrameCount(); }
}  // namespace Time

}  // namespace Platform
