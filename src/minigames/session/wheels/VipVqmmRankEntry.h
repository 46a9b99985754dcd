#pragma once
// VipVqmmRankEntry: one row of the VIP lucky wheel's ranking tab. Nicknames come from other
// players, so their markup is removed before they are shown.

#include "net/records/VipVqmmRankModel.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Text.h"

class VipVqmmRankEntry : public Platform::Component {
public:
    Platform::Handle<Platform::Text> TxtNickname, TxtPrize, TxtTime;

    // Empties the row's texts and hides it.
    void Init();
    void MapData(const VipVqmmRankModel& record);

    void OnCloned(const Platform::CloneMap& map) override;
    std::string TypeName() const override { return "VipVqmmRankEntry"; }
};
