/*
 * Builds and fills one row of a winners list. Init derives both the highlight and the detail text
 * from the reward type and isTop, and OnCloned remaps the labels for a copied row.
 */
#include "fish_a/screens/ItemRankNormal.h"

#include "core/VerrinLocalization.h"
#include "fish_a/core/util/AppUtils.h"
#include "lobby/LayoutKit.h"

namespace Vurev {

Platform::GameObject* ItemRankNormal::Template(Platform::GameObject* parent) {
    Platform::GameObject* row = LayoutKit::Node("ItemRankNormal", parent, false);
    auto* item = row->AddComponent<ItemRankNormal>();
    AddTexts(row, {{&item->userName, "TxtName"}, {&item->time, "TxtTime"}, {&item->room, "TxtRoom"},
                   {&item->win, "TxtWin"}, {&item->detail, "TxtDetail"}}, item);
    return row;
}

void ItemRankNormal::Init(int index, int32_t roomId, const std::string& nickName, int64_t amount,
                          const std::string& timeCreate, int32_t rewardType, bool isTop) {
    Paint(index % 2 != 0);
    const bool jackpot = rewardType == 1;
    // Both conditions are needed: a row with isTop set but another reward type stays plain.
    const bool lit = jackpot && isTop;
    Put(userName, nickName, lit);
    Put(time, timeCreate, lit);
    Put(room, RoomName(roomId), lit);
    Put(win, AppUtils::FormatMoney4(amount), lit);
    // The reward type is tested first, so type 2 with isTop gives MINI_GAME; type 1 gives
    // TOP_JACKPOT or, without isTop, TAKE_JACKPOT.
    const char* kind = !jackpot ? "MINI_GAME" : isTop ? "TOP_JACKPOT" : "TAKE_JACKPOT";
    Put(detail, VerrinLocalization::GetTranslationText(kind), lit);
}

void ItemRankNormal::OnCloned(const Platform::CloneMap& map) {
    ItemRow::OnCloned(map);
    for (auto* text : {&userName, &time, &room, &win, &detail}) map.Remap(*text);
}

}  // namespace Vurev
