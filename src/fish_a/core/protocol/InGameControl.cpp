/*
 * Turns the server's table messages into changes of the table model (gameLogic) and the table
 * screen (inGameUI), and packs the player's actions into requests. Init takes an answer cached in
 * CacheResponseControl and starts a normal room, a battle or a battle view from it. Fish and shots
 * are queued in listCreateFish and listCreateBullet, and Update releases them when the server
 * clock reaches their time. Entering or returning to a table rebuilds the seats and works out anew
 * whether the local player only watches. Handlers read typed parameters by number and return when
 * a required one does not read; what they changed before that stays.
 */
#include "fish_a/core/protocol/InGameControl.h"

#include <charconv>

#include "core/VerrinLocalization.h"
#include "fish_a/core/model/CacheResponseControl.h"
#include "fish_a/core/model/Config.h"
#include "fish_a/core/model/FishTime.h"
#include "fish_a/core/model/MainPlayerInfo.h"
#include "fish_a/core/model/MoneyText.h"
#include "fish_a/core/model/SyncTimeControl.h"
#include "fish_a/core/protocol/ConfirmMessageController.h"
#include "fish_a/core/protocol/CountTimeInGame.h"
#include "fish_a/core/protocol/IFishAudio.h"
#include "fish_a/core/protocol/IInGameUI.h"
#include "fish_a/core/protocol/IScreenManager.h"
#include "fish_a/core/protocol/ITableLogic.h"
#include "fish_a/core/protocol/PhotonServer.h"
#include "fish_a/core/protocol/SendRequest.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"

