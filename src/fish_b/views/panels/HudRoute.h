#pragma once
// HudRoute: where a command of the game screen goes. On the online room it is a request to the
// game server, on the offline game a call of the local server; on any other screen it is dropped.

#include "fish_b/logic/ILogicOffline.h"
#include "fish_b/logic/UIManager.h"

namespace Vantora::HudRoute {

template <class Online, class Offline>
void Route(Online online, Offline offline) {
    switch (UIManager::CurrentScreen()) {
        case SCREEN_CODE::INGAME: online(); break;
        case SCREEN_CODE::OFFLINE:
            if (ILogicOffline* local = LogicOffline::Bound()) offline(*local);
            break;
        default: break;
    }
}

}  // namespace Vantora::HudRoute
