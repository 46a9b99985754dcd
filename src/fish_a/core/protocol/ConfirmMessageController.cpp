/*
 * Turns a confirm message into a popup and, for some messages, new balances. HandleProcess chooses
 * the popup by the message number. The two questions act only when the player accepts, through
 * GoChallenge or AcceptJoinBoard, which send a request to the server; three of the notices also
 * hand the response to UpdateMoneyPlayer. Without a screen manager the whole message is dropped,
 * balances included.
 */
#include "fish_a/core/protocol/ConfirmMessageController.h"

#include "fish_a/core/model/MainPlayerInfo.h"
#include "fish_a/core/protocol/IScreenManager.h"
#include "fish_a/core/model/MoneyText.h"
#include "fish_a/core/protocol/PhotonServer.h"
#include "fish_a/core/protocol/SendRequest.h"
#include "core/VerrinLocalization.h"

namespace Vurev {

ConfirmMessageController& ConfirmMessageController::GetInstance() {
    static ConfirmMessageController instance;
    return instance;
}

void ConfirmMessageController::HandleProcess(int32_t message, const Response& response) {
    IScreenManager* screens = IScreenManager::getInst();
    if (!screens) return;
    const auto command = [screens](const char* phrase, COMMAND_SERVER kind) {
        screens->ShowCommandPopup(VerrinLocalization::GetTranslationText(phrase), kind);
    };
    switch (static_cast<CONFIRM_MESSAGE>(message)) {
        case CONFIRM_MESSAGE::ENOUGHT_MONEY_JOIN_BOARD: {
            // In this message key 2 is an int32 room type, while UpdateMoneyPlayer reads the same
            // key as an int64 balance. Without it there is no room to join, so no question is
            // asked.
            const int32_t* roomType = response.parameters.Get<int32_t>(2);
            if (!roomType) return;
            const int32_t type = *roomType;
            // The type is captured by value, since the player may accept after this call has
            // returned and response is only a reference. Capturing this relies on the single
            // instance living as long as the process.
            screens->ShowConfirmPopup("KICK_PLAYER_FOR_NOT_ENOUGH_MONEY", [this, type] { GoChallenge(type); }, nullptr,
                                      "BUTTON_ACCEPT");
            return;
        }
        case CONFIRM_MESSAGE::NOT_ENOUGHT_TO_EXCHANGE_MOX: command("NOT_ENOUGH_GEM", COMMAND_SERVER::NONE); return;
        case CONFIRM_MESSAGE::NOT_ENOUGHT_TO_EXCHANGE_GEM:
            command("NOT_ENOUGH_MONEY_PAYMENT", COMMAND_SERVER::NONE);
            return;
        case CONFIRM_MESSAGE::EXCHANGE_MONEY_SUCCESSED:
            command("CONTENT_SERVER_SUCCESS", COMMAND_SERVER::NONE);
            UpdateMoneyPlayer(response);
            return;
        case CONFIRM_MESSAGE::KICK_PLAYER:
            command("KICK_PLAYER", COMMAND_SERVER::KICK_PLAYER);
            UpdateMoneyPlayer(response);
            return;
        case CONFIRM_MESSAGE::ROOM_LOGIC_ERROR:
            command("ROOM_LOGIC_ERROR", COMMAND_SERVER::NONE);
            UpdateMoneyPlayer(response);
            return;
        case CONFIRM_MESSAGE::VIEWER_JOINBOARD_QUESTION:
            screens->ShowConfirmPopup("VIEWER_JOINBOARD_QUESTION", [this] { AcceptJoinBoard(); }, nullptr,
                                      "BUTTON_ACCEPT");
            return;
    }
}

void ConfirmMessageController::UpdateMoneyPlayer(const Response& response) {
    const int64_t* gem = response.parameters.Get<int64_t>(2);
    // Without a gem balance nothing is updated, even when key 3 is there.
    if (!gem) return;
    const int64_t* mox = response.parameters.Get<int64_t>(3);
    if (!mox) {
        MainPlayerInfo::Instance().SetGemBalance(*gem);
        return;
    }
    MainPlayerInfo::Instance().ApplyBalances(*gem, *mox);
}

void ConfirmMessageController::GoChallenge(int32_t battleTypeRoom) {
    SendRequest::MST_Client_JoinRoom({{1, battleTypeRoom},
                                      {2, static_cast<int32_t>(GAME_TYPE::BATTLE_GAME_TYPE)},
                                      {3, int32_t{4}}});
    // The stake of the room type: its bet in the server's settings, when it has one.
    const auto& setting = Config::GetInstance()->configSetting;
    int64_t bet = 0;
    // Room types count from 1 and the array from 0, so type 3 reads battleBetArray[2]. A type
    // beyond the array, or settings that are not there, leaves the stake at 0.
    if (setting && battleTypeRoom >= 1 && static_cast<size_t>(battleTypeRoom) <= setting->battleBetArray.size())
        bet = setting->battleBetArray[battleTypeRoom - 1];
    if (IScreenManager* screens = IScreenManager::getInst()) screens->WaitingSetMoneyText(MoneyText::FormatMoney4(bet));
}

void ConfirmMessageController::AcceptJoinBoard() { SendRequest::MST_Client_Viewer_Join_Board({}); }

void ConfirmMessageController::QuitGame() {
    // The disconnect comes before the menu; the popups are hidden and the screen changed even when
    // there is no connection object.
    if (auto photon = PhotonServer::Instance()) photon->Disconnect();
    if (IScreenManager* screens = IScreenManager::getInst()) {
        screens->HideAllPopup();
        screens->ShowScreen(SCREEN_CODE::MENU_SCREEN, LOBBY_TYPE::NONE);
    }
}

}  // namespace Vurev
