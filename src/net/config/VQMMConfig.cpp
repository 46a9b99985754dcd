/*
 * Builds the wheel's slot maps: coin and prize texts are fixed literals numbered by position,
 * while free-turn texts are looked up by id in the localization at the time of the call.
 */
#include "net/config/VQMMConfig.h"

#include "core/VerrinLocalization.h"

namespace {

// Key and Pos both count from 1 in list order, so reordering the texts moves them to other slots.
VQMMConfig::Map Slots(std::initializer_list<const char*> texts) {
    VQMMConfig::Map map;
    int32_t slot = 1;
    for (const char* text : texts) {
        map[slot] = VQMMConfig(slot, text);
        ++slot;
    }
    return map;
}

}  // namespace

VQMMConfig::Map VQMMConfig::GetResultCoin() {
    return Slots({"2.000.000 Xu", "300.000 Xu", "3.000.000 Xu", "500.000 Xu", "1.000.000 Xu", "100.000 Xu",
                  "5.000.000 Xu", "200.000 Xu"});
}

VQMMConfig::Map VQMMConfig::GetResultPrize() {
    return Slots({"<color=yellow> 100.000 Zul </color>", "Lose", "<color=yellow> 20.000 Zul </color>",
                  "<color=yellow> 2.000 Zul </color>", "<color=yellow> 50.000 Zul </color>",
                  "<color=yellow> 5.000 Zul </color>", "<color=yellow> 10.000 Zul </color>",
                  "<color=yellow> 1.000 Zul </color>"});
}

std::optional<VQMMConfig> VQMMConfig::MapReward(int32_t id) {
    if (id < 1 || id > 12) return std::nullopt;
    const std::string phrase = VerrinLocalization::GetTranslationText("vqmm_rw" + std::to_string(id));
    // Ids 9 to 12 share position 8: id 10 is keyed 10 in GetResultFree but carries Pos 8.
    const int32_t pos = id <= 8 ? id : 8;
    if (id == 12) return VQMMConfig(pos, phrase);
    return VQMMConfig(pos, "<color=yellow>" + phrase + "</color>");
}

VQMMConfig::Map VQMMConfig::GetResultFree() {
    Map map;
    for (int32_t id = 1; id <= 12; ++id)
        if (auto slot = MapReward(id)) map[id] = std::move(*slot);
    return map;
}
