#pragma once
// OfflineFish: a fish of the offline table. It swims the battle fish's roads on a clock of its
// own that starts at 0 when it is set up (no server time), unturned by any seat and with its swim
// animation's speed unbounded, runs off five times as fast for every
// type, remembers each bullet that touched it once, and when the simulation has chosen its kill
// bullet waits for that bullet at most FISH_TIME_OUT before it leaves with a net. Its death fades
// it out.

#include <string>
#include <vector>

#include "fish_a/battle/Fish.h"
#include "fish_a/offline/OfflineFishProperty.h"

namespace Vurev {

class OfflineFish : public Fish {
public:
    static constexpr double kRunOffPace = 5;

    // Sets the fish up and starts it swimming at the first point of its road; false (parked)
    // when its road cannot be swum.
    bool Init(const OfflineFishProperty& fishProperty);
    // A bullet touched the fish: its kill bullet removes it, any other is noted once.
    void ColisionBullet(const std::string& bulletId);
    bool CheckFishBeKilledConstainBullet(const std::string& bulletId) const;
    // Stores the kill; with `isSetCountTime` the fish waits for its kill bullet.
    void SetKillFish(const std::string& bulletId, const std::string& killerId, int64_t win, bool isSetCountTime);
    bool CheckFishBeKilled() const { return !killBulletId.empty(); }
    bool IsLeaving() const { return isRemoveRedundancy; }
    void PlayAnimationDie(const std::string& killerId);
    void RemoveFish();
    void ReturnObjectToPool();

    OfflineFishProperty offlineProperty;
    std::vector<std::string> listBulletId;
    std::string killBulletId;

protected:
    void Update() override;
};

}  // namespace Vurev
