/*
 * Runs the frame loop and owns the object tree: roots_ holds the top objects, and objects hold
 * their components and children. Frame reads the clock, then goes through queued work, Start,
 * Update, timers, routines and LateUpdate in a fixed order, with system hooks between. Components
 * join the update lists through Register and leave by nulling their slot, so hooks may change the
 * lists while a loop walks them. Destroy marks and queues; ProcessDestroys frees outside the
 * frame's hook phases. Instantiate builds a copy while it is inactive, lets it remap its
 * references, then activates it.
 */
#include "platform/engine/core/Engine.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"

namespace Platform {

namespace {
// The engine that Current returns. Each constructor remembers the one before and its destructor
// puts that back, so nested engines must end in reverse order of creation.
Engine* g_current = nullptr;

// Stops an exception at the hook that threw it: it is logged with the hook's and component's
// names, and the remaining components still get their calls. The flags set before the hook stay
// set.
template <class F>
void SafeHook(Component* c, const char* hook, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string(hook) + " of " + c->TypeName() + " on '" +
                   (c->GetGameObject() ? c->GetGameObject()->Name() : std::string("?")) + "' failed: " + e.what());
    } catch (...) {
        Log::Error(std::string(hook) + " of " + c->TypeName() + " failed");
    }
}
// A large scene's components do not fit the caches, and the update loops would wait on memory
// for each one (its flags, then its table of hooks). So the loops ask for the component a few
// places ahead while they call this one: its first bytes and the line after, where the flags lie.
// Short lists stay in the caches and skip it.
constexpr size_t kPrefetchAhead = 24, kPrefetchFrom = 8192;
// The index may lie past the end near the end of a list, and a slot may be null after Unregister;
// both are skipped.
inline void Prefetch(const std::vector<Component*>& list, size_t at) {
    if (list.size() < kPrefetchFrom || at >= list.size()) return;
    if (const Component* c = list[at]) {
        __builtin_prefetch(c);
        __builtin_prefetch(reinterpret_cast<const char*>(c) + 64);
    }
}
}  // namespace

Engine::Engine(std::unique_ptr<IClock> clock) : clock_(std::move(clock)) {
    startNanos_ = lastNow_ = clock_->Now();
    routines_ = std::make_unique<RoutineScheduler>(*this);
    previous_ = g_current;
    g_current = this;
}

Engine::~Engine() {
    // Hooks that run during the teardown and ask for Engine::Current must reach this engine, even
    // if a newer one was made current.
    g_current = this;
    // ProcessDestroys returns at once while this flag is set.
    inFrame_ = false;
    // The whole scene is marked before the first hook runs, so that a teardown hook sees every
    // root as on its way out.
    for (auto& r : roots_) MarkDestroying(r.get());
    for (auto& r : roots_) pendingDestroy_.push_back(Handle<GameObject>(r.get()));
    ProcessDestroys();
    roots_.clear();
    while (!services_.empty()) services_.pop_back();  // newest first; they may still use the engine
    timers_.Clear();
    routines_->Clear();
    routines_.reset();
    g_current = previous_;
}

Engine& Engine::Current() {
    if (!g_current) throw std::logic_error("no engine is running");
    return *g_current;
}

Engine* Engine::CurrentOrNull() { return g_current; }

Engine::HookId Engine::AddSystem(FramePhase phase, std::function<void()> fn) {
    HookId id = nextHook_++;
    hooks_.push_back({id, phase, std::move(fn)});
    return id;
}

// The entry is marked, not erased, because RunHooks may be walking hooks_ by index. Frame erases
// marked entries before its Draw phase; one removed during Draw is skipped until the next frame
// clears it.
void Engine::RemoveSystem(HookId id) {
    for (auto& h : hooks_)
        if (h.id == id) h.removed = true;
}

