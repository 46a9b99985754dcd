#pragma once
// Dancing::Model::AccumulateGame: the crazy game's state, inside the player record ("JoinGame",
// "ResultSpin") and as the answer to every pick ("ResultAccumulateGame"): the letters collected,
// the steps played of the steps the server fixed, the boxes picked so far and what each step gave.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/json/Decimal.h"
#include "platform/json/Json.h"

namespace Dancing::Model {

// One played step: its prize picture (PrizeID mod 100, counted from 1), the multiplier it adds
// (truncated) and its prize.
struct AccumulateItemsData {
    int32_t Step = 0;
    int32_t PrizeID = 0;
    Platform::Json::Decimal Multiplier;
    int64_t PrizeStep = 0;

    // The multiplier as the running multiplier adds it: truncated, 0 when out of range.
    int32_t WholeMultiplier() const;

    PORTAL_JSON_FIELDS(Step, PrizeID, Multiplier, PrizeStep)
};

struct AccumulateGame {
    static constexpr int32_t MaxLetters = 5;

    int64_t GameSessionID = 0;
    int32_t CurrentStep = 0;
    int32_t TotalStep = 0;
    int32_t PrizeID = 0;
    int32_t Multiplier = 0;
    int32_t TotalMultiplier = 0;
    int64_t StepValue = 0;
    int64_t TotalStepValue = 0;
    int32_t IsCrazy = 0;  // 1: the result is multiplied by 10 more
    int64_t TotalPrizeValue = 0;
    std::optional<std::vector<int32_t>> SelectedItems;  // box positions 1 ... 24 in step order
    int32_t Items = 0;                                  // letters collected, 0 ... 5
    std::optional<std::vector<Model::AccumulateItemsData>> AccumulateItemsData;

    // The entry of step `index` (0 based), or none when the list is absent or shorter.
    const Model::AccumulateItemsData* Item(int32_t index) const;
    // The box position picked at step `index` (0 based), or 0 when there is none.
    int32_t Selected(int32_t index) const;

    PORTAL_JSON_FIELDS(GameSessionID, CurrentStep, TotalStep, PrizeID, Multiplier, TotalMultiplier, StepValue,
                       TotalStepValue, IsCrazy, TotalPrizeValue, SelectedItems, Items, AccumulateItemsData)
};

}  // namespace Dancing::Model
