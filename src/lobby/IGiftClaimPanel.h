#pragma once
// IGiftClaimPanel: the gift-claim panel of an inbox message as the inbox reaches it. The inbox
// sets the message id and shows the panel; the panel owns the inbox title while it is open. The
// lucky-wheel screens supply the panel (captcha and claim) through
// LobbyNeighbours::BuildGiftClaimPanel.

#include <cstdint>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"

class IGiftClaimPanel : public Platform::Component {
public:
    // The message whose gift is claimed; set before Show. Message ids travel as 64-bit numbers.
    int64_t inboxId = 0;

    virtual void Show() { GetGameObject()->SetActive(true); }
};