void Engine::RunHooks(FramePhase phase) {
    // The size is read anew on each pass, so a hook added for the running phase is called in the
    // same run.
    for (size_t i = 0; i < hooks_.size(); ++i) {
        if (hooks_[i].removed || hooks_[i].phase != phase) continue;
        auto fn = hooks_[i].fn;  // the hook may add hooks (reallocation) or remove itself
        try {
            fn();
        } catch (const std::exception& e) {
            Log::Error(std::string("frame system failed: ") + e.what());
        } catch (...) {
            Log::Error("frame system failed");
        }
    }
}

void Engine::Frame() {
    Engine* saved = g_current;
    g_current = this;
    inFrame_ = true;
    const Nanos now = clock_->Now();
    // A clock that was set back gives a step of 0 instead of a negative one.
    unscaledDelta_ = std::max<Nanos>(0, now - lastNow_);
    lastNow_ = now;
    // Scaled time drives the timers, while the unscaled step is kept beside it: a step of 20 ms at
    // a time scale of 0.5 adds 10 ms to time_.
    delta_ = static_cast<Nanos>(static_cast<double>(unscaledDelta_) * timeScale_);
    time_ += delta_;
    ++frameCount_;

    RunHooks(FramePhase::Pump);
    queue_.RunPending();
    RunHooks(FramePhase::BeforeUpdate);

    // Start of every component enabled since the last frame (and of those made during Start).
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i].Get();
        // A component disabled before its Start is dropped here, and Register queues it again when
        // it is next enabled. One that was switched off and on may be queued twice; started_ skips
        // the second entry.
        if (!c || c->started_ || !c->onEnabled_ || c->destroying_ || c->owner_->destroying_) continue;
        c->started_ = true;
        SafeHook(c, "Start", [c] { c->Start(); });
    }
    pendingStart_.clear();

    // The count is fixed before the loop, so components listed during Update wait for the next
    // frame. Objects are not freed while inFrame_ is set, which keeps c valid after its own call
    // even if it destroyed itself.
    for (size_t i = 0, n = updateList_.size(); i < n; ++i) {
        Prefetch(updateList_, i + kPrefetchAhead);
        Component* c = updateList_[i];
        if (!c || !c->started_ || c->destroying_) continue;  // a destroyed object's are unlisted
        SafeHook(c, "Update", [c] { c->Update(); });
        // The base Update sets noUpdate_, so a class that does not override it costs one call and
        // then leaves the list. The slot is checked because the component may have unregistered
        // itself during that call.
        if (c->noUpdate_ && c->updateSlot_ >= 0) {
            updateList_[c->updateSlot_] = nullptr;
            c->updateSlot_ = -1;
            --updateCount_;
        }
    }

    timers_.Fire(time_);
    routines_->Tick();
    RunHooks(FramePhase::AfterRoutines);

    for (size_t i = 0, n = lateList_.size(); i < n; ++i) {
        Prefetch(lateList_, i + kPrefetchAhead);
        Component* c = lateList_[i];
        if (!c || !c->started_ || c->destroying_) continue;
        SafeHook(c, "LateUpdate", [c] { c->LateUpdate(); });
        if (c->noLateUpdate_ && c->lateSlot_ >= 0) {
            lateList_[c->lateSlot_] = nullptr;
            c->lateSlot_ = -1;
            --lateCount_;
        }
    }
    RunHooks(FramePhase::AfterLateUpdate);

    inFrame_ = false;  // destruction may now free objects
    // Freeing comes before CompactLists, so that the slots it empties count as dead there, and
    // before Draw, so that drawing hooks do not meet objects destroyed in this frame.
    ProcessDestroys();
    CompactLists();
    std::erase_if(hooks_, [](const Hook& h) { return h.removed; });
    RunHooks(FramePhase::Draw);
    g_current = saved ? saved : this;
}

// Without a manual clock dt has no effect, and the frame measures the time that really passed.
void Engine::Step(double dt) {
    if (auto* m = GetManualClock()) m->Advance(dt);
    Frame();
}

void Engine::RunFrames(int n, double dt) {
    for (int i = 0; i < n; ++i) Step(dt);
}

