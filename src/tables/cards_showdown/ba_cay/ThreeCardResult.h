#pragma once
// ThreeCardResult: the settlement of a Ba Cay hand ("showPrize"): each player's result and the side
// bets between players.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tables/cards_showdown/ba_cay/BaCayEnums.h"

namespace BaCay {

struct ResultPrize {
    std::string AccountID;
    int32_t Change = 0;  // above 0 a win, below 0 a loss
    int32_t Sum = 0;
    BaCayRank Rank = BaCayRank::NORMAL;
    bool IsChickenKiller = false;
    std::string OwnerText;
    PORTAL_JSON_FIELDS(AccountID, Change, Sum, Rank, IsChickenKiller, OwnerText)
};

// A side bet offered by From to To; IsWinner: the offering player won.
struct BetOtherLog {
    std::string From;
    std::string To;
    int32_t Money = 0;
    bool Accepted = false;
    bool IsWinner = false;

    BetOtherLog() = default;
    BetOtherLog(std::string from, std::string to, int32_t money) : From(std::move(from)), To(std::move(to)), Money(money) {}

    PORTAL_JSON_FIELDS(From, To, Money, Accepted, IsWinner)
};

struct ThreeCardResult {
    std::optional<std::vector<ResultPrize>> ResultList;
    std::optional<std::vector<BetOtherLog>> BetOtherLogs;
    PORTAL_JSON_FIELDS(ResultList, BetOtherLogs)
};

}  // namespace BaCay
