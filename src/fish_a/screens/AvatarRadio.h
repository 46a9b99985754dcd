#pragma once
// AvatarRadio: a picture of the local player's avatar. On start it joins the AvatarManager and
// shows the player's avatar; an id outside the portal's avatar pictures shows the first one.

#include <cstdint>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Image.h"

namespace Vurev {

class AvatarRadio : public Platform::Component {
public:
    void SetAvatar(int32_t avatarId);

    Platform::Handle<Platform::Image> avatar;

protected:
    void Start() override;
};

}  // namespace Vurev
