/*
 * Keeps the live state of the fish table and turns decisions about fish into what the players see.
 * CreateFish takes a pooled copy, lets Fish::Init build its road and enters it in listFish, where
 * lookups by id search. A fish that is killed or sent off leaves that list at once but stays on
 * the fish layer until Fish returns itself to the pool, which is why several methods search the
 * layer as well. Hits and shots go out through a callback if one is set, otherwise through
 * inGameControl. Seats are delegated to the ActorCollection that Build creates.
 */
#include "fish_a/battle/GameLogic.h"

#include <algorithm>
#include <cmath>

#include "fish_a/battle/ActorView.h"
#include "fish_a/battle/EffectManager.h"
#include "fish_a/battle/JackpotScript.h"
#include "fish_a/battle/ObjectPool.h"
#include "fish_a/battle/ShotController.h"
#include "fish_a/battle/StorageActorCollection.h"
#include "core/Utils.h"
#include "fish_a/core/protocol/PhotonServer.h"
#include "fish_a/core/model/Config.h"
#include "fish_a/core/model/MainPlayerInfo.h"
#include "fish_a/core/model/RivuDazaruApiConfig.h"
#include "fish_a/core/protocol/InGameControl.h"
#include "fish_a/core/util/AudioManager.h"
#include "platform/engine/audio/AudioSource.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"

