/*
 * Adapts the online bullet to the offline table: Init sets the offline limits and owner, Update
 * hands a bullet that has gone inactive back to the logic, and a fish contact is passed on once.
 */
#include "fish_a/offline/OfflineBullet.h"

#include "fish_a/offline/OfflineConfig.h"
#include "fish_a/offline/OfflineFish.h"
#include "fish_a/offline/OfflineLogic.h"
#include "platform/engine/core/GameObject.h"

namespace Vurev {

void OfflineBullet::Init(const std::string& shooter, int32_t gun, float tan, int32_t dirX, int32_t dirY,
                         int64_t startTime) {
    // Seat -1: the online bullet then reports nothing; the id is our own.
    Bullet::Init(-1, gun, tan, dirX, dirY, startTime, std::to_string(gun) + shooter + std::to_string(startTime), false);
    // Set after the base Init so that the offline limit is the last value written.
    lifeTime = OfflineConfig::BULLET_LIFE_TIME_OFFLINE;
    isUseTimeLife = true;
    playerId = shooter;
    spentOffline_ = false;
}

void OfflineBullet::Update() {
    Bullet::Update();
    if (GetGameObject()->ActiveSelf()) return;
    if (OfflineLogic* logic = OfflineLogic::instance.Get()) logic->RecycleBullet(this);
}

void OfflineBullet::OnTriggerEnter2D(Platform::Collider2D* other) {
    if (spentOffline_ || !other) return;
    Platform::GameObject* go = other->GetGameObject();
    if (!go || !go->CompareTag("Fish") || !go->ActiveInHierarchy()) return;
    auto* fish = go->GetComponent<OfflineFish>();
    if (!fish || !fish->Enabled()) return;
    // Marked before the hand-over, so a bullet overlapping two fish reports only the first
    // contact.
    spentOffline_ = true;
    if (OfflineLogic* logic = OfflineLogic::instance.Get()) logic->FishCollider(fish, this);
}

}  // namespace Vurev
