/*
 * Sends each slot action to the server as a classic SignalR call, named by a string and carrying
 * its arguments by position. Apart from the PlayNow forms that take a callback, the calls pass an
 * empty reply handler, so nothing here reads their answers. In the other direction, server
 * messages and connection changes are handed on to the GameManager, and each of those handlers
 * does without it when there is no instance.
 */
#include "slots/engine/SlotHub.h"

#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "platform/engine/core/Log.h"

// The callback is moved into the returned handler, which keeps it alive until the reply comes. On
// a reply that cannot be read the callback does not run at all, so a caller must not count on
// hearing back.
BaseHub::ResultCallback SlotHub::AsBool(BoolCallback callback) {
    return [callback = std::move(callback)](const Json& result) {
        bool flag = false;
        try {
            flag = ConvertReturn<bool>(result);
        } catch (const std::exception& e) {
            Platform::Log::Error(std::string("PlayNow reply: ") + e.what());
            // Leaving here keeps the initial false from reaching the callback as if it were the
            // server's answer.
            return;
        }
        // Calling an empty std::function would throw, so a caller may pass none.
        if (callback) callback(flag);
    };
}

void SlotHub::PlayNow() { Call("PlayNow", {}); }
// The three forms share one server method name and differ only in the arguments sent, so their
// number and order must stay as they are.
void SlotHub::PlayNow(int32_t roomId, BoolCallback callback) { Call("PlayNow", AsBool(std::move(callback)), roomId); }
void SlotHub::PlayNow(int32_t moneyType, int32_t roomId, bool isPlayTry, BoolCallback callback) {
    Call("PlayNow", AsBool(std::move(callback)), moneyType, roomId, isPlayTry);
}

void SlotHub::GetJackpot(int32_t moneyType, int32_t roomID) {
    Platform::Log::Debug("GetJackpot");
    Call("GetJackpot", {}, moneyType, roomID);
}

void SlotHub::Spin(int32_t lines, int64_t betvalue, int64_t merchantId) {
    // Spin(20, 100, 0) sends "Spin" with 20 and 100; Spin(20, 100, 5) sends "SpinMulti" with 20,
    // 100 and 5.
    if (merchantId == 0) Call("Spin", {}, lines, betvalue);
    else Call("SpinMulti", {}, lines, betvalue, merchantId);
}

void SlotHub::Spin(const std::string& lines, int64_t merchantId) {
    if (merchantId == 0) Call("Spin", {}, lines);
    else Call("SpinMulti", {}, lines, merchantId);
}

void SlotHub::SetAutoSpin(bool isAutoSpin, int32_t totalAutoSpins, int32_t lines, int32_t moneyType, int64_t betValue) {
    Platform::Log::Debug(std::string("SetAutoSpin: ") + (isAutoSpin ? "True" : "False"));
    Call("SetAutoSpin", {}, isAutoSpin, totalAutoSpins, lines, moneyType, betValue);
}

void SlotHub::SetAutoSpin(bool isAutoSpin, const std::string& lines) {
    Platform::Log::Debug("SetAutoSpin");
    Call("SetAutoSpin", {}, isAutoSpin, lines);
}

// The quoted name is what the server sees, and it is spelled differently from this method.
void SlotHub::UnRegisterAuto() { Call("UnregisterAutoSpin", {}); }

void SlotHub::SpinForTicket(int32_t roomId, int64_t merchantId) {
    if (merchantId == 0) Call("SpinForTicket", {}, roomId);
    else Call("SpinForTicketMulti", {}, roomId, merchantId);
}

void SlotHub::SpinTicket(int64_t merchantId) {
    if (merchantId == 0) Call("SpinTicket", {});
    else Call("SpinTicketMulti", {}, merchantId);
}

void SlotHub::PlayX2Game(int32_t itemID, int64_t merchantId) {
    Platform::Log::Debug("PlayX2Game");
    if (merchantId == 0) Call("PlayX2Game", {}, itemID);
    else Call("PlayX2GameMulti", {}, itemID, merchantId);
}

void SlotHub::StopX2Game() {
    Platform::Log::Debug("StopX2Game");
    Call("StopX2Game", {});
}

void SlotHub::PlayBonusGame(int32_t itemID) { Call("PlayBonusGame", {}, itemID); }
void SlotHub::PlayBonusGameAll() { Call("PlayBonusGameAll", {}); }

std::string SlotHub::MapMessageServer(int32_t id) {
    // The text for every code without a case below: -51 gives "sl67", while -52 stays at "sl71".
    const char* key = "sl71";
    switch (id) {
        case -1111: key = "sl66"; break;
        case -1000: key = "sl69"; break;
        case -600: key = "sl70"; break;
        case -232: key = "sl68"; break;
        case -51: key = "sl67"; break;
        default: break;
    }
    return VerrinLocalization::GetTranslationText(key);
}

void SlotHub::OnMessageServer(const MessageObj& messageObj, int32_t timeOut) {
    auto gm = GameManager::Instance();
    if (!gm) return;
    gm->HideLoading();
    gm->ShowMessage(messageObj.MappedText(), static_cast<float>(timeOut));
}

void SlotHub::OnStateChanged(ConnectionState oldState, ConnectionState newState) {
    BaseHub::OnStateChanged(oldState, newState);  // the state line
    // Only a close from a state other than Connected goes on to the GameManager; a step from
    // Connected straight to Closed ends here.
    if (newState != ConnectionState::Closed || oldState == ConnectionState::Connected) return;
    if (auto gm = GameManager::Instance()) {
        // The loading overlay goes first, so that it does not stay up once the game is reported
        // closed.
        gm->HideLoading();
        gm->OnGameClosed();
    }
}

void SlotHub::OnReconnecting() {
    BaseHub::OnReconnecting();
    if (auto gm = GameManager::Instance()) gm->OnGameReconnecting();
}

void SlotHub::OnReconnected() {
    BaseHub::OnReconnected();
    if (auto gm = GameManager::Instance()) gm->OnGameReconnected();
}
