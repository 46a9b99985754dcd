#pragma once
// SceneObjectPool: the one pool of a scene's play-field objects, used by both fish games (each
// names it `ObjectPool` in its own namespace). It keeps inactive copies of each pooled template
// under its own object and hands them out again oldest first, so a table makes new copies only
// when a template's pool runs dry. Templates and copies are matched by identity; a copy handed out
// is remembered by handle with its template until it is given back, so a copy its user destroyed
// is simply forgotten. A copy of a template without a pool is not tracked; giving back an object
// the pool does not know destroys it. A clear forgets every pool (idle copies destroyed, handed-out
// ones left as they are); a scheduled clear runs on the frame loop, never inside the call.

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Math.h"

class SceneObjectPool : public Platform::Component {
public:
    enum class StartupPoolMode : int32_t { Awake = 0, Start = 1, CallManually = 2 };
    struct StartupPool {
        int32_t size = 0;
        Platform::GameObject* prefab = nullptr;
    };

    SceneObjectPool() = default;
    SceneObjectPool(const SceneObjectPool&) : SceneObjectPool() {}  // a copied pool starts empty

    // The pool of the scene, made on first use.
    static SceneObjectPool* Instance();

    // Makes the template's pool with `initialPoolSize` idle copies, once per template.
    static void CreatePool(Platform::GameObject* prefab, int32_t initialPoolSize);
    // A copy, active, under `parent` (a scene root when none) at that local position and turn.
    static Platform::GameObject* Spawn(Platform::GameObject* prefab, Platform::GameObject* parent = nullptr,
                                       Platform::Vector3 position = {}, Platform::Vector3 rotation = {});
    template <class T>
    static T* Spawn(T* prefab, Platform::GameObject* parent = nullptr, Platform::Vector3 position = {},
                    Platform::Vector3 rotation = {}) {
        Platform::GameObject* copy = prefab ? Spawn(prefab->GetGameObject(), parent, position, rotation) : nullptr;
        return copy ? copy->template GetComponent<T>() : nullptr;
    }
    // Gives a copy back; an object the pool does not know is destroyed.
    static void Recycle(Platform::GameObject* object);
    static void Recycle(Platform::Component* component) {
        if (component) Recycle(component->GetGameObject());
    }
    static void Recycle(Platform::GameObject* object, Platform::GameObject* prefab);
    static void RecycleAll(Platform::GameObject* prefab);
    static void RecycleAll();

    // Forgets every pool: the idle copies are destroyed; copies handed out stay, untracked.
    void ClearAllPool();
    void ClearAllPool(float delaySeconds);
    void RemoveAllDelay();
    static void ClearAllRemoveDelay();
    static void ClearPool() { Instance()->ClearAllPool(); }
    static void ClearPool(float delaySeconds) { Instance()->ClearAllPool(delaySeconds); }

    static bool IsSpawned(const Platform::GameObject* object);
    static bool HasPool(const Platform::GameObject* prefab);
    static int32_t CountPooled(const Platform::GameObject* prefab);
    static int32_t CountSpawned(const Platform::GameObject* prefab);
    static int32_t CountAllPooled();
    static std::vector<Platform::GameObject*> GetPooled(const Platform::GameObject* prefab,
                                                         std::vector<Platform::GameObject*>* list = nullptr,
                                                         bool appendToList = false);
    static std::vector<Platform::GameObject*> GetSpawned(const Platform::GameObject* prefab,
                                                          std::vector<Platform::GameObject*>* list = nullptr,
                                                          bool appendToList = false);

    void CreateStartupPools();

    StartupPoolMode startupPoolMode = StartupPoolMode::Awake;
    std::vector<StartupPool> startupPools;
    bool startupPoolsCreated = false;

    std::string TypeName() const override { return "ObjectPool"; }
    std::string Describe() const override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    struct Spawned {
        Platform::Handle<Platform::GameObject> object;
        const Platform::GameObject* prefab;
    };
    static Platform::GameObject* Place(Platform::GameObject* copy, Platform::GameObject* parent,
                                       Platform::Vector3 position, Platform::Vector3 rotation);
    // The live copies handed out, forgetting those destroyed meanwhile.
    std::vector<Platform::GameObject*> LiveSpawned(const Platform::GameObject* prefab, bool anyPrefab);

    static inline Platform::Handle<SceneObjectPool> instance_;
    std::map<const Platform::GameObject*, std::deque<Platform::Handle<Platform::GameObject>>> pooledObjects;
    std::map<const Platform::GameObject*, Spawned> spawnedObjects;
};
