#pragma once
// WaitingPlayer: one player's card in the battle waiting room: name (long names cut to 8
// characters and "..."), balance, VIP level name, the VIP icon above level 3, and the avatar.

#include <cstdint>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Vurev {

class WaitingPlayer : public Platform::Component {
public:
    // A card node "Player<slot>" under `parent` with its labels.
    static WaitingPlayer* Build(Platform::GameObject* parent, int32_t slot);

    Platform::Handle<Platform::Text> usernameLbl, moneyLbl, levelLbl;
    Platform::Handle<Platform::Image> avatar;
    Platform::Handle<Platform::GameObject> iconVip;
    int32_t avatarIndex = 0;  // the picture shown

    void SetPlayerInfo(const std::string& id, const std::string& nickname, int64_t balance, int32_t vipLevel,
                       int32_t avatarId);
    void SetAvatar(int32_t avatarId);
};

}  // namespace Vurev
