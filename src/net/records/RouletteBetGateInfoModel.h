#pragma once
// RouletteBetGateInfoModel: one bet gate of the Roulette table (its id, the groups it covers, name,
// payout multiple and stake limits). No operation reads or sends it; it is built only through its
// one constructor, with every member.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct RouletteBetGateInfoModel {
    RouletteBetGateInfoModel(int32_t ID, std::vector<int32_t> Groups, std::string Name, int32_t Multi, int64_t Min,
                             int64_t Max)
        : id(ID), groups(std::move(Groups)), name(std::move(Name)), multi(Multi), min(Min), max(Max) {}

    int32_t id;
    std::vector<int32_t> groups;
    std::string name;
    int32_t multi;
    int64_t min;
    int64_t max;
};
