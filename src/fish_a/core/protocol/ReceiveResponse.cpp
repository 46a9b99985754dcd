/*
 * Turns the code of a response into a call on whichever handler is current. Commands and pings are
 * picked out first, because they do not go through the table; every other code is looked up in
 * kRoutes, whose rows pair it with a GameControl member function. The handler pointer is the only
 * state: screens swap it while the table stays the same, so a response acts on the handler set at
 * the moment it arrives.
 */
#include "fish_a/core/protocol/ReceiveResponse.h"

#include <string>

#include "fish_a/core/protocol/Codes.h"
#include "fish_a/core/protocol/GameControl.h"
#include "fish_a/core/protocol/PhotonServer.h"
#include "platform/engine/core/Log.h"

namespace Vurev {

namespace {

using Op = void (GameControl::*)(const GameControl::Response&);
// One row of the table: the code to match, its enumerator's spelling for the log, the operation to
// call, and whether an arrival is logged.
struct Route {
    RESPONSE_CODE code;
    const char* name;
    Op op;
    bool logged;
};

// The code argument is used twice, as the enumerator and, through #code, as its text, so the
// logged name cannot drift from the code that was matched.
#define ROUTE(code, op) {RESPONSE_CODE::code, #code, &GameControl::op, true}
// Same row without the log line. A new code that arrives in bulk, as the shot codes do, belongs
// here or it floods the log.
#define QUIET(code, op) {RESPONSE_CODE::code, #code, &GameControl::op, false}
// Codes 2, 8, 20, 28, 32, 48, 52, 53 and every code above 56 have no operation.
constexpr Route kRoutes[] = {
    ROUTE(LOGIN, HandleResponseLogin),
    ROUTE(MST_SERVER_JOINROOM, HandleResponseOnJoinRoom),
    ROUTE(MST_SERVER_LEAVEROOM, HandleResponseLeaveRoom),
    ROUTE(MST_SERVER_OTHERPLAYER_JOINBOARD, HandleResponseOtherPlayerJoinBoard),
    ROUTE(MST_SERVER_OTHERPLAYER_EXIT, HandleResponseOtherExitRoom),
    ROUTE(MST_SERVER_CREATE_FISH, HandleResponseCreateFish),
    QUIET(MST_SERVER_SHOOTING_INFO, HandleResponseShotInfo),
    QUIET(MST_SERVER_FISH_HEAD_SHOOT, HandleResponseFishHeadShot),
    ROUTE(MST_SERVER_UPDATE_MONEY, HandleUpdateMoney),
    ROUTE(MST_SERVER_CHANGE_TYPE_GUN, HandleChangeTypeGun),
    ROUTE(MST_SERVER_PLAYER_WAITING_ROOM, HandleJoinWaitingRoom),
    ROUTE(MST_SERVER_OTHERPLAYER_WAITING_ROOM, HandleOtherPlayerJoinWaitingRoom),
    ROUTE(MST_SERVER_START_BATTLE_GAME, HandleStartBattleGame),
    ROUTE(MST_SERVER_LEAVE_WAITINT_BATTLE_GAME, HandleOtherLeaveRoomInWaiting),
    ROUTE(MST_SERVER_END_BATTLE_GAME, HandleEndGameBattle),
    ROUTE(MST_SERVER_REMATCH_GAME, HandleRematchGame),
    ROUTE(MST_SERVER_SPECIAL_FISH_TURN, HandleResponseCreateSpecialFishTurn),
    ROUTE(MST_SERVER_UPDATE_INFO, ReturnGame),
    ROUTE(MST_SERVER_CREATE_TREASURE_FISH, HandleResponseCreateTreasureFish),
    ROUTE(MST_SERVER_TREASURE_DIE, HandleResponseKillTreasureFish),
    ROUTE(MST_SERVER_CREATE_AI, HandleCreateAI),
    QUIET(MST_SERVER_AI_SHOOTING, HandleResponseShotInfoAI),
    ROUTE(MST_SERVER_AI_EXIT_ROOM, HandleClearAI),
    ROUTE(MST_SERVER_CLEAR_FISH, HandleResponseClearFish),
    ROUTE(MST_SERVER_KICK_PLAYER, HandleResponseKickPlayer),
    ROUTE(MST_SERVER_TREASURE_FISH_AUTO_DIE, HandleResponseTreasureAutoDie),
    QUIET(MST_SERVER_NOTIFICATION_MESSAGE, HandleResponseShowNotify),
    QUIET(MST_SERVER_CONFIRM_MESSAGE, HandleResponseConfirmMessage),
    QUIET(MST_SERVER_NOT_FIND_FISH, HandleResponseNotFindFish),
    ROUTE(MST_SERVER_FINISH_SPECIAL_TURN, HandleResponseFinishSpecialTurn),
    ROUTE(MST_SERVER_TAKE_JACKPOT, HandleResponseTakeJackpot),
    ROUTE(MST_SERVER_JOIN_NORMAL_GAME, HandleResponseJoinNormalGame),
    ROUTE(MST_SERVER_RESPONSE_EXCHANGE_MOX_TO_GEM, HandleResponseExchangeMoxToGem),
    ROUTE(MST_SERVER_RESPONSE_EXCHANGE_GEM_TO_MOX, HandleResponseExchangeGemToMox),
    ROUTE(MST_SERVER_NOT_ENOUGHT_MONEY_TO_SHOOTING, HandleResponseNotEnoughtMoney),
    ROUTE(MST_SERVER_NOT_ENOUGHT_CONDITION_FREE_TURN_SHOOTING, HandleResponseNotShotInFreeTurn),
    ROUTE(MST_SERVER_CHAT_IN_ROOM, HandleResponseChatInGame),
    ROUTE(MST_SERVER_CLEAR_JACKPOT, HandleResponseClearJackpot),
    ROUTE(MST_SERVER_VIEWER_JOIN_ROOM, HandleResponseViewBattle),
    ROUTE(MST_SERVER_INVITE_JOIN_ROOM_REQUEST, HandleResponseInviteJoinRoom),
    ROUTE(MST_SERVER_REJECT_VIEWER, HandleResponseServerRejectViewer),
    ROUTE(MST_SERVER_CREATE_JACKPOT_FISH, HandleResponseCreateJackpot),
    ROUTE(MST_SERVER_ENOUGHT_ENEGY_TO_OPEN_LUCKY_BOX, HandleResponseOpenLuckyBox),
    ROUTE(MST_SERVER_REWARD_LUCKY_BOX, HandleResponseRewardLuckyBox),
    ROUTE(MST_SERVER_CHAT_EMOTICON, HandleResponseChatEmoticon),
    ROUTE(MST_SERVER_TAKE_CHARACTER_ITEM, HandleResponseTakeCharacterItem),
    ROUTE(MST_SERVER_BONUS_FREE_SPIN, HandleResponseBonusFreeSpin),
};
#undef ROUTE
#undef QUIET

}  // namespace

// Built on the first call and kept until the program ends, so it outlives the screens' handlers.
// It does not own the handler it points to: a handler has to be taken out with Forget before it is
// destroyed, or the next response calls through a dangling pointer.
ReceiveResponse& ReceiveResponse::Instance() {
    static ReceiveResponse instance;
    return instance;
}

void ReceiveResponse::handleOperation(const Platform::Realtime::OperationResponse& response) {
    // Get gives a pointer into the response's table, null when there is no int32 under the key, so
    // the code is tested before it is read.
    const int32_t* tag = response.parameters.Get<int32_t>(static_cast<uint8_t>(RESPONSE_CODE::CTP_TAG));
    if (!tag) {
        Platform::Log::Warning("fish: a response without its code: " + response.parameters.Describe());
        return;
    }
    const auto code = static_cast<RESPONSE_CODE>(*tag);
    if (code == RESPONSE_CODE::MST_SERVER_COMMANDING) {
        Platform::Log::Info("fish: RESPONSE_CODE.MST_SERVER_COMMANDING");
        // Without a current handler the command is logged and then dropped; nothing is queued for
        // a handler that is set later.
        if (gameControlReference_) gameControlReference_->HandeResponseCommandFromServer(response);
        return;
    }
    if (code == RESPONSE_CODE::MST_SERVER_PING) {
        // Goes to the connection and not to the handler, so a ping's answer still counts while no
        // handler is set.
        if (auto photon = PhotonServer::Instance()) photon->HandlePing(response);
        return;
    }
    // A linear search in which the first matching row wins, so a second row for the same code
    // would never be reached. A code without a row runs off the end and leaves no trace in the
    // log.
    for (const Route& r : kRoutes) {
        if (r.code != code) continue;
        // Logged before the handler is checked, so this line shows that the response arrived, not
        // that an operation ran.
        if (r.logged) Platform::Log::Info(std::string("fish: RESPONSE_CODE.") + r.name);
        // A call through a member pointer still dispatches virtually: the LOGIN row reaches
        // StandInLobbyControl's override when that handler is current.
        if (gameControlReference_) (gameControlReference_->*r.op)(response);
        return;
    }
}

}  // namespace Vurev
