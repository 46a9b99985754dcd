// The server methods of the mini-game hub, game by game: wire name, arguments in order with
// their wire types, send or invoke, and what a reply does.

#include <utility>

#include "core/Utils.h"
#include "core/appcore/GameManager.h"
#include "minigames/frame/MiniGameControllers.h"
#include "minigames/frame/MiniGameHub.h"
#include "net/hubs/HubRecords.h"
#include "net/rest/ClientMessage.h"
#include "platform/engine/core/Log.h"

namespace {

// A text for a negative server code; the 64-bit replies are mapped by their low 32 bits.
std::string CodeText(int64_t code) { return Utils::MappingMessage(code); }

}  // namespace

// ---- Mini Poker ----

void MiniGameHub::GetJackpot(int32_t currencyId, int32_t betType, int32_t roomId) {
    // The int64_t reply is read and then dropped, even a negative one. The jackpot reaches the
    // Mini Poker controller through the jackpotMiniPoker push instead.
    Call<int64_t>("GetJackpot", [](int64_t) {}, currencyId, betType, roomId);
}

// The button routine starts before the spin is sent, so the button is already handled when the
// reply comes.
void MiniGameHub::Spin(int32_t currencyId, int32_t betType, int32_t roomId) {
    // The button comes back with the reply, or by its own timer when no reply comes.
    if (auto* c = FindMiniGameController<IMiniPokerManager>()) StartCoroutine(c->IEDisableSpinButton(4));
    // The controller is looked up again here because the window may have gone between the send and
    // the reply. Each ack goes to ShowMessage, zero and positive ones too, so the window decides
    // what to show; the other spins act on negative replies only.
    SendSpin(currencyId, betType, roomId, [this](int32_t ack) {
        auto* c = FindMiniGameController<IMiniPokerManager>();
        if (!c) return;
        c->ShowMessage(ack);
        StartCoroutine(c->IEDisableSpinButton(0));
    });
}

// The reply is typed as an empty ClientMessage, unlike the other hide calls, and its content is
// ignored.
void MiniGameHub::HideSlot() { Call<ClientMessage<>>("HideSlot", [](ClientMessage<>) {}); }

// ---- Tai Xiu ----

void MiniGameHub::GetCurrentRooms(int32_t currencyId, int32_t betType) {
    // A refusal is ignored here as well, unlike in GetCurrentRoomsCF, which shows one; the rooms
    // come with the currentRoomsInfo push.
    Call<int32_t>("GetCurrentRooms", [](int32_t) {}, currencyId, betType);
}

void MiniGameHub::SetBet(int32_t currencyId, int32_t betType, int32_t gate, int64_t amount) {
    Call<int32_t>(
        "SetBet",
        [](int32_t code) {
            // Zero counts as accepted. Nothing is updated here on success; the bets and the
            // balance reach the controller through the betOfAccount push.
            if (code >= 0) return;
            if (auto* c = FindMiniGameController<ITaiXiuManager>()) c->ShowMessage(code);
        },
        currencyId, betType, gate, amount);
}

void MiniGameHub::GetCurrentResult() { Call("GetCurrentResult", {}); }

void MiniGameHub::GetAccountResult(int32_t currencyId, int64_t gameSessionId) {
    Call("GetAccountResult", {}, currencyId, gameSessionId);
}

void MiniGameHub::HideDice() { Call("HideDice", {}); }

// ---- Hi-Lo ----

void MiniGameHub::GetAccountInfoHiLo(int32_t currencyId) { Call("GetAccountInfoHiLo", {}, currencyId); }

void MiniGameHub::GetJackpotHiLo(int32_t currencyId, int32_t betType, int32_t roomId) {
    Call("GetJackpotHiLo", {}, currencyId, betType, roomId);
}

void MiniGameHub::SetBetHiLo(int32_t currencyId, int32_t betType, int32_t stepType, int32_t locationId,
                             int32_t roomId) {
    Call<int32_t>(
        "SetBetHiLo",
        [this](int32_t code) {
            // A code of 0 or more is silent, and the step itself is reported by the
            // resultHiLoSetBet push. A code of -1, for example, is turned into text and shown.
            if (code >= 0) return;
            if (auto* c = FindMiniGameController<IHiLoManager>()) StartCoroutine(c->IeShowMessage(CodeText(code), 3, {}));
        },
        currencyId, betType, stepType, locationId, roomId);
}

void MiniGameHub::HideHiLo() { Call("HideHiLo", {}); }

