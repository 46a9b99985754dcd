/*
 * Picks a handler by the message code inside a response, then carries the result into the shared
 * player record and on to whichever lobby, popup and sound views exist. Both handlers read their
 * keys first and stop before changing anything when one is missing or of the wrong type. A login
 * answer must also be claimed from the start-up before it fills the settings; an exchange answer
 * has no such gate. Views may be absent, so the data is stored with or without them.
 */
#include "fish_b/logic/OutGameLogicManager.h"

#include "core/VerrinLocalization.h"
#include "fish_b/logic/CONFIG.h"
#include "fish_b/logic/ClientAccountModel.h"
#include "fish_b/logic/IRoomViews.h"
#include "fish_b/logic/PayloadReader.h"
#include "fish_b/logic/UIManager.h"
#include "fish_b/logic/VantoraGetGameData.h"
#include "fish_b/logic/VantoraMainPlayerInfo.h"
#include "platform/engine/core/Log.h"

namespace Vantora {

OutGameLogicManager& OutGameLogicManager::Instance() {
    static OutGameLogicManager handler;
    return handler;
}

void OutGameLogicManager::OutGameHandleResponse(const Platform::Realtime::OperationResponse& response) {
    // Read directly rather than through PayloadReader, so a response without an integer code is
    // ignored with no log line.
    const int32_t* code = response.parameters.Get<int32_t>(static_cast<uint8_t>(RESPONSE_CODE::CTP_TAG));
    if (!code) return;
    switch (static_cast<RESPONSE_CODE>(*code)) {
        case RESPONSE_CODE::MST_SERVER_LOGIN: HandleLoginResponse(response); break;
        case RESPONSE_CODE::MST_SERVER_RESPONSE_EXCHANGE_MOX_TO_GEM:
        case RESPONSE_CODE::MST_SERVER_RESPONSE_EXCHANGE_GEM_TO_MOX: HandleExchangeResponse(*code, response); break;
        default: break;  // invitations (25) among them: no handling
    }
}

bool OutGameLogicManager::HandleLoginResponse(const Platform::Realtime::OperationResponse& response) {
    PayloadReader read(response, static_cast<int32_t>(RESPONSE_CODE::MST_SERVER_LOGIN));
    const std::string* account = read.Get<std::string>(2);
    // Key 3 is read only once key 2 was found, so a bad answer logs one failure and a single null
    // test covers both.
    const std::string* settings = account ? read.Get<std::string>(3) : nullptr;
    if (!settings) return false;
    std::string error;
    auto model = Platform::Json::Read<ClientAccountModel>(*account, &error);
    // The settings are parsed only after the account read, so `error` still holds the first
    // failure when it is logged.
    auto config = model ? Platform::Json::Read<ConfigSetting>(*settings, &error) : std::nullopt;
    if (!model || !config) {
        // Names the fault only: the account text is the player's.
        Platform::Log::Warning("fish b: a login answer that does not read: " + error);
        return false;
    }
    // An answer after the start-up gave up (the player was told it could not load) fills nothing.
    if (!VantoraGetGameData::TakeLoginAnswer()) return false;
    // Both texts have parsed and the answer is claimed, so nothing below can refuse it and leave
    // the state half filled.
    CONFIG::ConfigSetting = std::move(*config);
    loggedIn_ = true;
    // The record is filled before the lobby is refreshed, because the lobby call below is given no
    // account data.
    VantoraMainPlayerInfo::Instance().SetupInfo(*model);
    if (ILobbyPanel* lobby = UIManager::LobbyPanel()) {
        lobby->SetupInfo(true);
        lobby->SetCountTimeInLobby();
    }
    if (IPopupPanel* popups = UIManager::PopupPanel()) popups->HideLoading();
    return true;
}

void OutGameLogicManager::HandleExchangeResponse(int32_t code, const Platform::Realtime::OperationResponse& response) {
    PayloadReader read(response, code);
    const int64_t* portal = read.Get<int64_t>(1);
    const int64_t* inGame = portal ? read.Get<int64_t>(2) : nullptr;
    if (!inGame) return;
    // The in-game balance goes first here, the reverse of the key order; both are int64_t, so a
    // swap would still compile.
    VantoraMainPlayerInfo::Instance().SetupMoney(*inGame, *portal);
    if (ILobbyPanel* lobby = UIManager::LobbyPanel()) lobby->SetupInfo(false);
    if (IRoomSounds* sounds = RoomViews::Sounds()) sounds->PlaySuccessSound();
    IPopupPanel* popups = UIManager::PopupPanel();
    if (!popups) return;
    popups->HideLoading();
    IRoomPopups* shop = RoomViews::Popups();
    // The shop is asked only for MOX_TO_GEM. That direction with the shop open gives CLOSE_POPUP;
    // GEM_TO_MOX gives SHOW_MARK even when it is open.
    const bool closeShop = code == static_cast<int32_t>(RESPONSE_CODE::MST_SERVER_RESPONSE_EXCHANGE_MOX_TO_GEM) &&
                           shop && shop->CheckShopOpenViewer();
    popups->ShowCommandPopup(VerrinLocalization::GetTranslationText("VTR_CONTENT_SERVER_SUCCESS"),
                             closeShop ? COMMAND_SERVER::CLOSE_POPUP : COMMAND_SERVER::SHOW_MARK,
                             POPUP_LEVEL_PRIORITY::NONE);
}

}  // namespace Vantora
