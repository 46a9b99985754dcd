#pragma once
// SimpleProfilePlayer: the player's short name, VIP rank name and, from VIP level 4, the VIP
// icon, set when it starts.

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Text.h"

namespace Vurev {

class SimpleProfilePlayer : public Platform::Component {
public:

    Platform::Handle<Platform::Text> lbName, lbLevel;
    Platform::Handle<Platform::GameObject> iconVip;

protected:
    void Start() override;
};

}  // namespace Vurev
