#pragma once
// What the mini-game hub asks of the seven hub mini games' window controllers. Each game's window
// implements its face on its controller component; the hub finds the controller in the scene when
// it needs it (a live window, shown or hidden) and drops what is meant for a game whose window is
// not there.
//
// Payloads of the games whose records belong to their own windows arrive unread (Json::Raw); the
// Tai Xiu and Bau Cua pushes arrive as their records. Routines returned here (timed messages, the Mini Poker
// spin button) are run by the hub on itself, so they outlive the call that started them.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/FlashMessageManager.h"
#include "minigames/frame/BetOfAccountBauCua.h"
#include "minigames/frame/CurrentResultBauCua.h"
#include "minigames/frame/CurrentRoomsInfoBauCua.h"
#include "minigames/frame/CurrentSessionBauCua.h"
#include "minigames/frame/ExtendRoomBauCua.h"
#include "minigames/frame/OanTuTiTypes.h"
#include "minigames/frame/ResultOfAccountBauCua.h"
#include "minigames/frame/taixiu/AccountResultModel.h"
#include "minigames/frame/taixiu/BetOfAccount.h"
#include "minigames/frame/taixiu/CurrentResultModel.h"
#include "minigames/frame/taixiu/CurrentRoomsModel.h"
#include "minigames/frame/taixiu/CurrentSessionModel.h"
#include "minigames/frame/taixiu/GameHistory.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Routine.h"
#include "platform/json/Raw.h"

// Mini Poker (101).
class IMiniPokerManager {
public:
    virtual ~IMiniPokerManager() = default;
    virtual FlashMessageManager* FlashMessage() = 0;  // the window's toast, or none
    // 0 enables the spin button at once; otherwise it is disabled for that long.
    virtual Platform::Routine IEDisableSpinButton(float seconds) = 0;
    // A negative spin answer in the window's toast (its own table of codes); 0 or more: nothing.
    virtual void ShowMessage(int32_t code) = 0;
    virtual void JackpotMiniPoker(const Platform::Json::Raw& data) = 0;
    virtual void ResultSpinMiniPoker(const Platform::Json::Raw& result) = 0;
};

// Tai Xiu (103).
class ITaiXiuManager {
public:
    virtual ~ITaiXiuManager() = default;
    virtual bool IsGold() const = 0;             // the currency shown: gold (bet type 1) or coin (2)
    virtual FlashMessageManager* message() = 0;  // the window's toast, or none
    // A negative bet answer: its text in the window's toast.
    virtual void ShowMessage(int32_t code) = 0;
    // Empties the table (the app went to the background with the window open).
    virtual void ClearClose() = 0;
    virtual void CurrentRoomsTaiXiu(const std::vector<CurrentRoomsModel>& rooms) = 0;
    virtual void CurrentSessionTaiXiu(const CurrentSessionModel& session) = 0;
    virtual void LoadHistory(const std::vector<GameHistory>& history) = 0;
    virtual void UpdateBetOfAccount(const std::vector<BetOfAccount>& bets, int64_t balance) = 0;
    virtual void UpdateResultTaiXiu(const CurrentResultModel& result) = 0;
    virtual void ResultOfAccount(const std::vector<AccountResultModel>& results) = 0;
};

// Hi-Lo (105).
class IHiLoManager {
public:
    virtual ~IHiLoManager() = default;
    virtual int32_t betType() const = 0;  // 1 gold, 2 coin
    virtual int32_t roomId() const = 0;   // stake level 1 to 5
    virtual FlashMessageManager* message() = 0;
    // Shows `text` in the window for `seconds`, then runs `callback` when given.
    virtual Platform::Routine IeShowMessage(std::string text, float seconds, std::function<void()> callback) = 0;
    virtual void UpdateHiLoAccountInfo(const Platform::Json::Raw& account) = 0;
    virtual void UpdateHiLoSetBet(const Platform::Json::Raw& result) = 0;
    virtual void UpdatejackpotHiLo(const Platform::Json::Raw& jackpot) = 0;
};

