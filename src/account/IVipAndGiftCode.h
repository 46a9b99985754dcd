#pragma once
// IVipAndGiftCode: the profile window's VIP-code and gift-code window as the window opens it, on
// its gift-code page or its VIP-code page. The payment screens provide it
// (ProfileForms::BuildCodesWindow).

#include "platform/engine/core/Component.h"

class IVipAndGiftCode : public Platform::Component {
public:
    virtual void ShowPanelGiftCode() = 0;
    virtual void ShowPanelVipCode() = 0;
};
