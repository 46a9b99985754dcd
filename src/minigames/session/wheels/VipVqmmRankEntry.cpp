/*
 * Fills one ranking row from a record and shows it, or empties and hides it, so a row that gets no
 * record after Init stays out of sight.
 */
#include "minigames/session/wheels/VipVqmmRankEntry.h"

#include "core/Utils.h"
#include "minigames/session/wheels/WheelTexts.h"
#include "platform/engine/core/GameObject.h"

using WheelTexts::Set;

void VipVqmmRankEntry::Init() {
    for (auto* t : {&TxtNickname, &TxtPrize, &TxtTime}) Set(*t, "");
    GetGameObject()->SetActive(false);
}

void VipVqmmRankEntry::MapData(const VipVqmmRankModel& record) {
    GetGameObject()->SetActive(true);
    Set(TxtNickname, WheelTexts::StripMarkup(record.Nickname));
    Set(TxtPrize, Utils::NumberGroup(record.PrizeValue));
    Set(TxtTime, WheelTexts::DayMinute(record.CreatedTime));
}

// The copy's handles must point at its own texts, or filling it would write into the source row.
void VipVqmmRankEntry::OnCloned(const Platform::CloneMap& map) {
    for (auto* t : {&TxtNickname, &TxtPrize, &TxtTime}) map.Remap(*t);
}
