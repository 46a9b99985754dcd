#pragma once
// The Sedie table's wire records (four two-faced discs under a bowl; bets on how many face up).
// Keys match the member names in any letter case; enumerations travel as their integers (a value
// the client does not know is kept as its number). Sedie::EResult starts at -1: None is -1 and
// NoUp (no disc face up) is 0, so 0 is an outcome, not an absence.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/json/Json.h"
#include "tables/framework/CasinoPrize.h"
#include "tables/framework/PlayerGameState.h"
#include "tables/framework/Room.h"
#include "tables/framework/Session.h"

namespace Sedie {
enum class EGate : int32_t { Even = 1, Odd = 2, ThreeDown = 3, ThreeUp = 4, FourDown = 5, FourUp = 6 };
enum class EPhrase : int32_t { None = 0, Shaking = 1, Betting = 2, OpenPlate = 3, Result = 4 };
enum class EResult : int32_t { None = -1, NoUp = 0, OneUp = 1, TwoUp = 2, ThreeUp = 3, FourUp = 4 };

// A payout line; Position is the EGate paid.
using Prize = Casino::Prize;
}  // namespace Sedie

// A bet echoed to everyone (and the "Bet" reply); id is the bettor's account key.
struct SedieBet {
    std::string id;
    int64_t balance = 0;
    int64_t amount = 0;
    Sedie::EGate gate = Sedie::EGate::Even;

    PORTAL_JSON_FIELDS(id, balance, amount, gate)
};

// One bet line of a round (no Nickname); the client builds its own for re-betting.
struct SedieBetLog {
    std::string AccountId;
    int64_t Amount = 0;
    Sedie::EGate Gate = Sedie::EGate::Even;

    SedieBetLog() = default;
    SedieBetLog(std::string accountId, int64_t amount, Sedie::EGate gate)
        : AccountId(std::move(accountId)), Amount(amount), Gate(gate) {}

    PORTAL_JSON_FIELDS(AccountId, Amount, Gate)
};

struct SedieSession : Session {
    Sedie::EResult Result = Sedie::EResult::None;
    Sedie::EPhrase Phrase = Sedie::EPhrase::None;
    std::vector<SedieBetLog> BetLogs;
    std::vector<Sedie::Prize> Prizes;

    PORTAL_JSON_DERIVED(Session, Result, Phrase, BetLogs, Prizes)
};

struct SediePlayerGameState : PlayerGameState {};

struct SedieRoom : Room {
    std::optional<SedieSession> Session;
    std::vector<SediePlayerGameState> Players;
    std::vector<Sedie::EResult> History;  // carried; the road comes from "GetGameHistory"

    PORTAL_JSON_DERIVED(Room, Session, Players, History)
};