// The last step is cut to land exactly on the end: 0.05 s with a dt of 0.02 runs frames of 0.02,
// 0.02 and 0.01. With a real clock, frames run back to back until the time is over.
void Engine::RunFor(double seconds, double dt) {
    const Nanos end = clock_->Now() + SecondsToNanos(seconds);
    const Nanos step = SecondsToNanos(dt);
    while (clock_->Now() < end) {
        if (auto* m = GetManualClock()) m->AdvanceNanos(std::min(step, end - clock_->Now()));
        Frame();
    }
}

// The condition is tested before the time limit, so it gets a last look after the final frame.
// With maxSeconds of 0 it is tested once and no frame runs.
bool Engine::RunUntil(const std::function<bool()>& condition, double maxSeconds, double dt) {
    const Nanos end = clock_->Now() + SecondsToNanos(maxSeconds);
    while (!condition()) {
        if (clock_->Now() >= end) return false;
        Step(dt);
    }
    return true;
}

void Engine::AdoptRoot(std::unique_ptr<GameObject> go) { roots_.push_back(std::move(go)); }

// Takes the object out of its parent's or the engine's list and hands ownership to the caller;
// siblings keep their order. Null means it was in neither list.
std::unique_ptr<GameObject> Engine::Detach(GameObject* go) {
    auto& list = go->parent_ ? go->parent_->children_ : roots_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == go) {
            auto owned = std::move(*it);
            list.erase(it);
            return owned;
        }
    }
    return nullptr;
}

std::vector<GameObject*> Engine::RootsOfScene(int sceneId) const {
    std::vector<GameObject*> out;
    for (auto& r : roots_)
        if (r->sceneId_ == sceneId && !r->destroying_) out.push_back(r.get());
    return out;
}

// Finds active objects only. A leading slash fixes the root: "/A/B/C" looks for a root named A and
// then asks it for "B/C", going on to the next root of that name if this fails. A path without it
// is tried from each active object in turn, and a plain name is compared with each object's own.
GameObject* Engine::Find(std::string_view nameOrPath) const {
    if (nameOrPath.empty()) return nullptr;
    if (nameOrPath.front() == '/') {
        std::string_view rest = nameOrPath.substr(1);
        size_t slash = rest.find('/');
        std::string_view rootName = rest.substr(0, slash);
        for (auto& r : roots_) {
            if (r->Name() != rootName || r->destroying_) continue;
            GameObject* g = slash == std::string_view::npos ? r.get() : r->Find(rest.substr(slash + 1));
            if (g && g->ActiveInHierarchy()) return g;
        }
        return nullptr;
    }
    const bool isPath = nameOrPath.find('/') != std::string_view::npos;
    std::vector<GameObject*> stack;
    // Pushed in reverse, here and for the children below, so that the stack yields objects in tree
    // order, parents before children and earlier siblings first.
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        if (!g->ActiveInHierarchy() || g->destroying_) continue;
        if (isPath) {
            if (GameObject* f = g->Find(nameOrPath); f && f->ActiveInHierarchy()) return f;
        } else if (g->Name() == nameOrPath) {
            return g;
        }
        for (size_t i = g->children_.size(); i-- > 0;) stack.push_back(g->children_[i].get());
    }
    return nullptr;
}

int Engine::BeginScene() {
    activeSceneId_ = nextSceneId_++;
    return activeSceneId_;
}

// Inside a frame the objects are just marked and queued, and the frame's end frees them; outside
// one they are gone on return.
void Engine::DestroySceneNow(int sceneId) {
    for (auto& r : roots_)
        if (r->sceneId_ == sceneId) Destroy(r.get());
    ProcessDestroys();
}

// ---- activation ----

