/*
 * Sorts a server message by the integer stored under its CTP_TAG parameter. An answer to an
 * exchange is first reported to the room popups and then still goes through the switch like the
 * others. The choice between the in-game and the lobby handler follows the screen that is current
 * when the message arrives, not the one it was asked from. Views are looked up again for each
 * message, and a missing one just loses its part of the work.
 */
#include "fish_b/logic/TogetherLogicManager.h"

#include "fish_b/logic/AppUtils.h"
#include "fish_b/logic/IRoomViews.h"
#include "fish_b/logic/InGameLogicManager.h"
#include "fish_b/logic/OutGameLogicManager.h"
#include "fish_b/logic/RoomRecords.h"
#include "fish_b/logic/UIManager.h"

namespace Vantora {

TogetherLogicManager& TogetherLogicManager::Instance() {
    static TogetherLogicManager handler;
    return handler;
}

namespace {

// Whether a message answers a currency exchange: its balances, a refusal as a command carrying the
// server's code, or a confirm message of an exchange's outcome.
bool AnswersExchange(RESPONSE_CODE code, const Platform::Realtime::OperationResponse& response) {
    switch (code) {
        case RESPONSE_CODE::MST_SERVER_RESPONSE_EXCHANGE_MOX_TO_GEM:
        case RESPONSE_CODE::MST_SERVER_RESPONSE_EXCHANGE_GEM_TO_MOX:
        // Any command counts as an answer here, whatever error code it carries.
        case RESPONSE_CODE::MST_SERVER_COMMANDING: return true;
        case RESPONSE_CODE::MST_SERVER_CONFIRM_MESSAGE: {
            int32_t kind = 0;
            // A confirm message without a readable kind in parameter 1 is not taken for an
            // exchange answer, but it still reaches the message controller through the switch
            // below.
            if (!response.parameters.TryGet<int32_t>(1, kind)) return false;
            switch (static_cast<CONFIRM_MESSAGE>(kind)) {
                case CONFIRM_MESSAGE::NOT_ENOUGHT_TO_EXCHANGE_MOX:
                case CONFIRM_MESSAGE::NOT_ENOUGHT_TO_EXCHANGE_GEM:
                case CONFIRM_MESSAGE::EXCHANGE_MONEY_SUCCESSED:
                case CONFIRM_MESSAGE::TRANSACTION_FAIL: return true;
                default: return false;
            }
        }
        default: return false;
    }
}

}  // namespace

void TogetherLogicManager::TogetherHandleResponse(const Platform::Realtime::OperationResponse& response) {
    const int32_t* code = response.parameters.Get<int32_t>(static_cast<uint8_t>(RESPONSE_CODE::CTP_TAG));
    if (!code) return;
    // This only notifies and does not consume the message: the balances, the command or the
    // confirm text are still handled in the switch.
    if (AnswersExchange(static_cast<RESPONSE_CODE>(*code), response))
        if (IRoomPopups* popups = RoomViews::Popups()) popups->ExchangeAnswered();
    switch (static_cast<RESPONSE_CODE>(*code)) {
        case RESPONSE_CODE::MST_SERVER_LOGIN:
        case RESPONSE_CODE::MST_SERVER_RESPONSE_EXCHANGE_MOX_TO_GEM:
        case RESPONSE_CODE::MST_SERVER_RESPONSE_EXCHANGE_GEM_TO_MOX:
            // Any screen but INGAME goes to the lobby handler, including UNSET when no screen
            // manager is installed.
            if (UIManager::CurrentScreen() == SCREEN_CODE::INGAME) InGameLogicManager::Instance().InGameHandleResponse(response);
            else OutGameLogicManager::Instance().OutGameHandleResponse(response);
            break;
        case RESPONSE_CODE::MST_SERVER_COMMANDING: {
            IPopupPanel* popups = UIManager::PopupPanel();
            if (!popups) break;
            popups->HideLoading();
            // The results of TryGet are not checked, so both variables start from a defined value:
            // error 0 and the command NONE.
            int32_t error = 0, command = static_cast<int32_t>(COMMAND_SERVER::NONE);
            response.parameters.TryGet<int32_t>(1, error);
            response.parameters.TryGet<int32_t>(2, command);
            popups->ShowCommandPopup(AppUtils::GetErrorMessage(error), static_cast<COMMAND_SERVER>(command),
                                     POPUP_LEVEL_PRIORITY::NONE);
            break;
        }
        case RESPONSE_CODE::MST_SERVER_CONFIRM_MESSAGE:
            // The two views are independent: without a popup host the message is still processed,
            // and without a message controller the loading popup is still hidden.
            if (IPopupPanel* popups = UIManager::PopupPanel()) popups->HideLoading();
            if (IMessageController* messages = RoomViews::MessageController()) messages->HandleProcess(response);
            break;
        default: break;
    }
}

}  // namespace Vantora
