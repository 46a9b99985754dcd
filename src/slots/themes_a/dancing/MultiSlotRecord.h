#pragma once
// Dancing::MultiSlotRecord: the multi-slot screen keeps the last Dancing player record it saw, so
// the theme resumes a bonus or crazy game from it when shown again; the games write each step's
// answer into that kept record. Nothing happens outside the multi-slot screen.

#include <functional>

#include <nlohmann/json.hpp>

namespace Dancing::MultiSlotRecord {

// Applies `edit` to the kept record's tree (an object) and stores the result.
void Update(const std::function<void(nlohmann::ordered_json& player)>& edit);

}  // namespace Dancing::MultiSlotRecord
