#include "payments/VipHistoryEntry.h"

#include <cstdio>

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "platform/engine/core/GameObject.h"

void VipHistoryEntry::Init() {
    for (auto* text : {&TxtId, &TxtTime, &TxtService, &TxtPrize})
        if (auto* t = text->Get()) t->SetText("");
    GetGameObject()->SetActive(false);
}

std::string VipHistoryEntry::TimeText(const Platform::Json::DateTime& time) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d %02d:%02d", time.Day(), time.Month(), time.Year(), time.Hour(),
                  time.Minute());
    return buffer;
}

void VipHistoryEntry::MapData(const VipVqmmHistoryModel& spin) {
    GetGameObject()->SetActive(true);
    if (auto* t = TxtId.Get()) t->SetText(std::to_string(spin.SpinId));
    if (auto* t = TxtTime.Get()) t->SetText(TimeText(spin.CreatedTime));
    if (auto* t = TxtPrize.Get()) t->SetText(Utils::NumberGroup(spin.PrizeValue));
    if (auto* t = TxtService.Get()) t->SetText(VerrinLocalization::GetTranslationText("pay13"));  // the birthday wheel
}

void VipHistoryEntry::OnCloned(const Platform::CloneMap& map) {
    for (auto* text : {&TxtId, &TxtTime, &TxtService, &TxtPrize}) map.Remap(*text);
}
