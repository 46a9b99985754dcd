#pragma once
// ItemRank: one row of the older jackpot list: name, time, room and prize; a jackpot row is highlighted.

#include <cstdint>
#include <string>

#include "fish_a/screens/ItemRow.h"

namespace Vurev {

class ItemRank : public ItemRow {
public:
    // A hidden row template under `parent`.
    static Platform::GameObject* Template(Platform::GameObject* parent);
    void Init(int index, const std::string& nameStr, const std::string& timeStr, int64_t roomType, int64_t amount,
              int32_t rewardType);

    Platform::Handle<Platform::Text> userName, time, room, win;

    void OnCloned(const Platform::CloneMap& map) override;
};

}  // namespace Vurev
