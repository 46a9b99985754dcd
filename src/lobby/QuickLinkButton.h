#pragma once
// QuickLinkButton: the floating button that opens and closes the mini-game launcher. Hidden
// while signed out (the installer and the sign-in decide) and in review mode.

#include "platform/engine/core/Component.h"

class QuickLinkButton : public Platform::Component {
public:
    void QuickLinkClick();
    std::string TypeName() const override { return "QuickLinkButton"; }

protected:
    void Start() override;
    void OnEnable() override;
};
