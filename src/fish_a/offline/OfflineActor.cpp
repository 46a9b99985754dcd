/*
 * Keeps one offline seat's balance, gun, panel and automatic fire in step. SetupProperty loads the
 * seat, SetupInfoView links its panel and UpdateInfoActor fills it; Tick then reports due shots
 * and the balance changes go through SetBalance. ResetInfo undoes the links when the seat leaves.
 */
#include "fish_a/offline/OfflineActor.h"

#include "fish_a/battle/Actor.h"
#include "fish_a/battle/ActorView.h"
#include "fish_a/battle/InfoActorView.h"
#include "fish_a/core/util/AudioManager.h"

#include "fish_a/offline/OfflineConfig.h"
#include "fish_a/offline/OfflineMainPlayerInfo.h"

namespace Vurev {

namespace {
constexpr float kAiShotSeconds = 0.3f;
}

void OfflineActor::SetupProperty(const ActorProperty& record) {
    property = record;
    property.viewerType = VIEWER_TYPE::NONE;
    property.status = ACTOR_STATUS::WAITING;
    isAutoShooting = record.isBoot;
    timeCount = timeCountAI = timeAIShooting = 0;
    paid = won = 0;
}

bool OfflineActor::IsLocal() const { return property.peerId == OfflineMainPlayerInfo::_instance().id; }

int64_t OfflineActor::GetMoney() const { return IsLocal() ? OfflineMainPlayerInfo::_instance().money : property.money; }

// Gun 4 costs 5 * 500 = 2500, so 2500 passes and 2499 does not. The free gun 8 is priced 0, so any
// balance from 0 up passes.
bool OfflineActor::IsEnoughtMoney(int64_t money) const {
    return money >= OfflineConfig::GetMoneyByGunId(property.currentGunID);
}

// With a balance of 1000, a win of 500 leads to SetBalance(1500) and raises won by 500.
void OfflineActor::SetMoney(int64_t win) {
    won += win;
    SetBalance(property.money + win);
}

// Single place where the seat's record, the local player's balance and the panel change together;
// writing property.money elsewhere would let them drift apart.
void OfflineActor::SetBalance(int64_t money) {
    property.money = money;
    if (IsLocal()) OfflineMainPlayerInfo::_instance().money = money;
    if (InfoActorView* view = panel.Get()) view->UpdateMoneyPlayer(money);
}

void OfflineActor::ChangeGunType(int32_t gunId) {
    property.currentGunID = gunId;
    // The gun view also shows the price on the linked panel.
    if (ActorView* gun = actorView.Get()) gun->ChangeGunImageOffline(gunId);
    else if (InfoActorView* view = panel.Get()) view->UpdateMoneyPerShotOffline(gunId);
    if (AudioManager* audio = AudioManager::getInst()) {
        if (gunId == OfflineConfig::GUN_ID_8_OFF) audio->PlayChangeGunAudioFree();
        else audio->PlayChangeGunAudio();
    }
}

void OfflineActor::SetupInfoView(InfoActorView* view) {
    panel = view;
    if (ActorView* gun = actorView.Get()) gun->infoActorView = view;
    if (view) view->GetGameObject()->SetActive(true);
}

void OfflineActor::UpdateInfoActor() {
    if (InfoActorView* view = panel.Get()) {
        view->UpdateNamePlayer(property.nickName);
        view->UpdateMoneyPlayer(property.money);
    }
    // Goes through the full gun change, so refreshing the panel also plays the change sound.
    ChangeGunType(property.currentGunID);
}

void OfflineActor::ShowShot(Platform::Vector2 direction) {
    ActorView* gun = actorView.Get();
    if (!gun) return;
    gun->GunLookAt(direction);
    gun->PlayTweenScaleGun();
}

// The record and the paid and won totals survive this; SetupProperty is what replaces them.
void OfflineActor::ResetInfo() {
    isAutoShooting = false;
    timeCount = timeCountAI = timeAIShooting = 0;
    if (ActorView* gun = actorView.Get()) {
        gun->ResetGun();
        gun->infoActorView = nullptr;
    }
    if (InfoActorView* view = panel.Get()) view->GetGameObject()->SetActive(false);
    panel = nullptr;
}

std::string OfflineActor::Describe() const { return Actor::DescribeSeat(property, property.money, isAutoShooting); }

void OfflineActor::OnCloned(const Platform::CloneMap& map) {
    // The copy must drive its own gun view, not the template's. The panel is linked per seat, so
    // the copy starts without one.
    map.Remap(actorView);
    panel = nullptr;
}

int32_t OfflineActor::Tick(float dt, float autoPeriodSeconds) {
    if (!isAutoShooting) return 0;
    if (property.isBoot) {
        timeCountAI += dt;
        if (timeCountAI < timeAIShooting) return 0;
        // The counter restarts from zero and drops the excess, so at most one shot comes per
        // frame: at 0.125 s frames the next is due on the third, at 0.375 s.
        timeCountAI = 0;
        timeAIShooting = kAiShotSeconds;
        return 1;
    }
    timeCount += dt;
    if (timeCount < autoPeriodSeconds) return 0;
    timeCount = 0;
    return 1;
}

}  // namespace Vurev
