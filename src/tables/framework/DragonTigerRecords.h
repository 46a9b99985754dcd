#pragma once
// The Dragon Tiger table's wire records: the room snapshot with its round, the bets and the
// results the road is built from. Keys match the member names in any letter case; enumerations
// travel as their integers. A room without a round (no Session) shows only its seats.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/Decimal.h"
#include "platform/json/Json.h"
#include "tables/framework/CasinoPrize.h"
#include "tables/framework/EventPrizeDTO.h"
#include "tables/framework/PlayerGameState.h"
#include "tables/framework/Room.h"
#include "tables/framework/Session.h"

namespace DragonTiger {
// The bet gates; no gate is 0.
enum class EGate : int32_t { Dragon = 1, Tiger = 2, Tie = 3, DragonEven = 4, DragonOdd = 5, TigerEven = 6, TigerOdd = 7 };
enum class EPhrase : int32_t { None = 0, Betting = 1, Dealing = 2, Result = 3 };
}  // namespace DragonTiger

// One side's cards as casino card codes (the table shows the first); Sum is not read.
struct DragonTigerHand {
    int32_t Sum = 0;
    std::vector<int32_t> Cards;

    PORTAL_JSON_FIELDS(Sum, Cards)
};

// A round's outcome: the side or Tie plus the winning side's odd or even gate, and both card
// values (the road shows the larger).
struct DragonTigerSessionResult {
    std::vector<DragonTiger::EGate> WinGates;
    int32_t Dragon = 0;
    int32_t Tiger = 0;

    PORTAL_JSON_FIELDS(WinGates, Dragon, Tiger)
};

struct DragonTigerBetLog {
    std::string AccountId;
    int64_t Amount = 0;
    DragonTiger::EGate Gate = DragonTiger::EGate::Dragon;
    std::string Nickname;

    PORTAL_JSON_FIELDS(AccountId, Amount, Gate, Nickname)
};

// A bet echoed to everyone (and the "Bet" reply of the local player); Gate is an EGate value.
struct DragonTigerBet {
    std::string Id;
    int64_t Balance = 0;
    int64_t Amount = 0;
    int32_t Gate = 0;

    PORTAL_JSON_FIELDS(Id, Balance, Amount, Gate)
};

struct DragonTigerSession : Session {
    DragonTigerSessionResult Result;
    DragonTiger::EPhrase Phrase = DragonTiger::EPhrase::None;
    DragonTigerHand DragonHand;
    DragonTigerHand TigerHand;
    std::vector<DragonTigerBetLog> BetLogs;
    std::vector<Casino::Prize> Prizes;
    std::vector<EventPrizeDTO> EventPrizes;

    PORTAL_JSON_DERIVED(Session, Result, Phrase, DragonHand, TigerHand, BetLogs, Prizes, EventPrizes)
};

struct DragonTigerPlayerGameState : PlayerGameState {};

struct DragonTigerRoom : Room {
    std::optional<DragonTigerSession> Session;
    bool EventEnabled = false;
    Platform::Json::Decimal RevenuePercent;  // the prize event's progress, 0 to 100
    std::vector<DragonTigerPlayerGameState> Players;
    int32_t Deck = 0;  // cards left in the shoe

    PORTAL_JSON_DERIVED(Room, Session, EventEnabled, RevenuePercent, Players, Deck)
};

// A gate's description with keys of its own (read by nothing yet).
struct DragonTigerGateProps {
    DragonTiger::EGate Gate = DragonTiger::EGate::Dragon;
    std::string Name;
    int32_t MaxMulti = 0;
    float PrizeMulti = 0;

    PORTAL_JSON_KEYED(("gate", Gate), ("name", Name), ("max_multi", MaxMulti), ("prize_multi", PrizeMulti))
};
