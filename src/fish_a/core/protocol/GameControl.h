#pragma once
// GameControl: the base of fish game A's two message handlers (the lobby's and the table's). The
// response reader hands every server message to the current handler's operation for its code;
// an operation a handler does not implement does nothing, except the few the base implements for
// both (server command, kick, money update, return to a game).
//
// Handlers read their keys with the wire types the server uses and stop at the first key that is
// missing or of another type; what was done before stays done and nothing is shown.

#include <cstdint>

#include "platform/engine/core/Component.h"
#include "platform/realtime/Operation.h"

namespace Vurev {

class GameControl : public Platform::Component {
public:
    using Response = Platform::Realtime::OperationResponse;

    // The current handler (the one switched on last); null when none.
    static GameControl* getInst();
    // Makes this handler current unconditionally.
    void SetReferenceControl();

    // The server-command popup: key 1 an int32 message code (key 3 its argument) or a string text,
    // key 2 the command.
    void HandeResponseCommandFromServer(const Response& response);

    virtual void HandleResponseLogin(const Response&) {}
    virtual void HandleResponseRegister(const Response&) {}
    virtual void HandleResponseOnJoinRoom(const Response&) {}
    virtual void HandleResponseLeaveRoom(const Response&) {}
    virtual void HandleResponseOtherPlayerJoinBoard(const Response&) {}
    virtual void HandleResponseCreateFish(const Response&) {}
    virtual void HandleResponseCreateTreasureFish(const Response&) {}
    virtual void HandleResponseKillTreasureFish(const Response&) {}
    virtual void HandleResponseCreateSpecialFishTurn(const Response&) {}
    virtual void HandleResponseShotInfo(const Response&) {}
    virtual void HandleResponseFishHeadShot(const Response&) {}
    virtual void HandleResponseOtherExitRoom(const Response&) {}
    virtual void HandleJoinWaitingRoom(const Response&) {}
    virtual void HandleOtherPlayerJoinWaitingRoom(const Response&) {}
    virtual void HandleStartBattleGame(const Response&) {}
    virtual void HandleOtherLeaveRoomInWaiting(const Response&) {}
    virtual void HandleEndGameBattle(const Response&) {}
    virtual void HandleRematchGame(const Response&) {}
    virtual void HandleCreateAI(const Response&) {}
    virtual void HandleClearAI(const Response&) {}
    virtual void HandleResponseShotInfoAI(const Response&) {}
    virtual void HandleResponseClearFish(const Response&) {}
    virtual void HandleResponseShowNotify(const Response&) {}
    virtual void HandleResponseTakeJackpot(const Response&) {}
    virtual void HandleResponseTreasureAutoDie(const Response&) {}
    virtual void HandleResponseConfirmMessage(const Response&) {}
    virtual void HandleResponseNotFindFish(const Response&) {}
    virtual void HandleResponseFinishSpecialTurn(const Response&) {}
    virtual void HandleChangeTypeGun(const Response&) {}
    virtual void HandleResponseJoinNormalGame(const Response&) {}
    virtual void HandleResponseNotShotInFreeTurn(const Response&) {}
    virtual void HandleResponseClearJackpot(const Response&) {}
    virtual void HandleResponseChatInGame(const Response&) {}
    virtual void HandleResponseViewBattle(const Response&) {}
    virtual void HandleResponseInviteJoinRoom(const Response&) {}
    virtual void HandleResponseServerRejectViewer(const Response&) {}
    virtual void HandleResponseCreateJackpot(const Response&) {}
    virtual void HandleResponseOpenLuckyBox(const Response&) {}
    virtual void HandleResponseRewardLuckyBox(const Response&) {}
    virtual void HandleResponseChatEmoticon(const Response&) {}
    virtual void HandleResponseTakeCharacterItem(const Response&) {}
    virtual void HandleResponseBonusFreeSpin(const Response&) {}
    virtual void HandleResponseExchangeGemToMox(const Response&) {}
    virtual void HandleResponseExchangeMoxToGem(const Response&) {}
    virtual void HandleResponseNotEnoughtMoney(const Response&) {}
    // Key 1 the command, key 2 the gem balance: balance, battle lobby, the command's popup.
    virtual void HandleResponseKickPlayer(const Response& response);
    // Key 2 the gem balance.
    virtual void ReturnGame(const Response& response);
    // Key 1 the gem balance.
    virtual void HandleUpdateMoney(const Response& response);

    virtual void SendRequestDeathFishStore();
    // Leaves the room (the table sends MST_CLIENT_LEAVE_ROOM); the lobby has nothing to leave.
    virtual void SendRequestExitGame() {}
    virtual double GetCurrentTimeServer() { return 0; }

protected:
    ~GameControl() override;
    // The creation hook: the first handler made becomes current.
    void Awake() override;
    // What a handler does when its screen is switched on: it becomes current and, unless
    // `onlyWhileConnected` and the connection is down, the reader's target.
    void BecomeCurrent(bool onlyWhileConnected);

private:
    static inline GameControl* instance_ = nullptr;
};

}  // namespace Vurev
