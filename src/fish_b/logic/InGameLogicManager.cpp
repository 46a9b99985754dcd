/*
 * Takes the server's decoded answers and pushes, picks each by its message code and turns its
 * payload into calls on the room model, the HUD, the popups and the screen manager. Login, join,
 * notices, pings and leave answers work without a room; the other codes are passed on only while a
 * room model exists. A join replaces that model, so the messages that follow act on the new room.
 * Payload values are read in key order, and a message lacking a required one is dropped before it
 * changes the room. A leave is timed: if its answer stays out, the player is taken to the lobby
 * anyway, and a flag remembers that the answer may still come.
 */
#include "fish_b/logic/InGameLogicManager.h"

#include <utility>

#include "core/VerrinLocalization.h"
#include "fish_b/logic/IRoomViews.h"
#include "fish_b/logic/PayloadReader.h"
#include "fish_b/logic/SendRequest.h"
#include "fish_b/logic/SyncTimeControl.h"
#include "fish_b/logic/UIManager.h"
#include "fish_b/logic/VantoraGetGameData.h"
#include "fish_b/logic/VantoraMainPlayerInfo.h"
#include "fish_b/logic/VantoraCountTimeInGame.h"
#include "fish_b/logic/WireText.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"

namespace Vantora {

namespace {

using Platform::Realtime::OperationResponse;
using Platform::Realtime::StringArray;

// Codes serve both as parameter keys and as message numbers, and both are looked up as int32,
// hence one conversion for the two uses.
constexpr int32_t Code(RESPONSE_CODE c) { return static_cast<int32_t>(c); }

// The fish id of a hit text ("fish id,gun id,bullet id").
std::optional<int32_t> HitFishId(std::string_view hit) {
    // Without a comma `find` gives npos and the whole text is taken as the id. "42,3,7" gives 42,
    // and so does "42"; an empty text has no number to parse and gives none.
    auto id = WireText::ParseInt<int32_t>(hit.substr(0, hit.find(',')));
    if (!id) Platform::Log::Warning("fish b: a hit text that does not read");
    return id;
}

// Does nothing while no screen manager is set, so callers need not check for one.
void ShowScreen(SCREEN_CODE screen) {
    if (IScreenManager* screens = UIManager::ScreenManager()) screens->ShowScreen(screen);
}

void SendPing() {
    if (SyncTimeControl* clock = SyncTimeControl::Instance) clock->SendPing();
}

// Every text of a list as a player record; nothing when one does not read.
std::optional<VurevGameLogic::Records> ReadPlayers(const std::vector<std::string>& texts) {
    // All or nothing: one bad text among four gives no list, not a list of three, so the room is
    // never built or updated from part of its seats. An empty input is still a valid, empty list.
    VurevGameLogic::Records players;
    for (const auto& text : texts) {
        auto record = ActorProperties::FromJson(text);
        if (!record) return std::nullopt;
        players.push_back(std::make_shared<ActorProperties>(std::move(*record)));
    }
    return players;
}

// Null stands both for a missing key and for a record that does not parse; callers skip the
// message in either case.
std::shared_ptr<ActorProperties> ReadPlayer(const PayloadReader& read, uint8_t key) {
    const std::string* text = read.Get<std::string>(key);
    if (!text) return nullptr;
    auto record = ActorProperties::FromJson(*text);
    return record ? std::make_shared<ActorProperties>(std::move(*record)) : nullptr;
}

}  // namespace

// Made on the first call and kept until the program ends, which is why the leave timer's callback
// can capture nothing and fetch the handler again when it fires.
InGameLogicManager& InGameLogicManager::Instance() {
    static InGameLogicManager handler;
    return handler;
}

// Entry point for each answer. A response without an int32 under the code key is ignored. Codes
// handled here must cope with a null room model; those reaching the default branch are passed on
// only with one.
void InGameLogicManager::InGameHandleResponse(const OperationResponse& response) {
    const int32_t* code = response.parameters.Get<int32_t>(Code(RESPONSE_CODE::CTP_TAG));
    if (!code) return;
    switch (static_cast<RESPONSE_CODE>(*code)) {
        case RESPONSE_CODE::MST_SERVER_LOGIN:
            // Only a logged-in session's room is left for the lobby; after the start-up gave up
            // the answer does nothing.
            if (!VantoraGetGameData::LoggedIn()) break;
            // A new login makes an awaited leave pointless. The wait is ended first so that its
            // timeout cannot fire later and move the player again.
            EndLeave();
            // The model is emptied, not destroyed: the pointer stays set, so the next join is what
            // replaces it.
            if (vurevGameLogic) vurevGameLogic->HandleClearInGame();
            ShowScreen(SCREEN_CODE::LOBBY);
            break;
        case RESPONSE_CODE::MST_SERVER_JOINROOM: HandleJoinGameResponse(response); break;
        case RESPONSE_CODE::MST_SERVER_NOTIFICATION_MESSAGE: {
            // Reads follow one pattern from here on: each pointer is fetched only if the one
            // before it was found, so testing the last one proves that all of them are present.
            PayloadReader read(response, *code);
            const int32_t* reward = read.Get<int32_t>(1);
            const std::string* name = reward ? read.Get<std::string>(2) : nullptr;
            const int32_t* kind = name ? read.Get<int32_t>(3) : nullptr;
            if (!kind) break;
            if (IInGamePanel* panel = RoomViews::InGamePanel())
                panel->ShowMessengerServerNotify(*name, *reward, static_cast<NOTIFICATION_TYPE>(*kind));
            break;
        }
        case RESPONSE_CODE::MST_SERVER_PING:
            if (SyncTimeControl* clock = SyncTimeControl::Instance) clock->HandlePing(response);
            break;
        case RESPONSE_CODE::MST_SERVER_LEAVEROOM: HandleLeaveAnswer(response); break;
        default:
            // Everything else needs a room.
            if (vurevGameLogic) HandleRoomMessage(*code, response);
            break;
    }
}

// Reads and parses the full answer, then swaps the room model, then fills the HUD. Loading is
// hidden before anything is read, so a refused join does not leave it on screen.
void InGameLogicManager::HandleJoinGameResponse(const OperationResponse& response) {
    if (IPopupPanel* popups = UIManager::PopupPanel()) popups->HideLoading();
    // The whole answer is read before the screen changes: a join that does not read leaves the
    // player where the join was asked (the lobby, or the room still shown), told so, never on a
    // game screen without a room whose leave answer would then be ignored.
    PayloadReader read(response, Code(RESPONSE_CODE::MST_SERVER_JOINROOM));
    const StringArray* playerTexts = read.Texts(1);
    const StringArray* fish = playerTexts ? read.Texts(2) : nullptr;
    const std::string* roomText = fish ? read.Get<std::string>(3) : nullptr;
    // Key 4 has to be present for the join to count, though its value is not used. The same holds
    // for the other values named `unused` below.
    const int64_t* unused = roomText ? read.Get<int64_t>(4) : nullptr;
    const std::string* ownText = unused ? read.Get<std::string>(5) : nullptr;
    const int32_t* items = ownText ? read.Get<int32_t>(6) : nullptr;
    const int64_t* jackpot = items ? read.Get<int64_t>(7) : nullptr;
    std::optional<VurevGameLogic::Records> players;
    std::optional<ActorProperties> own;
    std::optional<RoomProperties> room;
    // `jackpot` is the last link of the chain, so here all seven keys are known to exist. If one
    // was missing, the three optionals stay empty and the check below refuses the join.
    if (jackpot) {
        players = ReadPlayers(*playerTexts);
        own = ActorProperties::FromJson(*ownText);
        std::string error;
        room = Platform::Json::Read<RoomProperties>(*roomText, &error);
        if (!room) Platform::Log::Warning("fish b: a room record that does not read: " + error);
    }
    if (!players || !own || !room) {
        Platform::Log::Warning("fish b: a join answer that does not read");
        if (IPopupPanel* popups = UIManager::PopupPanel())
            popups->ShowCommandPopup(VerrinLocalization::GetTranslationText("VTR_ROOM_LOGIC_ERROR"),
                                     COMMAND_SERVER::NONE, POPUP_LEVEL_PRIORITY::NONE);
        return;
    }
    if (IRoomPopups* popups = RoomViews::Popups()) popups->HideAllPopup();
    // A new room: no leave of the one before is awaited any more.
    leave_.End();
    ShowScreen(SCREEN_CODE::INGAME);
    SendPing();

    // The old model is cleared and destroyed before the new one is constructed. Assigning the
    // result of make_unique alone would build the new model while the old one was still alive.
    if (vurevGameLogic) vurevGameLogic->HandleClearInGame();
    vurevGameLogic.reset();
    vurevGameLogic = std::make_unique<VurevGameLogic>();
    vurevGameLogic->HandleClearInGame();
    // Fetched once the game screen has been asked for, and used for the whole set-up. It may be
    // null, in which case the room is still created, only without a HUD.
    IInGamePanel* panel = RoomViews::InGamePanel();
    if (panel) {
        panel->SetupButtonInGame();
        panel->SetupShowVersion();
    }
    vurevGameLogic->HandleCreateInGame(*players, *room, std::make_shared<ActorProperties>(std::move(*own)), *fish);
    // The jackpot and item count go to the HUD last, after the model has been built from the
    // players, room and fish.
    if (panel) {
        panel->UpdateValueJackpot(*jackpot);
        panel->UpdateNumberItemTargetInGame(*items);
    }
    if (VantoraCountTimeInGame::instance) VantoraCountTimeInGame::instance->OnAction();
}

// Starts a leave: the wait is armed before the request goes out, so the answer finds it already
// running. Clearing the flag makes the next leave answer count as the answer to this request, not
// as a late one.
void InGameLogicManager::SendLeave(Platform::Component& owner) {
    leaveGivenUp_ = false;
    leave_.Begin(0);
    leave_.Wait(owner, kLeave, {LeaveSeconds, [] { InGameLogicManager::Instance().LeaveTimedOut(); }});
    SendRequest::MST_Client_Leave_Room();
}

// Runs when no answer came within LeaveSeconds. The flag is set before the screen check, so it is
// kept even if the player is no longer on the game screen; in that case balance and screen stay as
// they are.
void InGameLogicManager::LeaveTimedOut() {
    leave_.End();
    leaveGivenUp_ = true;
    if (UIManager::CurrentScreen() != SCREEN_CODE::INGAME) return;
    if (vurevGameLogic) {
        // The own seat's balance as the room showed it last (a viewer keeps the record's).
        const MainActor* own = vurevGameLogic->mainActor;
        const int64_t shown = own ? own->Properties().money : VantoraMainPlayerInfo::Instance().InGameBalance;
        // No server amounts are at hand, so the shown balance stands in for key 1 of the answer
        // and 0 for key 2.
        vurevGameLogic->HandleLeaveRoom(shown, 0);
    }
    ShowScreen(SCREEN_CODE::LOBBY);
}

void InGameLogicManager::HandleLeaveAnswer(const OperationResponse& response) {
    leave_.End();
    // The exchange comes first in the condition so the flag is used up by one answer, whatever the
    // screen. Example: a leave times out, the player joins another room, then the old answer
    // arrives: it is dropped and the new room stays. Had it arrived in the lobby, it would be
    // handled below with the server's own amounts.
    if (std::exchange(leaveGivenUp_, false) && UIManager::CurrentScreen() == SCREEN_CODE::INGAME) {
        Platform::Log::Warning("fish b: the answer of a leave given up comes in a newer room; dropped");
        return;
    }
    // The leave answer always takes the player back to the lobby, with a room or not.
    if (vurevGameLogic) HandleRoomMessage(Code(RESPONSE_CODE::MST_SERVER_LEAVEROOM), response);
    else ShowScreen(SCREEN_CODE::LOBBY);
}

// Needs a room model, as it is reached through HandleRoomMessage. The ping goes out before the
// payload is read, so it is sent even if the update turns out unreadable.
void InGameLogicManager::HandleUpdateInfoResponse(const OperationResponse& response) {
    SendPing();
    PayloadReader read(response, Code(RESPONSE_CODE::MST_SERVER_UPDATE_INFO));
    const StringArray* playerTexts = read.Texts(1);
    const StringArray* fish = playerTexts ? read.Texts(2) : nullptr;
    if (!fish) return;
    auto players = ReadPlayers(*playerTexts);
    if (!players) return;
    vurevGameLogic->HandleUpdateInfoGame(*players, *fish);
    if (vurevGameLogic->IsViewer()) return;  // a viewer's item count stays
    // Read only after players and fish were applied: an update without key 3 still refreshes the
    // room and just leaves the item count alone.
    const int32_t* items = read.Get<int32_t>(3);
    if (!items) return;
    if (IInGamePanel* panel = RoomViews::InGamePanel()) panel->UpdateNumberItemTargetInGame(*items);
}

// Call only with a room model present, since it is dereferenced at once. Each case reads its whole
// required payload before it touches the room; values fetched after the room call are optional.
void InGameLogicManager::HandleRoomMessage(int32_t code, const OperationResponse& response) {
    VurevGameLogic& room = *vurevGameLogic;
    PayloadReader read(response, code);
    switch (static_cast<RESPONSE_CODE>(code)) {
        case RESPONSE_CODE::MST_SERVER_LEAVEROOM: {
            const int64_t* inGame = read.Get<int64_t>(1);
            const int64_t* portal = inGame ? read.Get<int64_t>(2) : nullptr;
            if (!portal) return;
            room.HandleLeaveRoom(*inGame, *portal);
            ShowScreen(SCREEN_CODE::LOBBY);
            return;
        }
        case RESPONSE_CODE::MST_SERVER_OTHERPLAYER_JOINBOARD:
            if (auto record = ReadPlayer(read, 1)) room.HandleCreateOtherActor(std::move(record));
            return;
        case RESPONSE_CODE::MST_SERVER_OTHERPLAYER_EXIT:
            if (auto record = ReadPlayer(read, 1)) room.HandleOtherPlayerExit(*record);
            return;
        case RESPONSE_CODE::MST_SERVER_SHOOTING_INFO: {
            const std::string* shot = read.Get<std::string>(1);
            const int64_t* balance = shot ? read.Get<int64_t>(2) : nullptr;
            if (balance) room.HandleOtherPlayerShooting(*shot, *balance);
            return;
        }
        case RESPONSE_CODE::MST_SERVER_CHANGE_TYPE_GUN: {
            const int32_t* gun = read.Get<int32_t>(1);
            const std::string* peer = gun ? read.Get<std::string>(2) : nullptr;
            const int64_t* unused = peer ? read.Get<int64_t>(3) : nullptr;
            if (!unused) return;
            room.ChangeGunInGame(*gun, *peer);
            // Optional, unlike keys 1 to 3: without it the gun still changes and the jackpot
            // counter keeps its value.
            const int64_t* jackpot = read.Get<int64_t>(4);
            if (jackpot)
                if (IInGamePanel* panel = RoomViews::InGamePanel()) panel->UpdateValueJackpot(*jackpot);
            return;
        }
        case RESPONSE_CODE::MST_SERVER_UPDATE_INFO: HandleUpdateInfoResponse(response); return;
        case RESPONSE_CODE::MST_SERVER_CREATE_FISH:
            if (const StringArray* fish = read.Texts(1)) room.HandleCreateFish(*fish);
            return;
        case RESPONSE_CODE::MST_SERVER_CLEAR_FISH: room.HandleClearFish(); return;
        case RESPONSE_CODE::MST_SERVER_FISH_HEAD_SHOOT: {
            const std::string* hit = read.Get<std::string>(1);
            const std::string* killer = hit ? read.Get<std::string>(2) : nullptr;
            const int64_t* balance = killer ? read.Get<int64_t>(3) : nullptr;
            const int32_t* value = balance ? read.Get<int32_t>(4) : nullptr;
            const int64_t* unused = value ? read.Get<int64_t>(5) : nullptr;
            const float* energy = unused ? read.Get<float>(6) : nullptr;
            const int64_t* jackpot = energy ? read.Get<int64_t>(7) : nullptr;
            if (!jackpot) return;
            // An unreadable fish id drops the whole message, balance and jackpot included. With
            // "42,3,7" fish 42 is killed; the gun and bullet ids are not looked at here.
            const auto fishId = HitFishId(*hit);
            if (!fishId) return;
            room.HandleKillFish(*fishId, *killer, *balance, *value);
            // The kill has been applied by now, so a missing HUD costs only the display.
            IInGamePanel* panel = RoomViews::InGamePanel();
            if (!panel) return;
            // The energy belongs to the killer, so the bar moves only if that is the own seat; a
            // viewer has no own actor and is skipped. The jackpot below is shared and updates for
            // everyone's kills.
            if (room.mainActor && room.mainActor->Properties().peerId == *killer) panel->UpdateEnergyX2(*energy);
            panel->UpdateValueJackpot(*jackpot);
            return;
        }
        case RESPONSE_CODE::MST_SERVER_TAKE_JACKPOT: {
            const std::string* winner = read.Get<std::string>(1);
            const int64_t* balance = winner ? read.Get<int64_t>(2) : nullptr;
            const int64_t* amount = balance ? read.Get<int64_t>(3) : nullptr;
            const int64_t* unused = amount ? read.Get<int64_t>(4) : nullptr;
            const int64_t* total = unused ? read.Get<int64_t>(5) : nullptr;
            if (!total) return;
            // The counter first, then the win.
            if (IInGamePanel* panel = RoomViews::InGamePanel()) panel->UpdateValueJackpot(*total);
            room.HandleTakeJackpot(*winner, *balance, *amount);
            return;
        }
        case RESPONSE_CODE::MST_SERVER_CLEAR_JACKPOT: room.HandleClearJackpot(); return;
        case RESPONSE_CODE::MST_SERVER_CREATE_JACKPOT_FISH:
            if (const std::string* text = read.Get<std::string>(1)) room.HandleCreateJackpot(*text);
            return;
        case RESPONSE_CODE::MST_SERVER_GIFT_ITEM: {
            const int32_t* type = read.Get<int32_t>(1);
            const int32_t* count = type ? read.Get<int32_t>(2) : nullptr;
            if (count)
                if (IInGamePanel* panel = RoomViews::InGamePanel())
                    panel->ChangeNumberItemText(static_cast<ITEM_TYPE>(*type), *count);
            return;
        }
        case RESPONSE_CODE::MST_SERVER_ELECTRIC_FISH_HEAD_SHOOT: {
            using Platform::Realtime::Int32Array;
            // Key 1 must be present but is not passed on; the payout uses the killed ids and their
            // wins from keys 2 and 3.
            const Int32Array* reach = read.Get<Int32Array>(1);
            const Int32Array* killed = reach ? read.Get<Int32Array>(2) : nullptr;
            const Int32Array* wins = killed ? read.Get<Int32Array>(3) : nullptr;
            const int32_t* total = wins ? read.Get<int32_t>(4) : nullptr;
            const std::string* killer = total ? read.Get<std::string>(5) : nullptr;
            const int64_t* balance = killer ? read.Get<int64_t>(6) : nullptr;
            const float* energy = balance ? read.Get<float>(7) : nullptr;
            const StringArray* fish = energy ? read.Texts(8) : nullptr;
            if (!fish) return;
            room.HandleRewardElectricFish(*killed, *wins, *total, *killer, *balance, Platform::Time::time());
            // The chain is paid out before the fish sent along with it under key 8 are added.
            room.HandleCreateFish(*fish);
            if (room.mainActor && room.mainActor->Properties().peerId == *killer)
                if (IInGamePanel* panel = RoomViews::InGamePanel()) panel->UpdateEnergyX2(*energy);
            return;
        }
        case RESPONSE_CODE::MST_SERVER_CREATE_DOUBLE_FISH: {
            const std::string* text = read.Get<std::string>(1);
            const int32_t* seconds = text ? read.Get<int32_t>(2) : nullptr;
            if (seconds) room.HandleCreateDoubleFish(*text, *seconds);
            return;
        }
        case RESPONSE_CODE::MST_SERVER_CLEAR_DOUBLE_FISH:
            room.HandleClearDoubleFish();
            if (IInGamePanel* panel = RoomViews::InGamePanel()) panel->HideBoxX2();
            if (IRoomPopups* popups = RoomViews::Popups()) popups->HideDoubleRewardPopup();
            return;
        case RESPONSE_CODE::MST_SERVER_DOUBLE_FISH_HEAD_SHOOT: {
            const int32_t* unused = read.Get<int32_t>(1);
            const int64_t* balance = unused ? read.Get<int64_t>(2) : nullptr;
            const std::string* hitter = balance ? read.Get<std::string>(3) : nullptr;
            if (hitter) room.HandleDoubleFishHeadShoot(*hitter, *balance);
            return;
        }
        case RESPONSE_CODE::MST_SERVER_RESPONSE_DOUBLE_MONEY: {
            const Platform::Realtime::Int64Array* bets = read.Get<Platform::Realtime::Int64Array>(1);
            const Platform::Realtime::BoolArray* selectable = bets ? read.Get<Platform::Realtime::BoolArray>(2) : nullptr;
            if (!selectable) return;
            if (IInGamePanel* panel = RoomViews::InGamePanel()) panel->ShowDoubleBetPopup(*bets, *selectable);
            // The balance is optional: the bet popup opens without it, and it is applied only when
            // there is an own seat.
            const int64_t* balance = read.Get<int64_t>(3);
            if (balance && room.mainActor) room.mainActor->SetInGameBalance(*balance);
            return;
        }
        case RESPONSE_CODE::MST_SERVER_RESPONSE_REWARD_DOUBLE_MONEY: {
            const int32_t* outcome = read.Get<int32_t>(1);
            const int64_t* bet = outcome ? read.Get<int64_t>(2) : nullptr;
            const int64_t* balance = bet ? read.Get<int64_t>(3) : nullptr;
            if (balance) room.HandleDoubleRewardMoney(*outcome, *bet, *balance);
            return;
        }
        case RESPONSE_CODE::MST_SERVER_CAN_GAMBLING_DOUBLE_MONEY:
            if (IInGamePanel* panel = RoomViews::InGamePanel()) panel->ActiveShiningEffect(true);
            return;
        case RESPONSE_CODE::MST_SERVER_NOT_FIND_FISH:
            if (const int32_t* id = read.Get<int32_t>(1)) room.HandleNotFindFish(*id);
            return;
        case RESPONSE_CODE::MST_SERVER_RESPONSE_EXCHANGE_MOX_TO_GEM:
            // Only key 2 is read, the balance for the room; the other keys of this answer are not
            // required here.
            if (const int64_t* inGame = read.Get<int64_t>(2)) room.HandleExchangeMoxToGem(*inGame);
            return;
        case RESPONSE_CODE::MST_SERVER_NOT_ENOUGHT_MONEY_TO_SHOOTING: room.HandleNotEnoughtMoney(); return;
        case RESPONSE_CODE::MST_SERVER_CHAT_IN_ROOM: {
            const std::string* peer = read.Get<std::string>(1);
            const std::string* text = peer ? read.Get<std::string>(2) : nullptr;
            if (text) room.HandleResponseChatInGame(*peer, *text);
            return;
        }
        case RESPONSE_CODE::MST_SERVER_CHOOSE_TARGET_ITEM:
        case RESPONSE_CODE::MST_SERVER_END_TURN_TARGET_ITEM:
            // Start and end of a target turn carry the same payload, the seat's peer id, and
            // differ only in the flag: true for the start code, false for the end.
            if (const std::string* peer = read.Get<std::string>(1))
                room.HandleResponseTurnTarget(*peer, code == Code(RESPONSE_CODE::MST_SERVER_CHOOSE_TARGET_ITEM));
            return;
        default: return;  // 19 and 21 among them: nothing
    }
}

}  // namespace Vantora
