/*
 * Builds and fills one row of a history list. Template makes the hidden row with its four labels.
 * The Init that takes a record turns its fields into texts and passes them to the other Init,
 * which colours the row and writes the labels without highlight. OnCloned remaps the handles for a
 * copied row.
 */
#include "fish_a/screens/ItemHistory.h"

#include "core/VerrinLocalization.h"
#include "fish_a/core/model/FishRecords.h"
#include "fish_a/core/util/AppUtils.h"
#include "fish_a/screens/RankLists.h"
#include "lobby/LayoutKit.h"

namespace Vurev {

namespace {

// The detail key of a game-history kind; none for an unknown kind.
const char* DetailKey(const std::string& type) {
    static const std::pair<const char*, const char*> kinds[] = {
        {"1", "LV_HISTORY_SHOT"},      {"3", "LV_HISTORY_FISHDIE"},   {"4", "LV_HISTORY_LUCKYFISH"},
        {"5", "LV_HISTORY_JACKPOT"},   {"6", "LV_HISTORY_TREASURE"},  {"7", "LV_HISTORY_WINARENA"},
        {"8", "LV_HISTORY_LOSEARENA"},
    };
    for (const auto& [kind, key] : kinds)
        if (type == kind) return key;
    return nullptr;
}

}  // namespace

Platform::GameObject* ItemHistory::Template(Platform::GameObject* parent) {
    Platform::GameObject* row = LayoutKit::Node("ItemHistory", parent, false);
    auto* item = row->AddComponent<ItemHistory>();
    AddTexts(row, {{&item->time, "TxtTime"}, {&item->room, "TxtRoom"}, {&item->win, "TxtWin"},
                   {&item->detail, "TxtDetail"}}, item);
    return row;
}

bool ItemHistory::Init(int index, const HistoryModel& data) {
    int64_t amount = 0;
    // Read before any label is written; checked later, a bad amount could leave the row half
    // filled.
    if (!RankLists::ReadNumber(data.Amount.value_or(""), amount)) return false;
    const std::string type = data.Type.value_or("");
    const std::string roomType = data.RoomType.value_or("");
    // An unrecognised room type becomes 0, which RoomName shows as the arena. Type 2 with room id
    // 15 gives the FISH_TYCOON text followed by (#15).
    const int64_t tier = roomType == "1" ? 1 : roomType == "2" ? 2 : roomType == "3" ? 3 : 0;
    std::string detailText;
    // A kind without a key, such as 2, still gets its row, with an empty detail.
    if (const char* key = DetailKey(type)) detailText = VerrinLocalization::GetTranslationText(key);
    // No separator is added here, so a space can come only from the translation or the value.
    if (type == "3") detailText += data.FishMutil.value_or("");
    Init(index, data.CreateTime.value_or(""), RoomName(tier) + " (#" + data.RoomId.value_or("") + ")",
         AppUtils::FormatMoney4(amount), detailText);
    return true;
}

void ItemHistory::Init(int index, const std::string& timeStr, const std::string& roomStr, const std::string& winStr,
                       const std::string& detailStr) {
    Paint(index % 2 != 0);
    Put(time, timeStr, false);
    Put(room, roomStr, false);
    Put(win, winStr, false);
    Put(detail, detailStr, false);
}

void ItemHistory::OnCloned(const Platform::CloneMap& map) {
    ItemRow::OnCloned(map);
    // A label added to the class must join this list, or its handle is not remapped in copies.
    for (auto* text : {&time, &room, &win, &detail}) map.Remap(*text);
}

}  // namespace Vurev
