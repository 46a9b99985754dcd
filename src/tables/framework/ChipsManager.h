#pragma once
// ChipsManager: a pile of chips showing an amount: one column (ColChipManager) per non-zero
// decimal digit, lowest digit first, at ten fixed places, with the amount's label drawn behind
// the columns and the lower denominations in front of the higher ones.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/ui/Text.h"

class ChipsManager : public Platform::Component {
public:
    static constexpr int MaxColumns = 10;
    // The columns' places, in order of use.
    static constexpr std::array<Platform::Vector2, MaxColumns> ListPos = {{{80, -25},
                                                                           {80, 20},
                                                                           {40, -25},
                                                                           {40, 20},
                                                                           {0, -25},
                                                                           {0, 20},
                                                                           {-40, -25},
                                                                           {-40, 20},
                                                                           {-80, -25},
                                                                           {-80, 20}}};

    Platform::Handle<Platform::GameObject> ColChip;  // a column template (ColChipManager)
    Platform::Handle<Platform::Text> TxtChip;
    Platform::Vector2 Pos{};                        // own local position at start

    // A free (inactive) column from the pool, or a new one.
    Platform::GameObject* GetCol();
    // Shows `coin`: 0 hides the pile; a negative amount shows only its label.
    void Init(int64_t coin);

    int32_t Columns() const { return _column; }
    const std::vector<Platform::Handle<Platform::GameObject>>& Pool() const { return _poolCols; }

    // A pile under `parent` with its label and (hidden) column template.
    static ChipsManager* Build(Platform::GameObject* parent, const std::string& name);

    void OnCloned(const Platform::CloneMap& map) override;
    std::string TypeName() const override { return "ChipsManager"; }

protected:
    void Start() override;

private:
    std::vector<Platform::Handle<Platform::GameObject>> _poolCols;
    int32_t _column = 0;
};
