#pragma once
// Bullet: what a table bullet carries for its hits: the shooter's seat number (-1 for a remote
// player's bullet, which this client does not report), the gun and the client's bullet id.

#include <cstdint>
#include <string>

#include "platform/engine/core/Component.h"

namespace Vurev {

class Bullet : public Platform::Component {
public:
    int32_t userId = -1;
    int32_t gunId = 0;
    std::string bulletIdClient;
};

}  // namespace Vurev
