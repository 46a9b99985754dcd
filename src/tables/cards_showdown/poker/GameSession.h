#pragma once
// Poker::GameSession: the room and its running hand ("joinGame", "notifyChangePhrase"), with the
// hand, its turn and the turn's allowed actions.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/OrderedMap.h"
#include "tables/cards_showdown/poker/Card.h"
#include "tables/cards_showdown/poker/PlayerModel.h"
#include "tables/cards_showdown/poker/PokerEnums.h"

namespace Poker {

struct PokerActionDetail {
    PokerActions Action{};
    int64_t Min = 0;  // sent with Check, Call, Fold and AllIn; the lowest Bet or Raise
    int64_t Max = 0;
    PORTAL_JSON_FIELDS(Action, Min, Max)
};

// A turn ("notifyStartActions", and the hand's current one).
struct PokerState {
    std::string Account;  // account key of the player to act
    PokerActions DefautAction{};
    std::optional<std::vector<PokerActionDetail>> Actions;
    PORTAL_JSON_FIELDS(Account, DefautAction, Actions)
};

struct PokerGameLoop {
    std::optional<std::vector<std::string>> ListWinnerIDs;
    std::optional<std::vector<Card>> CommunityCards;
    std::optional<PokerState> CurrentState;
    PokerPhrases Phrase{};
    int64_t TempPot = 0;
    int64_t Pot = 0;
    PORTAL_JSON_FIELDS(ListWinnerIDs, CommunityCards, CurrentState, Phrase, TempPot, Pot)
};

// The players of a table by account key, in the order the server lists them: the views walk them
// in that order.
using PlayerMap = Platform::Json::OrderedMap<std::string, PlayerModel>;

struct GameSession {
    std::optional<std::vector<int64_t>> PotAllInSplit;
    std::string CurrentGameLoopId;
    std::string Name;
    bool IsPlaying = false;
    std::string OwnerId;
    PokerRules Rule = PokerRules::Normal;
    Poker::MoneyType MoneyType = Poker::MoneyType::XU;
    int32_t MinBet = 0;
    int32_t MaxBet = 0;
    int32_t CountActivePlayer = 0;
    std::optional<PlayerMap> Players;
    int32_t CountPlayers = 0;
    std::optional<PokerGameLoop> GameLoop;
    int32_t ClientElapsed = 0;
    int32_t ClientTotalTime = 0;

    PORTAL_JSON_FIELDS(PotAllInSplit, CurrentGameLoopId, Name, IsPlaying, OwnerId, Rule, MoneyType, MinBet, MaxBet,
                       CountActivePlayer, Players, CountPlayers, GameLoop, ClientElapsed, ClientTotalTime)
};

}  // namespace Poker