// ---- Phuc Sinh ----

void MiniGameHub::PhucSinh_GetJackPot(int32_t currencyId, int32_t betType, int32_t roomID) {
    // The wire name differs from the method's name, as it does in PhucSinh_HideSlot; the string is
    // what the server knows, so renaming the method must leave it alone.
    Call<int64_t>("GetGodJackpot", [](int64_t) {}, currencyId, betType, roomID);
}

void MiniGameHub::PhucSinh_Spin(int32_t currencyId, int32_t betType, int32_t roomID, const std::string& lineData) {
    SendPhucSinhSpin(currencyId, betType, roomID, lineData, [this](int64_t value) {
        // A spin that was taken needs no work here, since its result comes with the resultISpin
        // push. On a negative value no such result can be counted on, so the running spin is
        // stopped by hand.
        if (value >= 0) return;
        auto* c = FindMiniGameController<IPhucSinhManager>();
        if (!c) return;
        StartCoroutine(c->ShowMessage(CodeText(value)));
        c->ForceStopSpin();
    });
}

void MiniGameHub::PhucSinh_HideSlot() { Call("HideGodSlot", {}); }

// ---- Bau Cua ----

template <class... A>
void MiniGameHub::CallBauCua(const char* method, std::function<void(IBauCuaManager&)> onSuccess, const A&... args) {
    // PlayingCurrency() is read when the call is made, not when the reply comes. The remaining
    // arguments keep the types of the caller's parameters, so a uint8_t must not be widened on the
    // way. SetBetCF(1, 2, 3, 5000) sends the currency, then 1, 2, 3 and 5000.
    Call<int32_t>(
        method,
        [onSuccess = std::move(onSuccess)](int32_t code) {
            // Without a controller the reply is dropped whole, so onSuccess can rely on a live
            // window. An empty onSuccess, passed as {}, means that success does nothing.
            auto* c = FindMiniGameController<IBauCuaManager>();
            if (!c) return;
            if (code < 0) c->ShowMessage(CodeText(code));
            else if (onSuccess) onSuccess(*c);
        },
        PlayingCurrency(), args...);
}

void MiniGameHub::GetCurrentRoomsCF(uint8_t roomID, uint8_t betType) {
    CallBauCua("GetCurrentRoomsCF", {}, roomID, betType);
}

void MiniGameHub::SetBetCF(uint8_t roomId, uint8_t betType, uint8_t gate, int64_t amount) {
    CallBauCua("SetBetCF", {}, roomId, betType, gate, amount);
}

void MiniGameHub::ReBetCF(uint8_t roomId, uint8_t betType, const std::vector<BetInfoBauCua>& betinfo, bool x2) {
    // The bet list travels as one argument, followed by the x2 flag, and is not spread into single
    // bets.
    CallBauCua("ReBetCF", {}, roomId, betType, betinfo, x2);
}

void MiniGameHub::FinishBetCF(uint8_t roomId, uint8_t betType) {
    // The next session: the gates are reset first, then the room is asked again.
    CallBauCua(
        "FinishBetCF",
        [this](IBauCuaManager& window) {
            // The room and bet type are read from the window at reply time, not taken from the
            // request. If the player moved to another room meanwhile, the room now shown is the
            // one asked for.
            window.ResetNewGame();
            GetCurrentRoomsCF(window.room(), window.betType());
        },
        roomId, betType);
}

void MiniGameHub::ResetCF(uint8_t roomId, uint8_t betType) { CallBauCua("ResetCF", {}, roomId, betType); }

void MiniGameHub::GetCurrentResultCF(int32_t roomId, int32_t betType) {
    // This goes through Call and not CallBauCua, so the currency is added by hand and a reply gets
    // no handling here. The result comes with the currentResultCF push.
    Call("GetCurrentResultCF", {}, PlayingCurrency(), roomId, betType);
}

void MiniGameHub::GetAccountResultCF(int64_t gameSessionID) {
    Call("GetAccountResultCF", {}, PlayingCurrency(), gameSessionID);
}

void MiniGameHub::HideCrabFish() { Call("HideCrabFish", {}); }

// ---- Lucky Wild ----

void MiniGameHub::LWGetJackpot(int32_t MoneyType, int32_t RoomID) {
    Call<int64_t>("LWGetJackpot", [](int64_t) {}, PlayingCurrency(), MoneyType, RoomID);
}

