#pragma once
// The Ba Cay table's enumerations with their wire values. A value the client does not know is kept
// as its number.

#include <cstdint>

#include "tables/cards_showdown/TablePlayerModel.h"

namespace BaCay {

enum class BaCayPhrases : int32_t {
    WAITING = -1, CONFIRM = 0, BETTING = 1, DEALER = 2, FLIP = 3, FINISH = 4, ASK_OTHER = 5, FINISH_ASKED = 6
};
enum class BaCayRank : int32_t { NORMAL = 0, MUOI_AT_RO = 1, SAP = 2, VAY = 3 };
enum class Suite : int32_t { BICH = 0, TEP = 9, CO = 18, RO = 27 };
enum class GameRule : int32_t { NORMAL = 0, ROW = 1, LINE = 2, ROWNLINE = 3 };
enum class BaCayActionName : int32_t { NONE = 0, BET = 1, SELL_OWNER = 2, BUY_OWNER = 3, FEED_CHICKEN = 4, BET_OTHER = 5 };
enum class BetType : int32_t { BET_MIN = 0, BET_MAX = 1, CONFIRM = 2 };
using PlayerStatus = TablePlayerStatus;
using ConnectionStatus = TableConnectionStatus;
using RoleInGame = TableRoleInGame;
using MoneyType = TableMoneyType;

}  // namespace BaCay
