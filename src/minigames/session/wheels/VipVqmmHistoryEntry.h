#pragma once
// VipVqmmHistoryEntry: one row of the VIP lucky wheel's history tab.

#include "net/records/VipVqmmHistoryModel.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Text.h"

class VipVqmmHistoryEntry : public Platform::Component {
public:
    Platform::Handle<Platform::Text> TxtSessionId, TxtTime, TxtResult, TxtMulti, TxtPrize;

    // Empties the row's texts and hides it.
    void Init();
    void MapData(const VipVqmmHistoryModel& record);

    void OnCloned(const Platform::CloneMap& map) override;
    std::string TypeName() const override { return "VipVqmmHistoryEntry"; }
};