void MiniGameHub::LWSpin(int32_t MoneyType, int32_t RoomID) {
    SendLWSpin(MoneyType, RoomID, [this](int64_t value) {
        // As with Phuc Sinh, a value of 0 or more waits for its push, here resultLWSpin.
        if (value >= 0) return;
        // This comes before the controller check so that auto play ends even when the window has
        // gone and nothing can be shown.
        EndLuckyWildAuto();
        auto* c = FindMiniGameController<ILuckyWildManager>();
        if (!c) return;
        // The spin stops first (auto spin off), then the text is shown.
        c->ForceStopSpinByErrorServer();
        StartCoroutine(c->ShowMessage(CodeText(value)));
    });
}

void MiniGameHub::LWHide() { Call("LWHide", {}); }

// ---- Oan Tu Ti ----

template <class... A>
void MiniGameHub::CallOtt(const char* method, std::function<void(IOanTuTiManager&, int32_t)> onSuccess,
                          const A&... args) {
    // Unlike Bau Cua, this uses the currency of the account and not the one being played, so the
    // account must be there before anything is sent.
    auto gm = GameManager::Instance();
    if (!gm || !gm->AccountInfo) {
        // Without a signed-in account there is no account currency to play with.
        Platform::Log::Warning("Hub error: " + std::string(method));
        return;
    }
    Call<int32_t>(
        method,
        [onSuccess = std::move(onSuccess)](int32_t code) {
            auto* c = FindMiniGameController<IOanTuTiManager>();
            if (!c) return;
            // The raw code is passed on, not a mapped text as in CallBauCua, because the window
            // does its own mapping. onSuccess therefore sees only 0 and above, and gets the code
            // too because some calls tell 0 from 1.
            if (code < 0) c->ShowMessenger(code);
            else if (onSuccess) onSuccess(*c, code);
        },
        gm->AccountInfo->CurrencyID, args...);
}

void MiniGameHub::OttEnterMode(OTT_MODE Mode, BET_TYPE BetType) { CallOtt("OttEnterMode", {}, Mode, BetType); }

void MiniGameHub::OttExitMode(OTT_MODE Mode, BET_TYPE BetType) { CallOtt("OttExitMode", {}, Mode, BetType); }

void MiniGameHub::OttJoinRoom(OTT_MODE Mode, BET_TYPE BetType, int32_t RoomID) {
    // Mode is captured by value since the reply comes after this call has returned. A reply of 0
    // already counts as joined here, unlike in OttLeaveRoom.
    CallOtt(
        "OttJoinRoom",
        [Mode](IOanTuTiManager& window, int32_t) {
            // Joining an arena takes its stake from the local balance; a duel waits for the pushes.
            if (Mode == OTT_MODE::ARENA) window.JoinPlay();
        },
        Mode, BetType, RoomID);
}

void MiniGameHub::OttLeaveRoom(OTT_MODE Mode, BET_TYPE BetType, int32_t RoomID) {
    // Leaving succeeds at 1 or more; 0 is no error and shows nothing.
    CallOtt(
        "OttLeaveRoom",
        [](IOanTuTiManager& window, int32_t ack) {
            // Negative codes never get this far, as CallOtt has already shown them. So 1 exits, 0
            // goes to ShowMessenger from here, and -2 goes there from CallOtt.
            if (ack >= 1) window.ExitGame();
            else window.ShowMessenger(ack);
        },
        Mode, BetType, RoomID);
}

void MiniGameHub::OttPlay(OTT_MODE Mode, OTT_PLAY_RESULT playResult) {
    // Every reply of 0 or more is handed to the window, which reads the meaning of the number
    // itself.
    CallOtt(
        "OttPlay", [](IOanTuTiManager& window, int32_t ack) { window.ResultPlay(ack); }, Mode, playResult);
}

void MiniGameHub::OttChatMessage(OTT_MODE Mode, const std::string& Content) {
    // Success adds nothing to the chat here; lines to show arrive with the ottChatMessage push.
    CallOtt("OttChatMessage", {}, Mode, Content);
}

void MiniGameHub::OttJoinNextArena(BET_TYPE BetType, int32_t RoomID) {
    // No mode is sent, only the currency, bet type and room. JoinPlay runs without a mode check
    // because this call is for arenas alone, and it takes the stake just as an arena join does in
    // OttJoinRoom.
    CallOtt(
        "OttJoinNextArena",
        [](IOanTuTiManager& window, int32_t) {
            window.ShowRegisterArena();
            window.JoinPlay();
        },
        BetType, RoomID);
}
