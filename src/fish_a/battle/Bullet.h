#pragma once
// Bullet: one shot on the online table, a pooled object. It flies straight at the table's bullet
// speed in steps of 1/30 s, bounces off the edges it moves towards (each bounce costs one of its
// lives; a corner costs two), reports its own shot to the server when it is fired here, and hands
// its first contact with a live fish to the table logic, which reports the hit and recycles it.

#include <cstdint>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/physics/Collider2D.h"

namespace Vurev {

enum class BulletDirection : int32_t { RightUp = 0, RightDown = 1, LeftDowm = 2, LeftUp = 3 };

class Bullet : public Platform::Component, public Platform::ITriggerHandler2D {
public:
    // Prepares a bullet taken from the pool. `sittingId` -1: a shot the server reported, which
    // reports nothing; an empty `bulletId` makes one from the gun, seat and start time.
    void Init(int32_t sittingId, int32_t gunId, float tan, int32_t beginDirectionX, int32_t beginDirectionY,
              int64_t startTimeMove, const std::string& bulletId, bool isAI);
    // One frame's step with the frame's duration in seconds.
    void Move(float deltaSeconds);
    void ChangeBoxRadiusByGunId(int32_t gunId);
    // The trail box covers the way flown in the last step (`travelled` units behind the hit
    // circle; the bullet points along its own +y), so a slow frame does not carry it past a fish.
    void SweepTrail(float travelled);
    // The place reached `time` seconds after the start, bounces counted (lives are spent).
    float GetXByTime(float time);
    float GetYByTime(float time);
    Platform::Vector3 GetPositionByTime(float time);
    void SetPositionByTime(int64_t time);
    void ChangeDirection();

    // The contact search found a collider touching this bullet.
    void OnTriggerEnter2D(Platform::Collider2D* other) override;

    std::string bulletIdClient;
    int32_t currentDirectionX = 1, currentDirectionY = 1;
    int32_t lifeTime = 0;
    int32_t beginDirectionX = 1, beginDirectionY = 1;
    float angle = 0;
    float velocityX = 0, velocityY = 0;  // magnitudes, canvas units per 1/30 s
    bool isMove = true;
    int32_t gunId = 0;
    int32_t userId = -1;
    float boxRadius = 20;
    int64_t startTimeMove = 0;
    float limitLefp = 0, limitRight = 0, limitBottom = 0, limitTop = 0;
    float timeFrameFerSecond = 1.0f / 30;
    bool isUseTimeLife = true;
    BulletDirection bulletDirectionState = BulletDirection::RightUp;

    std::string Describe() const override;

protected:
    void Start() override;
    void Update() override;

private:
    // Returns the bullet to the table's list and the pool.
    void Retire();
    // Spent by its first contact until the next Init: later contacts of the frame are ignored.
    bool spent_ = false;
    bool started_ = false;
};

}  // namespace Vurev
