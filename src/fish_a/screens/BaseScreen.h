#pragma once
// BaseScreen: one of the fish scene's four full screens (lobby, table, waiting room, offline
// table) as the screen manager switches them. `Show` and `Hide` are the screen's own opening and
// closing (the lobby opens on a page); the back key goes to the shown screen's `OnBack`.

#include "fish_a/core/protocol/Codes.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"

namespace Vurev {

class BaseScreen : public Platform::Component {
public:
    SCREEN_CODE screenCode = SCREEN_CODE::NONE;

    virtual void Show(LOBBY_TYPE /*lobbyType*/) { GetGameObject()->SetActive(true); }
    virtual void Hide() { GetGameObject()->SetActive(false); }
    virtual void OnBack() {}
    // The screen's answer to its own yes/no question.
    virtual void HandleClickYesPopup() {}
    // Stops every shot of the screen's table.
    virtual void CancelShoot() {}
};

}  // namespace Vurev
