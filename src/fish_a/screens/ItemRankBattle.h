#pragma once
// ItemRankBattle: one row of the battle ranking: rank, name, battles won of battles played, profit.

#include <cstdint>
#include <string>

#include "fish_a/screens/ItemRow.h"

namespace Vurev {

class ItemRankBattle : public ItemRow {
public:
    // A hidden row template under `parent`.
    static Platform::GameObject* Template(Platform::GameObject* parent);
    void Init(int index, int32_t rankUser, const std::string& nickName, int64_t winCount, int64_t total, int64_t profitUser,
              bool isTop);

    Platform::Handle<Platform::Text> rank, nameUser, winRate, profit;

    void OnCloned(const Platform::CloneMap& map) override;
};

}  // namespace Vurev
