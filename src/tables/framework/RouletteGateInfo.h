#pragma once
// RouletteGateInfo: one bet area as the Roulette table describes it for itself (not a wire
// record): its gate id, the single-number gates (13 to 49) it covers, its label in the bet note,
// what it pays (Multi to 1) and its largest stake as a multiple of the room value.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct RouletteGateInfo {
    int32_t Id = 0;
    std::vector<int32_t> Groups;
    std::string Name;
    int32_t Multi = 0;
    int32_t MaxFactor = 0;

    RouletteGateInfo() = default;
    RouletteGateInfo(int32_t id, std::vector<int32_t> groups, std::string name, int32_t multi, int32_t maxFactor)
        : Id(id), Groups(std::move(groups)), Name(std::move(name)), Multi(multi), MaxFactor(maxFactor) {}
};
