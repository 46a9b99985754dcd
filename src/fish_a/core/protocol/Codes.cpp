/*
 * Gives protocol codes their names by using the numeric value as an index into a table. Each table
 * must therefore follow the order of its enum's values, from 0 and without gaps, or a code gets
 * its neighbour's name. A value outside the table gives an empty text, never a null pointer.
 */
#include "fish_a/core/protocol/Codes.h"

#include <iterator>

namespace Vurev {

const char* CommandServerName(COMMAND_SERVER command) {
    static constexpr const char* kNames[] = {
        "DISCONNECT_FROM_SERVER", "LOGIN_ERROR", "OTHER_PLAYER_LOGIN", "NONE", "REGISTER_ERROR",
        "KICK_PLAYER_FOR_NOT_ENOUGH_MONEY", "NOT_ENOUGHT_CONDITION_JOIN_GAME", "BLOCK_USER",
        "NOT_CONNECT_AUTHEN_SERVER", "COMMING_SOON", "TIME_OUT_OFFLINE", "KICK_PLAYER", "GET_GAME_DATA_FAIL",
        "RE_GET_COOKIE", "WAITTING_REJECT_VIEWER"};
    const auto i = static_cast<int32_t>(command);
    return i >= 0 && i < static_cast<int32_t>(std::size(kNames)) ? kNames[i] : "";
}

const char* ScreenCodeName(SCREEN_CODE screen) {
    static constexpr const char* kNames[] = {"NONE", "LOGIN_SCREEN", "MENU_SCREEN", "IN_GAME_SCREEN",
                                             "WAITING_ROOM_SCREEN", "OFFLINE"};
    const auto i = static_cast<int32_t>(screen);
    return i >= 0 && i < static_cast<int32_t>(std::size(kNames)) ? kNames[i] : "";
}

}  // namespace Vurev