namespace Vurev {

namespace {

using Platform::Realtime::FloatArray;
using Platform::Realtime::Int32Array;
using Platform::Realtime::StringArray;

// ITableLogic keeps gameType as a plain int32_t, so the enum values are cast once here for the
// comparisons below.
constexpr int32_t kNormal = static_cast<int32_t>(GAME_TYPE::NORMAL_GAME_TYPE);
constexpr int32_t kBattle = static_cast<int32_t>(GAME_TYPE::BATTLE_GAME_TYPE);

const std::string& LocalId() { return MainPlayerInfo::Instance().id; }

void SendPing() {
    if (auto photon = PhotonServer::Instance()) photon->SendPing();
}

void HideLoading() {
    if (IScreenManager* screens = IScreenManager::getInst()) screens->HiddenLoadingScreen();
}

// Gun rate i of the answer's rates, 0 past their end.
float RateAt(const FloatArray& rates, size_t i) { return i < rates.size() ? rates[i] : 0.0f; }

// The gun rates of an answer: four zeros, or key `key` in a normal room when present. False when
// the key holds another type.
bool ReadRates(const Platform::Realtime::ParameterTable& p, uint8_t key, bool normalRoom, FloatArray& rates) {
    // Four zeros are the result for a battle and for a normal room whose message leaves the key
    // out, and both count as success. A given array replaces the zeros whole, so it may hold fewer
    // than four rates; RateAt covers the missing ones.
    rates.assign(4, 0.0f);
    if (!normalRoom || !p.Has(key)) return true;
    const FloatArray* given = p.Get<FloatArray>(key);
    if (!given) return false;
    rates = *given;
    return true;
}

// The valid numbers come from the settings stored at login, so until those exist no number counts
// as a seat.
bool IsSeatNumber(int32_t sittingId) {
    const auto& s = Config::GetInstance()->configSetting;
    return s && (sittingId == s->sitting_1_id || sittingId == s->sitting_2_id || sittingId == s->sitting_3_id ||
                 sittingId == s->sitting_4_id);
}

}  // namespace

const std::vector<std::pair<const char*, int32_t>>& InGameControl::PoolSizes() {
    // Built on the first call and shared afterwards. The number beside each template is the idle
    // count Init passes to CreatePool, for example 30 for "bullet".
    static const std::vector<std::pair<const char*, int32_t>> kSizes = {
        {"gun", 2},     {"bullet", 30},  {"fish0", 10},   {"fish1", 10},  {"fish2", 8},   {"fish3", 7},
        {"fish4", 5},   {"fish5", 3},    {"fish6", 3},    {"fish7", 3},   {"fish8", 3},   {"fish9", 2},
        {"fish10", 2},  {"fish11", 2},   {"fish12", 1},   {"fish13", 1},  {"fish14", 1},  {"fish15", 20},
        {"snare", 10},  {"boomEffectTN02", 2}, {"itemCharacter", 4}, {"score", 7}, {"jackpotEffect", 1},
        {"coin", 20},   {"startFreeGame", 1},  {"startJackpotGame", 1}, {"coinTreasure", 1},
    };
    return kSizes;
}

// ---- table start, scheduler, reset ----

void InGameControl::Init() {
    GetGameObject()->SetActive(true);
    // StartBattleGame and SetInfoRoom use both pointers without a test of their own, so nothing
    // below may run before this check.
    if (!gameLogic || !inGameUI) {
        Platform::Log::Error("fish: the table starts without its model or screen");
        return;
    }
    SendPing();
    // With actor null LocalSeat returns null, so no handler acts on the own seat of an earlier
    // table while the new one is being built.
    MainPlayerInfo::Instance().actor = nullptr;
    gameLogic->ClearShotController();
    gameLogic->TagFishTemplates();
    // Only an empty pool is filled. A "bullet" pool with 5 objects left from an earlier table
    // stays at 5 and does not get another 30.
    for (const auto& [tmpl, idle] : PoolSizes())
        if (gameLogic->CountPooled(tmpl) == 0) gameLogic->CreatePool(tmpl, idle);
    // This block runs at the first Init only. At later table starts the queues are emptied by
    // ClearInfo as the room is entered.
    if (!started_) {
        started_ = true;
        listCreateFish.clear();
        listCreateBullet.clear();
        gameLogic->isViewer = false;
    }
    auto& cache = CacheResponseControl::GetInstance();
    // A cached battle start goes before a cached battle view, and both go before a normal room.
    // Only the answer that is taken gets reset; another one stays cached.
    if (cache.battleInfo) {
        // gameType has to be set before the handler runs: SetInfoRoom asks IsNormalRoom to choose
        // the rates, the money shown, the buttons and the battle board.
        gameLogic->gameType = kBattle;
        // The answer is moved to a local and the cache emptied first, so the next Init cannot
        // start the same battle again and the handler does not depend on the cache.
        const Response answer = std::move(*cache.battleInfo);
        cache.battleInfo.reset();
        StartBattleGame(answer);
    } else if (cache.viewerInfo) {
        gameLogic->gameType = kBattle;
        const Response answer = std::move(*cache.viewerInfo);
        cache.viewerInfo.reset();
        HandleResponseViewBattle(answer);
    } else {
        // With nothing cached no handler runs, and the screen is still laid out as a normal room.
        gameLogic->gameType = kNormal;
        if (cache.normalInfo) {
            const Response answer = std::move(*cache.normalInfo);
            cache.normalInfo.reset();
            HandleResponseOnJoinRoom(answer);
        }
        gameLogic->gameType = kNormal;
        inGameUI->ShowBattleBoard(false);
    }
    inGameUI->SetPositionUI(gameLogic->gameType == kBattle);
}

// Without a clock the player gets the error popup and the result is 0. Update then stops before it
// releases anything.
double InGameControl::GetCurrentTimeServer() {
    if (SyncTimeControl* clock = SyncTimeControl::instance) return clock->GetCurrentTimeServer();
    ShowUnknownError("the server clock cannot be read");
    return 0;
}

void InGameControl::Update() {
    if (Platform::Time::frameCount() % 90 == 0) ++collections;  // the engine frees on its own; nothing to force
    if (!gameLogic) return;
    // ReleaseDue works from this stored copy, so the fish and shots of one frame are all judged
    // against the same time.
    gameLogic->curTimeServer = GetCurrentTimeServer();
    const SyncTimeControl* clock = SyncTimeControl::instance;
    // Until the clock reports IsUpdateTime nothing is released; what arrives meanwhile waits in
    // the two queues.
    if (!clock || !clock->IsUpdateTime()) return;
    ReleaseDue();
}

void InGameControl::ReleaseDue() {
    const double now = gameLogic->curTimeServer;
    // Walking from the back means that erasing entry i moves only entries already looked at. With
    // start times 5, 9 and 7 at time 8, the third fish is made, the second stays and then the
    // first is made.
    for (size_t i = listCreateFish.size(); i-- > 0;) {
        if (listCreateFish[i].startTimeCreated > now) continue;
        // The entry is moved out and erased before CreateFish runs, so the call works on its own
        // object and not on a slot the erase has refilled.
        const FishProperty fish = std::move(listCreateFish[i]);
        listCreateFish.erase(listCreateFish.begin() + static_cast<std::ptrdiff_t>(i));
        gameLogic->CreateFish(fish, static_cast<int64_t>(now));
    }
    for (size_t i = listCreateBullet.size(); i-- > 0;) {
        if (listCreateBullet[i].timeCreated > now) continue;
        const BulletInfo shot = std::move(listCreateBullet[i]);
        listCreateBullet.erase(listCreateBullet.begin() + static_cast<std::ptrdiff_t>(i));
        // The seat is looked up at release time, not when the message came in. A shot whose seat
        // has left by then matches neither branch below and is dropped.
        ITableSeat* local = LocalSeat();
        if (local && shot.sittingId == local->SittingId()) {
            local->SetMoney(shot.money);  // the own bullet was drawn when it was fired
        } else if (ITableSeat* seat = gameLogic->GetActorBySittingId(shot.sittingId)) {
            seat->CreateBulletObject(shot);
            seat->UpdateMoneyView(shot.money);
        }
    }
}

// Callers reach this with or without a model or a screen, so each part tests its own pointer. It
// does not itself reset roomProperty, startGame, isViewer or the local actor; callers that need
// those reset do it themselves.
void InGameControl::ClearInfo() {
    if (inGameUI) {
        inGameUI->ResetUI();
        inGameUI->CancelShoot();
    }
    ClearActor();
    if (gameLogic) gameLogic->ClearAllPrefabs();
    listCreateFish.clear();
    listCreateBullet.clear();
    if (inGameUI) inGameUI->ResetBattleInfo();
    // A table left during a special turn would otherwise keep SPECIAL, and ChangeGunButtonClick
    // would go on refusing in the next room.
    if (gameLogic) gameLogic->gameState = GAME_STATE::NORMAL;
}

void InGameControl::ClearActor() {
    if (!gameLogic || !gameLogic->HasSeatList()) return;
    // The peer ids are copied out before the first removal, because RemoveActor changes the seats
    // and the pointers in this list must not be used after it. Removal then goes from the last
    // seat to the first.
    const auto seats = gameLogic->Seats();
    std::vector<std::string> ids;
    for (ITableSeat* seat : seats) ids.push_back(seat->PeerId());
    for (size_t i = ids.size(); i-- > 0;) gameLogic->RemoveActor(ids[i]);
}

// The stored actor serves only for its peer id; the model is asked for the seat. Callers thus get
// an ITableSeat, or null when there is no actor, no model or no such seat, and have to test for
// it.
ITableSeat* InGameControl::LocalSeat() const {
    const IFishSeat* actor = MainPlayerInfo::Instance().actor;
    return actor && gameLogic ? gameLogic->GetActorById(actor->PeerId()) : nullptr;
}

// False without a table model as well as in a battle. A true result also proves that gameLogic is
// set, which HandleResponseShotInfo relies on before it looks up the seat.
bool InGameControl::IsNormalRoom() const { return gameLogic && gameLogic->gameType == kNormal; }

// The reason goes to the log only; the player sees the general translated text. Callers that
// return bool write the call, a comma and false, which reports first and then returns false.
void InGameControl::ShowUnknownError(const std::string& why) {
    Platform::Log::Error("fish: " + why);
    if (IScreenManager* screens = IScreenManager::getInst())
        screens->ShowCommandPopup(VerrinLocalization::GetTranslationText("ERROR_UNKNOW"), COMMAND_SERVER::BLOCK_USER);
}

std::string InGameControl::Describe() const {
    return "table handler, " + std::to_string(listCreateFish.size()) + " fish and " +
           std::to_string(listCreateBullet.size()) + " shots pending";
}

// ---- fish ----

bool InGameControl::CreateFish(const std::vector<std::string>& texts) {
    if (!gameLogic) return false;
    // False means that a text did not read; the fish before it stay queued and the rest are not
    // looked at. If the third of five texts is bad, up to two fish are queued. Fish skipped by the
    // two tests below do not make the result false.
    for (const std::string& text : texts) {
        auto fish = FishProperty::Parse(text, Config::isShowDebug);
        if (!fish) {
            Platform::Log::Warning("fish: a fish text that does not read ends the list");
            return false;
        }
        fish->pathArray = gameLogic->GetPathNormal(fish->roadId);
        if (fish->pathArray.empty()) continue;  // its road cannot be swum (logged by the path table)
        // This test sees live fish only. Two queued fish with one id are settled at release, where
        // the model makes none while its id is alive.
        if (gameLogic->IsExistFish(fish->fishId)) continue;
        listCreateFish.push_back(std::move(*fish));
    }
    return true;
}

void InGameControl::HandleResponseCreateFish(const Response& response) {
    if (const StringArray* texts = response.parameters.Get<StringArray>(1)) CreateFish(*texts);
}

void InGameControl::HandleResponseCreateTreasureFish(const Response& response) {
    if (const std::string* text = response.parameters.Get<std::string>(1)) CreateFish({*text});
}

// A jackpot fish arrives in the same form as a treasure fish: one fish text under key 1.
void InGameControl::HandleResponseCreateJackpot(const Response& response) { HandleResponseCreateTreasureFish(response); }

void InGameControl::ClearPendingAndLiveFish() {
    // Both the queue and the live fish have to go. A fish left in the queue would swim in after
    // the table was cleared.
    listCreateFish.clear();
    if (gameLogic) gameLogic->RemoveListFishRedundancy();
}

void InGameControl::HandleResponseCreateSpecialFishTurn(const Response& response) {
    // The old fish leave before the new list is read, so they are gone even when that list is
    // missing or does not read.
    ClearPendingAndLiveFish();
    const StringArray* texts = response.parameters.Get<StringArray>(1);
    if (!texts || !CreateFish(*texts)) return;
    // Reached only when the whole list was read, and skipped when there is no local actor. The
    // gameState is not set here: the model switches it when it makes a fish with a special path.
    if (MainPlayerInfo::Instance().actor) MainPlayerInfo::Instance().SetShotInSpecial(true);
}

void InGameControl::HandleResponseClearFish(const Response&) { ClearPendingAndLiveFish(); }

void InGameControl::HandleResponseClearJackpot(const Response&) {
    // The search runs from the back and ends at the first match, so one message takes at most one
    // waiting fish, the one queued last. Live jackpot fish are left to RemoveJackpot.
    for (size_t i = listCreateFish.size(); i-- > 0;)
        if (listCreateFish[i].fishTypeID >= 1001) {
            listCreateFish.erase(listCreateFish.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    if (gameLogic) gameLogic->RemoveJackpot();
}

// ---- shots and guns ----

void InGameControl::HandleResponseShotInfo(const Response& response) {
    // Key 1 is the shot record and key 2 the shooter's money; without both, nothing is queued. The
    // money travels in the queued record and reaches the seat when ReleaseDue lets the shot go.
    const auto& p = response.parameters;
    const std::string* text = p.Get<std::string>(1);
    if (!text) return;
    auto shot = BulletInfo::Parse(*text);
    if (!shot) return;
    const int64_t* money = p.Get<int64_t>(2);
    if (!money) return;
    shot->SetMoney(*money);
    // Taken before the move below, after which the record must not be read; the progress update
    // still needs the number.
    const int32_t sittingId = shot->sittingId;
    listCreateBullet.push_back(std::move(*shot));
    if (!IsNormalRoom() || !p.Has(4)) return;
    // The progress bar changes at once, while the shot and its money wait for their time. Only
    // normal rooms get here.
    const float* progress = p.Get<float>(4);
    if (!progress) return;
    if (ITableSeat* seat = gameLogic->GetActorBySittingId(sittingId)) seat->UpdateProgress(*progress, seat->PeerId());
}

void InGameControl::HandleResponseShotInfoAI(const Response& response) {
    const std::string* text = response.parameters.Get<std::string>(1);
    if (!text || !gameLogic) return;
    auto shot = BulletInfo::Parse(*text);
    if (!shot) return;
    const int64_t* money = response.parameters.Get<int64_t>(2);
    if (!money) return;
    // No bullet is queued here. The message only sets the money, and only on a seat whose record
    // is marked isBoot.
    ITableSeat* seat = gameLogic->GetActorBySittingId(shot->sittingId);
    if (seat && seat->Property().isBoot) seat->SetMoney(*money);
}

void InGameControl::ChangeGunButtonClick(bool isAdd) {
    // Guns cannot be changed by button during a special turn, when the turn sets the gun.
    if (!gameLogic || gameLogic->gameState == GAME_STATE::SPECIAL) return;
    ITableSeat* local = LocalSeat();
    if (!local) return;
    const int32_t g = local->Property().currentGunID;
    // The guns 1 to 7 form a ring: up from 3 gives 4 and up from 7 gives 1, down from 1 gives 7.
    // This only asks; the seat changes its gun when HandleChangeTypeGun receives the message.
    SendRequestChangeTypeGun(isAdd ? (g > 6 ? 1 : g + 1) : (g < 2 ? 7 : g - 1));
}

void InGameControl::HandleChangeTypeGun(const Response& response) {
    const int32_t* gun = response.parameters.Get<int32_t>(1);
    if (!gun) return;
    const int32_t* sittingId = response.parameters.Get<int32_t>(2);
    if (!sittingId || !gameLogic) return;
    if (ITableSeat* seat = gameLogic->GetActorBySittingId(*sittingId)) seat->ChangeGunType(*gun);
}

// ---- requests ----

namespace {

std::string ShotText(InGameControl& table, int32_t sittingId, float vx, float vy, int32_t gunId,
                     const std::string& bulletId) {
    BulletInfo shot;
    shot.sittingId = sittingId;
    // The velocity goes out with the table's scale divided out: at a scaleX of 2, a vx of 10 is
    // sent as 5.
    shot.velocityX = vx / Constant::scaleX;
    shot.velocityY = vy / Constant::scaleY;
    shot.gunId = gunId;
    shot.bulletId = bulletId;
    // The shot is stamped with the server clock, the same clock ReleaseDue compares queued shots
    // with, and not with the device's own time.
    shot.createTimeString = FishTime::Format(table.GetCurrentTimeServer());
    return shot.GetInfoStringJson();
}

// Fish hits and jackpot hits, by the player or by an AI, share this payload; only the request that
// carries it tells them apart.
std::string HitText(int32_t fishId, int32_t gunType, const std::string& bulletId) {
    return FishCollissionData{fishId, gunType, bulletId}.GetInfoStringJson();
}

}  // namespace

void InGameControl::SendRequestShot(int32_t sittingId, float vx, float vy, int32_t gunId, const std::string& bulletId) {
    SendRequest::MST_Client_Shot({{1, ShotText(*this, sittingId, vx, vy, gunId, bulletId)}});
}

void InGameControl::SenRequestShotAI(int32_t sittingId, float vx, float vy, int32_t gunId, const std::string& bulletId) {
    SendRequest::MST_Client_AI_Shotting({{1, ShotText(*this, sittingId, vx, vy, gunId, bulletId)}});
}

void InGameControl::SendRequestFishHeadshot(int32_t fishId, int32_t gunType, const std::string& bulletId, int32_t) {
    SendRequest::MST_Client_Fish_Headshot({{1, HitText(fishId, gunType, bulletId)}});
}

void InGameControl::SendRequestFishHeadshotAI(int32_t fishId, int32_t gunType, const std::string& bulletId, int32_t) {
    SendRequest::MST_Client_AI_Fish_Headshoot({{1, HitText(fishId, gunType, bulletId)}});
}

void InGameControl::SendRequestShootingJackpot(int32_t fishId, int32_t gunType, const std::string& bulletId, int32_t) {
    SendRequest::MST_Client_Shooting_Jackpot({{1, HitText(fishId, gunType, bulletId)}});
}

void InGameControl::SendRequestAIShootingJackpot(int32_t fishId, int32_t gunType, const std::string& bulletId,
                                                 int32_t) {
    SendRequest::MST_Client_AI_Shooting_Jackpot({{1, HitText(fishId, gunType, bulletId)}});
}

// This only asks to leave. The table is taken down in HandleResponseLeaveRoom, when the server's
// message arrives.
void InGameControl::SendRequestExitGame() { SendRequest::MST_Client_Leave_Room({}); }

void InGameControl::SendChatInGame(const std::string& text) { SendRequest::MST_Client_Chat_In_Room({{1, text}}); }

void InGameControl::SendChatEmoticon(int32_t typeIcon) { SendRequest::MST_Client_Send_Chat_Emoticon({{1, typeIcon}}); }

void InGameControl::SendRequestChangeTypeGun(int32_t newGunId) {
    SendRequest::MST_Client_Change_Type_Gun({{1, newGunId}});
}

// ---- entering, leaving, seats ----

bool InGameControl::SetInfoRoom(const Response& response) {
    // Shared by HandleResponseOnJoinRoom and StartBattleGame. Both must have checked the two
    // pointers and filled roomProperty, which is dereferenced below, and gameType must already fit
    // the room. On false the player has been told, and the steps done so far are not undone.
    const auto& p = response.parameters;
    HideLoading();
    CountTimeInGame::NotifyAction();
    if (!gameLogic->HasSeatList()) gameLogic->CreateSeatList();
    // This has to come before the seats and fish of the new room, since it removes every seat and
    // empties both queues.
    ClearInfo();
    const bool normal = IsNormalRoom();
    FloatArray rates;
    if (!ReadRates(p, 5, normal, rates)) return ShowUnknownError("the room's gun rates do not read"), false;
    // Key 6 may be left out, and isBadViewer then keeps its value. Once present it must read, or
    // entering the room fails.
    if (p.Has(6)) {
        const std::string* own = p.Get<std::string>(6);
        auto viewer = own ? ActorProperty::Parse(*own) : std::nullopt;
        if (!viewer) return ShowUnknownError("the viewer's own record does not read"), false;
        // The kind counts in normal rooms only: a BAD_VIEWER record in a battle gives false and
        // starts no viewer countdown.
        gameLogic->isBadViewer = viewer->viewerType == VIEWER_TYPE::BAD_VIEWER && normal;
        if (gameLogic->isBadViewer)
            if (CountTimeInGame* timer = CountTimeInGame::instance()) timer->StartCountTimeViewer();
    }
    // The player is taken for a viewer until the loop finds a record with the own id in a place
    // other than Viewer_Sitting_Id. An own record in the viewer place therefore leaves this true.
    gameLogic->isViewer = true;
    const StringArray* seats = p.Get<StringArray>(1);
    if (!seats) return ShowUnknownError("the room's seats are missing"), false;
    for (size_t i = 0; i < seats->size(); ++i) {
        auto seat = ActorProperty::Parse((*seats)[i]);
        if (!seat) return ShowUnknownError("a seat record does not read"), false;
        if (seat->peerId == LocalId() && seat->sittingId != Config::Viewer_Sitting_Id) gameLogic->isViewer = false;
        // Rates and seats pair up by position, so the second record gets the second rate. A seat
        // beyond the rates, and every battle seat, gets 0.
        gameLogic->SetupPlayer(&*seat, normal ? RateAt(rates, i) : 0.0f);
        if (!normal) inGameUI->AddPlayerToLeaderBoard(seat->peerId, seat->nickName);
    }
    const RoomProperty& room = *gameLogic->roomProperty;
    const int64_t money = normal ? room.multiBaseMoney : room.money;
    inGameUI->SetBackground(money, normal);
    if (!normal) inGameUI->ShowBattleBoard(true);
    inGameUI->SetTitle(money, room.roomId, normal);
    inGameUI->ShowButtons(normal ? TABLE_BUTTONS::NORMAL : TABLE_BUTTONS::BATTLE, normal);
    // SetViewer comes after ShowButtons because for a viewer it replaces the button set just shown
    // with the viewer's own.
    SetViewer();
    // The positions are saved after SetViewer, which arranges the seats once more for a viewer;
    // saved earlier, they could be out of date.
    if (!normal) gameLogic->SaveSeatPositions();
    const StringArray* fish = p.Get<StringArray>(2);
    if (!fish) return ShowUnknownError("the room's fish are missing"), false;
    // A fish text that does not read drops the rest of the fish, not the room.
    CreateFish(*fish);
    inGameUI->ListBtnStartGame();
    return true;
}

namespace {

// A missing text and a text that does not read both give an empty result, so callers test once for
// both.
std::optional<RoomProperty> ReadRoom(const Platform::Realtime::ParameterTable& p, uint8_t key) {
    const std::string* text = p.Get<std::string>(key);
    return text ? Platform::Json::Read<RoomProperty>(*text) : std::nullopt;
}

}  // namespace

void InGameControl::HandleResponseOnJoinRoom(const Response& response) {
    if (!gameLogic || !inGameUI) return;
    gameLogic->startGame = true;
    gameLogic->roomProperty = ReadRoom(response.parameters, 3);
    if (!gameLogic->roomProperty) return ShowUnknownError("the room record does not read");
    // The jackpot fund below belongs to normal rooms, so a battle or a failed entry stops here. A
    // message without the fund still enters the room.
    if (!SetInfoRoom(response) || !IsNormalRoom()) return;
    if (const int64_t* fund = response.parameters.Get<int64_t>(4)) inGameUI->UpdateValueJackpot(*fund);
}

void InGameControl::StartBattleGame(const Response& response) {
    gameLogic->startGame = true;
    if (IFishAudio* audio = IFishAudio::getInst()) audio->PlayChallengeGameAudio();
    // Key numbers differ from message to message. Here key 4 is the room record and key 3 the
    // seconds, while a normal join has its room record under key 3 and the jackpot fund under key
    // 4.
    gameLogic->roomProperty = ReadRoom(response.parameters, 4);
    if (!gameLogic->roomProperty) return ShowUnknownError("the battle's room record does not read");
    if (!SetInfoRoom(response)) return;
    inGameUI->ShowBattleBoard(true);
    if (const int32_t* seconds = response.parameters.Get<int32_t>(3)) inGameUI->SetTimeCount(*seconds);
}

void InGameControl::HandleStartBattleGame(const Response& response) {
    if (!gameLogic || !inGameUI) return;
    inGameUI->HideEndGamePopup();
    // SetInfoRoom clears the table as well, but it is not reached when the room record does not
    // read. Clearing here removes the old battle in that case too.
    ClearInfo();
    StartBattleGame(response);
}

void InGameControl::HandleResponseViewBattle(const Response& response) {
    if (!gameLogic || !inGameUI) return;
    const auto& p = response.parameters;
    CountTimeInGame::NotifyAction();
    HideLoading();
    if (!gameLogic->HasSeatList()) gameLogic->CreateSeatList();
    ClearInfo();
    // The room record is read after the clearing and replaces the old one even when it fails. A
    // failed read leaves the table empty and ends here without a popup, unlike SetInfoRoom.
    gameLogic->roomProperty = ReadRoom(p, 5);
    if (!gameLogic->roomProperty) return;
    const RoomProperty& room = *gameLogic->roomProperty;
    inGameUI->SetTitle(room.money, room.roomId, false);
    inGameUI->SetWaitingRoomLabels(MoneyText::FormatMoney4(room.money), "#" + std::to_string(room.roomId));
    inGameUI->SetBackground(room.money, false);
    gameLogic->isViewer = true;
    const StringArray* seats = p.Get<StringArray>(2);
    if (!seats) return;
    for (const std::string& text : *seats) {
        auto seat = ActorProperty::Parse(text);
        if (!seat) return;
        if (seat->peerId == LocalId()) gameLogic->isViewer = false;
        gameLogic->SetupPlayer(&*seat, 0.0f);
        inGameUI->AddPlayerToLeaderBoard(seat->peerId, seat->nickName);
        inGameUI->UpdatePointPlayer(seat->peerId, static_cast<int32_t>(seat->earnedBattleMoney));
    }
    SetViewer();
    gameLogic->SaveSeatPositions();
    const StringArray* fish = p.Get<StringArray>(3);
    // Unlike in SetInfoRoom, a fish text that does not read ends the handler, and the battle board
    // and its countdown are then not shown.
    if (!fish || !CreateFish(*fish)) return;
    const int32_t* left = p.Get<int32_t>(4);
    // With no seconds left, or none given, the battle board is not raised and no countdown starts.
    if (left && *left > 0) {
        inGameUI->ShowBattleBoard(true);
        inGameUI->SetTimeCount(*left);
    }
}

void InGameControl::ReturnGame(const Response& response) {
    // The state the server returns the player with answers the reconnect: its wait ends here.
    HideLoading();
    SendPing();
    const auto& p = response.parameters;
    const int32_t* status = p.Get<int32_t>(1);
    // For a player who is no longer in a game, only the loading panel and the ping above apply;
    // the table stays as it is.
    if (!status || *status == static_cast<int32_t>(UPDATE_INFO_STATUS::OUT_GAME) || !gameLogic || !inGameUI) return;
    // This is less than ClearInfo does: the queued shots, gameState and the room record stay,
    // since the player comes back to the same table. The seats are rebuilt, and fish are replaced
    // only when key 13 brings a new list.
    inGameUI->CancelShoot();
    inGameUI->ResetUI();
    gameLogic->ClearShotController();
    MainPlayerInfo::Instance().actor = nullptr;
    ClearActor();
    FloatArray rates;
    if (!ReadRates(p, 12, IsNormalRoom(), rates)) return;
    if (p.Has(13)) {
        const StringArray* fish = p.Get<StringArray>(13);
        if (!fish) return;
        // The queue and the live fish are emptied before CreateFish, which skips any fish whose id
        // is still alive and would otherwise lose those the server sent again.
        listCreateFish.clear();
        gameLogic->ClearFish();
        if (!CreateFish(*fish)) return;
    }
    gameLogic->isViewer = true;
    const StringArray* seats = p.Get<StringArray>(11);
    if (!seats) return;
    for (size_t i = 0; i < seats->size(); ++i) {
        auto seat = ActorProperty::Parse((*seats)[i]);
        if (!seat) return;
        if (seat->peerId == LocalId()) gameLogic->isViewer = false;
        gameLogic->SetupPlayer(&*seat, RateAt(rates, i));
    }
    SetViewer();
    // Only a battle has a countdown to take up again, so a normal room is finished here.
    if (*status != static_cast<int32_t>(UPDATE_INFO_STATUS::IN_GAME_BATTLE)) return;
    const int32_t* left = p.Get<int32_t>(31);
    if (left && *left > 0) {
        inGameUI->ShowBattleBoard(true);
        inGameUI->SetTimeCount(*left);
    }
}

void InGameControl::HandleResponseLogin(const Response& response) {
    const auto& p = response.parameters;
    // The settings and then the gems must read before the lobby is shown. The settings go into
    // Config first, where IsSeatNumber and the special gun look them up later.
    const std::string* settings = p.Get<std::string>(8);
    if (!settings) return;
    auto setting = Platform::Json::Read<ConfigSetting>(*settings);
    if (!setting) return;
    Config::GetInstance(std::move(*setting));
    const int64_t* gem = p.Get<int64_t>(5);
    if (!gem) return;
    MainPlayerInfo::Instance().StoreGem(*gem);
    if (gameLogic) gameLogic->ClearShotController();
    MainPlayerInfo::Instance().actor = nullptr;
    HideLoading();
    const bool normal = IsNormalRoom();
    if (gameLogic) gameLogic->roomProperty.reset();
    if (IScreenManager* screens = IScreenManager::getInst())
        screens->ShowScreen(SCREEN_CODE::MENU_SCREEN, normal ? LOBBY_TYPE::NORMAL : LOBBY_TYPE::BATTLE);
    ClearInfo();
}

void InGameControl::HandleResponseLeaveRoom(const Response& response) {
    const auto& p = response.parameters;
    const int64_t* gem = p.Get<int64_t>(1);
    if (!gem) return;
    MainPlayerInfo& player = MainPlayerInfo::Instance();
    player.StoreGem(*gem);
    const int64_t* mox = p.Get<int64_t>(2);
    if (!mox) return;
    // Zero or a negative amount leaves the stored balance alone, while the gems above are stored
    // whatever their value.
    if (*mox > 0) player.SetZulBalance(*mox);
    player.actor = nullptr;
    if (gameLogic) gameLogic->ClearShotController();
    if (inGameUI) inGameUI->HideEndGamePopup();
    const bool battle = gameLogic && gameLogic->gameType == kBattle;
    if (gameLogic) gameLogic->roomProperty.reset();
    if (IScreenManager* screens = IScreenManager::getInst()) {
        screens->HideAllPopup();
        screens->ShowScreen(SCREEN_CODE::MENU_SCREEN, battle ? LOBBY_TYPE::BATTLE : LOBBY_TYPE::NORMAL);
    }
    if (inGameUI) inGameUI->ShowBattleBoard(false);
    // ClearInfo does not touch this flag, and IsGameStarted reports it, so it has to be lowered
    // here or the lobby would still count as a running game.
    if (gameLogic) gameLogic->startGame = false;
    if (CountTimeInGame* timer = CountTimeInGame::instance()) timer->StartCountTimeViewer();
    ClearInfo();
}

void InGameControl::SetViewer() {
    // Callers have set isViewer and placed the seats by now. A seated player only needs the chat;
    // a viewer has the seats arranged without an own one and gets the viewer buttons.
    if (!gameLogic->isViewer) {
        inGameUI->ShowChatNotViewer();
        return;
    }
    gameLogic->SetupPlayer(nullptr, 0.0f);
    inGameUI->HideGunButtons();
    inGameUI->ShowButtons(TABLE_BUTTONS::VIEWER, IsNormalRoom());
    inGameUI->HideChatViewer();
}

void InGameControl::HandleResponseOtherPlayerJoinBoard(const Response& response) {
    const std::string* text = response.parameters.Get<std::string>(1);
    if (!text || !gameLogic || !inGameUI) return;
    auto seat = ActorProperty::Parse(*text);
    // Only the four real seats are filled from this message; a joining player with another number
    // is ignored.
    if (!seat || !IsSeatNumber(seat->sittingId)) return;
    const float* rate = response.parameters.Get<float>(2);
    if (!rate) return;
    gameLogic->SetupPlayer(&*seat, *rate);
    // Without a local actor the player is watching, and the seats are arranged again with the
    // newcomer among them.
    if (!MainPlayerInfo::Instance().actor) gameLogic->SetupPlayer(nullptr, *rate);
    inGameUI->ShowNotifyJoinRoom(seat->nickName);
    // Someone who sits down during a special turn is given the special gun at once.
    // HandleResponseFinishSpecialTurn sets the guns back from the server's lists.
    if (gameLogic->gameState == GAME_STATE::SPECIAL)
        if (ITableSeat* placed = gameLogic->GetActorById(seat->peerId))
            if (const auto& s = Config::GetInstance()->configSetting) placed->ChangeGunType(s->gun_id_special);
    SetViewer();
}

void InGameControl::HandleResponseOtherExitRoom(const Response& response) {
    const std::string* text = response.parameters.Get<std::string>(1);
    if (!text || !gameLogic) return;
    if (auto seat = ActorProperty::Parse(*text)) gameLogic->RemoveActor(seat->peerId);
}

void InGameControl::HandleCreateAI(const Response& response) {
    const std::string* text = response.parameters.Get<std::string>(1);
    if (!text || !gameLogic || !inGameUI) return;
    auto seat = ActorProperty::Parse(*text);
    if (!seat) return;
    const float* rate = response.parameters.Get<float>(2);
    if (!rate) return;
    gameLogic->SetupPlayer(&*seat, *rate);
    inGameUI->ShowNotifyJoinRoom(seat->nickName);
}

void InGameControl::HandleClearAI(const Response& response) {
    const StringArray* ids = response.parameters.Get<StringArray>(1);
    if (!ids || !gameLogic) return;
    // An id without a seat is passed over, so a repeated message changes nothing.
    for (const std::string& id : *ids)
        if (gameLogic->GetActorById(id)) gameLogic->RemoveActor(id);
}

// ---- battles, kills, jackpot, special turn, lucky box, letters ----

void InGameControl::HandleEndGameBattle(const Response& response) {
    if (!gameLogic || !inGameUI) return;
    if (IFishAudio* audio = IFishAudio::getInst()) audio->PlayEndGameBattleAudio();
    const StringArray* rows = response.parameters.Get<StringArray>(1);
    if (!rows) return;
    std::vector<std::string> names, ids;
    std::vector<int64_t> points, money;
    for (const std::string& row : *rows) {
        // A row is name,points,money,id. In "fin,120,500,u7" the commas are at 3, 7 and 11, which
        // gives 120, 500 and u7. A missing comma carries npos through to c, and any comma after
        // the third stays in the id.
        size_t a = row.find(','), b = a == std::string::npos ? a : row.find(',', a + 1),
               c = b == std::string::npos ? b : row.find(',', b + 1);
        if (c == std::string::npos) continue;  // a row without its four fields shows nothing
        int64_t point = 0, amount = 0;
        const std::string pointText = row.substr(a + 1, b - a - 1), moneyText = row.substr(b + 1, c - b - 1);
        auto p1 = std::from_chars(pointText.data(), pointText.data() + pointText.size(), point);
        auto p2 = std::from_chars(moneyText.data(), moneyText.data() + moneyText.size(), amount);
        // Each number must use up its whole field. A field that is empty, reads "12x" or does not
        // fit int64_t ends the handler before the popup, whereas a row with too few fields is only
        // skipped.
        if (p1.ec != std::errc() || p1.ptr != pointText.data() + pointText.size() || p2.ec != std::errc() ||
            p2.ptr != moneyText.data() + moneyText.size())
            return;
        names.push_back(row.substr(0, a));
        points.push_back(point);
        money.push_back(amount);
        ids.push_back(row.substr(c + 1));
    }
    const int64_t* gem = response.parameters.Get<int64_t>(2);
    if (!gem) return;
    MainPlayerInfo::Instance().StoreGem(*gem);
    // For the last argument only the presence of key 3 counts, not its value.
    inGameUI->ShowEndGamePopup(names, points, money, ids, response.parameters.Has(3));
    inGameUI->CancelShoot();
    gameLogic->ClearBullet();
    gameLogic->RemoveListFishRedundancy();
    inGameUI->CancelBattleCountTime();
}

void InGameControl::HandleRematchGame(const Response& response) {
    if (!gameLogic || !inGameUI) return;
    inGameUI->HideEndGamePopup();
    gameLogic->ClearShotController();
    ClearInfo();
    // ClearInfo has removed the seats, so the pointer to the own one is dropped before the waiting
    // panel takes over.
    MainPlayerInfo::Instance().actor = nullptr;
    inGameUI->WaitingHandleRematch(response);
}

void InGameControl::HandleResponseFishHeadShot(const Response& response) {
    if (IFishAudio* audio = IFishAudio::getInst()) audio->PlayCoinAudio();
    const auto& p = response.parameters;
    const int32_t* fishId = p.Get<int32_t>(1);
    const std::string* userId = p.Get<std::string>(2);
    const int64_t* balance = p.Get<int64_t>(3);
    const int32_t* value = p.Get<int32_t>(5);
    // The four required values are checked together, so an incomplete message kills no fish and
    // changes no money.
    if (!fishId || !userId || !balance || !value || !gameLogic || !inGameUI) return;
    FISH_REWARD_TYPE reward = FISH_REWARD_TYPE::NONE;
    // The reward kind may be left out and is then NONE. If key 8 is there with another type, the
    // handler stops before the kill.
    if (p.Has(8)) {
        const int32_t* given = p.Get<int32_t>(8);
        if (!given) return;
        reward = static_cast<FISH_REWARD_TYPE>(*given);
    }
    gameLogic->KillFish(*fishId, *userId, *balance, "", *value, reward, false);
    // A battle needs the killer's points under key 6. A normal room may bring the new jackpot fund
    // under key 7 and goes on without it.
    if (!IsNormalRoom()) {
        const int64_t* points = p.Get<int64_t>(6);
        if (!points) return;
        inGameUI->UpdatePointPlayer(*userId, *points);
    } else if (p.Has(7)) {
        const int64_t* fund = p.Get<int64_t>(7);
        if (!fund) return;
        inGameUI->UpdateValueJackpot(*fund);
    }
    if (ITableSeat* seat = gameLogic->GetActorById(*userId)) seat->SetMoney(*balance);
}

void InGameControl::HandleResponseKillTreasureFish(const Response& response) {
    if (IFishAudio* audio = IFishAudio::getInst()) audio->PlayCoinAudio();
    const auto& p = response.parameters;
    // The keys are not those of HandleResponseFishHeadShot: the player is under 1 here and 2
    // there, the fish under 5 here and 1 there.
    const std::string* userId = p.Get<std::string>(1);
    const int32_t* value = p.Get<int32_t>(2);
    const int64_t* balance = p.Get<int64_t>(3);
    const int32_t* fishId = p.Get<int32_t>(5);
    if (!userId || !value || !balance || !fishId || !gameLogic || !inGameUI) return;
    gameLogic->KillFish(*fishId, *userId, *balance, "", *value, FISH_REWARD_TYPE::NONE, true);
    if (!IsNormalRoom()) {
        const int64_t* points = p.Get<int64_t>(6);
        if (!points) return;
        inGameUI->UpdatePointPlayer(*userId, *points);
    }
    if (ITableSeat* seat = gameLogic->GetActorById(*userId)) seat->SetMoney(*balance);
}

void InGameControl::HandleResponseTreasureAutoDie(const Response& response) {
    const int32_t* fishId = response.parameters.Get<int32_t>(1);
    if (fishId && gameLogic) gameLogic->RemoveFishRedundancy(*fishId);
}

void InGameControl::HandleResponseNotFindFish(const Response& response) {
    const int32_t* fishId = response.parameters.Get<int32_t>(1);
    if (fishId && gameLogic) gameLogic->NotFindFish(*fishId);
}

void InGameControl::HandleResponseTakeJackpot(const Response& response) {
    const auto& p = response.parameters;
    const std::string* player = p.Get<std::string>(1);
    const int64_t* balance = p.Get<int64_t>(2);
    const int64_t* prize = p.Get<int64_t>(3);
    const int64_t* fund = p.Get<int64_t>(4);
    const int32_t* fishId = p.Get<int32_t>(5);
    if (!player || !balance || !prize || !fund || !fishId || !gameLogic) return;
    // The arguments are not in key order: prize, fund and balance are keys 3, 4 and 2. All three
    // are int64_t, so the compiler would not notice a swap.
    gameLogic->TakeJackpot(*fishId, *player, *prize, *fund, *balance);
}

void InGameControl::HandleResponseFinishSpecialTurn(const Response& response) {
    ClearPendingAndLiveFish();
    const StringArray* ids = response.parameters.Get<StringArray>(1);
    if (!ids) return;
    const Int32Array* guns = response.parameters.Get<Int32Array>(2);
    if (!guns || !gameLogic) return;
    // Players and guns pair up by position, and the loop ends with the shorter list: three ids and
    // two guns change two seats. An id without a seat is skipped.
    for (size_t i = 0; i < ids->size() && i < guns->size(); ++i)
        if (ITableSeat* seat = gameLogic->GetActorById((*ids)[i])) seat->ChangeGunType((*guns)[i]);
    // Reached only when both lists were read. From here on ChangeGunButtonClick accepts gun
    // changes again.
    gameLogic->gameState = GAME_STATE::NORMAL;
}

void InGameControl::HandleResponseNotShotInFreeTurn(const Response&) {
    // Lowers the flag that HandleResponseCreateSpecialFishTurn raised, so the player no longer
    // counts as shooting in this turn.
    MainPlayerInfo::Instance().SetShotInSpecial(false);
    if (IScreenManager* screens = IScreenManager::getInst()) screens->ShowToastPopup("NOT_ENOUGH_CONDITION");
}

void InGameControl::HandleResponseOpenLuckyBox(const Response&) {
    if (inGameUI) inGameUI->TurnOnOffButtonTreasure(true);
}

void InGameControl::HandleResponseRewardLuckyBox(const Response& response) {
    HideLoading();
    const auto& p = response.parameters;
    const int32_t* prizeId = p.Get<int32_t>(1);
    const int64_t* value = p.Get<int64_t>(2);
    const int64_t* balance = p.Get<int64_t>(3);
    if (!prizeId || !value || !balance || !inGameUI) return;
    inGameUI->ShowEffectTreasure(*prizeId, *value, *balance);
    IScreenManager* screens = IScreenManager::getInst();
    // TurnOnOffAuto switches between pausing and restoring, so it is called only while the table
    // shows and no popup is open. Without a screen manager no popup is assumed.
    if (!inGameUI->IsShowing() || (screens && screens->IsShowPopup())) return;
    if (ITableSeat* local = LocalSeat()) local->TurnOnOffAuto();
}

void InGameControl::HandleResponseBonusFreeSpin(const Response& response) {
    // Key 1 only has to be present as an int32_t; the value shown comes from key 2.
    if (!response.parameters.Get<int32_t>(1)) return;
    const float* progress = response.parameters.Get<float>(2);
    if (!progress || !inGameUI) return;
    IScreenManager* screens = IScreenManager::getInst();
    if (!inGameUI->IsShowing() || (screens && screens->IsShowPopup())) return;
    if (ITableSeat* local = LocalSeat()) local->UpdateProgressSpin(*progress);
}

void InGameControl::HandleResponseTakeCharacterItem(const Response& response) {
    const std::string* player = response.parameters.Get<std::string>(1);
    const int32_t* letter = response.parameters.Get<int32_t>(2);
    const int32_t* fishId = response.parameters.Get<int32_t>(3);
    if (!player || !letter || !fishId || !gameLogic || !inGameUI) return;
    // The letter flies to a seat, so nothing is shown for a player who has none at this table.
    if (gameLogic->GetActorById(*player)) inGameUI->ShowLetterItem(*player, *letter, *fishId);
}

// ---- chat, notices, money ----

void InGameControl::HandleResponseChatInGame(const Response& response) {
    const std::string* player = response.parameters.Get<std::string>(1);
    const std::string* message = response.parameters.Get<std::string>(2);
    if (!player || !message) {
        Platform::Log::Warning("fish chat: a chat line without its sender or text; skipped");
        return;
    }
    if (!gameLogic || !inGameUI) return;
    // The name comes from the seat and not from the message, so a line whose sender has no seat
    // here is not shown.
    if (ITableSeat* seat = gameLogic->GetActorById(*player))
        inGameUI->ShowChatMessage(seat->Property().nickName, *message, *player == LocalId());
}

void InGameControl::HandleResponseChatEmoticon(const Response& response) {
    const std::string* player = response.parameters.Get<std::string>(1);
    const int32_t* icon = response.parameters.Get<int32_t>(2);
    if (!player || !icon) {
        Platform::Log::Warning("fish chat: an emoticon without its sender or number; skipped");
        return;
    }
    // The seat panel shows emoticon n from its list of eight.
    if (*icon < 1 || *icon > 8) {
        Platform::Log::Warning("fish chat: emoticon " + std::to_string(*icon) + " is not one of 1..8; skipped");
        return;
    }
    if (!gameLogic) return;
    if (ITableSeat* seat = gameLogic->GetActorById(*player)) seat->ShowChatIcon(*icon);
}

void InGameControl::HandleResponseShowNotify(const Response& response) {
    const auto& p = response.parameters;
    const int32_t* type = p.Get<int32_t>(4);
    const int32_t* baseMoney = p.Get<int32_t>(1);
    if (!type || !baseMoney || !inGameUI) return;
    // The cast accepts any number, so unknown kinds are sorted out below: a 7 fails the first
    // test, is caught by the second and is logged.
    const auto kind = static_cast<NOTIFICATION_TYPE>(*type);
    // These three kinds carry a reward and a name under keys 2 and 3. The remaining known kinds,
    // NONE and START_SPECIAL_TURN, carry a room id under key 12 instead.
    if (kind == NOTIFICATION_TYPE::BIG_FISH || kind == NOTIFICATION_TYPE::TAKE_JACKPOT ||
        kind == NOTIFICATION_TYPE::END_SPECIAL_TURN) {
        const int32_t* reward = p.Get<int32_t>(2);
        const std::string* name = p.Get<std::string>(3);
        if (reward && name) inGameUI->ShowNotify(*baseMoney, *reward, *name, kind);
        return;
    }
    if (kind != NOTIFICATION_TYPE::NONE && kind != NOTIFICATION_TYPE::START_SPECIAL_TURN) {
        Platform::Log::Warning("fish: notice of unknown type " + std::to_string(*type) + "; skipped");
        return;
    }
    if (const int64_t* roomId = p.Get<int64_t>(12)) inGameUI->ShowNotifyFreeTime(*baseMoney, *roomId);
}

void InGameControl::HandleUpdateMoney(const Response& response) {
    const int64_t* gem = response.parameters.Get<int64_t>(1);
    if (!gem) return;
    // The gems are stored before the progress is read, so a message with money alone still counts.
    MainPlayerInfo::Instance().SetGemFromPush(*gem);
    const float* progress = response.parameters.Get<float>(2);
    if (!progress) return;
    if (ITableSeat* local = LocalSeat()) local->UpdateProgress(*progress, local->PeerId());
}

void InGameControl::HandleResponseNotEnoughtMoney(const Response& response) {
    const int64_t* gem = response.parameters.Get<int64_t>(1);
    if (!gem) return;
    // The server's figure goes both to the seat and to the stored gems, so the table and the lobby
    // agree. Without an own seat only the stored value changes.
    if (ITableSeat* local = LocalSeat()) local->SetMoney(*gem);
    MainPlayerInfo::Instance().StoreGem(*gem);
    // The second balance may be left out. If it is present with another type, the handler ends
    // without the popup.
    if (response.parameters.Has(2)) {
        const int64_t* mox = response.parameters.Get<int64_t>(2);
        if (!mox) return;
        MainPlayerInfo::Instance().SetZulBalance(*mox);
    }
    ShowNotEnoughMoneyPopup();
}

void InGameControl::ShowNotEnoughMoneyPopup() {
    IScreenManager* screens = IScreenManager::getInst();
    if (!screens) return;
    // The popup's buttons may be pressed after this handler is gone, so they hold a handle and not
    // this; a press then does nothing.
    auto handle = Platform::Handle<InGameControl>(this);
    // Buying opens the shop with its portal-currency side locked, and declining asks the server to
    // leave the room.
    screens->ShowOnlinePopup(
        10, "NOT_ENOUGH_MONEY", "BUTTON_BUY", ONLINE_STATE::HAVE_CHOOSE,
        [handle] {
            if (auto* self = handle.Get(); self && self->inGameUI) self->inGameUI->ClickShop(STATE_SHOP::LOCK);
        },
        [handle] {
            if (auto* self = handle.Get()) self->SendRequestExitGame();
        },
        static_cast<int32_t>(COMMAND_SERVER::NONE));
}

void InGameControl::HandleResponseConfirmMessage(const Response& response) {
    // The panel goes down before the code is read, so an answer without a readable code still ends
    // the loading.
    HideLoading();
    const int32_t* message = response.parameters.Get<int32_t>(1);
    if (message) ConfirmMessageController::GetInstance().HandleProcess(*message, response);
}

}  // namespace Vurev
