#pragma once
// The Poker table's enumerations with their wire values. A value the client does not know is kept
// as its number.

#include <cstdint>

#include "tables/cards_showdown/TablePlayerModel.h"

namespace Poker {

enum class PokerPhrases : int32_t { Waiting = 1, PreFlop = 2, Flop = 3, Turn = 4, River = 5, Showdown = 6, AfterShowdow = 7 };
enum class PokerActions : int32_t { Waiting = -1, Check = 1, Bet = 2, Call = 3, Raise = 4, Fold = 5, AllIn = 6, Flip = 7 };
enum class PokerAuto : int32_t { None = 0, CheckOrFold = 1, Call = 2, Check = 3, Fold = 4 };
enum class FamilyName : int32_t {
    None = 0, HighCard = 1, OnePair = 2, TwoPair = 3, ThreeOfAKind = 4, Straight = 5, Flush = 6, FullHouse = 7,
    FourOfAKind = 8, StraightFlush = 9, RoyalFlush = 10
};
enum class Suite : int32_t { BICH = 0, TEP = 13, RO = 26, CO = 39 };
enum class PokerRules : int32_t { Normal = 0 };
using PlayerStatus = TablePlayerStatus;
using ConnectionStatus = TableConnectionStatus;
using RoleInGame = TableRoleInGame;
using MoneyType = TableMoneyType;

}  // namespace Poker
