#pragma once
// ItemHistory: one row of a history list: time, room, amount and detail (a game row) or time, description, amount and balance (a cash row).

#include <cstdint>
#include <string>

#include "fish_a/screens/ItemRow.h"

namespace Vurev {

struct HistoryModel;

class ItemHistory : public ItemRow {
public:
    // A hidden row template under `parent`.
    static Platform::GameObject* Template(Platform::GameObject* parent);
    // A game row; false, leaving the row as it was, when the amount is not a whole number.
    bool Init(int index, const HistoryModel& data);
    // A cash row: the texts as shown (amount and balance already formatted).
    void Init(int index, const std::string& timeStr, const std::string& roomStr, const std::string& winStr,
              const std::string& detailStr);

    Platform::Handle<Platform::Text> time, room, win, detail;

    void OnCloned(const Platform::CloneMap& map) override;
};

}  // namespace Vurev