void Engine::PropagateActive(GameObject* go, bool active) {
    if (active) {
        if (go->destroying_) return;
        go->activeInHierarchy_ = true;
        for (size_t i = 0; i < go->components_.size(); ++i) {
            if (!go->activeInHierarchy_) return;  // a hook hid it again
            ActivateComponent(go->components_[i].get());
        }
        // Hooks may add, move or remove children, which would break a loop over children_ itself.
        // The loop walks handles instead and checks each child's parent and state again before
        // going down.
        std::vector<Handle<GameObject>> kids;
        for (auto& c : go->children_) kids.emplace_back(c.get());
        for (auto& h : kids) {
            GameObject* c = h.Get();
            if (!go->activeInHierarchy_) return;
            if (c && c->parent_ == go && c->activeSelf_ && !c->activeInHierarchy_) PropagateActive(c, true);
        }
    } else {
        go->activeInHierarchy_ = false;
        for (size_t i = 0; i < go->components_.size(); ++i) DeactivateComponent(go->components_[i].get());
        std::vector<Handle<GameObject>> kids;
        for (auto& c : go->children_) kids.emplace_back(c.get());
        for (auto& h : kids) {
            GameObject* c = h.Get();
            if (c && c->parent_ == go && c->activeInHierarchy_) PropagateActive(c, false);
        }
    }
}

// Awake runs even for a disabled component, as long as its object is activated. Awake may disable
// the component, hide the object or destroy either, so everything is tested again before OnEnable.
void Engine::ActivateComponent(Component* c) {
    GameObject* go = c->owner_;
    if (c->destroying_ || go->destroying_) return;
    if (!c->awoken_) {
        c->awoken_ = true;
        SafeHook(c, "Awake", [c] { c->Awake(); });
    }
    if (c->enabled_ && !c->onEnabled_ && go->activeInHierarchy_ && !c->destroying_) {
        // Set before the hook, so that a nested activation from within OnEnable does not register
        // the component or call the hook a second time.
        c->onEnabled_ = true;
        Register(c);
        SafeHook(c, "OnEnable", [c] { c->OnEnable(); });
    }
}

void Engine::DeactivateComponent(Component* c) {
    if (c->onEnabled_) {
        c->onEnabled_ = false;
        Unregister(c);
        SafeHook(c, "OnDisable", [c] { c->OnDisable(); });
    }
    // Outside the test above, because a disabled component may still have routines running. Its
    // timers are left alone.
    if (c->routineCount_ > 0) routines_->StopAll(c);
}

void Engine::Register(Component* c) {
    // Queued by handle, so an entry whose component was freed before the next frame reads as null.
    if (!c->started_) pendingStart_.emplace_back(c);
    if (!c->noUpdate_ && c->updateSlot_ < 0) {
        c->updateSlot_ = static_cast<int>(updateList_.size());
        updateList_.push_back(c);
        ++updateCount_;
    }
    if (!c->noLateUpdate_ && c->lateSlot_ < 0) {
        c->lateSlot_ = static_cast<int>(lateList_.size());
        lateList_.push_back(c);
        ++lateCount_;
    }
}

void Engine::Unregister(Component* c) {
    if (c->updateSlot_ >= 0) {
        // The slot is nulled rather than erased: other components store their index into this
        // list, and a frame loop may be walking it.
        updateList_[c->updateSlot_] = nullptr;
        c->updateSlot_ = -1;
        --updateCount_;
    }
    if (c->lateSlot_ >= 0) {
        lateList_[c->lateSlot_] = nullptr;
        c->lateSlot_ = -1;
        --lateCount_;
    }
}

// Must run outside the update loops, since it moves entries. A list is packed once it has at least
// 64 slots and no more than half are live: 100 slots with 50 live are packed, with 51 they are
// not. Order is kept, and each moved component gets its new index.
void Engine::CompactLists() {
    auto compact = [](std::vector<Component*>& list, size_t live, int Component::*slot) {
        if (list.size() < 64 || live * 2 > list.size()) return;
        size_t w = 0;
        for (size_t r = 0; r < list.size(); ++r) {
            if (!list[r]) continue;
            list[w] = list[r];
            list[w]->*slot = static_cast<int>(w);
            ++w;
        }
        list.resize(w);
    };
    compact(updateList_, updateCount_, &Component::updateSlot_);
    compact(lateList_, lateCount_, &Component::lateSlot_);
}

