#pragma once
// The Blackjack table's wire records: the room with its round (boxes, hands, who must act and
// what they may do), bets, actions and payouts. Keys match the member names in any letter case;
// enumerations travel as their integers. A box position is its owner's seat Position.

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

namespace BlackJack {
enum class EPhrase : int32_t {
    None = 0, Betting = 1, Dealing = 2, InsurancePhrase = 3, PlayerActions = 4, DealerActions = 5, Result = 6
};
}  // namespace BlackJack

// A player's action, also the "Request" argument (as its integer).
enum class EAction : int32_t {
    None = 0, Bet = 1, Stand = 2, Hit = 3, DoubleDown = 4, Split = 5, Surrender = 6, Insurance = 7, EvenMoney = 8, Clear = 9
};
enum class EHandStatus : int32_t { None = 0, Bust = 1, Stand = 2, Surrender = 3, DoubleDown = 4, MaxValue = 5, Blackjack = 6 };
// Payout kinds; the insurance payout is spelled as the servers spell it.
enum class EPrize : int32_t { Normal = 0, Blackjack = 1, EvenMoney = 2, Insurrance = 3 };
// Declared by the servers; no record carries it.
enum class EBlackjackPair : int32_t { NoPair = 0, MixedPair = 1, ColoredPair = 2, PerfectPair = 3 };

struct BlackjackBetLog {
    std::string AccountId;
    int64_t Amount = 0;

    PORTAL_JSON_FIELDS(AccountId, Amount)
};

// Cards (casino card codes, in dealing order) and totals: Sum[0] counts every ace as 1 (above 21
// when bust), a second, higher total is there when an ace can count 11.
struct BlackjackHand {
    std::vector<int32_t> Cards;
    std::vector<int32_t> Sum;
    int32_t BestSum = 0;
    EHandStatus Status = EHandStatus::None;

    PORTAL_JSON_FIELDS(Cards, Sum, BestSum, Status)
};

// A hand in a box: Index 0, or 1 for the hand a split made.
struct BlackjackBoxHand : BlackjackHand {
    int32_t Position = 0;
    int32_t Index = 0;
    std::vector<BlackjackBetLog> BettingLogs;

    PORTAL_JSON_DERIVED(BlackjackHand, Position, Index, BettingLogs)
};

struct BlackjackDealerHand : BlackjackHand {};

struct BlackjackBox {
    int32_t Position = 0;
    std::vector<BlackjackBoxHand> Hands;  // one, or two after a split
    std::optional<BlackjackBetLog> Insurance;
    std::string Owner;

    PORTAL_JSON_FIELDS(Position, Hands, Insurance, Owner)
};

// Who must act: in the insurance phase one entry per player offered a side bet (Actions holds
// Insurance or EvenMoney); in the players' phase the first entry is the box and hand whose turn it
// is, with the buttons to offer.
struct BlackjackActiveRole {
    std::string AccountId;
    EAction Action = EAction::None;
    int32_t Position = 0;
    int32_t Hand = 0;
    std::vector<EAction> Actions;

    PORTAL_JSON_FIELDS(AccountId, Action, Position, Hand, Actions)
};

// An action taken, with the acted hand after it and, after a split, the new second hand.
struct BlackjackPlayerAction {
    std::string AccountId;
    EAction Action = EAction::None;
    int32_t Position = 0;
    BlackjackBoxHand Hand;
    std::optional<BlackjackBoxHand> Splittedhand;
    std::vector<EAction> Actions;

    PORTAL_JSON_FIELDS(AccountId, Action, Position, Hand, Splittedhand, Actions)
};

// A bet echoed to everyone (and the "Bet" reply of the local player); Position is the box.
struct BlackjackBet {
    std::string Id;
    int64_t Balance = 0;
    int64_t Amount = 0;
    int32_t Position = 0;

    PORTAL_JSON_FIELDS(Id, Balance, Amount, Position)
};

struct BlackjackPrize : Casino::Prize {
    EPrize Type = EPrize::Normal;
    int32_t Hand = 0;  // the paid hand's index in its box
    std::string Description;

    PORTAL_JSON_DERIVED(Casino::Prize, Type, Hand, Description)
};

struct BlackjackSession : Session {
    BlackJack::EPhrase Phrase = BlackJack::EPhrase::None;
    BlackjackDealerHand DealerHand;
    std::vector<BlackjackBox> Boxes;
    std::vector<BlackjackActiveRole> Roles;
    std::vector<BlackjackPrize> Prizes;
    std::vector<EventPrizeDTO> EventPrizes;

    PORTAL_JSON_DERIVED(Session, Phrase, DealerHand, Boxes, Roles, Prizes, EventPrizes)
};

struct BlackjackPlayerGameState : PlayerGameState {};

struct BlackjackRoom : Room {
    std::optional<BlackjackSession> Session;
    std::vector<BlackjackPlayerGameState> Players;
    int32_t Deck = 0;
    Platform::Json::Decimal RevenuePercent;
    bool EventEnabled = false;

    PORTAL_JSON_DERIVED(Room, Session, Players, Deck, RevenuePercent, EventEnabled)
};
