#pragma once
// MoneyLabel: the player's gem and portal-currency balances, refreshed every frame.

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Text.h"

namespace Vurev {

class MoneyLabel : public Platform::Component {
public:

    Platform::Handle<Platform::Text> lbGem, lbMox;

protected:
    void Update() override;
};

}  // namespace Vurev
