#include "core/SceneObjectPool.h"

#include <algorithm>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Transform.h"

using Platform::GameObject;
using Platform::Vector3;

namespace {
bool PoolEntryGone(const Platform::Handle<GameObject>& h) { return !h.Get() || h.Get()->IsDestroying(); }
}  // namespace

SceneObjectPool* SceneObjectPool::Instance() {
    if (SceneObjectPool* pool = instance_.Get(); pool && !pool->IsDestroying()) return pool;
    if (auto* found = Platform::Engine::Current().FindObjectOfType<SceneObjectPool>(true)) {
        instance_ = found;
        return found;
    }
    GameObject* go = GameObject::Create("ObjectPool");
    go->GetTransform()->SetLocalPosition({0, 0, 0});
    go->GetTransform()->SetLocalEulerAngles({0, 0, 0});
    go->GetTransform()->SetLocalScale({1, 1, 1});
    auto* pool = go->AddComponent<SceneObjectPool>();
    instance_ = pool;
    return pool;
}

void SceneObjectPool::Awake() {
    instance_ = this;  // a later pool replaces an earlier one
    if (startupPoolMode == StartupPoolMode::Awake) CreateStartupPools();
}

void SceneObjectPool::Start() {
    if (startupPoolMode == StartupPoolMode::Start) CreateStartupPools();
}

void SceneObjectPool::OnDestroy() {
    if (instance_.Get() == this) instance_ = nullptr;
}

void SceneObjectPool::CreateStartupPools() {
    if (startupPoolsCreated) return;
    startupPoolsCreated = true;
    for (const StartupPool& pool : startupPools) CreatePool(pool.prefab, pool.size);
}

void SceneObjectPool::CreatePool(GameObject* prefab, int32_t initialPoolSize) {
    SceneObjectPool* self = Instance();
    if (!prefab || self->pooledObjects.count(prefab)) return;
    auto& idle = self->pooledObjects[prefab];
    if (initialPoolSize < 1) return;
    const bool active = prefab->ActiveSelf();
    prefab->SetActive(false);
    while (static_cast<int32_t>(idle.size()) < initialPoolSize)
        idle.emplace_back(Platform::Instantiate(prefab, self->GetGameObject(), false));
    if (active) prefab->SetActive(true);
}

GameObject* SceneObjectPool::Place(GameObject* copy, GameObject* parent, Vector3 position, Vector3 rotation) {
    copy->SetParent(parent, false);
    copy->GetTransform()->SetLocalPosition(position);
    copy->GetTransform()->SetLocalEulerAngles(rotation);
    return copy;
}

GameObject* SceneObjectPool::Spawn(GameObject* prefab, GameObject* parent, Vector3 position, Vector3 rotation) {
    if (!prefab) return nullptr;
    SceneObjectPool* self = Instance();
    auto it = self->pooledObjects.find(prefab);
    if (it == self->pooledObjects.end())  // no pool: an untracked copy
        return Place(Platform::Instantiate(prefab, parent, false), parent, position, rotation);
    auto& idle = it->second;
    GameObject* copy = nullptr;
    while (!copy && !idle.empty()) {
        Platform::Handle<GameObject> entry = idle.front();
        idle.pop_front();
        if (!PoolEntryGone(entry)) copy = entry.Get();  // a destroyed idle copy is dropped
    }
    if (copy) {
        Place(copy, parent, position, rotation);
        copy->SetActive(true);
    } else {
        copy = Place(Platform::Instantiate(prefab, parent, false), parent, position, rotation);
    }
    self->spawnedObjects[copy] = Spawned{Platform::Handle<GameObject>(copy), prefab};
    return copy;
}

void SceneObjectPool::Recycle(GameObject* object) {
    if (!object) return;
    SceneObjectPool* self = Instance();
    auto it = self->spawnedObjects.find(object);
    if (it != self->spawnedObjects.end() && it->second.object.Get() != object) {  // a copy destroyed elsewhere
        self->spawnedObjects.erase(it);
        it = self->spawnedObjects.end();
    }
    if (it == self->spawnedObjects.end()) {
        Platform::Destroy(object);
        return;
    }
    Recycle(object, const_cast<GameObject*>(it->second.prefab));
}

