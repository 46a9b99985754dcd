#pragma once
// ItemRankTopWin: one row of the top winners: rank, name and prize.

#include <cstdint>
#include <string>

#include "fish_a/screens/ItemRow.h"

namespace Vurev {

class ItemRankTopWin : public ItemRow {
public:
    // A hidden row template under `parent`.
    static Platform::GameObject* Template(Platform::GameObject* parent);
    void Init(int32_t rankNumber, const std::string& nickName, int64_t prizeValue, bool isTop);

    Platform::Handle<Platform::Text> rank, userName, prizeValue;

    void OnCloned(const Platform::CloneMap& map) override;
};

}  // namespace Vurev
