/*
 * Splits an amount greedily into chip counts and hands out chip objects, reusing hidden ones
 * before copying the template.
 */
#include "tables/casino_b/common/CasinoChipPool.h"

#include <algorithm>
#include <functional>

#include "platform/engine/core/Engine.h"

CasinoChipSplit::Split CasinoChipSplit::Convert(int64_t total, std::vector<int64_t> chips) {
    std::sort(chips.begin(), chips.end(), std::greater<>());
    Split split;
    int64_t rest = total;
    for (int64_t chip : chips) {
        // Skipping chips of zero or less keeps the division defined; 270 over {100, 50, 10} gives
        // counts 2, 1 and 2.
        if (chip <= 0 || chip > rest) continue;
        const int64_t count = rest / chip;
        split.emplace_back(chip, count);
        rest -= count * chip;
    }
    return split;
}

int64_t CasinoChipSplit::Count(const Split& split) {
    int64_t n = 0;
    for (const auto& [chip, count] : split) n += count;
    return n;
}

Platform::GameObject* CasinoChipPool::Get() {
    for (const auto& chip : pool_)
        if (auto* c = chip.Get(); c && !c->ActiveInHierarchy()) return c;
    Platform::GameObject* sample = template_.Get();
    if (!sample) return nullptr;
    Platform::GameObject* copy = Platform::Instantiate(sample, sample->Parent());
    // Until the caller shows the chip, another Get can return this same one.
    copy->SetActive(false);
    pool_.emplace_back(copy);
    return copy;
}
