/*
 * Turns a confirm message from the server into a popup and, for some kinds, a balance update.
 * HandleProcess reads the kind from parameter 1 and shows its text; UpdateMoneyPlayer then takes
 * balances from parameters 2 and 3 of the same response, stores them in the shared player info and
 * refreshes the screen in view. The viewer's question instead opens a confirm popup whose accept
 * action, AcceptJoinBoard, sends a request back.
 */
#include "fish_b/views/popups/MessageController.h"

#include <optional>

#include "core/VerrinLocalization.h"
#include "fish_b/logic/Actor.h"
#include "fish_b/logic/InGameLogicManager.h"
#include "fish_b/logic/SendRequest.h"
#include "fish_b/logic/UIManager.h"
#include "fish_b/logic/VantoraMainPlayerInfo.h"
#include "fish_b/logic/VurevGameLogic.h"
#include "fish_b/views/scene/AudioManager.h"

namespace Vantora {

namespace {

// A balance key as the server sends it: a 64-bit or a 32-bit integer.
std::optional<int64_t> Amount(const Platform::Realtime::ParameterTable& table, uint8_t key) {
    // A 32-bit value widens without loss. An absent key gives nullopt and not 0, since 0 would be
    // taken for a real balance.
    if (const int64_t* v = table.Get<int64_t>(key)) return *v;
    if (const int32_t* v = table.Get<int32_t>(key)) return *v;
    return std::nullopt;
}

void Command(const char* key, COMMAND_SERVER command) {
    // Without a popup panel no message is shown, but the caller still goes on to its balance
    // update.
    if (IPopupPanel* popups = UIManager::PopupPanel())
        popups->ShowCommandPopup(VerrinLocalization::GetTranslationText(key), command, POPUP_LEVEL_PRIORITY::NONE);
}

}  // namespace

MessageController& MessageController::Instance() {
    static MessageController instance;
    return instance;
}

void MessageController::HandleProcess(const Platform::Realtime::OperationResponse& response) {
    int32_t kind = 0;
    // A response without a 32-bit kind under key 1 is dropped, with neither popup nor balance
    // change.
    if (!response.parameters.TryGet<int32_t>(1, kind)) return;
    switch (static_cast<CONFIRM_MESSAGE>(kind)) {
        case CONFIRM_MESSAGE::ENOUGHT_MONEY_JOIN_BOARD: break;
        case CONFIRM_MESSAGE::NOT_ENOUGHT_TO_EXCHANGE_MOX: Command("VTR_NOT_ENOUGH_COIN", COMMAND_SERVER::NONE); break;
        case CONFIRM_MESSAGE::NOT_ENOUGHT_TO_EXCHANGE_GEM:
            Command("VTR_NOT_ENOUGH_MONEY_PAYMENT", COMMAND_SERVER::NONE);
            break;
        case CONFIRM_MESSAGE::EXCHANGE_MONEY_SUCCESSED:
            Command("VTR_CONTENT_SERVER_SUCCESS", COMMAND_SERVER::NONE);
            // This runs before UpdateMoneyPlayer, so the room's handler still sees the old stored
            // balances. There may be no room, hence the test.
            if (VurevGameLogic* room = InGameLogicManager::Instance().vurevGameLogic.get()) room->HandleUIViewerBuyGold();
            UpdateMoneyPlayer(response, true);
            break;
        case CONFIRM_MESSAGE::KICK_PLAYER:
            Command("VTR_KICK_PLAYER", COMMAND_SERVER::KICK_PLAYER);
            UpdateMoneyPlayer(response, false);
            break;
        case CONFIRM_MESSAGE::ROOM_LOGIC_ERROR:
            Command("VTR_ROOM_LOGIC_ERROR", COMMAND_SERVER::NONE);
            UpdateMoneyPlayer(response, false);
            break;
        case CONFIRM_MESSAGE::VIEWER_JOINBOARD_QUESTION:
            if (IRoomPopups* popups = RoomViews::Popups())
                popups->ShowConfirmPopup(VerrinLocalization::GetTranslationText("VTR_VIEWER_JOINBOARD_QUESTION"),
                                         &MessageController::AcceptJoinBoard, nullptr, POPUP_LEVEL_PRIORITY::NONE,
                                         "BUTTON_ACCEPT");
            break;
        case CONFIRM_MESSAGE::TRANSACTION_FAIL:
            Command("VTR_TRANSACTION_FAIL", COMMAND_SERVER::NONE);
            UpdateMoneyPlayer(response, false);
            break;
        default: break;
    }
}

void MessageController::UpdateMoneyPlayer(const Platform::Realtime::OperationResponse& response, bool isUpdateHeader) {
    auto& player = VantoraMainPlayerInfo::Instance();
    // A missing balance keeps its stored value: with 500 under key 2 and nothing under key 3, the
    // in-game balance becomes 500 and the other stays.
    const int64_t inGame = Amount(response.parameters, 2).value_or(player.InGameBalance);
    const int64_t outGame = Amount(response.parameters, 3).value_or(player.OutGameBalance);
    if (auto* audio = AudioManager::Instance().Get()) audio->PlaySuccessSound();
    // Only a successful exchange passes true; for the other kinds the balance under key 3 is read
    // but not stored.
    if (isUpdateHeader) player.SetupMoney(inGame, outGame);
    else player.SetupMoney(inGame);
    const SCREEN_CODE screen = UIManager::CurrentScreen();
    if (screen == SCREEN_CODE::LOBBY) {
        if (ILobbyPanel* lobby = UIManager::LobbyPanel()) lobby->SetupInfo(false);
    } else if (screen == SCREEN_CODE::INGAME) {
        VurevGameLogic* room = InGameLogicManager::Instance().vurevGameLogic.get();
        // The actor gets the balance from the player info, so SetupMoney has to run first.
        if (room && room->mainActor) room->mainActor->SetInGameBalance(player.InGameBalance);
    }
}

void MessageController::AcceptJoinBoard() {
    // The table stays empty: accepting sends no parameters of its own.
    SendRequest::Table table;
    SendRequest::MST_Client_Viewer_Join_Board(table);
}

}  // namespace Vantora
