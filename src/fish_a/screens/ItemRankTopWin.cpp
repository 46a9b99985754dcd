/*
 * Builds and fills one row of a winners list with three labels; Template must have created them
 * before Init has anything to write to, and OnCloned remaps them for a copied row.
 */
#include "fish_a/screens/ItemRankTopWin.h"

#include "fish_a/core/util/AppUtils.h"
#include "lobby/LayoutKit.h"

namespace Vurev {

Platform::GameObject* ItemRankTopWin::Template(Platform::GameObject* parent) {
    Platform::GameObject* row = LayoutKit::Node("ItemRankTopWin", parent, false);
    auto* item = row->AddComponent<ItemRankTopWin>();
    AddTexts(row, {{&item->rank, "TxtRank"}, {&item->userName, "TxtName"}, {&item->prizeValue, "TxtPrize"}}, item);
    return row;
}

void ItemRankTopWin::Init(int32_t rankNumber, const std::string& nickName, int64_t prize, bool isTop) {
    // By the rank, not the row index: rank 1 takes the second colour.
    Paint(rankNumber % 2 != 0);
    Put(rank, std::to_string(rankNumber), isTop);
    Put(userName, nickName, isTop);
    // Only the text is formatted and highlighted; isTop comes from the caller and is not derived
    // from the rank.
    Put(prizeValue, AppUtils::FormatMoney4(prize), isTop);
}

void ItemRankTopWin::OnCloned(const Platform::CloneMap& map) {
    ItemRow::OnCloned(map);
    for (auto* text : {&rank, &userName, &prizeValue}) map.Remap(*text);
}

}  // namespace Vurev
