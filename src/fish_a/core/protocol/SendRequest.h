#pragma once
// SendRequest: fish game A's request senders, one a request code. Each takes the argument table
// its caller built and sends it through the connection (PhotonServer::sendMsg, which writes the
// code under key 200).
//
// Delivery: shots (5, 15) and pings (121) go unreliably, since the game absorbs their loss and
// they come many times a second; every other request goes reliably, because a lost login, join,
// exchange or hit report would never be answered or would lose a reward already paid for.

#include "fish_a/core/protocol/Codes.h"
#include "platform/realtime/ParameterTable.h"

#include <string>
#include <utility>

namespace Vurev {

class SendRequest {
public:
    using Table = Platform::Realtime::ParameterTable;

    static bool IsReliable(REQUEST_CODE code);
    // Sends one request; false when there is no connection object or the link refused it.
    static bool Send(REQUEST_CODE code, Table table);

    static bool MST_Client_Login(Table table) { return Send(REQUEST_CODE::MST_CLIENT_LOGIN, std::move(table)); }
    static bool MST_Client_Register(Table table) { return Send(REQUEST_CODE::MST_CLIENT_REGISTER, std::move(table)); }
    static bool MST_Client_JoinRoom(Table table) { return Send(REQUEST_CODE::MST_CLIENT_JOIN_ROOM, std::move(table)); }
    static bool MST_Client_Leave_Room(Table table) { return Send(REQUEST_CODE::MST_CLIENT_LEAVE_ROOM, std::move(table)); }
    static bool MST_Client_Shot(Table table) { return Send(REQUEST_CODE::MST_CLIENT_SHOOTING_INFO, std::move(table)); }
    static bool MST_Client_Fish_Headshot(Table table) { return Send(REQUEST_CODE::MST_CLIENT_FISH_HEAD_SHOOT, std::move(table)); }
    static bool MST_Client_Change_Type_Gun(Table table) { return Send(REQUEST_CODE::MST_CLIENT_CHANGE_TYPE_GUN, std::move(table)); }
    static bool MST_Client_Reconnect(Table table) { return Send(REQUEST_CODE::MST_CLIENT_RECONNECT, std::move(table)); }
    static bool MST_Client_Update_Info_Reconnect(Table table) { return Send(REQUEST_CODE::MST_CLIENT_UPDATE_INFO, std::move(table)); }
    static bool MST_Clinet_Quit_Game(Table table) { return Send(REQUEST_CODE::MST_CLIENT_QUIT_GAME, std::move(table)); }
    static bool MST_Client_AI_Shotting(Table table) { return Send(REQUEST_CODE::MST_CLIENT_AI_SHOOTING, std::move(table)); }
    static bool MST_Client_AI_Fish_Headshoot(Table table) { return Send(REQUEST_CODE::MST_CLIENT_AI_FISH_HEADSHOOT, std::move(table)); }
    static bool MST_CLIENT_DEATH_FISH_STORE(Table table) { return Send(REQUEST_CODE::MST_CLIENT_DEATH_FISH_STORE, std::move(table)); }
    static bool MST_Client_Shooting_Jackpot(Table table) { return Send(REQUEST_CODE::MST_CLIENT_SHOOTING_JACKPOT, std::move(table)); }
    static bool MST_Client_AI_Shooting_Jackpot(Table table) { return Send(REQUEST_CODE::MST_CLIENT_AI_SHOOTING_JACKPOT, std::move(table)); }
    static bool MST_Client_Join_Normal_Game(Table table) { return Send(REQUEST_CODE::MST_CLIENT_JOIN_NORMAL_GAME, std::move(table)); }
    static bool MST_Client_Exchange_Mox_To_Gem(Table table) { return Send(REQUEST_CODE::MST_CLIENT_EXCHANGE_MOX_TO_GEM, std::move(table)); }
    static bool MST_Client_Exchange_Gem_To_Mox(Table table) { return Send(REQUEST_CODE::MST_CLIENT_EXCHANGE_GEM_TO_MOX, std::move(table)); }
    static bool MST_Client_Create_Bot(Table table) { return Send(REQUEST_CODE::MST_CLIENT_CREATE_BOT, std::move(table)); }
    static bool MST_Client_Chat_In_Room(Table table) { return Send(REQUEST_CODE::MST_CLIENT_CHAT_IN_ROOM, std::move(table)); }
    static bool MST_Client_Join_Bot(Table table) { return Send(REQUEST_CODE::MST_CLIENT_JOIN_BOT, std::move(table)); }
    static bool MST_Client_Fast_Join_Board(Table table) { return Send(REQUEST_CODE::MST_CLIENT_FAST_JOIN_ROOM, std::move(table)); }
    static bool MST_Client_Viewer_Join_Board(Table table) { return Send(REQUEST_CODE::MST_CLIENT_VIEWER_JOINBOARD_REQUEST, std::move(table)); }
    static bool MST_Client_Open_Lucky_Box(Table table) { return Send(REQUEST_CODE::MST_CLIENT_REQUEST_OPEN_LUCKY_BOX, std::move(table)); }
    static bool MST_Client_Send_Chat_Emoticon(Table table) { return Send(REQUEST_CODE::MST_CLIENT_CHAT_EMOTICON, std::move(table)); }
    static bool MST_Client_Ping(Table table) { return Send(REQUEST_CODE::MST_CLIENT_PING, std::move(table)); }

    // The login table (keys 1 to 5): currency, portal token, platform, merchant, account record.
    static Table LoginTable(int32_t currencyId, const std::string& token, const std::string& accountJson);
};

}  // namespace Vurev
