#pragma once
// SuccessTranferGoldToCoin: the success panel of the gold-to-coin exchange, with the new gold
// and coin balances the server returned; the exchange form fills it and shows it.

#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Text.h"

class SuccessTranferGoldToCoin : public Platform::Component {
public:
    Platform::Handle<Platform::Text> ZulValue;
    Platform::Handle<Platform::Text> XuValue;

    void OnCloned(const Platform::CloneMap& map) override {
        map.Remap(ZulValue);
        map.Remap(XuValue);
    }
    std::string TypeName() const override { return "SuccessTranferGoldToCoin"; }
};
