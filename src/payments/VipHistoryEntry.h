#pragma once
// VipHistoryEntry: one row of the VIP wheel's spin history: the spin id, its time, the service
// (always the birthday wheel) and the prize.

#include <string>

#include "net/records/VipVqmmHistoryModel.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Text.h"

class VipHistoryEntry : public Platform::Component {
public:
    Platform::Handle<Platform::Text> TxtId, TxtTime, TxtService, TxtPrize;

    // Empties the texts and hides the row.
    void Init();
    void MapData(const VipVqmmHistoryModel& spin);
    // A spin time as the history shows it: "dd/MM/yyyy HH:mm".
    static std::string TimeText(const Platform::Json::DateTime& time);

    void OnCloned(const Platform::CloneMap& map) override;
    std::string TypeName() const override { return "VipHistoryEntry"; }
};
