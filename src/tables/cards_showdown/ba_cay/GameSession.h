#pragma once
// BaCay::GameSession: the room and its hand ("joinGame", "startGame", "startBettingTime",
// "startAnimationTime", "showAllResult", "updateSession"), with its seats. The owner is the dealer.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/OrderedMap.h"
#include "tables/cards_showdown/TablePlayerModel.h"
#include "tables/cards_showdown/ba_cay/Card.h"
#include "tables/cards_showdown/ba_cay/ThreeCardResult.h"

namespace BaCay {

struct PlayerModel : TablePlayerModel {
    bool FedChicken = false;
    std::optional<ThreeCardsHand> Hand;
    PORTAL_JSON_DERIVED(TablePlayerModel, FedChicken, Hand)
};

struct BaCayGameLoop {
    BaCayPhrases Phrase = BaCayPhrases::CONFIRM;
    int32_t Elapsed = 0;
    bool IsTimerPaused = false;
    std::optional<std::map<std::string, int32_t>> BetLogs;
    std::optional<std::vector<BetOtherLog>> BetOtherLogs;
    // Who paid into the chicken pot this hand; the pot is their number times MinBet.
    std::optional<std::vector<std::string>> FedChickenLogs;
    PORTAL_JSON_FIELDS(Phrase, Elapsed, IsTimerPaused, BetLogs, BetOtherLogs, FedChickenLogs)
};

// The players of a table by account key, in the order the server lists them: the views walk them
// in that order.
using PlayerMap = Platform::Json::OrderedMap<std::string, PlayerModel>;

struct GameSession {
    std::string CurrentGameLoopId;
    std::string Name;
    bool IsFull = false;
    bool IsEnough = false;
    bool IsPlaying = false;
    std::string OwnerId;
    GameRule Rule = GameRule::NORMAL;
    BaCay::MoneyType MoneyType = BaCay::MoneyType::XU;
    int32_t MinBet = 0;
    int32_t MaxBet = 0;
    std::optional<std::vector<std::string>> Positions;
    int32_t CountActivePlayer = 0;
    std::optional<PlayerMap> Players;
    int32_t CountPlayers = 0;
    std::optional<BaCayGameLoop> GameLoop;

    PORTAL_JSON_FIELDS(CurrentGameLoopId, Name, IsFull, IsEnough, IsPlaying, OwnerId, Rule, MoneyType, MinBet, MaxBet,
                       Positions, CountActivePlayer, Players, CountPlayers, GameLoop)
};

}  // namespace BaCay
