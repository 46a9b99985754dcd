/*
 * Keeps track of the current message handler and carries out the messages both handlers treat
 * alike. Two references are involved: the static current handler, and the target the response
 * reader delivers to. They can differ, because a handler may become current while the connection
 * is down without becoming the target. The shared operations read their keys, update the player's
 * gem balance and drive the screens, doing without the screens when no screen manager exists.
 */
#include "fish_a/core/protocol/GameControl.h"

#include "core/VerrinLocalization.h"
#include "fish_a/core/model/MainPlayerInfo.h"
#include "fish_a/core/protocol/Codes.h"
#include "fish_a/core/protocol/IScreenManager.h"
#include "fish_a/core/protocol/PhotonServer.h"
#include "fish_a/core/protocol/ReceiveResponse.h"
#include "fish_a/core/protocol/SendRequest.h"
#include "fish_a/core/protocol/ServerMessageAdapter.h"
#include "platform/engine/core/Log.h"

namespace Vurev {

GameControl* GameControl::getInst() { return instance_; }

// Changes the current handler only; the reader's target stays as it was.
void GameControl::SetReferenceControl() { instance_ = this; }

void GameControl::Awake() {
    // A handler made later does not displace the first one here; it takes over through
    // BecomeCurrent or SetReferenceControl.
    if (!instance_) instance_ = this;
}

GameControl::~GameControl() {
    // Another handler may already be current, and its reference must survive this destruction. The
    // reader is told in either case, since it may still hold this handler although another one is
    // current.
    if (instance_ == this) instance_ = nullptr;
    ReceiveResponse::Instance().Forget(this);
}

void GameControl::BecomeCurrent(bool onlyWhileConnected) {
    instance_ = this;
    auto photon = PhotonServer::Instance();
    if (!onlyWhileConnected || (photon && photon->isConnect)) ReceiveResponse::Instance().SetGameControlReference(this);
}

void GameControl::HandeResponseCommandFromServer(const Response& response) {
    const auto& p = response.parameters;
    std::string text;
    if (const int32_t* code = p.Get<int32_t>(1)) {
        // An int32 code is turned into text by the adapter, with key 3 as its argument; when the
        // adapter has no message, nothing is shown.
        auto message = ServerMessageAdapter::GetMessageFromServer(*code, MESSAGE_TYPE::MESSAGE_SERVER_LOGIC, p.Find(3));
        if (!message) return;
        text = std::move(*message);
    } else if (const std::string* given = p.Get<std::string>(1)) {
        text = *given;
    } else {
        return;
    }
    const int32_t* command = p.Get<int32_t>(2);
    // Checked before the screens are touched, so a message without a command leaves the loading
    // panel up.
    if (!command) return;
    Platform::Log::Info("fish: server command " + std::to_string(*command));
    if (IScreenManager* screens = IScreenManager::getInst()) {
        screens->HiddenLoadingScreen();
        screens->ShowCommandPopup(text, static_cast<COMMAND_SERVER>(*command));
    }
}

void GameControl::HandleResponseKickPlayer(const Response& response) {
    const int32_t* command = response.parameters.Get<int32_t>(1);
    if (!command) return;
    const int64_t* gem = response.parameters.Get<int64_t>(2);
    // Both keys are read before anything changes, so an incomplete kick alters neither balance nor
    // screen.
    if (!gem) return;
    MainPlayerInfo::Instance().SetGemBalance(*gem);
    if (IScreenManager* screens = IScreenManager::getInst()) {
        screens->ShowScreen(SCREEN_CODE::MENU_SCREEN, LOBBY_TYPE::BATTLE);
        const auto kind = static_cast<COMMAND_SERVER>(*command);
        // The popup's text is looked up by the command's name, as this message brings no text of
        // its own.
        screens->ShowCommandPopup(VerrinLocalization::GetTranslationText(CommandServerName(kind)), kind);
    }
}

void GameControl::ReturnGame(const Response& response) {
    // The state the server returns the player with answers the reconnect: its wait ends here.
    if (IScreenManager* screens = IScreenManager::getInst()) screens->HiddenLoadingScreen();
    // The balance is optional here: without it the wait has still ended and the old balance stays.
    if (const int64_t* gem = response.parameters.Get<int64_t>(2)) MainPlayerInfo::Instance().SetGemBalance(*gem);
}

void GameControl::HandleUpdateMoney(const Response& response) {
    if (const int64_t* gem = response.parameters.Get<int64_t>(1)) MainPlayerInfo::Instance().SetGemFromPush(*gem);
}

void GameControl::SendRequestDeathFishStore() { SendRequest::MST_CLIENT_DEATH_FISH_STORE({}); }

}  // namespace Vurev
