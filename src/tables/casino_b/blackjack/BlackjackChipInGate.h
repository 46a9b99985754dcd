#pragma once
// BlackjackChipInGate: the chip columns of one Blackjack stake. An amount shows its lowest
// non-zero decimal digits, units upward, one column a digit (d chips of 10^k), as many as there
// are column places; 0 hides the holder and a negative amount shows the holder without columns.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Math.h"

class ColChipManager;

class BlackjackChipInGate : public Platform::Component {
public:
    static constexpr int32_t MaxColumns = 10;

    Platform::Handle<Platform::GameObject> ColChip;  // one column (a ColChipManager), hidden
    std::vector<Platform::Vector2> _listPos{{-10, -9}, {22, 13}};

    void Init(int64_t coin);
    // The first hidden pooled column, else a new hidden one made from the template.
    ColChipManager* GetCol();

    // What the columns show now: (chip value, count) in order of placing.
    const std::vector<std::pair<int64_t, int32_t>>& Columns() const { return _shown; }
    int32_t ColumnCount() const { return _column; }

    static BlackjackChipInGate* Build(Platform::GameObject* parent, const std::string& name);
    std::string Describe() const override;
    std::string TypeName() const override { return "BlackjackChipInGate"; }

private:
    std::vector<Platform::Handle<ColChipManager>> _poolCols;
    std::vector<std::pair<int64_t, int32_t>> _shown;
    int32_t _column = 0;
};
