#pragma once
// MauBinhResult: one player's result for one row of the comparison. Results order by the wire
// value of their ResultFamily (BinhLung -1 before MauThau 0); SortResults keeps results of equal
// family in the order they came.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tables/cards_showdown/mau_binh/Card.h"
#include "tables/cards_showdown/mau_binh/MauBinhEnums.h"

namespace MauBinh {

struct MauBinhResult {
    std::string AccountId;
    ResultType ResultFamily = ResultType::MauThau;
    std::optional<std::vector<Card>> CardFamily;
    int32_t Score = 0;
    int32_t Index = 0;  // the row: 1 first, 2 second, 3 last
    int32_t OrderHaBai = 0;
    int64_t Money = 0;
    std::string ResultName;

    friend bool operator<(const MauBinhResult& a, const MauBinhResult& b) {
        return static_cast<int32_t>(a.ResultFamily) < static_cast<int32_t>(b.ResultFamily);
    }

    PORTAL_JSON_FIELDS(AccountId, ResultFamily, CardFamily, Score, Index, OrderHaBai, Money, ResultName)
};

// Sorts by family, lowest wire value first, keeping the arrival order among equals.
void SortResults(std::vector<MauBinhResult>& results);

}  // namespace MauBinh
