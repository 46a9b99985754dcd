#pragma once
// The Baccarat table's wire records: the room snapshot with its round, the hands, the bets and the
// results the roads are built from. Keys match the member names in any letter case; enumerations
// travel as their integers (a value the client does not know is kept as its number). A room
// without a round (no Session) is the table's to ignore.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/json/DateTime.h"
#include "platform/json/Json.h"
#include "tables/framework/CasinoPrize.h"
#include "tables/framework/PlayerGameState.h"
#include "tables/framework/Room.h"
#include "tables/framework/Session.h"

namespace Baccarat {
enum class EGate : int32_t { Banker = 1, Player = 2, Tie = 3, BankerPair = 4, PlayerPair = 5 };
enum class EPhrase : int32_t { None = 0, Betting = 1, Dealing = 2, Result = 3 };
enum class EResult : int32_t { None = 0, Banker = 1, Player = 2, Tie = 3 };
enum class EPlayerStatus : int32_t { Lobby = 0, InRoom = 1 };

// A payout line; Position is the EGate paid.
using Prize = Casino::Prize;

// A player of the Baccarat model (read by nothing; the Blackjack player record derives from it).
struct Player {
    int32_t AvatarId = 0;
    int64_t AccountId = 0;
    std::string Username;
    std::string Nickname;
    int64_t MoxBalance = 0;
    int64_t CoinBalance = 0;
    Platform::Json::DateTime LastAck;
    EPlayerStatus Status = EPlayerStatus::Lobby;
    bool Connected = false;
    std::string IpAddress;
    int32_t MerchantId = 0;
    int32_t SourceId = 0;

    PORTAL_JSON_FIELDS(AvatarId, AccountId, Username, Nickname, MoxBalance, CoinBalance, LastAck, Status, Connected,
                       IpAddress, MerchantId, SourceId)
};
}  // namespace Baccarat

enum class EPairResult : int32_t { None = 0, BankerPair = 1, PlayerPair = 2, Both = 3 };

// One hand; "updateHand" carries it bare for a third card.
struct BaccaratHand {
    int32_t Sum = 0;
    std::vector<int32_t> Cards;  // casino card codes
    bool IsPlayerHand = false;
    bool IsPair = false;

    PORTAL_JSON_FIELDS(Sum, Cards, IsPlayerHand, IsPair)
};

// A round's outcome: the element of the history reply and of the roads.
struct BaccaratSessionResult {
    Baccarat::EResult Winner = Baccarat::EResult::None;
    EPairResult Pair = EPairResult::None;
    int32_t BankerSum = 0;
    int32_t PlayerSum = 0;

    PORTAL_JSON_FIELDS(Winner, Pair, BankerSum, PlayerSum)
};

// A bet echoed to everyone (and the "Bet" reply); id is the bettor's account key.
struct BaccaratBet {
    std::string id;
    int64_t balance = 0;
    int64_t amount = 0;
    Baccarat::EGate gate = Baccarat::EGate::Banker;

    PORTAL_JSON_FIELDS(id, balance, amount, gate)
};

// One bet line of a round; the client builds its own for re-betting (no Nickname then).
struct BaccaratBetLog {
    std::string AccountId;
    int64_t Amount = 0;
    Baccarat::EGate Gate = Baccarat::EGate::Banker;
    std::string Nickname;

    BaccaratBetLog() = default;
    BaccaratBetLog(std::string accountId, int64_t amount, Baccarat::EGate gate)
        : AccountId(std::move(accountId)), Amount(amount), Gate(gate) {}

    PORTAL_JSON_FIELDS(AccountId, Amount, Gate, Nickname)
};

struct BaccaratSession : Session {
    BaccaratSessionResult Result;
    Baccarat::EPhrase Phrase = Baccarat::EPhrase::None;
    BaccaratHand BankerHand;
    BaccaratHand PlayerHand;
    std::vector<BaccaratBetLog> BetLogs;
    std::vector<Baccarat::Prize> Prizes;

    PORTAL_JSON_DERIVED(Session, Result, Phrase, BankerHand, PlayerHand, BetLogs, Prizes)
};

// A seat (so spelled on the servers' side too).
struct BaccratPlayerGameState : PlayerGameState {};

struct BaccaratRoom : Room {
    std::optional<BaccaratSession> Session;
    std::vector<BaccratPlayerGameState> Players;
    int32_t Deck = 0;  // cards left in the shoe

    PORTAL_JSON_DERIVED(Room, Session, Players, Deck)
};

// Records of the Baccarat model that the client neither sends nor reads.
struct BaccaratPlayerLeave {
    int64_t id = 0;
    int64_t reason = 0;

    PORTAL_JSON_FIELDS(id, reason)
};
struct BaccaratRemoveBet {
    int64_t Id = 0;
    int64_t Balance = 0;

    PORTAL_JSON_FIELDS(Id, Balance)
};
