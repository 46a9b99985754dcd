#pragma once
// StorageActorCollection: the seats remembered at the start of a battle (avatar place, player id,
// name, seat number), which the battle result screen reads after the seats are gone.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/core/Object.h"
#include "platform/engine/core/Transform.h"

namespace Vurev {

struct StoragePosActor {
    Platform::Handle<Platform::Transform> pos;
    std::string id;
    int32_t sittingId = 0;
    std::string nickName;
};

class StorageActorCollection {
public:
    static StorageActorCollection& Instance();

    void AddStorageActorCollection(Platform::Transform* pos, const std::string& id, const std::string& nickName,
                                   int32_t sittingId);
    Platform::Transform* FindPosActorById(const std::string& id) const;
    Platform::Transform* FindPosActorByName(const std::string& name) const;
    // 1 when no entry has the id.
    int32_t GetSittingIdById(const std::string& id) const;
    void ClearList() { listActor.clear(); }

    std::vector<StoragePosActor> listActor;
};

}  // namespace Vurev
