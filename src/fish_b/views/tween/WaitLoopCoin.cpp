/*
 * Passes the animation's call to the coin view; an empty handle and a component without the
 * interface both end in the logged error.
 */
#include "fish_b/views/tween/WaitLoopCoin.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"

namespace Vantora {

void WaitLoopCoin::Wait() {
    if (auto* coin = dynamic_cast<ICoinLoopView*>(coinUI.Get())) {
        coin->WaitPlayLoop();
        return;
    }
    Platform::Log::Error(GetGameObject()->Path() + ": WaitLoopCoin has no coin view");
}

}  // namespace Vantora