void SceneObjectPool::Recycle(GameObject* object, GameObject* prefab) {
    if (!object) return;
    SceneObjectPool* self = Instance();
    auto it = self->pooledObjects.find(prefab);
    if (it == self->pooledObjects.end()) {
        Platform::Destroy(object);
        return;
    }
    it->second.emplace_back(object);
    self->spawnedObjects.erase(object);
    object->SetParent(self->GetGameObject(), false);
    object->SetActive(false);
}

std::vector<GameObject*> SceneObjectPool::LiveSpawned(const GameObject* prefab, bool anyPrefab) {
    std::erase_if(spawnedObjects, [](const auto& e) { return PoolEntryGone(e.second.object); });
    std::vector<GameObject*> live;
    for (const auto& [key, spawned] : spawnedObjects)
        if (anyPrefab || spawned.prefab == prefab) live.push_back(spawned.object.Get());
    return live;
}

void SceneObjectPool::RecycleAll(GameObject* prefab) {
    for (GameObject* copy : Instance()->LiveSpawned(prefab, false)) Recycle(copy);
}

void SceneObjectPool::RecycleAll() {
    for (GameObject* copy : Instance()->LiveSpawned(nullptr, true)) Recycle(copy);
}

void SceneObjectPool::ClearAllPool() {
    for (GameObject* child : GetGameObject()->Children()) Platform::Destroy(child);
    pooledObjects.clear();
    spawnedObjects.clear();
}

void SceneObjectPool::ClearAllPool(float delaySeconds) {
    Invoke("ClearAllPool", delaySeconds, [this] { ClearAllPool(); });
}

void SceneObjectPool::RemoveAllDelay() { CancelInvoke("ClearAllPool"); }

void SceneObjectPool::ClearAllRemoveDelay() { Instance()->RemoveAllDelay(); }

bool SceneObjectPool::IsSpawned(const GameObject* object) {
    auto& spawned = Instance()->spawnedObjects;
    auto it = spawned.find(object);
    return it != spawned.end() && it->second.object.Get() == object;
}

bool SceneObjectPool::HasPool(const GameObject* prefab) { return Instance()->pooledObjects.count(prefab) > 0; }

int32_t SceneObjectPool::CountPooled(const GameObject* prefab) {
    SceneObjectPool* self = Instance();
    auto it = self->pooledObjects.find(prefab);
    if (it == self->pooledObjects.end()) return 0;
    return static_cast<int32_t>(std::count_if(it->second.begin(), it->second.end(), [](const auto& h) { return !PoolEntryGone(h); }));
}

int32_t SceneObjectPool::CountSpawned(const GameObject* prefab) {
    return static_cast<int32_t>(Instance()->LiveSpawned(prefab, false).size());
}

int32_t SceneObjectPool::CountAllPooled() {
    int32_t count = 0;
    for (const auto& [prefab, idle] : Instance()->pooledObjects) count += CountPooled(prefab);
    return count;
}

namespace {
std::vector<GameObject*> PoolListInto(std::vector<GameObject*>* list, bool append, const std::vector<GameObject*>& found) {
    std::vector<GameObject*> local;
    std::vector<GameObject*>& out = list ? *list : local;
    if (!append) out.clear();
    out.insert(out.end(), found.begin(), found.end());
    return out;
}
}  // namespace

std::vector<GameObject*> SceneObjectPool::GetPooled(const GameObject* prefab, std::vector<GameObject*>* list, bool append) {
    std::vector<GameObject*> found;
    auto& pools = Instance()->pooledObjects;
    if (auto it = pools.find(prefab); it != pools.end())
        for (const auto& copy : it->second)
            if (!PoolEntryGone(copy)) found.push_back(copy.Get());
    return PoolListInto(list, append, found);
}

std::vector<GameObject*> SceneObjectPool::GetSpawned(const GameObject* prefab, std::vector<GameObject*>* list, bool append) {
    return PoolListInto(list, append, Instance()->LiveSpawned(prefab, false));
}

std::string SceneObjectPool::Describe() const {
    int32_t idle = 0;
    for (const auto& [prefab, list] : pooledObjects)
        idle += static_cast<int32_t>(std::count_if(list.begin(), list.end(), [](const auto& h) { return !PoolEntryGone(h); }));
    return std::to_string(pooledObjects.size()) + " pools, " + std::to_string(idle) + " idle, " +
           std::to_string(spawnedObjects.size()) + " out";
}
