#pragma once
// ChangeVipToGoldLine: one VIP level row of the VIP club's trade table: the level's name, the
// player's points, what they are worth at the level's rate and the trade button. The panel
// fills it; the row has no behaviour of its own.

#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

class ChangeVipToGoldLine : public Platform::Component {
public:
    Platform::Handle<Platform::Text> txtLevelName, txtCurrentVipPoint, txtMoxValue;
    Platform::Handle<Platform::Button> btnTrade;

    void OnCloned(const Platform::CloneMap& map) override {
        map.Remap(txtLevelName);
        map.Remap(txtCurrentVipPoint);
        map.Remap(txtMoxValue);
        map.Remap(btnTrade);
    }
    std::string TypeName() const override { return "ChangeVipToGoldLine"; }
};
