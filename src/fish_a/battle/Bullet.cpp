/*
 * Flies a pooled bullet from Init to its first hit or its last bounce. Init sets the speed, signs,
 * lives and hit shape, and reports the shot unless the seat is -1; Update then calls Move each
 * frame while the bullet is unspent. The speeds stay fixed during flight, and a bounce flips a
 * current direction, from which ChangeDirection derives the rotation and the state Move tests. The
 * flight ends in OnTriggerEnter2D or Retire, and both set spent_ before handing the object on. The
 * ByTime methods compute a later position directly instead of stepping there.
 */
#include "fish_a/battle/Bullet.h"

#include <algorithm>
#include <cmath>

#include "fish_a/battle/Converter.h"
#include "fish_a/battle/Fish.h"
#include "fish_a/battle/GameLogic.h"
#include "fish_a/battle/ObjectPool.h"
#include "fish_a/core/model/Config.h"
#include "fish_a/core/model/MainPlayerInfo.h"
#include "fish_a/core/model/RivuDazaruApiConfig.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/SweptBox.h"

namespace Vurev {

namespace {

// The hit circle of a gun: radius and centre offset up, in design units.
struct HitCircle {
    float radius, offsetY;
};
// Indexed by gun number less one: gun 4 has radius 22 and offset 32.
const HitCircle kHitCircles[] = {{15, 15}, {15, 20}, {25, 15}, {22, 32}, {25, 25}, {30, 30}, {20, 25}, {25, 25}};

float BulletVelocity() {
    const auto& data = RivuDazaruApiConfig::Instance().gameData;
    // Without game data the speed is 0 and the bullet stands still.
    return data ? static_cast<float>(data->gameParameter.BulletVelocity) : 0.0f;
}

}  // namespace

void Bullet::Start() {
    // Init calls this early and the engine may call it again. The guard keeps the size from being
    // scaled twice, also when the pooled object is reused.
    if (started_) return;
    started_ = true;
    limitLefp = -Constant::canvasWidth / 2;
    limitRight = Constant::canvasWidth / 2;
    limitBottom = -Constant::canvasHeight / 2;
    limitTop = Constant::canvasHeight / 2;
    timeFrameFerSecond = 1.0f / 30;
    const Platform::Vector2 size = GetTransform()->SizeDelta();
    if (size.x != 0) GetTransform()->SetSizeDelta(Converter::ScaleFollowWidth(size.x, size.y));
}

void Bullet::Init(int32_t sittingId, int32_t gun, float tan, int32_t dirX, int32_t dirY, int64_t startTime,
                  const std::string& bulletId, bool isAI) {
    Start();  // the limits are needed before the object's first frame
    spent_ = false;
    isMove = true;
    ChangeBoxRadiusByGunId(gun);
    // Gun 3, seat 2 and start time 1000 make the id "321000".
    bulletIdClient = bulletId.empty() ? std::to_string(gun) + std::to_string(sittingId) + std::to_string(startTime)
                                      : bulletId;
    const auto config = Config::GetInstance();
    const bool special = config->configSetting && gun == config->configSetting->gun_id_special;
    // Without settings the lives are 0, which turns the life limit off: the bullet then bounces
    // until it hits a fish.
    lifeTime = config->configSetting ? (special ? config->configSetting->bulletSpecialTime : config->configSetting->bulletTime)
                                     : 0;
    isUseTimeLife = lifeTime > 0;
    // A direction of 0 counts as positive, so the sign factors are 1 or -1 and cannot stop an
    // axis.
    beginDirectionX = currentDirectionX = dirX >= 0 ? 1 : -1;
    beginDirectionY = currentDirectionY = dirY >= 0 ? 1 : -1;
    startTimeMove = startTime;
    gunId = gun;
    userId = sittingId;
    // A NaN slope becomes a horizontal flight. The arctangent keeps the sign of the slope, so
    // velocityY is a magnitude only for slopes of 0 or more; the directions are meant to carry the
    // signs.
    angle = std::isnan(tan) ? 0.0f : std::atan(tan);  // +inf gives pi/2: a vertical flight
    velocityX = BulletVelocity() * std::cos(angle) * Constant::scaleX;
    velocityY = BulletVelocity() * std::sin(angle) * Constant::scaleY;
    timeFrameFerSecond = 1.0f / 30;
    if (sittingId != -1)
        if (GameLogic* logic = GameLogic::instance.Get()) {
            const Vector2i d = MainPlayerInfo::Instance().GetActorDirection();
            // The reported velocity is signed, multiplied on both axes by the local player's
            // direction, while the bullet's own fields stay unchanged.
            logic->ReportShot(isAI, sittingId, static_cast<float>(beginDirectionX) * velocityX * static_cast<float>(d.x),
                              static_cast<float>(beginDirectionY) * velocityY * static_cast<float>(d.y), gun, bulletIdClient);
        }
    // Needs the velocities and directions set above; it also replaces the direction state left
    // from the previous flight.
    ChangeDirection();
    GetTransform()->SetLocalScale({1, 1, 1});
}

void Bullet::ChangeBoxRadiusByGunId(int32_t gun) {
    float offsetY = 0;
    // An unknown gun keeps the previous radius and gets no offset.
    if (gun >= 1 && gun <= 8) {
        boxRadius = kHitCircles[gun - 1].radius;
        offsetY = kHitCircles[gun - 1].offsetY;
    }
    if (auto* circle = GetComponent<Platform::CircleCollider2D>()) {
        // A circle cannot stretch, so it takes the mean of both scales: radius 30 at scales 1 and
        // 0.8 becomes 27.
        circle->SetRadius((boxRadius * Constant::scaleX + boxRadius * Constant::scaleY) / 2);
        circle->SetOffset({0, offsetY});
    }
    // Clears the trail length left by the object's previous flight; it comes after the circle is
    // set because the trail takes its width from it.
    SweepTrail(0);
}

void Bullet::SweepTrail(float travelled) {
    auto* circle = GetComponent<Platform::CircleCollider2D>();
    auto* trail = GetComponent<Platform::BoxCollider2D>();
    if (!circle || !trail) return;
    const auto box = Platform::SweptBox::Behind({2 * circle->Radius(), 0}, circle->Offset(), travelled);
    trail->SetSize(box.size);
    trail->SetOffset(box.offset);
}

void Bullet::ChangeDirection() {
    const float x = velocityX * static_cast<float>(currentDirectionX);
    const float y = velocityY * static_cast<float>(currentDirectionY);
    // With no speed there is no heading, so the rotation stays as it was.
    if (x != 0 || y != 0) {
        const float degrees = std::atan2(-x, y) * 180.0f / static_cast<float>(M_PI);
        GetTransform()->SetLocalEulerAngles({0, 0, degrees});
    }
    if (currentDirectionX > 0) bulletDirectionState = currentDirectionY > 0 ? BulletDirection::RightUp : BulletDirection::RightDown;
    else bulletDirectionState = currentDirectionY > 0 ? BulletDirection::LeftUp : BulletDirection::LeftDowm;
}

void Bullet::Update() {
    if (isMove && !spent_) Move(static_cast<float>(Platform::Time::deltaTime()));
}

void Bullet::Move(float deltaSeconds) {
    const Platform::Vector3 at = GetTransform()->LocalPosition();
    // Only the step's starting x is pulled back inside the limits; the edge tests below use the
    // unclamped position.
    const float startX = std::clamp(at.x, limitLefp, limitRight);
    const bool right = bulletDirectionState == BulletDirection::RightUp || bulletDirectionState == BulletDirection::RightDown;
    // The heading must point at the edge as well. A bullet already turned back but still beyond
    // the limit would otherwise flip again and lose another life.
    if ((at.x >= limitRight && right) || (at.x <= limitLefp && !right)) {
        currentDirectionX = -currentDirectionX;
        --lifeTime;
        ChangeDirection();
    }
    const bool up = bulletDirectionState == BulletDirection::RightUp || bulletDirectionState == BulletDirection::LeftUp;
    if ((at.y >= limitTop && up) || (at.y <= limitBottom && !up)) {
        currentDirectionY = -currentDirectionY;
        --lifeTime;
        ChangeDirection();
    }
    // Velocities are per 1/30 s, so a frame of 1/60 s moves half a step.
    const float k = deltaSeconds / timeFrameFerSecond;
    const float dx = velocityX * static_cast<float>(currentDirectionX) * k;
    const float dy = velocityY * static_cast<float>(currentDirectionY) * k;
    GetTransform()->SetLocalPosition({startX + dx, at.y + dy, 0});
    SweepTrail(std::hypot(dx, dy));
    // With 2 lives, the second bounce brings the count to 0 and the bullet retires at the end of
    // that same step.
    if (lifeTime < 1 && isUseTimeLife) Retire();
}

namespace {

// One axis of the flight after `time`: the start `from` in a span of `extent` centred on 0, the
// travel reflected at the span's ends; sets the direction reached and spends a life per end met.
float Reflect(float from, float extent, float velocity, float stepSeconds, float time, int32_t beginDirection,
              int32_t& currentDirection, int32_t& lives) {
    // Folds the travel into whole spans. With extent 100, start 20, direction 1 and travel 50, the
    // distance is 70 + 50 = 120: one edge met, 20 units back from it, so the result is 50 - 20 =
    // 30 with the direction reversed.
    float b = from + extent / 2;  // distance from the low end
    const float s = time / stepSeconds * velocity;
    float c;
    if (beginDirection >= 1) {
        b += s;
        c = 1;
    } else {
        b = s + (extent - b);  // distance from the high end plus the travel
        c = -1;
    }
    // An empty span counts no edges, which avoids a division by zero.
    const int64_t n = extent > 0 ? static_cast<int64_t>(b / extent) : 0;
    const bool odd = n % 2 != 0;
    currentDirection = odd ? -beginDirection : beginDirection;
    lives -= static_cast<int32_t>(n);
    // An odd count measures back from the edge first flown at, an even one from the opposite edge.
    return (odd ? c : -c) * (extent / 2 - (b - static_cast<float>(n) * extent));
}

}  // namespace

// Measures from the current position with the starting direction, so the bullet must still be at
// its start point. Every call also spends lives, so a repeated query is not free of effects.
float Bullet::GetXByTime(float time) {
    return Reflect(GetTransform()->LocalPosition().x, Constant::canvasWidth, velocityX, timeFrameFerSecond, time,
                   beginDirectionX, currentDirectionX, lifeTime);
}

float Bullet::GetYByTime(float time) {
    return Reflect(GetTransform()->LocalPosition().y, Constant::canvasHeight, velocityY, timeFrameFerSecond, time,
                   beginDirectionY, currentDirectionY, lifeTime);
}

Platform::Vector3 Bullet::GetPositionByTime(float time) {
    const float x = GetXByTime(time);
    const float y = GetYByTime(time);
    return {x, y, 90};
}

void Bullet::SetPositionByTime(int64_t time) {
    // Times are in milliseconds: 1500 past the start gives 1.5 s. A time at or before the start
    // leaves the bullet in place.
    const float t = static_cast<float>(time - startTimeMove) / 1000.0f;
    if (!(t > 0)) return;
    const Platform::Vector3 p = GetPositionByTime(t);
    GetTransform()->SetLocalPosition({p.x, p.y, 0});
}

void Bullet::OnTriggerEnter2D(Platform::Collider2D* other) {
    // One contact per flight: once the first has recycled the bullet, the frame's other contacts
    // must not report a second hit nor pool the copy twice.
    if (spent_ || !other) return;
    Platform::GameObject* go = other->GetGameObject();
    if (!go || !go->CompareTag("Fish") || !go->ActiveInHierarchy()) return;
    Fish* fish = go->GetComponent<Fish>();
    // A dying fish does not use up the bullet, which flies on and can still hit another.
    if (!fish || fish->fishState == FISH_STATE::ANIMATION_DIE || fish->fishState == FISH_STATE::DIE) return;
    // Set before the hit is handed over, because that call can recycle this object.
    spent_ = true;
    if (GameLogic* logic = GameLogic::instance.Get()) logic->FishCollider(fish, this);
    else ObjectPool::Recycle(GetGameObject());
}

void Bullet::Retire() {
    spent_ = true;
    // The bullet leaves the table's list before it goes to the pool, so the list does not keep an
    // object that may be reused.
    if (GameLogic* logic = GameLogic::instance.Get()) logic->RemoveBullet(this);
    ObjectPool::Recycle(GetGameObject());
}

std::string Bullet::Describe() const {
    const Platform::Vector3 p = GetTransform()->LocalPosition();
    return "bullet " + bulletIdClient + " gun " + std::to_string(gunId) + " seat " + std::to_string(userId) + " at (" +
           std::to_string(std::lround(p.x)) + ", " + std::to_string(std::lround(p.y)) + ") lives " +
           std::to_string(lifeTime);
}

}  // namespace Vurev
