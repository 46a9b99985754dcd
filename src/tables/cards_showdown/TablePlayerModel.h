#pragma once
// TablePlayerModel: the seat fields every Poker, Mau Binh and Ba Cay player record starts with,
// and the seat enumerations the three games declare alike (each game names them under its own
// namespace). Unknown enumeration values are kept as their numbers.

#include <cstdint>
#include <string>

#include "platform/json/DateTime.h"
#include "platform/json/Json.h"
#include "tables/framework/AccountModelCardGame.h"

enum class TablePlayerStatus : int32_t { NOT_IN_GAME = -1, VIEWER = 0, PLAYING = 1, WAITING = 2 };
enum class TableConnectionStatus : int32_t { DISCONNECTED = 0, CONNECTED = 1, LEAVING = 2 };
enum class TableRoleInGame : int32_t { PLAYER = 0, DEALER = 1 };
enum class TableMoneyType : int32_t { XU = 0, ZUL = 1 };

struct TablePlayerModel {
    std::string AccountId;  // the account key
    AccountModelCardGame Account;
    std::string SessionId;
    TablePlayerStatus Status = TablePlayerStatus::VIEWER;
    int32_t Position = 0;  // the seat as the server numbers it
    bool RegisterLeaveRoom = false;
    std::string RemoteIp;
    int32_t OrderInGame = 0;
    Platform::Json::DateTime LastActiveTime;
    TableConnectionStatus ConnectionStatus = TableConnectionStatus::DISCONNECTED;
    TableRoleInGame RoleInGame = TableRoleInGame::PLAYER;

    PORTAL_JSON_FIELDS(AccountId, Account, SessionId, Status, Position, RegisterLeaveRoom, RemoteIp, OrderInGame,
                       LastActiveTime, ConnectionStatus, RoleInGame)
};