// ---- destruction ----

// Components of an object on its way out leave the update lists at once, so the frame loop never
// has to look at their object (in a large scene that look is a cache miss per component).
void Engine::MarkDestroying(GameObject* go) {
    go->destroying_ = true;
    // onEnabled_ stays as it is, so OnDisable is still called when the object is freed.
    for (auto& c : go->components_) Unregister(c.get());
    for (auto& c : go->children_) MarkDestroying(c.get());
}

void Engine::Destroy(GameObject* object, double delaySeconds) {
    if (!object || object->destroying_) return;
    if (delaySeconds > 0) {
        Handle<GameObject> h(object);
        // The timer has no owning component, so cancelling a component's timers does not touch it.
        // It runs on scaled time, and the handle turns the call into nothing if the object is gone
        // by then.
        timers_.Add(nullptr, "Destroy", time_ + SecondsToNanos(delaySeconds), -1, [this, h] {
            if (auto* g = h.Get()) Destroy(g);
        });
        return;
    }
    MarkDestroying(object);
    pendingDestroy_.emplace_back(object);
}

void Engine::Destroy(Component* component, double delaySeconds) {
    if (!component || component->destroying_) return;
    // The object's transform_ points at this component, so it has to live as long as the object.
    if (dynamic_cast<Transform*>(component)) {
        Log::Error("a Transform cannot be destroyed; destroy its object instead");
        return;
    }
    if (delaySeconds > 0) {
        Handle<Component> h(component);
        timers_.Add(nullptr, "Destroy", time_ + SecondsToNanos(delaySeconds), -1, [this, h] {
            if (auto* c = h.Get()) Destroy(c);
        });
        return;
    }
    component->destroying_ = true;
    Unregister(component);
    pendingDestroyComponents_.emplace_back(component);
}

void Engine::ProcessDestroys() {
    if (inFrame_ || destroying_) return;  // inside a frame, objects are freed at its end
    destroying_ = true;
    // Destroy hooks may destroy more, so the queues are moved out and processed in rounds until
    // both are empty. The limit of 64 rounds stops hooks that keep queueing from holding the loop
    // forever; what is left waits for the next call.
    for (int round = 0; round < 64 && (!pendingDestroy_.empty() || !pendingDestroyComponents_.empty()); ++round) {
        auto comps = std::move(pendingDestroyComponents_);
        pendingDestroyComponents_.clear();
        for (auto& h : comps)
            if (Component* c = h.Get()) DestroyComponentNow(c);
        auto objects = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (auto& h : objects)
            if (GameObject* g = h.Get()) DestroyNow(g);
    }
    routines_->Sweep();
    destroying_ = false;
}

void Engine::CallDestroyHooks(GameObject* go) {
    for (size_t i = 0; i < go->components_.size(); ++i) {
        Component* c = go->components_[i].get();
        if (c->awoken_) SafeHook(c, "OnDestroy", [c] { c->OnDestroy(); });
        // Cleared even when OnDestroy threw, since SafeHook returns normally.
        c->awoken_ = false;  // OnDestroy only once
        if (c->timerCount_ > 0) timers_.CancelAll(c);
        if (c->routineCount_ > 0) routines_->StopAll(c);
    }
    std::vector<Handle<GameObject>> kids;
    for (auto& c : go->children_) kids.emplace_back(c.get());
    for (auto& h : kids)
        if (GameObject* c = h.Get()) CallDestroyHooks(c);
}

// The order matters: OnDisable runs over the whole tree first, then OnDestroy, parents before
// children, and the memory goes last. The hooks can thus still reach the tree's objects. Resetting
// the owner frees the children with it.
void Engine::DestroyNow(GameObject* go) {
    if (go->activeInHierarchy_) PropagateActive(go, false);
    CallDestroyHooks(go);
    routines_->Sweep();  // routine frames go before the components they belong to
    auto owned = Detach(go);
    owned.reset();
}

