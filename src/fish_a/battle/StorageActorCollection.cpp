/*
 * Keeps one shared list of seats and searches it from the front by player id or name.
 * AddStorageActorCollection does not look for duplicates, and each search stops at the first
 * match, so an old entry hides a later one with the same id until ClearList empties the list.
 */
#include "fish_a/battle/StorageActorCollection.h"

namespace Vurev {

// Built on the first call and shared by all callers from then on.
StorageActorCollection& StorageActorCollection::Instance() {
    static StorageActorCollection store;
    return store;
}

void StorageActorCollection::AddStorageActorCollection(Platform::Transform* pos, const std::string& id,
                                                       const std::string& nickName, int32_t sittingId) {
    listActor.push_back({Platform::Handle<Platform::Transform>(pos), id, sittingId, nickName});
}

Platform::Transform* StorageActorCollection::FindPosActorById(const std::string& id) const {
    for (const auto& entry : listActor)
        if (entry.id == id) return entry.pos.Get();
    return nullptr;
}

Platform::Transform* StorageActorCollection::FindPosActorByName(const std::string& name) const {
    for (const auto& entry : listActor)
        if (entry.nickName == name) return entry.pos.Get();
    return nullptr;
}

int32_t StorageActorCollection::GetSittingIdById(const std::string& id) const {
    for (const auto& entry : listActor)
        if (entry.id == id) return entry.sittingId;
    return 1;
}

}  // namespace Vurev
