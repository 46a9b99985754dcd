#pragma once
// BattleViewUserInfo: one row of the battle leader board, a player's name and score; the battle
// screen writes both.

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Text.h"

namespace Vurev {

class BattleViewUserInfo : public Platform::Component {
public:
    Platform::Handle<Platform::Text> userName, money;
};

}  // namespace Vurev
