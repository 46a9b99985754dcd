/*
 * Edits a parsed copy of the kept player record and stores it back only after the edit returns; a
 * missing or non-object record stays as it was.
 */
#include "slots/themes_a/dancing/MultiSlotRecord.h"

#include "slots/engine/multislot/MultiSlotManager.h"

namespace Dancing::MultiSlotRecord {

void Update(const std::function<void(nlohmann::ordered_json& player)>& edit) {
    auto* multi = dynamic_cast<MultiSlotManager*>(IMultiSlotScreen::Current());
    if (!multi || !multi->DancingData) return;
    nlohmann::ordered_json tree = multi->DancingData->Source.Tree();
    if (!tree.is_object()) return;
    edit(tree);
    multi->DancingData->Source = Platform::Json::Raw(tree);
}

}  // namespace Dancing::MultiSlotRecord
