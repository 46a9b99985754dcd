#pragma once
// The vocabulary of fish game B's real-time protocol and of its screens: message codes both ways,
// what closing a command popup does, popup priorities, screen codes, feature switches, merchants,
// room and item kinds. Every value travels or is compared as the declared number.

#include <cstdint>

namespace Vantora {

enum class REQUEST_CODE : int32_t {
    REQUEST_TAG = 200,   // the key that carries the code
    REQUEST_CODE = 100,  // the operation code of every message
    MST_CLIENT_LOGIN = 1,
    MST_CLIENT_JOIN_ROOM = 2,
    MST_CLIENT_LEAVE_ROOM = 3,
    MST_CLIENT_SHOOTING_INFO = 4,
    MST_CLIENT_CREATE_FISH = 5,
    MST_CLIENT_FISH_HEAD_SHOOT = 6,
    MST_CLIENT_CHANGE_TYPE_GUN = 7,
    MST_CLIENT_RECONNECT = 8,
    MST_CLIENT_UPDATE_INFO = 9,
    MST_CLIENT_QUIT_GAME = 10,
    MST_CLIENT_SHOOTING_JACKPOT = 11,
    MST_CLIENT_JOIN_NORMAL_GAME = 12,
    MST_CLIENT_EXCHANGE_MOX_TO_GEM = 13,
    MST_CLIENT_EXCHANGE_GEM_TO_MOX = 14,
    MST_CLIENT_CHAT_IN_ROOM = 15,
    MST_CLIENT_FAST_JOIN_ROOM = 16,
    MST_CLIENT_VIEWER_JOINBOARD_REQUEST = 17,
    MST_CLIENT_UPDATE_INFO_FOR_MINIGAME = 18,
    MST_CLIENT_SHOOTING_ELECTRIC_FISH = 19,
    MST_CLIENT_REQUEST_USE_TARGET_ITEM = 20,
    MST_CLIENT_SHOOTING_DOUBLE_FISH = 21,
    MST_CLIENT_REQUEST_DOUBLE_MONEY_POPUP = 22,
    MST_CLIENT_REQUEST_DOUBLE_MONEY = 23,
    MST_CLIENT_PING = 121,
};

enum class RESPONSE_CODE : int32_t {
    CTP_TAG = 200,
    CTP_OPERATION_CODE = 100,
    MST_SERVER_LOGIN = 1,
    MST_SERVER_JOINROOM = 2,
    MST_SERVER_LEAVEROOM = 3,
    MST_SERVER_COMMANDING = 4,
    MST_SERVER_OTHERPLAYER_JOINBOARD = 5,
    MST_SERVER_OTHERPLAYER_EXIT = 6,
    MST_SERVER_CREATE_FISH = 7,
    MST_SERVER_SHOOTING_INFO = 8,
    MST_SERVER_FISH_HEAD_SHOOT = 9,
    MST_SERVER_UPDATE_ACCOUNT_PROPERTIES = 10,
    MST_SERVER_CHANGE_TYPE_GUN = 11,
    MST_SERVER_UPDATE_INFO = 12,
    MST_SERVER_CLEAR_FISH = 13,
    MST_SERVER_KICK_PLAYER = 14,
    MST_SERVER_NOTIFICATION_MESSAGE = 15,
    MST_SERVER_CONFIRM_MESSAGE = 16,
    MST_SERVER_NOT_FIND_FISH = 17,
    MST_SERVER_TAKE_JACKPOT = 18,
    MST_SERVER_JOIN_NORMAL_GAME = 19,
    MST_SERVER_RESPONSE_EXCHANGE_MOX_TO_GEM = 20,
    MST_SERVER_RESPONSE_EXCHANGE_GEM_TO_MOX = 21,
    MST_SERVER_NOT_ENOUGHT_MONEY_TO_SHOOTING = 22,
    MST_SERVER_CHAT_IN_ROOM = 23,
    MST_SERVER_CLEAR_JACKPOT = 24,
    MST_SERVER_INVITE_JOIN_ROOM_REQUEST = 25,
    MST_SERVER_CREATE_JACKPOT_FISH = 26,
    MST_SERVER_GIFT_ITEM = 28,
    MST_SERVER_CHOOSE_TARGET_ITEM = 29,
    MST_SERVER_END_TURN_TARGET_ITEM = 30,
    MST_SERVER_ELECTRIC_FISH_HEAD_SHOOT = 31,
    MST_SERVER_CREATE_DOUBLE_FISH = 32,
    MST_SERVER_CLEAR_DOUBLE_FISH = 33,
    MST_SERVER_DOUBLE_FISH_HEAD_SHOOT = 34,
    MST_SERVER_RESPONSE_DOUBLE_MONEY = 35,
    MST_SERVER_RESPONSE_REWARD_DOUBLE_MONEY = 36,
    MST_SERVER_CAN_GAMBLING_DOUBLE_MONEY = 37,
    MST_SERVER_PING = 121,
};

// What closing a command popup does.
enum class COMMAND_SERVER : int32_t {
    DISCONNECT_FROM_SERVER = 0,
    LOGIN_ERROR = 1,
    OTHER_PLAYER_LOGIN = 2,
    NONE = 3,
    REGISTER_ERROR = 4,
    KICK_PLAYER_FOR_NOT_ENOUGH_MONEY = 5,
    NOT_ENOUGHT_CONDITION_JOIN_GAME = 6,
    BLOCK_USER = 7,
    KICK_PLAYER = 8,
    SHOW_MARK = 9,
    CLOSE_POPUP = 10,
    DISCONNECT_FROM_CLIENT = 11,
};

// A command popup is not replaced by one of a lower priority.
enum class POPUP_LEVEL_PRIORITY : int32_t { NONE = 0, LEVEL_1 = 1, LEVEL_2 = 2, LEVEL_3 = 3 };

enum class SCREEN_CODE : int32_t { UNSET = 0, LOGIN = 1, LOBBY = 2, INGAME = 3, OFFLINE = 4 };

enum class EGameFeatureClient : int32_t { NONE = 0, CLOSE = 1, OPEN = 2, COMING_SOON = 3 };

enum class MERCHANT : int32_t { SEV = 1, QEB = 2, VTC = 3, MOBILE = 4, ONLINE = 5, INTERCOM = 6 };

enum class ROOM_TYPE : int32_t { NONE = 0, NGU_SI = 1, NGU_TUONG = 2, NGU_THAN = 3 };

enum class ITEM_TYPE : int32_t { NONE = 0, TARGET = 1, FROZEN = 2 };

// The requests that travel on the unreliable channel: shots and pings, whose loss the game
// absorbs and which come many times a second. Everything else carries a token, a choice or a
// paid hit and goes reliably.
constexpr bool IsSentUnreliable(REQUEST_CODE code) {
    return code == REQUEST_CODE::MST_CLIENT_SHOOTING_INFO || code == REQUEST_CODE::MST_CLIENT_PING;
}

}  // namespace Vantora
