#pragma once
// DiroLineTop: one row of the Predict top winners (its texts set by the layout).

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Text.h"

class DiroLineTop : public Platform::Component {
public:
    Platform::Handle<Platform::Text> txtTop, txtNickName, txtWinPrize;
    std::string TypeName() const override { return "DiroLineTop"; }
};
