#pragma once
// BulletCollison: a bullet's contact handler, on the object that carries the bullet view's 2D
// trigger collider. The engine tells it of every new contact; a contact with a fish body (an
// object tagged "Fish" at or below a fish view's body) goes to the room's bullets, which decide
// whether it counts. It outlives its bullet on a pooled view: the bullet unhooks itself when it
// goes, and a later contact does nothing.

#include "platform/engine/core/Component.h"
#include "platform/engine/physics/Collider2D.h"

namespace Vantora {

class Bullet;

class BulletCollison : public Platform::Component, public Platform::ITriggerHandler2D {
public:
    // Hooks `bullet` to the body's handler (added when the body has none); none without a body.
    static BulletCollison* Attach(Platform::GameObject* body, Bullet* bullet);

    Bullet* bullet = nullptr;

    void OnTriggerEnter2D(Platform::Collider2D* other) override;
    std::string TypeName() const override { return "BulletCollison"; }
};

}  // namespace Vantora
