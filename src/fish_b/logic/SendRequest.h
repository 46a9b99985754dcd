/*
 * Gives callers a named function for each request, so that they fill a table and never pick a
 * request code themselves. The named functions all end in Send, which is the one place where
 * delivery is decided, by code rather than by caller.
 */
#pragma once
// SendRequest: one sender per request code. Each passes the caller's table (key 200 is written
// into it) to MyNetworkManager::SendMessage; shots and pings go unreliably, every other request
// reliably (tokens, choices, money exchanges and paid hits must not vanish with one datagram).

#include "fish_b/logic/Codes.h"
#include "platform/realtime/ParameterTable.h"

namespace Vantora {

// Holds no state; all members are static. Tables are taken by non-const reference because sending
// writes into them, so a caller cannot pass a temporary and should expect its table to be changed
// afterwards.
class SendRequest {
public:
    using Table = Platform::Realtime::ParameterTable;

    // A new sender only has to call this with its code; whether it may be lost in transit follows
    // from IsSentUnreliable, not from anything written here.
    static void Send(REQUEST_CODE code, Table& table);

    static void MST_Client_Login(Table& table) { Send(REQUEST_CODE::MST_CLIENT_LOGIN, table); }
    static void MST_Client_JoinRoom(Table& table) { Send(REQUEST_CODE::MST_CLIENT_JOIN_ROOM, table); }
    // Takes no table since the request has no parameters of its own; the body supplies an empty
    // one for the send to write into.
    static void MST_Client_Leave_Room();
    static void MST_Client_Shot(Table& table) { Send(REQUEST_CODE::MST_CLIENT_SHOOTING_INFO, table); }
    static void MST_Client_Fish_Headshot(Table& table) { Send(REQUEST_CODE::MST_CLIENT_FISH_HEAD_SHOOT, table); }
    static void MST_Client_Change_Type_Gun(Table& table) { Send(REQUEST_CODE::MST_CLIENT_CHANGE_TYPE_GUN, table); }
    static void MST_Client_Reconnect(Table& table) { Send(REQUEST_CODE::MST_CLIENT_RECONNECT, table); }
    // The code sent is MST_CLIENT_UPDATE_INFO, distinct from the MST_CLIENT_RECONNECT of the
    // sender above.
    static void MST_Client_Update_Info_Reconnect(Table& table) { Send(REQUEST_CODE::MST_CLIENT_UPDATE_INFO, table); }
    static void MST_Clinet_Quit_Game(Table& table) { Send(REQUEST_CODE::MST_CLIENT_QUIT_GAME, table); }
    static void MST_Client_Shooting_Jackpot(Table& table) { Send(REQUEST_CODE::MST_CLIENT_SHOOTING_JACKPOT, table); }
    static void MST_Client_Join_Normal_Game(Table& table) { Send(REQUEST_CODE::MST_CLIENT_JOIN_NORMAL_GAME, table); }
    static void MST_Client_Exchange_Mox_To_Gem(Table& table) {
        Send(REQUEST_CODE::MST_CLIENT_EXCHANGE_MOX_TO_GEM, table);
    }
    static void MST_Client_Exchange_Gem_To_Mox(Table& table) {
        Send(REQUEST_CODE::MST_CLIENT_EXCHANGE_GEM_TO_MOX, table);
    }
    static void MST_Client_Chat_In_Room(Table& table) { Send(REQUEST_CODE::MST_CLIENT_CHAT_IN_ROOM, table); }
    // "Board" here goes out under the FAST_JOIN_ROOM code.
    static void MST_Client_Fast_Join_Board(Table& table) { Send(REQUEST_CODE::MST_CLIENT_FAST_JOIN_ROOM, table); }
    static void MST_Client_Viewer_Join_Board(Table& table) {
        Send(REQUEST_CODE::MST_CLIENT_VIEWER_JOINBOARD_REQUEST, table);
    }
    static void MST_Client_Shooting_Electric_Fish(Table& table) {
        Send(REQUEST_CODE::MST_CLIENT_SHOOTING_ELECTRIC_FISH, table);
    }
    static void MST_Client_Request_Use_Target_Item(Table& table) {
        Send(REQUEST_CODE::MST_CLIENT_REQUEST_USE_TARGET_ITEM, table);
    }
    static void MST_Client_Request_Shooting_Double_Fish(Table& table) {
        Send(REQUEST_CODE::MST_CLIENT_SHOOTING_DOUBLE_FISH, table);
    }
    // Separate from the request below: the two differ in code, so one cannot stand in for the
    // other.
    static void MST_Client_Request_Double_Money_Popup(Table& table) {
        Send(REQUEST_CODE::MST_CLIENT_REQUEST_DOUBLE_MONEY_POPUP, table);
    }
    static void MST_Client_Request_Double_Money(Table& table) {
        Send(REQUEST_CODE::MST_CLIENT_REQUEST_DOUBLE_MONEY, table);
    }
    static void MST_Client_Ping(Table& table) { Send(REQUEST_CODE::MST_CLIENT_PING, table); }
};

}  // namespace Vantora
