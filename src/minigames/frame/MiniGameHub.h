#pragma once
// MiniGameHub: the one SignalR Core connection ("/miniGameHub") that every hub mini game shares:
// Mini Poker, Tai Xiu, Hi-Lo, Bau Cua, Phuc Sinh, Oan Tu Ti and Lucky Wild. It lives on the app
// core's object (GameManager.MiniGameHub) for the whole run; the game windows call its
// operations, and its pushes reach the games' controllers (MiniGameControllers.h).
//
// Life of the connection: the first window opened (InitHub) connects it; once up, the enter call
// of each game opened meanwhile whose window is still shown is sent, in opening order, the game
// opened last always. A lost connection (closed or failed) tells the player in that
// game's window and, 4 s later, hides the seven hub windows of the launcher; nothing reconnects
// until a window is opened again. A window opened while a connection attempt is still running
// starts a newer attempt and stops the earlier one, whose events then reach nobody, so it can
// neither take the hub down nor deliver a push twice. Calls made while not connected are
// dropped with "Hub error: " and the method name.
//
// Replies and pushes reach a game only while its controller exists; replies that show a timed
// message run that message on this component, so it outlives the window's call. Main thread.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/MessageContext.h"
#include "core/appcore/MiniGameHubBase.h"
#include "minigames/frame/BetInfoBauCua.h"
#include "minigames/frame/OanTuTiTypes.h"
#include "net/config/GameIds.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/device/ApplicationPause.h"

class IBauCuaManager;
class IOanTuTiManager;

class MiniGameHub final : public MiniGameHubBase, public Platform::IApplicationPause {
public:
    // The app core makes this hub (instead of its base) from now on; the program calls it once.
    static void Install();
    // The mini-game hub the app holds, or none.
    static MiniGameHub* Current();

    // The game whose window was opened last through InitHub (0 before the first).
    EMiniGame _typeGame{};
    // The app went to the background while the Tai Xiu window was open.
    bool _isPause = false;

    // A mini-game window was shown: connect (with the loading overlay up) or, when connected,
    // send the enter call of `id` at once.
    void InitHub(int32_t id);
    // Registers the 27 pushes on the connection InitHub has just built.
    void ClientListenerInLobby();

    void OnConnected(HubConnection& connection) override;
    void OnClosed(HubConnection& connection) override;
    // Waits 4 s, then hides the seven hub windows of the launcher.
    Platform::Routine AutoClose();
    // The app going to the background (true) and coming back (false), told by the program.
    void OnApplicationPause(bool paused) override;

    // The wait of a session game's window (on `session`, a context of the window's own) for the
    // hub's first session push, named "first session": at each deadline, while the window shows,
    // the player is told and `askAgain` gets the connected hub to ask for the pushes once more.
    // The window ends it with Done("first session") when a session push comes and when it hides.
    static void AwaitFirstSession(MessageContext& session, Platform::Component& window, double seconds,
                                  std::function<void(MiniGameHub&)> askAgain);
    // The same wait once the clock of the session shown (`session`, whose next session ends it as
    // it begins) has run out, named "next session"; one already running goes on.
    static void AwaitNextSession(MessageContext& session, Platform::Component& window, double seconds,
                                 std::function<void(MiniGameHub&)> askAgain);
    // The same wait for any push a window cannot go on without (a room list), named `name`.
    static void AwaitPush(MessageContext& context, Platform::Component& window, std::string name, double seconds,
                          std::function<void(MiniGameHub&)> askAgain);

    // ---- Mini Poker ----
    void GetJackpot(int32_t currencyId, int32_t betType, int32_t roomId);
    void Spin(int32_t currencyId, int32_t betType, int32_t roomId) override;
    void HideSlot();
    // ---- Tai Xiu ----
    void GetCurrentRooms(int32_t currencyId, int32_t betType);
    void SetBet(int32_t currencyId, int32_t betType, int32_t gate, int64_t amount);
    void GetCurrentResult();
    void GetAccountResult(int32_t currencyId, int64_t gameSessionId);
    void HideDice();
    // ---- Hi-Lo ----
    void GetAccountInfoHiLo(int32_t currencyId);
    void GetJackpotHiLo(int32_t currencyId, int32_t betType, int32_t roomId);
    void SetBetHiLo(int32_t currencyId, int32_t betType, int32_t stepType, int32_t locationId, int32_t roomId);
    void HideHiLo();
    // ---- Phuc Sinh ----
    void PhucSinh_GetJackPot(int32_t currencyId, int32_t betType, int32_t roomID);
    void PhucSinh_Spin(int32_t currencyId, int32_t betType, int32_t roomID, const std::string& lineData) override;
    void PhucSinh_HideSlot();
    // ---- Bau Cua (the playing currency goes in front) ----
    void GetCurrentRoomsCF(uint8_t roomID, uint8_t betType);
    void SetBetCF(uint8_t roomId, uint8_t betType, uint8_t gate, int64_t amount);
    void ReBetCF(uint8_t roomId, uint8_t betType, const std::vector<BetInfoBauCua>& betinfo, bool x2);
    void FinishBetCF(uint8_t roomId, uint8_t betType);
    void ResetCF(uint8_t roomId, uint8_t betType);
    void GetCurrentResultCF(int32_t roomId, int32_t betType);
    void GetAccountResultCF(int64_t gameSessionID);
    void HideCrabFish();
    // ---- Lucky Wild (the playing currency goes in front) ----
    void LWGetJackpot(int32_t MoneyType, int32_t RoomID);
    void LWSpin(int32_t MoneyType, int32_t RoomID) override;
    void LWHide();
    // ---- Oan Tu Ti (the account's own currency goes in front) ----
    void OttEnterMode(OTT_MODE Mode, BET_TYPE BetType);
    void OttExitMode(OTT_MODE Mode, BET_TYPE BetType);
    void OttJoinRoom(OTT_MODE Mode, BET_TYPE BetType, int32_t RoomID);
    void OttLeaveRoom(OTT_MODE Mode, BET_TYPE BetType, int32_t RoomID);
    void OttPlay(OTT_MODE Mode, OTT_PLAY_RESULT playResult);
    void OttChatMessage(OTT_MODE Mode, const std::string& Content);
    void OttJoinNextArena(BET_TYPE BetType, int32_t RoomID);

    std::string Describe() const override;
    std::string TypeName() const override { return "MiniGameHub"; }

private:
    // The enter call of `id`; Hi-Lo's two calls go in the order of the road that sends them.
    void SendEnterCall(EMiniGame id, bool onConnect);
    // An Oan Tu Ti call: the account's currency in front, every negative reply to the window's
    // own messages, then `onSuccess` with a reply that is not negative.
    template <class... A>
    void CallOtt(const char* method, std::function<void(IOanTuTiManager&, int32_t)> onSuccess, const A&... args);
    // A Bau Cua call: the playing currency in front, a negative reply to the message bar.
    template <class... A>
    void CallBauCua(const char* method, std::function<void(IBauCuaManager&)> onSuccess, const A&... args);

    std::vector<EMiniGame> awaitingEnter_;  // games opened while the connection comes up
};