// Bau Cua (107). The session, result and room pushes may come as null (an empty state of the
// room): the window then clears its gates.
class IBauCuaManager {
public:
    virtual ~IBauCuaManager() = default;
    virtual uint8_t room() const = 0;     // room 1 to 3
    virtual uint8_t betType() const = 0;  // 1 gold, 2 coin
    virtual void ShowMessage(const std::string& text) = 0;  // the message bar
    // The window's bet gates (betGateBauCuaManager) cleared for a new session.
    virtual void ResetNewGame() = 0;
    virtual void GetCurrentSession(const std::optional<CurrentSessionBauCua>& session) = 0;
    virtual void GetCurrentResult(const std::optional<CurrentResultBauCua>& result) = 0;
    virtual void GetCurrentRoomsInfo(const std::optional<CurrentRoomsInfoBauCua>& rooms) = 0;
    virtual void GetBetInfoAccount(const std::vector<BetOfAccountBauCua>& bets, int64_t balance) = 0;
    virtual void GetAccountResult(const std::vector<ResultOfAccountBauCua>& results) = 0;
    virtual void GetExtendRoom(const std::vector<ExtendRoomBauCua>& rooms) = 0;
    virtual void GetGameHistory(const Platform::Json::Raw& history) = 0;
};

// Phuc Sinh (109).
class IPhucSinhManager {
public:
    virtual ~IPhucSinhManager() = default;
    // A message of the window's own table for 2 s (7: "ps11").
    virtual Platform::Routine ShowMessage(int32_t index) = 0;
    virtual Platform::Routine ShowMessage(std::string text) = 0;
    // Stops the reels at once and resets the spin state.
    virtual void ForceStopSpin() = 0;
    virtual void JackpotData(const Platform::Json::Raw& data) = 0;
    virtual void ResultSpinData(const Platform::Json::Raw& data) = 0;
};

// Lucky Wild (121).
class ILuckyWildManager {
public:
    virtual ~ILuckyWildManager() = default;
    // A message of the window's own table for 2 s (5: "ps11", and the spin state is reset).
    virtual Platform::Routine ShowMessage(int32_t index) = 0;
    virtual Platform::Routine ShowMessage(std::string text) = 0;
    // Auto spin off, the reels stopped at once, the spin state reset.
    virtual void ForceStopSpinByErrorServer() = 0;
    virtual void ResultJackpot(const Platform::Json::Raw& data) = 0;
    virtual void ResultSpin(const Platform::Json::Raw& data) = 0;
};

// Oan Tu Ti (115), with what the hub asks of its panels (round, arena list, end of match).
class IOanTuTiManager {
public:
    virtual ~IOanTuTiManager() = default;
    virtual OTT_MODE ModeGame() const = 0;
    virtual BET_TYPE BetType() const = 0;
    virtual FlashMessageManager* messenger() = 0;
    // A result code by the window's own table (0 shows nothing).
    virtual void ShowMessenger(int32_t code) = 0;
    virtual void ShowMessenger(const Platform::Json::Raw& message) = 0;  // push "ottMessage"
    virtual void ShowRegisterArena() = 0;
    virtual void LoadRoomInfo(const Platform::Json::Raw& rooms) = 0;
    virtual void UpdateMatch(const Platform::Json::Raw& match) = 0;
    virtual void UpdateArena(const Platform::Json::Raw& arena) = 0;
    // roundManager: the quick-chat push and a hand accepted by "OttPlay".
    virtual void ShowChat(const Platform::Json::Raw& message) = 0;
    virtual void ResultPlay(int32_t ack) = 0;
    // arenaRoomManager: the arena stake taken from the local balance.
    virtual void JoinPlay() = 0;
    // endGameManager: the end-of-match panel closes.
    virtual void ExitGame() = 0;
};

// The live controller of a game (its window shown or hidden), or none.
template <class I>
I* FindMiniGameController() {
    Platform::Engine* engine = Platform::Engine::CurrentOrNull();
    return engine ? engine->FindObjectOfType<I>(true) : nullptr;
}
