/*
 * Builds and fills one row of a battle ranking; Template creates the labels, Init writes them and
 * OnCloned remaps them for a copied row.
 */
#include "fish_a/screens/ItemRankBattle.h"

#include "fish_a/core/util/AppUtils.h"
#include "lobby/LayoutKit.h"

namespace Vurev {

Platform::GameObject* ItemRankBattle::Template(Platform::GameObject* parent) {
    Platform::GameObject* row = LayoutKit::Node("ItemRankBattle", parent, false);
    auto* item = row->AddComponent<ItemRankBattle>();
    AddTexts(row, {{&item->rank, "TxtRank"}, {&item->nameUser, "TxtName"}, {&item->winRate, "TxtWinRate"},
                   {&item->profit, "TxtProfit"}}, item);
    return row;
}

void ItemRankBattle::Init(int index, int32_t rankUser, const std::string& nickName, int64_t winCount, int64_t total,
                          int64_t profitUser, bool isTop) {
    // The stripe follows the list index, not rankUser, so neighbouring rows differ even when their
    // ranks are equal.
    Paint(index % 2 != 0);
    Put(rank, std::to_string(rankUser), isTop);
    Put(nameUser, nickName, isTop);
    // Plain text, not a quotient: 6 wins of 10 show as 6/10, and a total of 0 needs no special
    // case.
    Put(winRate, std::to_string(winCount) + "/" + std::to_string(total), isTop);
    Put(profit, AppUtils::FormatMoney4(profitUser), isTop);
}

void ItemRankBattle::OnCloned(const Platform::CloneMap& map) {
    ItemRow::OnCloned(map);
    for (auto* text : {&rank, &nameUser, &winRate, &profit}) map.Remap(*text);
}

}  // namespace Vurev
