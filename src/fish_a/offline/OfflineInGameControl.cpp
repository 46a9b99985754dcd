/*
 * Runs the waves of a game and turns joining, killing, gun changes and leaving into calls on
 * OfflineLogic. Fish records go through Queue into listCreateFish, and Update makes fish of them
 * when no pause is running. Once few fish remain, Update clears the table, pauses and asks
 * OfflineLogic for a wave, which comes back through HandleCreateFishOffline. Update does nothing
 * unless hasRoom is set, which joining does and leaving undoes.
 */
#include "fish_a/offline/OfflineInGameControl.h"

#include "fish_a/battle/ObjectPool.h"
#include "fish_a/core/model/FishTime.h"
#include "fish_a/core/util/AudioManager.h"
#include "fish_a/offline/OfflineActor.h"
#include "fish_a/offline/OfflineConfig.h"
#include "fish_a/offline/OfflineFish.h"
#include "fish_a/offline/OfflineLogic.h"
#include "fish_a/offline/OfflineMainPlayerInfo.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Random.h"

namespace Vurev {

namespace {
// Initial pool sizes of the fish templates 0 to 14 on the offline table.
constexpr int32_t kFishPool[] = {20, 20, 12, 10, 7, 6, 6, 5, 5, 4, 3, 2, 1, 1, 1};

// The offline table's pools in the order they are made, each only when it has no idle copy.
void CreateMissingPools(const PrefabsControl& p, Platform::GameObject* bulletOffline) {
    auto make = [](Platform::GameObject* tmpl, int32_t size) {
        if (tmpl && ObjectPool::CountPooled(tmpl) == 0) ObjectPool::CreatePool(tmpl, size);
    };
    make(p.gun, 2);
    make(p.bullet, 30);
    // The loop follows kFishPool, so the prefabs need a fish entry for each of its 15 sizes.
    for (size_t i = 0; i < std::size(kFishPool); ++i) make(p.fish[i], kFishPool[i]);
    make(p.snare, 20);
    make(p.boomEffectTN02, 2);
    make(p.score, 7);
    make(bulletOffline, 10);
    make(p.jackpotEffect, 2);
    make(p.coin, 20);
    make(p.startFreeGame, 1);
    make(p.startJackpotGame, 1);
    make(p.coinTreasure, 1);
}
}  // namespace

void OfflineInGameControl::Init() {
    GetGameObject()->SetActive(true);
    // Stores the wall clock less the engine's time. Set up at engine time 12 s, it holds the wall
    // time minus 12000 ms, so at 15 s GetCurrentTimeClient gives the set-up time plus 3000 ms.
    startDateMs_ = FishTime::WallClockNow() - Platform::Time::time() * 1000.0;
    // The flag is set once the prefabs are there, so a call that comes too early leaves the pools
    // to a later one.
    if (!poolsMade && offlineLogic && offlineLogic->prefabs) {
        poolsMade = true;
        CreateMissingPools(*offlineLogic->prefabs, offlineLogic->bulletOffline);
    }
}

double OfflineInGameControl::GetCurrentTimeClient() const { return startDateMs_ + Platform::Time::time() * 1000.0; }

void OfflineInGameControl::HandleOnJoinRoomOffline(const ActorProperty& record,
                                                   const std::vector<OfflineFishProperty>& fish) {
    roomProperty = Room{};
    hasRoom = true;
    SetInfoRoom(fish);
    // The player is seated last because SetInfoRoom clears the table, seats included.
    if (offlineLogic) offlineLogic->SetupPlayer(record);
}

void OfflineInGameControl::SetInfoRoom(const std::vector<OfflineFishProperty>& fish) {
    ClearInfoOffline();
    waves = 1;
    for (const auto& record : fish) Queue(record);
}

void OfflineInGameControl::HandleResponseOtherPlayerJoinBoard(const ActorProperty& record) {
    if (offlineLogic) offlineLogic->SetupPlayer(record);
}

void OfflineInGameControl::HandleResponseOtherExitRoom(const std::string& peerId) {
    if (offlineLogic) offlineLogic->RemoveActorAI(peerId);
}

void OfflineInGameControl::Queue(const OfflineFishProperty& fish) {
    // A record whose id is already on the table is dropped, so one id does not swim twice.
    if (offlineLogic && offlineLogic->IsExistFish(fish.fishId)) return;
    listCreateFish.push_back(fish);
    listCreateFish.back().startTime = 0;
}

void OfflineInGameControl::HandleCreateFishOffline(const std::vector<OfflineFishProperty>& fish) {
    for (const auto& record : fish) Queue(record);
}

void OfflineInGameControl::HandleUpdateFish(const OfflineFishProperty& fish) { Queue(fish); }

void OfflineInGameControl::HandleFishHeadShotOffline(int32_t fishId, const std::string& playerId,
                                                     const std::string& bulletId, int32_t fishValue, int64_t moneyGun,
                                                     bool isJackpot) {
    if (!offlineLogic) return;
    if (AudioManager* audio = AudioManager::getInst()) audio->PlayCoinAudio();
    // fishValue carries the fish's type here, and the value is looked up from it; moneyGun is the
    // gun's ratio. The win is worked out once, so the kill record, the seat and the jackpot
    // display show the same sum.
    const int64_t win = OfflineLogic::Win(OfflineConfig::GetFishValueByType(fishValue), moneyGun, isJackpot);
    offlineLogic->KillFish(fishId, playerId, win, bulletId, fishValue, false);
    if (OfflineActor* seat = offlineLogic->GetActorById(playerId)) seat->SetMoney(win);
    if (isJackpot) offlineLogic->EffectJackpot(0, playerId, win);
}

void OfflineInGameControl::HandleChangeTypeGunOffline(int32_t newGunId, int32_t sittingId) {
    if (!offlineLogic) return;
    if (OfflineActor* seat = offlineLogic->GetActorBySittingId(sittingId)) seat->ChangeGunType(newGunId);
    if (AudioManager* audio = AudioManager::getInst()) {
        if (newGunId == OfflineConfig::GUN_ID_8_OFF) audio->PlayChangeGunAudioFree();
        else audio->PlayChangeGunAudio();
    }
}

void OfflineInGameControl::HandleResponseClearFish() {
    listCreateFish.clear();
    if (offlineLogic) offlineLogic->RemoveListFishRedundancy();
}

void OfflineInGameControl::HandleResponseLeaveRoom() {
    HandleResponseClearFish();
    OfflineMainPlayerInfo::_instance().seated = false;
    hasRoom = false;
    ClearInfoOffline();
}

void OfflineInGameControl::ClearInfoOffline() {
    isNewTurn = false;
    if (offlineLogic) {
        // Comes before ClearActors, which empties the list this call walks.
        offlineLogic->StopShootingAllPlayer();
        offlineLogic->ClearActors();
        offlineLogic->ClearAllPrefabs();
    }
    listCreateFish.clear();
}

int32_t OfflineInGameControl::NextGun(int32_t gunId, bool isAdd) {
    // Going up, 6 gives 7 and 7 gives 1; going down, 2 gives 1 and 1 gives 7. Gun 8 lies outside
    // the cycle and returns to it at 1 going up or 7 going down.
    if (isAdd) return gunId >= 7 ? 1 : gunId + 1;
    return gunId <= 1 ? 7 : gunId - 1;
}

void OfflineInGameControl::ChangeTypeGun(int32_t gunId) {
    if (!offlineLogic) return;
    if (OfflineActor* me = offlineLogic->GetActorById(OfflineMainPlayerInfo::_instance().id)) me->ChangeGunType(gunId);
}

void OfflineInGameControl::ChangeGunButtonClickOff(bool isAdd) {
    if (!offlineLogic) return;
    OfflineActor* me = offlineLogic->GetActorBySittingId(OfflineConfig::SITTING_ID_OFFLINE);
    if (me) ChangeTypeGun(NextGun(me->property.currentGunID, isAdd));
}

void OfflineInGameControl::Update() {
    if (!offlineLogic || !hasRoom) return;
    if (isNewTurn) {
        if (timeNewTurn >= kNewTurnSeconds) {
            offlineLogic->CreateNewTurnFish();
            ++waves;
            if (offlineLogic->GetActorBySittingId(OfflineConfig::SITTING_ID_OFFLINE_AI))
                HandleChangeTypeGunOffline(offlineLogic->random ? offlineLogic->random(2, 7)
                                                                : Platform::Random::Range(2, 7),
                                           OfflineConfig::SITTING_ID_OFFLINE_AI);
            isNewTurn = false;
        } else {
            timeNewTurn += static_cast<float>(Platform::Time::deltaTime());
        }
        // During the pause nothing is taken from the queue and the end of the wave is not tested
        // again. Fish queued by CreateNewTurnFish therefore appear in the next Update.
        return;
    }
    for (size_t i = listCreateFish.size(); i-- > 0;) {
        // A copy, because the erase below destroys the element. Walking from the back keeps the
        // remaining indexes valid, so the last record queued is made first.
        const OfflineFishProperty record = listCreateFish[i];
        listCreateFish.erase(listCreateFish.begin() + static_cast<std::ptrdiff_t>(i));
        offlineLogic->CreateNormalFish(record);
    }
    // Empty handles go before the count, or fish that no longer exist would hold the wave open.
    std::erase_if(offlineLogic->listFish, [](const Platform::Handle<OfflineFish>& h) { return !h; });
    // Both limits must be met: 3 swimming with 3 waiting ends the wave, while 3 swimming with 4
    // waiting does not.
    if (static_cast<int32_t>(offlineLogic->listFish.size()) <= kWaveEndFish &&
        static_cast<int32_t>(offlineLogic->listCreateFishBonus.size()) <= kWaveEndWaiting) {
        HandleResponseClearFish();
        isNewTurn = true;
        timeNewTurn = 0;
    }
}

}  // namespace Vurev
