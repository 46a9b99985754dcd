#pragma once
// Poker::PlayerModel: one seat of the Poker table, with the parts only a seat carries: its best
// hand at the showdown, its result and the pre-selections the server offers it.

#include <cstdint>
#include <optional>
#include <vector>

#include "tables/cards_showdown/TablePlayerModel.h"
#include "tables/cards_showdown/poker/Card.h"
#include "tables/cards_showdown/poker/PokerEnums.h"

namespace Poker {

struct HandInfo {
    // Element 0: the player's own cards in the best hand; element 1: the community cards in it.
    std::optional<std::vector<std::vector<int32_t>>> CardValues;
    FamilyName Name = FamilyName::None;
    PORTAL_JSON_FIELDS(CardValues, Name)
};

struct PokerResult {
    int64_t Refund = 0;
    int64_t Revenue = 0;
    PORTAL_JSON_FIELDS(Refund, Revenue)
};

struct PokerAutoDetail {
    PokerAuto Action = PokerAuto::None;
    bool Valid = false;
    int64_t Value = 0;
    PORTAL_JSON_FIELDS(Action, Valid, Value)
};

struct PlayerModel : TablePlayerModel {
    int64_t BetInRound = 0;
    int64_t TotalBet = 0;
    PokerActions LastAction{};
    std::optional<std::vector<Card>> Cards;
    std::optional<HandInfo> BestHandInfo;
    bool IsDealer = false;
    bool IsSmallBlind = false;
    bool IsBigBlind = false;
    std::optional<PokerResult> Result;
    PokerAuto Auto = PokerAuto::None;
    std::optional<std::vector<PokerAutoDetail>> AutoList;
    bool IsAutoBuyIn = false;
    int64_t LastBuyIn = 0;
    int64_t Chips = 0;
    bool IsAllIn = false;
    bool IsFold = false;
    bool IsTalked = false;
    bool IsInRound = false;

    PORTAL_JSON_DERIVED(TablePlayerModel, BetInRound, TotalBet, LastAction, Cards, BestHandInfo, IsDealer, IsSmallBlind,
                        IsBigBlind, Result, Auto, AutoList, IsAutoBuyIn, LastBuyIn, Chips, IsAllIn, IsFold, IsTalked,
                        IsInRound)
};

}  // namespace Poker
