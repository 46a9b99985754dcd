#pragma once
// DiroLineHistory: one row of the Predict step history (its texts set by the layout).

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Text.h"

class DiroLineHistory : public Platform::Component {
public:
    Platform::Handle<Platform::Text> txtSesstion, txtTime, txtStep, txtGate, txtResult, txtReward, txtDetail;
    std::string TypeName() const override { return "DiroLineHistory"; }
};
