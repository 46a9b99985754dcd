/*
 * Moves one fish along its path and takes it through hits, death and its return to the pool.
 * SetKillFish stores the deciding bullet, the shooter and the money; then that bullet's arrival or
 * the time-out in Update calls RemoveFish, which goes through OfflineLogic and comes back as
 * PlayAnimationDie. The wait for the bullet and the death share countTime, so whichever starts
 * sets it to 0.
 */
#include "fish_a/offline/OfflineFish.h"

#include <algorithm>

#include "fish_a/core/model/Config.h"
#include "fish_a/offline/OfflineLogic.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Graphic.h"

namespace Vurev {

bool OfflineFish::Init(const OfflineFishProperty& p) {
    offlineProperty = p;
    offlineProperty.startTime = 0;
    listBulletId.clear();
    killBulletId.clear();
    FishProperty online;
    online.fishId = p.fishId;
    online.fishTypeID = p.fishTypeID;
    online.pathArray = p.pathArray;
    online.timeMove = p.timeMove;
    online.radius = p.radius;
    seatMirrored = speedBounded = false;  // one table, no seats to turn it by
    if (!Fish::Init(online)) return false;
    timeStartRemoveRedundancy = 0;
    // Puts the fish at the start of its path now, without waiting for its first Update.
    UpdatePositionByTime(0);
    return true;
}

void OfflineFish::Update() {
    const double dt = Platform::Time::deltaTime();
    if (canMove) {
        // This is the swimming clock of every fish, whatever its name says. A frame of 0.02 s adds
        // 0.02, or 0.1 once the fish is running off, so it hurries along the same path.
        timeStartRemoveRedundancy += dt * (isRemoveRedundancy ? kRunOffPace : 1);
        UpdatePositionByTime(static_cast<float>(timeStartRemoveRedundancy));
        if (!Enabled()) return;  // ran off the end of its path: back in the pool
    }
    if (isCountTimeOut) {
        countTime += static_cast<float>(dt);
        if (countTime >= Config::GetInstance()->FISH_TIME_OUT) {
            countTime = 0;
            isCountTimeOut = false;
            if (OfflineLogic* logic = OfflineLogic::instance.Get()) logic->CreateSnare(GetTransform()->Position(), 0);
            // The death starts inside this call, so the block below already counts this frame.
            RemoveFish();
        }
    }
    if (isCountTimePlayAnimationDie) {
        countTime += static_cast<float>(dt);
        if (!fishImage.empty())
            if (auto* image = fishImage.front().Get()) {
                // From the death's start, so that a hit flash ending meanwhile cannot restore it.
                Platform::Color c = image->GetColor();
                // Alpha drops by 1 a second: 0.25 s into the death it is 0.75, and from 1 s on it
                // stays at 0.
                c.a = std::max(0.0f, 1.0f - countTime);
                image->SetColor(c);
            }
        if (countTime >= Config::GetInstance()->TIME_PLAY_FISH_ANIMATION_DIE) {
            countTime = 0;
            isCountTimePlayAnimationDie = false;
            ReturnObjectToPool();
        }
    }
}

void OfflineFish::ColisionBullet(const std::string& bulletId) {
    if (!killBulletId.empty() && bulletId == killBulletId) return RemoveFish();
    // The note lets KillFish tell whether the bullet it is given has already touched this fish.
    if (!CheckFishBeKilledConstainBullet(bulletId)) listBulletId.push_back(bulletId);
}

bool OfflineFish::CheckFishBeKilledConstainBullet(const std::string& bulletId) const {
    return std::find(listBulletId.begin(), listBulletId.end(), bulletId) != listBulletId.end();
}

void OfflineFish::SetKillFish(const std::string& bulletId, const std::string& killerId, int64_t win,
                              bool isSetCountTime) {
    killBulletId = bulletId;
    userId = killerId;
    money = win;
    if (isSetCountTime) {
        isCountTimeOut = true;
        countTime = 0;
    }
    GetTransform()->SetLocalScale({1, 1, 1});
}

void OfflineFish::PlayAnimationDie(const std::string& killerId) {
    canMove = false;
    // If the wait went on, both timers would add to countTime and the death would run at double
    // speed.
    isCountTimeOut = false;
    isCountTimePlayAnimationDie = true;
    countTime = 0;
    ChangeFishState(FISH_STATE::ANIMATION_DIE);
    GetTransform()->SetLocalScale({1, 1, 1});
    if (OfflineLogic* logic = OfflineLogic::instance.Get())
        logic->ShowCoins(offlineProperty.fishTypeID, killerId, GetTransform()->Position());
}

void OfflineFish::RemoveFish() {
    if (OfflineLogic* logic = OfflineLogic::instance.Get()) logic->RemoveFish(fishId, userId, money, false);
}

void OfflineFish::ReturnObjectToPool() {
    listBulletId.clear();
    killBulletId.clear();
    // The fade may have left the image at alpha 0, and the next fish to use this copy would be
    // invisible.
    if (!fishImage.empty())
        if (auto* image = fishImage.front().Get()) image->SetColor({1, 1, 1, 1});
    Fish::ReturnObjectToPool();
}

}  // namespace Vurev
