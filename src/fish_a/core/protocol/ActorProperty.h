#pragma once
// ActorProperty: the game server's record of one player at a fish table, sent as JSON text
// (keys matched without regard to letter case). Sitting id 11 is a viewer without a seat. A key
// "id" also names the player; "peerId" wins when both come.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/json/Json.h"

namespace Vurev {

enum class VIEWER_TYPE : int32_t { NONE = 0, VIEWER = 1, BAD_VIEWER = 2 };
enum class ACTOR_STATUS : int32_t { WAITING = 0, PLAYING = 1, PLAY_AGAIN = 2 };
PORTAL_JSON_ENUM_NAMES(VIEWER_TYPE, NONE, VIEWER, BAD_VIEWER)
PORTAL_JSON_ENUM_NAMES(ACTOR_STATUS, WAITING, PLAYING, PLAY_AGAIN)

struct ActorProperty {
    std::string actorName;
    std::string nickName;
    ACTOR_STATUS status = ACTOR_STATUS::WAITING;
    VIEWER_TYPE viewerType = VIEWER_TYPE::NONE;
    int64_t money = 0;
    int64_t battleMoney = 0;
    std::string peerId;
    bool isBoot = false;
    int32_t sittingId = 0;
    int32_t currentGunID = 0;
    int32_t vipPoint = 0;
    int32_t avatarID = 0;
    int64_t earnedBattleMoney = 0;
    std::optional<std::string> id;
    PORTAL_JSON_FIELDS(actorName, nickName, status, viewerType, money, battleMoney, peerId, isBoot, sittingId,
                       currentGunID, vipPoint, avatarID, earnedBattleMoney, id)

    // A seat record text; none when it is not a record.
    static std::optional<ActorProperty> Parse(const std::string& json) {
        auto record = Platform::Json::Read<ActorProperty>(json);
        if (record && record->peerId.empty() && record->id) record->peerId = *record->id;
        return record;
    }
};

}  // namespace Vurev
