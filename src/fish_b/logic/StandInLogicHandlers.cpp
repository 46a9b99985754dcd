/*
 * Takes over the router's three handler slots and acts on three kinds of response: login, server
 * command and ping. A login answer fills the settings and the player info, refreshes the lobby and
 * starts the clock with a ping; a command becomes a popup; a ping answer goes to SyncTimeControl.
 * Panels and clock may be absent, and each is checked before use.
 */
#include "fish_b/logic/StandInLogicHandlers.h"

#include "fish_b/logic/AppUtils.h"
#include "fish_b/logic/CONFIG.h"
#include "fish_b/logic/ClientAccountModel.h"
#include "fish_b/logic/SyncTimeControl.h"
#include "fish_b/logic/UIManager.h"
#include "fish_b/logic/VantoraMainPlayerInfo.h"
#include "platform/engine/core/Log.h"

namespace Vantora {

void StandInLogicHandlers::Awake() {
    auto& router = ReceiveResponse::Instance();
    // Replaces whatever handlers were registered before.
    router.inGame = router.together = router.outGame = this;
}

void StandInLogicHandlers::OnDestroy() {
    auto& router = ReceiveResponse::Instance();
    // Clears only the slots that still point here, so a handler registered later survives, while
    // the router keeps no pointer to a destroyed component.
    for (IResponseHandler** slot : {&router.inGame, &router.together, &router.outGame})
        if (*slot == this) *slot = nullptr;
}

void StandInLogicHandlers::HandleResponse(int32_t code, const Platform::Realtime::OperationResponse& response) {
    switch (code) {
        case static_cast<int32_t>(RESPONSE_CODE::MST_SERVER_LOGIN):
            // A login answer that arrives during play is ignored, leaving settings and player info
            // as they are.
            if (UIManager::CurrentScreen() != SCREEN_CODE::INGAME) HandleLogin(response);
            break;
        case static_cast<int32_t>(RESPONSE_CODE::MST_SERVER_COMMANDING): HandleCommand(response); break;
        case static_cast<int32_t>(RESPONSE_CODE::MST_SERVER_PING):
            if (SyncTimeControl* clock = SyncTimeControl::Instance) clock->HandlePing(response);
            break;
        default: break;
    }
}

void StandInLogicHandlers::HandleLogin(const Platform::Realtime::OperationResponse& response) {
    const std::string* account = response.parameters.Get<std::string>(2);
    const std::string* settings = response.parameters.Get<std::string>(3);
    std::string error;
    auto model = account ? Platform::Json::Read<ClientAccountModel>(*account, &error) : std::nullopt;
    // Read only once the account has been read, so `error` keeps the first fault.
    auto config = settings && model ? Platform::Json::Read<ConfigSetting>(*settings, &error) : std::nullopt;
    if (!model || !config) {
        // Names the fault only: the account text is the player's.
        Platform::Log::Warning("fish b: a login answer that does not read: " + error);
        return;
    }
    // Both texts have been read by now; a bad answer therefore returns above with settings, player
    // info and `loggedIn` untouched.
    CONFIG::ConfigSetting = std::move(*config);
    VantoraMainPlayerInfo::Instance().SetupInfo(*model);
    loggedIn = true;
    if (ILobbyPanel* lobby = UIManager::LobbyPanel()) {
        lobby->SetupInfo(true);
        lobby->SetCountTimeInLobby();
    }
    if (IPopupPanel* popups = UIManager::PopupPanel()) popups->HideLoading();
    Platform::Log::Info("fish b: logged in");
    // The answer to this ping sets the server clock.
    if (SyncTimeControl* clock = SyncTimeControl::Instance) clock->SendPing();
}

void StandInLogicHandlers::HandleCommand(const Platform::Realtime::OperationResponse& response) {
    // Defaults come first because the results of the two reads below are not checked.
    int32_t error = 0, command = static_cast<int32_t>(COMMAND_SERVER::NONE);
    response.parameters.TryGet<int32_t>(1, error);
    response.parameters.TryGet<int32_t>(2, command);
    if (IPopupPanel* popups = UIManager::PopupPanel()) {
        popups->HideLoading();
        popups->ShowCommandPopup(AppUtils::GetErrorMessage(error), static_cast<COMMAND_SERVER>(command),
                                 POPUP_LEVEL_PRIORITY::NONE);
    }
}

}  // namespace Vantora
