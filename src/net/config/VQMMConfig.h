#pragma once
// VQMMConfig: the text of one slot of a lucky-wheel circle. The wheel window installs the built-in
// maps into the configuration on its first frame, so their texts follow the language chosen then.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/json/Json.h"

struct VQMMConfig {
    int32_t Pos = 0;
    std::optional<std::string> Description;

    VQMMConfig() = default;
    VQMMConfig(int32_t pos, std::optional<std::string> description) : Pos(pos), Description(std::move(description)) {}

    PORTAL_JSON_FIELDS(Pos, Description)

    using Map = Platform::Json::OrderedMap<int32_t, VQMMConfig>;
    // The coin, prize and free-turn circles (slots 1 to 8, 1 to 8 and 1 to 12), made anew on each call.
    static Map GetResultCoin();
    static Map GetResultPrize();
    static Map GetResultFree();
    // One free-turn slot: ids 1 to 11 coloured "vqmm_rw" phrases, 12 the plain "vqmm_rw12";
    // Pos is the id up to 8 and 8 above. Other ids give none.
    static std::optional<VQMMConfig> MapReward(int32_t id);
};