namespace Vurev {

using Platform::GameObject;
using Platform::Handle;
using Platform::Vector3;

namespace {

// REDUNDANCY is left out, so a fish running off in that state can still report hits, while one
// marked NOT_FIND_FISH cannot.
bool Dying(FISH_STATE s) { return s == FISH_STATE::ANIMATION_DIE || s == FISH_STATE::DIE || s == FISH_STATE::NOT_FIND_FISH; }

}  // namespace

// The order matters: the effects need prefabs, tweens and the jackpot layer, and the treasure
// takes its burst template from prefabs and its burst parent from effects. instance is set early,
// so it already names this table while the parts are built.
GameLogic* GameLogic::Build(GameObject* node, IInGameUI* ui, InGameControl* control) {
    auto* self = node->AddComponent<GameLogic>();
    instance = self;
    self->inGameUI = ui;
    self->inGameControl = control;
    self->fishParent = LayoutKit::Node("FishLayer", node);
    self->jackpotPack = LayoutKit::Node("JackpotPack", node);
    self->prefabs = PrefabsControl::Build(node);
    self->actors = ActorCollection::Build(node);
    self->tweens = ITweenService::AddTo(node);
    auto* effects = EffectManager::Build(node, self->prefabs, self->tweens, self->jackpotPack.Get());
    self->effectManager = effects;
    self->effectTreasure = EffectTreasure::Build(node, self->prefabs->coinTreasure, effects->coinTreasureParent.Get());
    // The callback holds a handle, not a pointer, so after the box is destroyed it answers false.
    Handle<EffectTreasure> box = self->effectTreasure;
    self->actors->isLuckyBoxShowing = [box] { return box.Get() && box->SetShow(); };
    self->swimText_ = LayoutKit::AddText(node, "TxtSwimming", "");
    self->poolText_ = LayoutKit::AddText(node, "TxtPools", "");
    self->shotText_ = LayoutKit::AddText(node, "TxtShots", "");
    return self;
}

void GameLogic::Awake() { instance = this; }

void GameLogic::OnDestroy() {
    // Another table may have taken over instance by now; clearing it unchecked would make that one
    // unfindable.
    if (instance.Get() == this) instance = nullptr;
    // A table gone with its scene is no longer the scene's table.
    if (IGameLogic::instance() == this) IGameLogic::SetInstance(nullptr);
    listFish.clear();
    listBullet.clear();
}

void GameLogic::Init() {
    instance = this;
    if (inGameControl) inGameControl->Init();
    // Starting at NORMAL makes the first fish on a special path count as a change, so the special
    // turn is announced.
    gameState = GAME_STATE::NORMAL;
}

void GameLogic::LeaveTable() {
    if (inGameControl) inGameControl->ClearInfo();
    roomProperty.reset();
}

// ---- fish creation ----

void GameLogic::CreateFish(const FishProperty& fishProperty, int64_t now) {
    if (fishProperty.pathArray.empty()) return;
    // The first path id decides the turn: 1001 is special, 1000 is not. The state is stored before
    // OnSpecialTurn runs, so later fish of the same wave do not announce it again. This comes
    // ahead of the duplicate check, so even a repeated fish can switch the state.
    if (fishProperty.pathArray.front() > 1000) {
        if (gameState != GAME_STATE::SPECIAL) {
            gameState = GAME_STATE::SPECIAL;
            OnSpecialTurn();
        }
    } else if (gameState != GAME_STATE::NORMAL) {
        gameState = GAME_STATE::NORMAL;
    }
    // The lookup covers listFish alone: a listed id is ignored, but an id whose fish was sent off
    // can be created again while the old one is still leaving.
    if (GetFishById(fishProperty.fishId)) return;
    CreateNormalFish(fishProperty, now);
}

void GameLogic::SetGameState(GAME_STATE state) {
    if (state == gameState) return;
    gameState = state;
    if (state == GAME_STATE::SPECIAL) OnSpecialTurn();
}

// Types below 1000 use template type - 1, so type 5 takes template 4. From 1000 up the room's tier
// decides: tier index 2 gives template 14, whatever the exact type. An index outside the
// templates, such as -1 for type 0, yields null.
Fish* GameLogic::CreateFishByFishType(int32_t fishType) {
    if (!prefabs) return nullptr;
    int64_t index = fishType - 1;
    if (fishType >= 1000) {
        // Jackpot fish already listed are sent off first, so the new one replaces them.
        RemoveJackpot();
        index = GetIndexJackpot() + 12;
    }
    if (index < 0 || index >= static_cast<int64_t>(PrefabsControl::kFishTemplates)) {
        Platform::Log::Warning("fish: no template for fish type " + std::to_string(fishType));
        return nullptr;
    }
    GameObject* parent = fishParent.Get();
    GameObject* copy = ObjectPool::Spawn(prefabs->fish[static_cast<size_t>(index)], parent);
    if (!copy) return nullptr;
    if (parent) copy->GetTransform()->SetPosition(parent->GetTransform()->Position());
    return copy->GetComponent<Fish>();
}

void GameLogic::CreateNormalFish(const FishProperty& fishProperty, int64_t) {
    Fish* fish = CreateFishByFishType(fishProperty.fishTypeID);
    if (!fish) return;
    fish->GetTransform()->SetLocalPosition({0, 0, 0});
    fish->SetEnabled(true);
    // Hidden until Init has a road: Init activates it on success, and on failure it goes back to
    // the pool without having entered listFish.
    fish->GetGameObject()->SetActive(false);
    if (!fish->Init(fishProperty)) {
        Platform::Log::Warning("fish: fish " + std::to_string(fishProperty.fishId) + " cannot swim its road; dropped");
        fish->ReturnObjectToPool();
        return;
    }
    if (fishProperty.fishTypeID > 999 && prefabs) {
        if (AudioManager* audio = AudioManager::getInst()) audio->BornJackpotAudio();
        if (GameObject* banner = ObjectPool::Spawn(prefabs->startJackpotGame, jackpotPack.Get())) {
            banner->GetTransform()->SetLocalScale({1, 1, 1});
            if (auto* show = banner->GetComponent<EventGameScript>()) show->Show();
            if (auto* room = banner->GetComponent<SetAvatRoomtJackpot>()) room->SetAvata(GetIndexJackpot());
        }
    }
    listFish.emplace_back(fish);
    Redraw();
}

// Finds the room's base money among the configured tiers: with tiers 100, 500 and 1000, a room of
// 500 gives 1. No room, no settings or an unlisted value gives 0, the same as the first tier.
int32_t GameLogic::GetIndexJackpot() const {
    const auto config = Config::GetInstance();
    if (!roomProperty || !config->configSetting) return 0;
    const auto& tiers = config->configSetting->baseMoneyArray;
    auto it = std::find(tiers.begin(), tiers.end(), roomProperty->multiBaseMoney);
    return it == tiers.end() ? 0 : static_cast<int32_t>(it - tiers.begin());
}

void GameLogic::OnSpecialTurn() {
    if (AudioManager* audio = AudioManager::getInst()) audio->PlayFreeGameAudio();
    if (prefabs)
        if (GameObject* banner = ObjectPool::Spawn(prefabs->startFreeGame, jackpotPack.Get())) {
            banner->GetTransform()->SetLocalScale({1, 1, 1});
            if (auto* show = banner->GetComponent<EventGameScript>()) show->Show();
        }
    const auto config = Config::GetInstance();
    const int32_t special = config->configSetting ? config->configSetting->gun_id_special : 0;
    for (ITableSeat* seat : Seats()) seat->ChangeGunType(special);
}

Platform::Routine GameLogic::StartAudiojackPot() {
    // The length of the clip the jackpot source holds now, the one just started.
    auto length = [] {
        const AudioManager* audio = AudioManager::getInst();
        const Platform::AudioSource* source = audio ? audio->jackpotEffect.Get() : nullptr;
        return source && source->Clip() ? static_cast<double>(source->Clip()->length) : 0.0;
    };
    // Seconds before a clip's end at which the wait is over: a 3 s first clip is followed after
    // 2.5 s, a 4 s second one after 3 s. A missing clip, or one shorter than its entry, gives a
    // wait of 0.
    const double steps[] = {0.5, 1, 0};
    for (int part = 0; part < 3; ++part) {
        // Fetched anew after each wait, since the audio manager may have gone meanwhile; the
        // remaining clips are then skipped.
        AudioManager* audio = AudioManager::getInst();
        if (!audio) co_return;
        if (part == 0) audio->PlayExplosiveJackpot1();
        else if (part == 1) audio->PlayExplosiveJackpot2();
        else audio->PlayExplosiveJackpot3();
        const double wait = std::max(length() - steps[part], 0.0);
        co_await Platform::WaitForSeconds(wait);
    }
}

// ---- lookups ----

Fish* GameLogic::GetFishById(int32_t id) const {
    // Handles of destroyed fish give null and are passed over; a fish that has left the list is
    // not found, even while it is still on the layer.
    for (const auto& handle : listFish)
        if (Fish* fish = handle.Get(); fish && fish->property.fishId == id) return fish;
    return nullptr;
}

// Reads the layer instead of listFish, so fish that are dying or running off are found too;
// children without a Fish are skipped.
std::vector<Fish*> GameLogic::FishOnLayer() const {
    std::vector<Fish*> out;
    if (GameObject* layer = fishParent.Get())
        for (GameObject* child : layer->Children())
            if (Fish* fish = child->GetComponent<Fish>()) out.push_back(fish);
    return out;
}

void GameLogic::RemoveFishToList(Fish* fish) {
    std::erase_if(listFish, [&](const Handle<Fish>& h) { return !h.Get() || h.Get() == fish; });
}

// The flags are indexed from type 1, so type 3 reads entry 2. A type below 1 or past the array, or
// data not yet loaded, counts as not big.
bool GameLogic::CheckBigFishType(int32_t fishType) const {
    const auto& data = RivuDazaruApiConfig::Instance().gameData;
    if (!data || fishType < 1 || static_cast<size_t>(fishType) > data->BigFishType.size()) return false;
    return data->BigFishType[static_cast<size_t>(fishType) - 1] == 1;
}

// ---- the server's decisions ----

void GameLogic::SendOff(Fish* fish, bool notFound) {
    // Either way the fish speeds off along its current path and pools itself at the end; the
    // choice settles whether Dying holds for it meanwhile.
    if (notFound) fish->RemoveFishNotFind();
    else fish->RemoveFishRedundancy();
}

void GameLogic::KillFish(int32_t fishId, const std::string& userId, int64_t money, const std::string&,
                         int32_t fishValue, FISH_REWARD_TYPE rewardType, bool isSpecialFish) {
    Fish* fish = GetFishById(fishId);
    if (!fish) return;
    // Stored before RemoveFish is called, which reads the value and reward back from the fish for
    // the score and the effects.
    fish->fishValue = fishValue;
    fish->rewardType = rewardType;
    fish->userId = userId;
    fish->money = money;
    lastKill = "fish " + std::to_string(fishId) + " killed by " + userId + ", balance " + Utils::NumberGroupAll(money);
    RemoveFish(fishId, userId, money, isSpecialFish);
}

void GameLogic::RemoveFish(int32_t fishId, const std::string& userId, int64_t, bool isSpecialFish) {
    Fish* fish = GetFishById(fishId);
    if (!fish)
        for (Fish* onLayer : FishOnLayer())
            if (onLayer->fishId == fishId) {
                fish = onLayer;
                break;
            }
    if (!fish) return;
    RemoveFishToList(fish);
    // Types up to 99 play their death here: an ordinary kill of type 12 does, while type 120 or a
    // special kill is sent off instead.
    if (!isSpecialFish && fish->fishType <= 99) {
        fish->PlayAnimationDie(userId);
    } else if (!Dying(fish->fishState)) {
        // Not animated here: it leaves as a fish the server does not know, so it takes no more
        // bullets and reports no more hits.
        SendOff(fish, true);
    }
    Redraw();
    // The fish is on its way out whoever removed it; without a seat for userId there is no score,
    // boom or high score.
    Actor* actor = actors ? actors->GetActorById(userId) : nullptr;
    if (!actor) return;
    const Vector3 at = fish->GetTransform()->Position();
    CreatFishValue(at, fish->fishValue, fish->rewardType);
    if (fish->rewardType == FISH_REWARD_TYPE::FISH_MASK_REWARD || CheckBigFishType(fish->fishType)) {
        CreateBoomEffect(at, fish->fishType);
        if (InfoActorView* panel = actor->Panel()) panel->ShowHideHighScore(static_cast<uint64_t>(static_cast<int64_t>(fish->fishValue)));
    }
}

void GameLogic::TakeJackpot(int32_t jackPotID, const std::string& accountId, int64_t prize, int64_t fund,
                            int64_t balance) {
    Fish* fish = GetFishById(jackPotID);
    if (!fish) return;
    if (inGameUI) inGameUI->UpdateValueJackpot(fund);
    StartCoroutine(StartAudiojackPot());
    ITableSeat* actor = GetActorById(accountId);
    // The local player's win gets the banner on the jackpot layer; another player's shows on that
    // seat's panel.
    if (accountId == MainPlayerInfo::Instance().id && prefabs) {
        JackpotScript::ShowBanner(jackpotPack.Get(), prefabs->jackpotEffect, prize);
    } else if (Actor* winner = actors ? actors->GetActorById(accountId) : nullptr) {
        if (InfoActorView* panel = winner->Panel()) panel->ShowHighScoreJackpot(static_cast<uint64_t>(prize));
    }
    if (actor) actor->SetMoney(balance);
    RemoveFishToList(fish);
    // Called directly because RemoveFish animates deaths for types up to 99 and would merely send
    // a jackpot fish off.
    fish->PlayAnimationDie(accountId);
    Redraw();
}

void GameLogic::NotFindFish(int32_t fishId) {
    if (Fish* fish = GetFishById(fishId)) {
        if (Dying(fish->fishState)) return;
        SendOff(fish, true);
        RemoveFishToList(fish);
    } else {
        // A fish running off as redundant has left the list but can still be on the layer; raising
        // it to NOT_FIND_FISH stops its hit reports.
        for (Fish* onLayer : FishOnLayer())
            if (onLayer->fishId == fishId && !Dying(onLayer->fishState)) SendOff(onLayer, true);
    }
    Redraw();
}

// The fish drops out of listFish at once, so a later KillFish for its id finds nothing and it
// finishes its run-off.
void GameLogic::RemoveFishRedundancy(int32_t fishId) {
    Fish* fish = GetFishById(fishId);
    if (!fish) return;
    SendOff(fish, false);
    RemoveFishToList(fish);
    Redraw();
}

void GameLogic::RemoveJackpot() {
    // Runs from the back because erasing shifts the entries behind i, which have been visited by
    // then.
    for (size_t i = listFish.size(); i-- > 0;) {
        Fish* fish = listFish[i].Get();
        if (!fish || fish->fishType <= 999) continue;
        SendOff(fish, false);
        listFish.erase(listFish.begin() + static_cast<std::ptrdiff_t>(i));
    }
    Redraw();
}

void GameLogic::RemoveListFishRedundancy() {
    for (size_t i = listFish.size(); i-- > 0;)
        if (Fish* fish = listFish[i].Get()) SendOff(fish, false);
    listFish.clear();
    // Catches fish that are no longer listed. One playing its death gets the run-off flag too but
    // keeps its ANIMATION_DIE state, so the death still finishes.
    for (Fish* fish : FishOnLayer())
        if (!fish->isRemoveRedundancy && fish->IsActiveAndEnabled()) SendOff(fish, false);
    Redraw();
}

// ---- clears ----

void GameLogic::ClearBullet() {
    for (size_t i = listBullet.size(); i-- > 0;)
        if (Bullet* bullet = listBullet[i].Get()) ObjectPool::Recycle(bullet->GetGameObject());
    listBullet.clear();
}

void GameLogic::ClearFish() {
    for (const auto& handle : listFish)
        if (Fish* fish = handle.Get()) fish->ReturnObjectToPool();
    listFish.clear();
    // Works on a copied list because ReturnObjectToPool takes a fish's glow off the layer and so
    // changes its children. Fish that had left listFish are caught here and pooled at once,
    // without finishing a run-off or death.
    const auto left = FishOnLayer();
    for (size_t i = left.size(); i-- > 0;) left[i]->ReturnObjectToPool();
    Redraw();
}

void GameLogic::ClearAllPrefabs() {
    ClearFish();
    ClearBullet();
    if (effectManager) effectManager->ClearAllEffect();
    // Also cuts short StartAudiojackPot, so a cleared table starts no further jackpot clip.
    StopAllCoroutines();
}

// ---- hits ----

void GameLogic::FishCollider(Fish* fish, Bullet* bullet) {
    if (!fish || !bullet) return;
    fish->ChangeFishImageCollision();
    // A bullet whose userId is -1, or a hit on a dying fish, sends nothing, yet the bullet is
    // still spent with its snare. The hit is a report: nothing here removes the fish.
    if (bullet->userId != -1 && !Dying(fish->fishState))
        if (ITableSeat* seat = GetActorBySittingId(bullet->userId)) {
            const bool ai = seat->Property().isBoot;
            // Types from 1000 up use the jackpot codes, and an AI seat has its own pair: type 1003
            // hit by an AI seat sends MST_CLIENT_AI_SHOOTING_JACKPOT.
            const REQUEST_CODE code = fish->fishType < 1000
                                          ? (ai ? REQUEST_CODE::MST_CLIENT_AI_FISH_HEADSHOOT : REQUEST_CODE::MST_CLIENT_FISH_HEAD_SHOOT)
                                          : (ai ? REQUEST_CODE::MST_CLIENT_AI_SHOOTING_JACKPOT
                                                : REQUEST_CODE::MST_CLIENT_SHOOTING_JACKPOT);
            SendHit(code, fish->property.fishId, bullet->gunId, bullet->bulletIdClient, fish->fishType);
        }
    CreateSnare(bullet->GetTransform()->Position(), bullet->gunId);
    RemoveBullet(bullet);
    ObjectPool::Recycle(bullet->GetGameObject());
}

void GameLogic::SendHit(REQUEST_CODE code, int32_t fishId, int32_t gunType, const std::string& bulletId,
                        int32_t fishType) {
    // Counted even when neither sendHit nor inGameControl is there to send it; a set sendHit takes
    // the place of inGameControl.
    ++hitsSent;
    if (sendHit) return sendHit(code, fishId, gunType, bulletId, fishType);
    if (!inGameControl) return;
    switch (code) {
        case REQUEST_CODE::MST_CLIENT_FISH_HEAD_SHOOT:
            return inGameControl->SendRequestFishHeadshot(fishId, gunType, bulletId, fishType);
        case REQUEST_CODE::MST_CLIENT_AI_FISH_HEADSHOOT:
            return inGameControl->SendRequestFishHeadshotAI(fishId, gunType, bulletId, fishType);
        case REQUEST_CODE::MST_CLIENT_SHOOTING_JACKPOT:
            return inGameControl->SendRequestShootingJackpot(fishId, gunType, bulletId, fishType);
        default: return inGameControl->SendRequestAIShootingJackpot(fishId, gunType, bulletId, fishType);
    }
}

// ---- effects ----

void GameLogic::CreatFishValue(Vector3 at, int32_t fishValue, FISH_REWARD_TYPE reward) {
    if (effectManager) effectManager->CreatScore(at, fishValue, reward);
}

void GameLogic::CreateSnare(Vector3 at, int32_t gunId) {
    if (effectManager) effectManager->CreateSnare(at, gunId);
}

void GameLogic::CreateBoomEffect(Vector3 at, int32_t) {
    if (effectManager) effectManager->CreateBoomEffect02(at);
}

// ---- seats ----

bool GameLogic::LocalSeatIsBadViewer() const {
    const Actor* local = actors ? actors->GetActorById(MainPlayerInfo::Instance().GetActorId()) : nullptr;
    return local && local->property.viewerType == VIEWER_TYPE::BAD_VIEWER;
}
void GameLogic::CreateSeatList() {}
void GameLogic::SetupPlayer(const ActorProperty* property, float rateGun) {
    if (actors) actors->SetupPlayer(property, rateGun);
}
ITableSeat* GameLogic::GetActorById(const std::string& peerId) { return actors ? actors->GetActorById(peerId) : nullptr; }
ITableSeat* GameLogic::GetActorBySittingId(int32_t sittingId) {
    return actors ? actors->GetActorBySittingId(sittingId) : nullptr;
}
void GameLogic::RemoveActor(const std::string& peerId) {
    if (actors) actors->RemoveActor(peerId);
}
std::vector<ITableSeat*> GameLogic::Seats() {
    std::vector<ITableSeat*> out;
    if (actors)
        for (Actor* actor : actors->Seats()) out.push_back(actor);
    return out;
}
void GameLogic::SaveSeatPositions() {
    auto& store = StorageActorCollection::Instance();
    // Emptied first so that players who have left do not linger; without actors the store stays
    // empty.
    store.ClearList();
    if (actors)
        for (Actor* actor : actors->Seats())
            store.AddStorageActorCollection(actor->GetTransform(), actor->property.peerId, actor->property.nickName,
                                            actor->property.sittingId);
}
void GameLogic::ClearShotController() {
    if (ShotController* shots = actors ? actors->shotController.Get() : nullptr) shots->Clear();
}

// ---- shots ----

void GameLogic::ReportShot(bool isAI, int32_t sittingId, float vx, float vy, int32_t gunId, const std::string& bulletId) {
    bool up = false;
    // isConnected, when set, is asked instead of PhotonServer. Without a connection the shot is
    // neither sent nor counted, unlike a hit.
    if (isConnected) up = isConnected();
    else if (auto photon = PhotonServer::Instance(); photon.Get()) up = photon->isConnect;
    if (!up) return;  // the bullet flies all the same
    ++(isAI ? aiShotsSent : shotsSent);
    if (sendShot) return sendShot(isAI, sittingId, vx, vy, gunId, bulletId);
    if (!inGameControl) return;
    if (isAI) inGameControl->SenRequestShotAI(sittingId, vx, vy, gunId, bulletId);
    else inGameControl->SendRequestShot(sittingId, vx, vy, gunId, bulletId);
}

void GameLogic::RemoveBullet(Bullet* bullet) {
    // Drops handles of destroyed bullets as well; returning the bullet to the pool is left to the
    // caller.
    std::erase_if(listBullet, [&](const Handle<Bullet>& h) { return !h.Get() || h.Get() == bullet; });
}

// ---- templates, pools, paths ----

void GameLogic::TagFishTemplates() {
    if (!prefabs) return;
    for (GameObject* tmpl : prefabs->fish)
        if (tmpl) tmpl->SetTag("Fish");
}

int32_t GameLogic::CountPooled(const std::string& tmpl) const {
    GameObject* prefab = prefabs ? prefabs->ByName(tmpl) : nullptr;
    return prefab ? ObjectPool::CountPooled(prefab) : 0;
}

void GameLogic::CreatePool(const std::string& tmpl, int32_t idle) {
    if (GameObject* prefab = prefabs ? prefabs->ByName(tmpl) : nullptr) ObjectPool::CreatePool(prefab, idle);
}

std::vector<int32_t> GameLogic::GetPathNormal(int32_t roadId) {
    // The lookup also points pathStore at the shared store, from which Fish::SetWay then builds
    // the roads of later fish.
    pathStore = &PathStore::GetInstance();
    return pathStore->GetPathNormal(roadId);
}

// ---- the table's texts ----

void GameLogic::Update() { Redraw(); }

// Runs once a frame and again after changes to the fish, so the texts match the table without
// waiting for the next frame.
void GameLogic::Redraw() {
    if (auto* t = swimText_.Get()) {
        std::string text;
        for (const Fish* fish : FishOnLayer())
            if (fish->GetGameObject()->ActiveSelf()) text += (text.empty() ? "" : "\n") + fish->Describe();
        t->SetText(text);
    }
    if (auto* t = shotText_.Get()) {
        const std::string text = "sent: " + std::to_string(shotsSent) + " shots, " + std::to_string(aiShotsSent) +
                                 " AI shots, " + std::to_string(hitsSent) + " hits; " + std::to_string(listBullet.size()) +
                                 " bullets flying" + (lastKill.empty() ? "" : "; last kill: " + lastKill);
        if (t->GetText() != text) t->SetText(text);
    }
    if (auto* t = poolText_.Get()) {
        int32_t idle = 0, out = 0;
        if (prefabs)
            for (GameObject* tmpl : prefabs->fish) {
                idle += ObjectPool::CountPooled(tmpl);
                out += ObjectPool::CountSpawned(tmpl);
            }
        t->SetText("fish pool: " + std::to_string(idle) + " idle, " + std::to_string(out) + " out");
    }
}

std::string GameLogic::Describe() const {
    // Indexed by the numeric gameState, so the names must keep GAME_STATE's order.
    static const char* const kStates[] = {"none", "normal", "special"};
    return "table model: " + std::to_string(listFish.size()) + " fish live, state " +
           kStates[static_cast<int32_t>(gameState)];
}

}  // namespace Vurev
