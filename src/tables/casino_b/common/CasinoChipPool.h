#pragma once
// The chips of the second casino family's tables: the split of an amount into chips, largest
// first (what stays below the smallest chip shows no chip), and the pool of flying and stacked
// chips, which only grows: a chip is the first pooled one not shown in the hierarchy (a chip in a
// hidden panel counts as free), else a new hidden copy of the template.

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/engine/core/GameObject.h"

namespace CasinoChipSplit {
// (chip, count) pairs, largest chip first, of `total` over `chips` (any order).
using Split = std::vector<std::pair<int64_t, int64_t>>;
Split Convert(int64_t total, std::vector<int64_t> chips);
int64_t Count(const Split& split);
}  // namespace CasinoChipSplit

class CasinoChipPool {
public:
    void SetTemplate(Platform::GameObject* sample) { template_ = sample; }
    Platform::GameObject* Get();
    size_t Size() const { return pool_.size(); }
    void Clear() { pool_.clear(); }
    // Hides every pooled object (a table reset); they stay pooled.
    void HideAll() {
        for (const auto& object : pool_)
            if (auto* o = object.Get()) o->SetActive(false);
    }

private:
    Platform::Handle<Platform::GameObject> template_;
    std::vector<Platform::Handle<Platform::GameObject>> pool_;
};
