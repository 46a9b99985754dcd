#pragma once
// The records of a room: the room itself (RoomProperties), a player (ActorProperties), one line
// of the room's chat list (ChatData), and the kinds of confirm messages and server notices.
// Rooms and players travel as JSON whose keys are the field names.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fish_b/logic/Codes.h"
#include "platform/json/Json.h"

namespace Vantora {

// Key 1 of the confirm message.
enum class CONFIRM_MESSAGE : int32_t {
    ENOUGHT_MONEY_JOIN_BOARD = 1,
    NOT_ENOUGHT_TO_EXCHANGE_MOX = 2,
    NOT_ENOUGHT_TO_EXCHANGE_GEM = 3,
    EXCHANGE_MONEY_SUCCESSED = 4,
    KICK_PLAYER = 5,
    ROOM_LOGIC_ERROR = 6,
    VIEWER_JOINBOARD_QUESTION = 7,
    TRANSACTION_FAIL = 8,
};

enum class NOTIFICATION_TYPE : int32_t { NONE = 0, BIG_FISH = 1, TAKE_JACKPOT = 2, ELECTRIC_FISH = 3, DOUBLE_FISH = 4 };
enum class CHAT_TYPE : int32_t { NONE = 0, USER_CHAT = 1, SERVER_NOTIFY = 2 };

struct RoomProperties {
    std::string nameId;
    int64_t roomId = 0;
    int64_t money = 0;
    bool isCanJoin = true;
    int32_t multiBaseMoney = 1;
    std::string string_roomId, string_money, string_gameTypeName;
    float deathFishRatio = 0;
    int64_t sessionID = 0;
    ROOM_TYPE typeRoom = ROOM_TYPE::NONE;
    int32_t numberPlayerInRoom = 0;
    PORTAL_JSON_FIELDS(nameId, roomId, money, isCanJoin, multiBaseMoney, string_roomId, string_money,
                       string_gameTypeName, deathFishRatio, sessionID, typeRoom, numberPlayerInRoom)
};

// A player of the room. Players are told apart by `peerId`; the balance is never negative.
struct ActorProperties {
    std::string actorName;
    int64_t money = 0;
    std::string peerId;
    bool isBoot = false;
    int32_t sittingId = 0;
    int32_t prevGunID = 1;
    int32_t currentGunID = 0;
    int32_t currentLevel = 0;
    int32_t currentExp = 0, targetExp = 0;
    int64_t currentSessionId = 0;
    int64_t lastestRewardMoney = 0;
    std::string nickName;
    std::string clientIP;
    int32_t sourceID = 0, merchantID = 0;
    int32_t vipPoint = 0, avatarID = 0;
    bool isViewer = false;
    bool isTurnTarget = false;
    float currentFreeExp = 0;
    PORTAL_JSON_FIELDS(actorName, money, peerId, isBoot, sittingId, prevGunID, currentGunID, currentLevel, currentExp,
                       targetExp, currentSessionId, lastestRewardMoney, nickName, clientIP, sourceID, merchantID,
                       vipPoint, avatarID, isViewer, isTurnTarget, currentFreeExp)

    ActorProperties() = default;
    ActorProperties(std::string nick, int64_t balance, std::string peer, bool boot, int32_t seat, int32_t gun,
                    int32_t level)
        : money(std::max<int64_t>(balance, 0)),
          peerId(std::move(peer)),
          isBoot(boot),
          sittingId(seat),
          currentGunID(gun),
          currentLevel(level),
          nickName(std::move(nick)) {}

    // The record of a JSON text; nothing (and a log line naming the fault) when it does not read.
    static std::optional<ActorProperties> FromJson(std::string_view text);
};

struct ChatData {
    std::string name;
    std::string content;
    bool isPlayer = false;
    int32_t rewardMoney = 0;
    NOTIFICATION_TYPE serverType = NOTIFICATION_TYPE::NONE;
    CHAT_TYPE chatType = CHAT_TYPE::NONE;

    // A player's line.
    static ChatData Player(std::string name, std::string content, bool isPlayer, CHAT_TYPE type) {
        ChatData d;
        d.name = std::move(name);
        d.content = std::move(content);
        d.isPlayer = isPlayer;
        d.chatType = type;
        return d;
    }
    // A server notice.
    static ChatData Notice(std::string name, int32_t reward, NOTIFICATION_TYPE kind, CHAT_TYPE type) {
        ChatData d;
        d.name = std::move(name);
        d.rewardMoney = reward;
        d.serverType = kind;
        d.chatType = type;
        return d;
    }
};

}  // namespace Vantora