void Engine::DestroyComponentNow(Component* c) {
    GameObject* go = c->owner_;
    if (c->onEnabled_) {
        c->onEnabled_ = false;
        Unregister(c);
        SafeHook(c, "OnDisable", [c] { c->OnDisable(); });
    }
    if (c->awoken_) SafeHook(c, "OnDestroy", [c] { c->OnDestroy(); });
    c->awoken_ = false;
    if (c->timerCount_ > 0) timers_.CancelAll(c);
    if (c->routineCount_ > 0) routines_->StopAll(c);
    // As in DestroyNow, finished routine frames must be gone before the component is freed.
    routines_->Sweep();
    auto& list = go->components_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == c) {
            auto owned = std::move(*it);
            list.erase(it);
            break;
        }
    }
}

// ---- copies ----

GameObject* Engine::CloneTree(const GameObject* original, GameObject* parent, CloneMap& map,
                              std::vector<Component*>& made) {
    std::unique_ptr<GameObject> go(new GameObject(*this, original->Name()));
    GameObject* raw = go.get();
    raw->activeSelf_ = original->activeSelf_;
    raw->tag_ = original->tag_;
    raw->layer_ = original->layer_;
    // Both objects and components go into the map, so that OnCloned can redirect either kind of
    // reference into the copy.
    map.Add(original, raw);
    for (auto& oc : original->components_) {
        if (oc->destroying_) continue;  // already gone for every lookup; the copy does not revive it
        const Component::Cloner cloner = Component::ClonerOf(typeid(*oc));
        if (!cloner) {
            Log::Error("Instantiate: " + oc->TypeName() + " on '" + original->Name() + "' cannot be copied");
            continue;
        }
        auto nc = cloner(*oc);
        nc->owner_ = raw;
        map.Add(oc.get(), nc.get());
        // The Transform is wired to its object here and left out of made, so it gets no OnCloned
        // call from Instantiate.
        if (auto* t = dynamic_cast<Transform*>(nc.get())) raw->transform_ = t;
        else made.push_back(nc.get());
        raw->components_.push_back(std::move(nc));
    }
    raw->parent_ = parent;
    if (parent) parent->children_.push_back(std::move(go));
    else roots_.push_back(std::move(go));
    for (auto& child : original->children_) CloneTree(child.get(), raw, map, made);
    return raw;
}

GameObject* Engine::Instantiate(const GameObject* original, GameObject* parent, bool worldPositionStays) {
    CloneMap map;
    std::vector<Component*> made;
    const bool active = original->activeSelf_;
    Vector3 worldPos = original->GetTransform()->Position();
    // Built detached from activity first, so that OnCloned runs before any Awake.
    // A user-interface copy sits where the original sat against its parent's rectangle, however
    // large the new parent is: it keeps the anchored positions it copied. One that keeps its
    // world position keeps the local positions below its top instead.
    GameObject* copy = CloneTree(original, parent, map, made);
    if (worldPositionStays) copy->GetTransform()->ChildrenKeepLocal(original->GetTransform()->GetRect());
    // Keeps the copy inactive while OnCloned and the placement run; the saved flag is applied by
    // SetActive below.
    copy->activeSelf_ = false;
    copy->SetName(original->Name() + "(Clone)");
    if (!parent) copy->sceneId_ = activeSceneId_;
    // A copy made under a parent that is being destroyed shares its fate: marked like this, it is
    // never activated and is freed with the parent.
    if (parent && parent->destroying_) MarkDestroying(copy);
    for (Component* c : made) SafeHook(c, "OnCloned", [&] { c->OnCloned(map); });
    if (worldPositionStays) copy->GetTransform()->SetPosition(worldPos);
    copy->SetActive(active);
    NoteParented(copy);
    return copy;
}

}  // namespace Platform
