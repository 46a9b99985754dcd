#pragma once
// OfflineBullet: a shot of the offline table. It flies and bounces as the online bullet does, but
// every gun's bullet ends at its fourth wall contact, its id is made from the shooter's player id,
// nothing is reported, and a contact with any active fish goes to the offline simulation, which
// decides the hit.

#include <string>

#include "fish_a/battle/Bullet.h"

namespace Vurev {

class OfflineBullet : public Bullet {
public:
    void Init(const std::string& playerId, int32_t gunId, float tan, int32_t beginDirectionX, int32_t beginDirectionY,
              int64_t startTimeMove);
    void OnTriggerEnter2D(Platform::Collider2D* other) override;
    // True from the contact that spent it until the next Init.
    bool Spent() const { return spentOffline_; }

    std::string playerId;

protected:
    // A bullet whose last wall contact sent it back to the pool leaves the table's list.
    void Update() override;

private:
    bool spentOffline_ = false;
};

}  // namespace Vurev
