/*
 * Fills or blanks one history row: Init leaves it empty and hidden, and MapData shows it again
 * with a record's slot numbers turned into text through VipVqmmManager's lookups.
 */
#include "minigames/session/wheels/VipVqmmHistoryEntry.h"

#include "core/Utils.h"
#include "minigames/session/wheels/VipVqmmManager.h"
#include "minigames/session/wheels/WheelTexts.h"
#include "platform/engine/core/GameObject.h"

using WheelTexts::Set;

void VipVqmmHistoryEntry::Init() {
    for (auto* t : {&TxtSessionId, &TxtTime, &TxtResult, &TxtMulti, &TxtPrize}) Set(*t, "");
    GetGameObject()->SetActive(false);
}

void VipVqmmHistoryEntry::MapData(const VipVqmmHistoryModel& record) {
    GetGameObject()->SetActive(true);
    Set(TxtSessionId, std::to_string(record.SpinId));
    Set(TxtTime, WheelTexts::DayMinute(record.CreatedTime));
    Set(TxtResult, VipVqmmManager::PrizeById(record.PositionIN));
    // The multiplier is the bare number, so PositionOUT 5 reads 10; an unknown slot reads 0, and
    // the prize text is empty in that case.
    Set(TxtMulti, std::to_string(VipVqmmManager::MultiById(record.PositionOUT)));
    Set(TxtPrize, Utils::NumberGroup(record.PrizeValue));
}

void VipVqmmHistoryEntry::OnCloned(const Platform::CloneMap& map) {
    for (auto* t : {&TxtSessionId, &TxtTime, &TxtResult, &TxtMulti, &TxtPrize}) map.Remap(*t);
}
