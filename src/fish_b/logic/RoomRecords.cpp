#include "fish_b/logic/RoomRecords.h"

#include "platform/engine/core/Log.h"

namespace Vantora {

std::optional<ActorProperties> ActorProperties::FromJson(std::string_view text) {
    std::string error;
    auto record = Platform::Json::Read<ActorProperties>(text, &error);
    if (!record) {
        // Names the fault only: the record carries the player's address.
        Platform::Log::Warning("fish b: a player record that does not read: " + error);
        return std::nullopt;
    }
    record->money = std::max<int64_t>(record->money, 0);
    return record;
}

}  // namespace Vantora
