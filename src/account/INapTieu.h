#pragma once
// INapTieu: the shop page of the profile window as the window opens it: on the gold top-up, the
// coin top-up or the cash-out page. The payment screens provide the shop (ProfileForms::BuildShop).

#include "platform/engine/core/Component.h"

class INapTieu : public Platform::Component {
public:
    virtual void ShowNapGold() = 0;
    virtual void ShowNapCoin() = 0;
    virtual void ShowTieu() = 0;
};
