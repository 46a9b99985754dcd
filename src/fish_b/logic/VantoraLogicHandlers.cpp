/*
 * Connects the router to the three handlers and filters login answers before the shared handling.
 * Outside the game screen a login goes straight to the lobby handler; everything else, a login on
 * the game screen included, passes to TogetherLogicManager.
 */
#include "fish_b/logic/VantoraLogicHandlers.h"

#include "fish_b/logic/InGameLogicManager.h"
#include "fish_b/logic/OflineLogicManager.h"
#include "fish_b/logic/OutGameLogicManager.h"
#include "fish_b/logic/SyncTimeControl.h"
#include "fish_b/logic/TogetherLogicManager.h"
#include "fish_b/logic/UIManager.h"
#include "platform/engine/core/Log.h"

namespace Vantora {

void VantoraLogicHandlers::Awake() {
    auto& router = ReceiveResponse::Instance();
    router.together = this;
    router.outGame = &OutGameLogicManager::Instance();
    router.inGame = &InGameLogicManager::Instance();
    // The lobby handler is a singleton that outlives the scene, so its flag from an earlier
    // session is cleared here.
    OutGameLogicManager::Instance().SetLoggedIn(false);
}

void VantoraLogicHandlers::OnDestroy() {
    auto& router = ReceiveResponse::Instance();
    // A slot is emptied only if it still holds what Awake put there, so a handler installed since
    // then stays.
    if (router.together == this) router.together = nullptr;
    if (router.outGame == &OutGameLogicManager::Instance()) router.outGame = nullptr;
    if (router.inGame == &InGameLogicManager::Instance()) router.inGame = nullptr;
    InGameLogicManager::Instance().Reset();
    OflineLogicManager::Instance().Reset();
    OutGameLogicManager::Instance().SetLoggedIn(false);
}

void VantoraLogicHandlers::HandleResponse(int32_t code, const Platform::Realtime::OperationResponse& response) {
    if (code == static_cast<int32_t>(RESPONSE_CODE::MST_SERVER_LOGIN) && UIManager::CurrentScreen() != SCREEN_CODE::INGAME) {
        // An answer the lobby does not accept ends here: loggedIn stays as it was and no ping is
        // sent.
        if (!OutGameLogicManager::Instance().HandleLoginResponse(response)) return;
        loggedIn = true;
        Platform::Log::Info("fish b: logged in");
        if (SyncTimeControl* clock = SyncTimeControl::Instance) clock->SendPing();
        return;
    }
    TogetherLogicManager::Instance().TogetherHandleResponse(response);
}

}  // namespace Vantora
