#pragma once
// Bullet: a shot in flight: its record, its mover, its owner and room, and its view. Bullets fly
// straight, bounce off the play area's edges and go at their eighth edge contact; a bullet this
// client fired reports its first counted fish contact (the server decides the kill).
// BulletCollection: the room's bullets.

#include <cstdint>
#include <memory>
#include <vector>

#include "fish_b/logic/BulletProperties.h"
#include "fish_b/logic/IRoomViews.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Object.h"

namespace Vantora {

class Actor;
class BulletCollison;
class Fish;
class VurevGameLogic;

// The flight over the play area (local units of the bullet container).
class BulletMove {
public:
    static constexpr float limitTop = 320, limitBottom = -320, limitLeft = -640, limitRight = 640;

    Platform::Vector2 position;
    int32_t lifeTime = 8;

    // One frame: the next position, unless it lies on or beyond an edge, when the velocity is
    // reflected there instead (x is tested before y, so a corner costs two frames) and a unit of
    // life is spent. True on a bounce.
    bool Move(BulletProperties& record, float dt);
    bool Alive() const { return lifeTime > 0; }
};

class Bullet {
public:
    // Placed at the owner's gun (`start`, local units), its view made and turned along its flight.
    Bullet(Actor* owner, VurevGameLogic* room, BulletProperties record, Platform::Vector2 start);
    ~Bullet();
    Bullet(const Bullet&) = delete;
    Bullet& operator=(const Bullet&) = delete;

    BulletProperties bulletProperties;
    BulletMove bulletMove;

    Actor* Owner() const { return actor_; }
    VurevGameLogic* Room() const { return room_; }
    IBulletUI* BulletUI() const { return view_.get(); }
    Fish* FindFishByIdFromBullet(int32_t fishId) const;

    // A contact with a fish (the view's body met the fish's, see BulletCollison). False when
    // the contact does not count (a bullet whose target still swims passes through other fish).
    // A counted contact reports (when this client made the shot), shows the net and flashes the
    // fish; the caller then removes the bullet.
    bool OnFishContact(Fish& fish);

private:
    void Report(Fish& fish);

    Actor* actor_;
    VurevGameLogic* room_;
    std::unique_ptr<IBulletUI> view_;
    Platform::Handle<BulletCollison> collision_;  // on the view's body, while this bullet lives
};

class BulletCollection {
public:
    explicit BulletCollection(VurevGameLogic* room) : room_(room) {}

    Bullet* AddBullet(std::unique_ptr<Bullet> bullet);
    void RemoveBullet(const Bullet* bullet);
    void RemoveALlBullet();
    const std::vector<std::unique_ptr<Bullet>>& List() const { return bullets_; }

    // The frame's flight of every bullet; a bullet out of life goes.
    void Step(float dt);
    // "This bullet touched this fish", from the engine's trigger contact of their bodies: a
    // counted contact removes the bullet. A bullet no longer in the room is ignored.
    void Contact(const Bullet* bullet, Fish& fish);

private:
    VurevGameLogic* room_;
    std::vector<std::unique_ptr<Bullet>> bullets_;
};

}  // namespace Vantora
