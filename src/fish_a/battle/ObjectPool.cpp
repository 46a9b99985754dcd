/*
 * Keeps idle copies of prefabs for reuse. pooledObjects maps a registered prefab to its waiting
 * copies, and spawnedObjects records a copy handed out together with its prefab, so Recycle can
 * find the way back from the object alone. CreatePool registers a prefab; Spawn then moves a copy
 * from the first map to the second, and Recycle moves it back. Unregistered prefabs go through the
 * same calls but are simply copied and destroyed.
 */
#include "fish_a/battle/ObjectPool.h"

#include <algorithm>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Transform.h"

namespace Vurev {

using Platform::GameObject;
using Platform::Vector3;

// Tries the remembered pool first, then one found in the scene, and creates one only when both
// fail. A pool that is being destroyed is not returned from the remembered handle.
ObjectPool* ObjectPool::Instance() {
    if (ObjectPool* pool = instance_.Get(); pool && !pool->IsDestroying()) return pool;
    if (auto* found = Platform::Engine::Current().FindObjectOfType<ObjectPool>(true)) {
        instance_ = found;
        return found;
    }
    GameObject* go = GameObject::Create("ObjectPool");
    go->GetTransform()->SetLocalPosition({0, 0, 0});
    go->GetTransform()->SetLocalEulerAngles({0, 0, 0});
    go->GetTransform()->SetLocalScale({1, 1, 1});
    auto* pool = go->AddComponent<ObjectPool>();
    instance_ = pool;
    return pool;
}

void ObjectPool::Awake() {
    // Set before the startup pools are made, because CreatePool fills whatever Instance() returns.
    instance_ = this;  // a later pool replaces an earlier one
    if (startupPoolMode == StartupPoolMode::Awake) CreateStartupPools();
}

void ObjectPool::Start() {
    if (startupPoolMode == StartupPoolMode::Start) CreateStartupPools();
}

void ObjectPool::OnDestroy() {
    // A pool that was already replaced must not clear the handle of its successor.
    if (instance_.Get() == this) instance_ = nullptr;
}

void ObjectPool::CreateStartupPools() {
    if (startupPoolsCreated) return;
    startupPoolsCreated = true;
    for (const StartupPool& pool : startupPools) CreatePool(pool.prefab, pool.size);
}

// Registers the prefab even when the size is 0: the empty list is what makes Spawn record its
// copies and Recycle keep them. A prefab that already has a pool is left as it is, so a second
// call does not enlarge it.
void ObjectPool::CreatePool(GameObject* prefab, int32_t initialPoolSize) {
    ObjectPool* self = Instance();
    if (!prefab || self->pooledObjects.count(prefab)) return;
    auto& list = self->pooledObjects[prefab];
    if (initialPoolSize < 1) return;
    const bool active = prefab->ActiveSelf();
    // Copies take over the prefab's active state, so it is switched off while they are made and
    // they start out idle. It is switched on again below only if it was on before.
    prefab->SetActive(false);
    while (static_cast<int32_t>(list.size()) < initialPoolSize)
        list.emplace_back(Platform::Instantiate(prefab, self->GetGameObject(), false));
    if (active) prefab->SetActive(true);
}

GameObject* ObjectPool::MakeCopy(GameObject* prefab, GameObject* parent, Vector3 position, Vector3 rotation) {
    GameObject* copy = Platform::Instantiate(prefab, parent, false);
    copy->GetTransform()->SetLocalPosition(position);
    copy->GetTransform()->SetLocalEulerAngles(rotation);
    return copy;
}

// Takes the copy that has waited longest, or makes a new one when none is left, so a pool grows
// with demand. A reused copy keeps its scale and component state from last time; callers reset
// what they need.
GameObject* ObjectPool::Spawn(GameObject* prefab, GameObject* parent, Vector3 position, Vector3 rotation) {
    if (!prefab) return nullptr;
    ObjectPool* self = Instance();
    auto it = self->pooledObjects.find(prefab);
    // Without a pool the copy is not recorded, so Recycle will destroy it.
    if (it == self->pooledObjects.end()) return MakeCopy(prefab, parent, position, rotation);
    auto& list = it->second;
    GameObject* copy = nullptr;
    while (!copy && !list.empty()) {
        GameObject* taken = list.front().Get();
        list.erase(list.begin());
        // Objects destroyed while they waited are dropped here, and the loop goes on to the next.
        if (taken && !taken->IsDestroying()) copy = taken;
    }
    if (copy) {
        copy->SetParent(parent, false);
        copy->GetTransform()->SetLocalPosition(position);
        copy->GetTransform()->SetLocalEulerAngles(rotation);
        // Switched on last, so that the copy is already in place when it becomes active.
        copy->SetActive(true);
    } else {
        copy = MakeCopy(prefab, parent, position, rotation);
    }
    self->spawnedObjects[copy] = Spawned{Platform::Handle<GameObject>(copy), prefab};
    return copy;
}

// The key is a bare address, which a new object can get after the old one is gone. The record
// counts only if its handle still leads to this very object.
const ObjectPool::Spawned* ObjectPool::FindSpawned(const GameObject* object) const {
    auto it = spawnedObjects.find(object);
    return it != spawnedObjects.end() && it->second.object.Get() == object ? &it->second : nullptr;
}

// An object without a record is destroyed: a plain copy, one from before ClearAllPool, or one that
// was already handed back.
void ObjectPool::Recycle(GameObject* object) {
    if (!object) return;
    ObjectPool* self = Instance();
    const Spawned* spawned = self->FindSpawned(object);
    if (!spawned) {
        Platform::Destroy(object);
        return;
    }
    Recycle(object, const_cast<GameObject*>(spawned->prefab));
}

// Adds the object to the list of the prefab given, without checking that it was copied from it.
// Moving it under the pool's own object takes it out of the play field and lets ClearAllPool find
// it.
void ObjectPool::Recycle(GameObject* object, GameObject* prefab) {
    if (!object) return;
    ObjectPool* self = Instance();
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

void ObjectPool::RecycleAll(GameObject* prefab) {
    ObjectPool* self = Instance();
    // Collected first, because Recycle erases from spawnedObjects and would upset a loop running
    // over it.
    for (const auto& [copy, spawned] : self->spawnedObjects)
        if (spawned.prefab == prefab) tempList.push_back(const_cast<GameObject*>(copy));
    for (GameObject* copy : tempList) Recycle(copy);
    tempList.clear();
}

void ObjectPool::RecycleAll() {
    ObjectPool* self = Instance();
    for (const auto& [copy, spawned] : self->spawnedObjects) tempList.push_back(const_cast<GameObject*>(copy));
    for (GameObject* copy : tempList) Recycle(copy);
    tempList.clear();
}

// Destroys the idle copies, which are the children of the pool's object, and forgets the
// registrations too. Copies still out stay on the table and are destroyed when recycled. Prefabs
// are pooled again only after a new CreatePool; startupPoolsCreated stays set.
void ObjectPool::ClearAllPool() {
    for (GameObject* child : GetGameObject()->Children()) Platform::Destroy(child);
    tempList.clear();
    pooledObjects.clear();
    spawnedObjects.clear();
}

// The name passed to Invoke is the one RemoveAllDelay cancels, so the two must stay the same.
void ObjectPool::ClearAllPool(float delaySeconds) { Invoke("ClearAllPool", delaySeconds, [this] { ClearAllPool(); }); }

void ObjectPool::RemoveAllDelay() { CancelInvoke("ClearAllPool"); }

void ObjectPool::ClearAllRemoveDelay() { Instance()->RemoveAllDelay(); }

bool ObjectPool::IsSpawned(const GameObject* object) { return Instance()->FindSpawned(object) != nullptr; }

// Counts list entries, including those whose object is gone; GetPooled leaves these out. Gives 0
// for an unregistered prefab.
int32_t ObjectPool::CountPooled(const GameObject* prefab) {
    ObjectPool* self = Instance();
    auto it = self->pooledObjects.find(prefab);
    return it == self->pooledObjects.end() ? 0 : static_cast<int32_t>(it->second.size());
}

int32_t ObjectPool::CountSpawned(const GameObject* prefab) {
    const ObjectPool* self = Instance();
    return static_cast<int32_t>(std::count_if(self->spawnedObjects.begin(), self->spawnedObjects.end(),
                                              [&](const auto& entry) { return entry.second.prefab == prefab; }));
}

int32_t ObjectPool::CountAllPooled() {
    int32_t count = 0;
    for (const auto& [prefab, list] : Instance()->pooledObjects) count += static_cast<int32_t>(list.size());
    return count;
}

namespace {
// Fills the caller's list, if there is one, and returns a copy of the result. With 2 entries in
// the list and 3 found, append gives 5 and no append gives 3.
std::vector<GameObject*> Into(std::vector<GameObject*>* list, bool append, const std::vector<GameObject*>& found) {
    std::vector<GameObject*> local;
    std::vector<GameObject*>& out = list ? *list : local;
    if (!append) out.clear();
    out.insert(out.end(), found.begin(), found.end());
    return out;
}
}  // namespace

std::vector<GameObject*> ObjectPool::GetPooled(const GameObject* prefab, std::vector<GameObject*>* list, bool append) {
    std::vector<GameObject*> found;
    auto& pools = Instance()->pooledObjects;
    if (auto it = pools.find(prefab); it != pools.end())
        for (const auto& copy : it->second)
            if (GameObject* go = copy.Get()) found.push_back(go);
    return Into(list, append, found);
}

std::vector<GameObject*> ObjectPool::GetSpawned(const GameObject* prefab, std::vector<GameObject*>* list, bool append) {
    std::vector<GameObject*> found;
    for (const auto& [copy, spawned] : Instance()->spawnedObjects)
        if (spawned.prefab == prefab)
            if (GameObject* go = spawned.object.Get()) found.push_back(go);
    return Into(list, append, found);
}

std::string ObjectPool::Describe() const {
    int32_t idle = 0;
    for (const auto& [prefab, list] : pooledObjects) idle += static_cast<int32_t>(list.size());
    return std::to_string(pooledObjects.size()) + " pools, " + std::to_string(idle) + " idle, " +
           std::to_string(spawnedObjects.size()) + " out";
}

}  // namespace Vurev
