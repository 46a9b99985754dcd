#pragma once
// The Sicbo table's wire records (three dice, 50 bet gates, a jackpot) and the board's gate
// description. Keys match the member names in any letter case; enumerations travel as their
// integers (a value the client does not know is kept as its number).

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/json/Json.h"
#include "tables/framework/CasinoPrize.h"
#include "tables/framework/JackpotPrizeResponsDTO.h"
#include "tables/framework/PlayerGameState.h"
#include "tables/framework/Room.h"
#include "tables/framework/Session.h"

namespace Sicbo {
enum class EPhrase : int32_t { None = 0, Betting = 1, Result = 2 };

// The 50 gates, numbered from 1: Big, Small, the triples, any triple, the doubles, the sums 4 to
// 17, the pairs of two different faces in ascending order, the single faces.
enum class EGate : int32_t {
    Big = 1, Small, Triple_1, Triple_2, Triple_3, Triple_4, Triple_5, Triple_6, Any_Triple,
    Double_1, Double_2, Double_3, Double_4, Double_5, Double_6,
    Sum_4, Sum_5, Sum_6, Sum_7, Sum_8, Sum_9, Sum_10, Sum_11, Sum_12, Sum_13, Sum_14, Sum_15, Sum_16, Sum_17,
    Pair_12, Pair_13, Pair_14, Pair_15, Pair_16, Pair_23, Pair_24, Pair_25, Pair_26, Pair_34, Pair_35, Pair_36,
    Pair_45, Pair_46, Pair_56,
    Dice_1, Dice_2, Dice_3, Dice_4, Dice_5, Dice_6,
};

// A payout line; Position is the EGate paid.
using Prize = Casino::Prize;
}  // namespace Sicbo

struct SicboResult {
    std::vector<int32_t> Dices;  // the three dice, each 1 to 6
    std::vector<Sicbo::EGate> WinGates;

    PORTAL_JSON_FIELDS(Dices, WinGates)
};

// A bet echoed to everyone (and the "Bet" reply); id is the bettor's account key.
struct SicboBet {
    std::string id;
    int64_t balance = 0;
    int64_t amount = 0;
    Sicbo::EGate gate = Sicbo::EGate::Big;

    PORTAL_JSON_FIELDS(id, balance, amount, gate)
};

// One bet line of a round (no Nickname); the client builds its own for re-betting.
struct SicboBetLog {
    std::string AccountId;
    int64_t Amount = 0;
    Sicbo::EGate Gate = Sicbo::EGate::Big;

    SicboBetLog() = default;
    SicboBetLog(std::string accountId, int64_t amount, Sicbo::EGate gate)
        : AccountId(std::move(accountId)), Amount(amount), Gate(gate) {}

    PORTAL_JSON_FIELDS(AccountId, Amount, Gate)
};

struct SicboSession : Session {
    SicboResult Result;
    Sicbo::EPhrase Phrase = Sicbo::EPhrase::None;
    std::vector<SicboBetLog> BetLogs;
    std::vector<Sicbo::Prize> Prizes;
    JackpotPrizeResponsDTO JackpotPrizes;

    PORTAL_JSON_DERIVED(Session, Result, Phrase, BetLogs, Prizes, JackpotPrizes)
};

struct SicboPlayerGameState : PlayerGameState {};

struct SicboRoom : Room {
    std::optional<SicboSession> Session;
    std::vector<SicboPlayerGameState> Players;

    PORTAL_JSON_DERIVED(Room, Session, Players)
};

// One gate of the Sicbo board as the table builds it (never sent): its label, payout multiplier
// and bet limit as a multiple of the room value.
struct SicboBetGateInfoModel {
    Sicbo::EGate gate = Sicbo::EGate::Big;
    std::string name;
    int32_t multi = 0;
    int32_t max = 0;

    SicboBetGateInfoModel() = default;
    SicboBetGateInfoModel(Sicbo::EGate id, std::string label, int32_t multiplier, int32_t limit)
        : gate(id), name(std::move(label)), multi(multiplier), max(limit) {}
};
