#pragma once
// ProfileCloseButton: makes the button it sits on close the scene's profile window (the close
// buttons of the shop and of the agency list).

#include <string>

#include "platform/engine/core/Component.h"

class ProfileCloseButton : public Platform::Component {
public:
    std::string TypeName() const override { return "ProfileCloseButton"; }

protected:
    void Start() override;
};
