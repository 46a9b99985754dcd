/*
 * Reads each answer's parameters by numeric key and applies them step by step. A missing key
 * generally ends the handler at that point, so the order of reads decides what a partial answer
 * still changes. Model state such as balances and cached answers is updated before the screen
 * manager is needed, and so survives when there is none. Answers that lead to a table are stored
 * first and the table screen is opened after, since that screen picks up from the stored copy.
 */
#include "fish_a/core/protocol/OutGameControl.h"

#include "core/VerrinLocalization.h"
#include "fish_a/core/model/CacheResponseControl.h"
#include "fish_a/core/model/Config.h"
#include "fish_a/core/model/MainPlayerInfo.h"
#include "fish_a/core/protocol/ConfirmMessageController.h"
#include "fish_a/core/protocol/CountTimeInGame.h"
#include "fish_a/core/protocol/IGameLogic.h"
#include "fish_a/core/protocol/IScreenManager.h"
#include "fish_a/core/protocol/ModeController.h"
#include "fish_a/core/protocol/SendRequest.h"
#include "fish_a/core/protocol/ServerMessageAdapter.h"
#include "platform/engine/core/Log.h"

namespace Vurev {

namespace {

// Shared by the normal join, the battle start and watching a battle. Callers store their answer in
// CacheResponseControl before calling it.
void ShowTable(IScreenManager* screens) { screens->ShowScreen(SCREEN_CODE::IN_GAME_SCREEN, LOBBY_TYPE::NONE); }

}  // namespace

// Key 5 is the gem balance and key 8 the settings as JSON. loggedIn turns true only after both
// have been read, yet the balance already set stays when the settings fail.
void OutGameControl::HandleResponseLogin(const Response& response) {
    // Comes first so that the mode can fill in the player's id and name before the menu is shown;
    // the ordinary mode does nothing here.
    ModeController::Current().SetFakeInfo(response);
    const int64_t* gem = response.parameters.Get<int64_t>(5);
    if (!gem) return;
    MainPlayerInfo::Instance().SetGemFromLogin(*gem);
    const std::string* settings = response.parameters.Get<std::string>(8);
    if (!settings) return;
    std::string error;
    // An unreadable text leaves the previous settings in force, the player not logged in and the
    // screen unchanged.
    auto setting = Platform::Json::Read<ConfigSetting>(*settings, &error);
    if (!setting) {
        Platform::Log::Warning("fish: the game settings of the login answer do not read: " + error);
        return;
    }
    // The settings go in before the menu opens, as lobby code such as the invite popup reads its
    // bets from Config.
    Config::GetInstance(std::move(*setting));
    loggedIn = true;
    Platform::Log::Info("fish: logged in");
    if (IScreenManager* screens = IScreenManager::getInst())
        screens->ShowScreen(SCREEN_CODE::MENU_SCREEN, screens->GetConnectLobbyType());
}

void OutGameControl::HandleResponseOnJoinRoom(const Response& response) {
    // Stored before the screen check, so the answer is kept even when no screen manager exists.
    CacheResponseControl::GetInstance().normalInfo = response;
    IScreenManager* screens = IScreenManager::getInst();
    if (!screens) return;
    screens->HideNormalRoomPicker();
    // The manager is looked up again when the action runs, because the pointer held now may no
    // longer be valid by then.
    screens->ShowLoadingScreen([] {
        if (IScreenManager* s = IScreenManager::getInst()) s->NormalRoomQuitGame();
    }, "");
    ShowTable(screens);
}

void OutGameControl::HandleStartBattleGame(const Response& response) {
    CacheResponseControl::GetInstance().battleInfo = response;
    IScreenManager* screens = IScreenManager::getInst();
    if (!screens) return;
    screens->HideAllPopup();
    ShowTable(screens);
}

// Key 1 decides the route: PLAYING stores the answer and opens the table, WAITING opens the
// waiting room and hands it the answer directly, and any other status does nothing.
void OutGameControl::HandleResponseViewBattle(const Response& response) {
    const int32_t* status = response.parameters.Get<int32_t>(1);
    if (!status) return;
    IScreenManager* screens = IScreenManager::getInst();
    switch (static_cast<ROOM_STATUS>(*status)) {
        case ROOM_STATUS::PLAYING:
            CacheResponseControl::GetInstance().viewerInfo = response;
            if (!screens) return;
            screens->ShowLoadingScreen(nullptr, "");
            ShowTable(screens);
            return;
        case ROOM_STATUS::WAITING:
            if (!screens) return;
            screens->ShowScreen(SCREEN_CODE::WAITING_ROOM_SCREEN, LOBBY_TYPE::NONE);
            // Follows ShowScreen so that the waiting room is opened before it is given the answer.
            screens->WaitingHandleViewer(response);
            return;
    }
}

// Clears the challenge picker and the loading panel before the waiting room receives the answer.
// No screen is switched here.
void OutGameControl::HandleJoinWaitingRoom(const Response& response) {
    IScreenManager* screens = IScreenManager::getInst();
    if (!screens) return;
    screens->HideChallengePicker();
    screens->HiddenLoadingScreen();
    screens->WaitingHandlePlayerJoin(response);
}

void OutGameControl::HandleOtherPlayerJoinWaitingRoom(const Response& response) {
    if (IScreenManager* screens = IScreenManager::getInst()) screens->WaitingHandleOtherPlayerJoin(response);
}

void OutGameControl::HandleOtherLeaveRoomInWaiting(const Response& response) {
    if (IScreenManager* screens = IScreenManager::getInst()) screens->WaitingHandleOtherLeave(response);
}

// Key 1 is the gem balance, key 2 the portal balance. Both must be present for the waiting room to
// be told, but the gem balance is applied as soon as key 1 reads.
void OutGameControl::HandleResponseLeaveRoom(const Response& response) {
    const int64_t* gem = response.parameters.Get<int64_t>(1);
    if (!gem) return;
    MainPlayerInfo::Instance().SetGemBalance(*gem);
    const int64_t* mox = response.parameters.Get<int64_t>(2);
    if (!mox) return;
    // Zero or less leaves the stored balance alone: with 500 stored, an answer of 0 keeps 500.
    if (*mox > 0) MainPlayerInfo::Instance().SetZulBalance(*mox);
    if (IScreenManager* screens = IScreenManager::getInst()) screens->WaitingHandleLeaveRoom(response);
}

void OutGameControl::ReturnGame(const Response& response) {
    // The base class handles the answer first and in every case; what follows only adds the
    // waiting room's countdown, and only for a positive number of seconds under key 31.
    GameControl::ReturnGame(response);
    const int32_t* status = response.parameters.Get<int32_t>(1);
    if (!status || *status != static_cast<int32_t>(UPDATE_INFO_STATUS::IN_GAME_WAITING_BATTLE)) return;
    const int32_t* seconds = response.parameters.Get<int32_t>(31);
    if (!seconds || *seconds <= 0) return;
    if (IScreenManager* screens = IScreenManager::getInst()) screens->WaitingSetCountDown(*seconds);
}

// The balance under key 2 is applied before the command under key 1 is read, so it counts even
// when there is no command to show. The command picks the popup's text and is also passed along as
// its kind.
void OutGameControl::HandleResponseKickPlayer(const Response& response) {
    const int64_t* gem = response.parameters.Get<int64_t>(2);
    if (!gem) return;
    MainPlayerInfo::Instance().SetGemBalance(*gem);
    const int32_t* command = response.parameters.Get<int32_t>(1);
    if (!command) return;
    const auto kind = static_cast<COMMAND_SERVER>(*command);
    if (IScreenManager* screens = IScreenManager::getInst())
        screens->ShowCommandPopup(VerrinLocalization::GetTranslationText(CommandServerName(kind)), kind);
}

void OutGameControl::HandleResponseConfirmMessage(const Response& response) {
    const int32_t* message = response.parameters.Get<int32_t>(1);
    if (!message) return;
    // Without a message code the handler has already returned, and the loading panel stays up.
    if (IScreenManager* screens = IScreenManager::getInst()) screens->HiddenLoadingScreen();
    ConfirmMessageController::GetInstance().HandleProcess(*message, response);
}

// Both arrays must read before anything is shown, since the ids are of use only together with
// their funds.
void OutGameControl::HandleResponseJoinNormalGame(const Response& response) {
    const auto* ids = response.parameters.Get<Platform::Realtime::Int32Array>(1);
    if (!ids) return;
    const auto* funds = response.parameters.Get<Platform::Realtime::Int64Array>(2);
    if (!funds) return;
    if (IScreenManager* screens = IScreenManager::getInst()) screens->UpdateJackpotValue(*ids, *funds);
}

// Both keys are read before either balance changes, so an exchange is applied whole or not at all,
// unlike the leave answer, which can update one balance alone.
bool OutGameControl::ApplyExchange(const Response& response) {
    const int64_t* mox = response.parameters.Get<int64_t>(1);
    if (!mox) return false;
    const int64_t* gem = response.parameters.Get<int64_t>(2);
    if (!gem) return false;
    MainPlayerInfo::Instance().ApplyBalances(*gem, *mox);
    if (IScreenManager* screens = IScreenManager::getInst()) {
        screens->HiddenLoadingScreen();
        screens->ShowCommandPopup(VerrinLocalization::GetTranslationText("CONTENT_SERVER_SUCCESS"),
                                  COMMAND_SERVER::NONE);
    }
    return true;
}

void OutGameControl::HandleResponseExchangeMoxToGem(const Response& response) {
    if (!ApplyExchange(response)) return;
    // A bad viewer who bought gems may keep watching.
    IScreenManager* screens = IScreenManager::getInst();
    IGameLogic* table = IGameLogic::instance();
    // The flag is meant only for someone watching at an open table whose seat counts as a bad
    // viewer; a purchase made anywhere else ends here.
    if (!screens || screens->GetCurrentScreenCode() != SCREEN_CODE::IN_GAME_SCREEN || !table || !table->IsViewer() ||
        !table->LocalSeatIsBadViewer())
        return;
    if (CountTimeInGame* timer = CountTimeInGame::instance()) timer->isBuyMoney = true;
}

void OutGameControl::HandleResponseExchangeGemToMox(const Response& response) { ApplyExchange(response); }

// Invites are shown only on the menu screen and dropped anywhere else, so they never interrupt a
// table or a waiting room.
void OutGameControl::HandleResponseInviteJoinRoom(const Response& response) {
    IScreenManager* screens = IScreenManager::getInst();
    if (!screens || screens->GetCurrentScreenCode() != SCREEN_CODE::MENU_SCREEN) return;
    const int32_t* gameType = response.parameters.Get<int32_t>(1);
    if (!gameType) return;
    std::string room;
    if (*gameType == static_cast<int32_t>(GAME_TYPE::BATTLE_GAME_TYPE)) {
        const int32_t* battleType = response.parameters.Get<int32_t>(2);
        if (!battleType) return;
        // A room type past the settings' bets shows no amount rather than reading past them.
        std::string bet;
        const auto& setting = Config::GetInstance()->configSetting;
        // Battle types count from 1 while the array counts from 0: with bets {100, 500}, type 2
        // shows 500, and types 0 and 3 show none. The lower bound is tested before the cast, which
        // would turn a negative type into a huge size.
        if (setting && *battleType >= 1 && static_cast<size_t>(*battleType) <= setting->battleBetArray.size())
            bet = std::to_string(setting->battleBetArray[*battleType - 1]);
        // The colour tag opened here is closed after the room number in the message below.
        room = " <color=#ffff00ff>" + VerrinLocalization::GetTranslationText("ARENA") + " - " + bet;
    } else if (*gameType == static_cast<int32_t>(GAME_TYPE::NORMAL_GAME_TYPE)) {
        const int32_t* tier = response.parameters.Get<int32_t>(2);
        if (!tier) return;
        room = " <color=#ffff00ff>" + VerrinLocalization::GetTranslationText(GetNameNormalRoom(*tier));
    }
    const int64_t* roomId = response.parameters.Get<int64_t>(3);
    if (!roomId) return;
    // Copied by value because the pointer leads into the response, which need not exist any more
    // when the player accepts.
    const int64_t id = *roomId;
    const std::string message = room + "(#" + std::to_string(id) + ")</color>\n" +
                                VerrinLocalization::GetTranslationText("ACCEPT_INVITE");
    screens->ShowInvitePopup(message, [id] { QuickJoinRoom(id); }, nullptr);
}

void OutGameControl::HandleResponseServerRejectViewer(const Response& response) {
    const auto& p = response.parameters;
    std::string text;
    // Key 1 comes in two forms: a number is looked up as a server message, a string is shown as it
    // stands. If neither reads, or the number has no message, the handler stops before any balance
    // changes.
    if (const int32_t* code = p.Get<int32_t>(1)) {
        auto message = ServerMessageAdapter::GetMessageFromServer(*code, MESSAGE_TYPE::MESSAGE_SERVER_LOGIC, nullptr);
        if (!message) return;
        text = std::move(*message);
    } else if (const std::string* given = p.Get<std::string>(1)) {
        text = *given;
    } else {
        return;
    }
    const int64_t* gem = p.Get<int64_t>(2);
    if (!gem) return;
    MainPlayerInfo::Instance().SetGemBalance(*gem);
    const int64_t* mox = p.Get<int64_t>(3);
    if (!mox) return;
    if (*mox > 0) MainPlayerInfo::Instance().SetZulBalance(*mox);
    if (IScreenManager* screens = IScreenManager::getInst())
        screens->ShowCommandPopup(text, COMMAND_SERVER::WAITTING_REJECT_VIEWER);
}

// The results are translation keys, not display text; the invite popup passes them through
// GetTranslationText.
std::string OutGameControl::GetNameNormalRoom(int32_t typeRoom) {
    switch (static_cast<TYPE_ROOM>(typeRoom)) {
        case TYPE_ROOM::NGU_SI: return "FISH_SOLDIER";
        case TYPE_ROOM::NGU_TUONG: return "FISH_TYCOON";
        case TYPE_ROOM::NGU_THAN: return "FISH_GOD";
    }
    return "";
}

void OutGameControl::QuickJoinRoom(int64_t roomId) {
    SendRequest::MST_Client_Fast_Join_Board({{1, static_cast<int32_t>(roomId)}});
}

}  // namespace Vurev
