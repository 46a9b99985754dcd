#pragma once
// ItemRankNormal: one row of the normal-room jackpot winners: name, time, room, prize and what was won.

#include <cstdint>
#include <string>

#include "fish_a/screens/ItemRow.h"

namespace Vurev {

class ItemRankNormal : public ItemRow {
public:
    // A hidden row template under `parent`.
    static Platform::GameObject* Template(Platform::GameObject* parent);
    void Init(int index, int32_t roomId, const std::string& nickName, int64_t amount, const std::string& timeCreate,
              int32_t rewardType, bool isTop);

    Platform::Handle<Platform::Text> userName, time, room, win, detail;

    void OnCloned(const Platform::CloneMap& map) override;
};

}  // namespace Vurev
