/*
 * Builds and fills one row of a jackpot list: Template makes the labels that Init later writes,
 * and OnCloned remaps their handles for a copied row.
 */
#include "fish_a/screens/ItemRank.h"

#include "fish_a/core/util/AppUtils.h"
#include "lobby/LayoutKit.h"

namespace Vurev {

Platform::GameObject* ItemRank::Template(Platform::GameObject* parent) {
    Platform::GameObject* row = LayoutKit::Node("ItemRank", parent, false);
    auto* item = row->AddComponent<ItemRank>();
    AddTexts(row, {{&item->userName, "TxtName"}, {&item->time, "TxtTime"}, {&item->room, "TxtRoom"},
                   {&item->win, "TxtWin"}}, item);
    return row;
}

void ItemRank::Init(int index, const std::string& nameStr, const std::string& timeStr, int64_t roomType,
                    int64_t amount, int32_t rewardType) {
    Paint(index % 2 != 0);
    // One flag serves all four labels, so the row is highlighted as a whole or not at all. The
    // background depends on the index alone.
    const bool lit = rewardType == 1;
    Put(userName, nameStr, lit);
    Put(time, timeStr, lit);
    Put(room, RoomName(roomType), lit);
    Put(win, AppUtils::FormatMoney4(amount), lit);
}

void ItemRank::OnCloned(const Platform::CloneMap& map) {
    ItemRow::OnCloned(map);
    for (auto* text : {&userName, &time, &room, &win}) map.Remap(*text);
}

}  // namespace Vurev
