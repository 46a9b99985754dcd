/*
 * Passes the engine's trigger contacts on to the room's BulletCollection, once the other body
 * proves to be a fish of that room.
 */
#include "fish_b/logic/BulletCollison.h"

#include "fish_b/logic/Bullet.h"
#include "fish_b/logic/VurevGameLogic.h"
#include "platform/engine/core/GameObject.h"

namespace Vantora {

BulletCollison* BulletCollison::Attach(Platform::GameObject* body, Bullet* bullet) {
    if (!body) return nullptr;
    auto* handler = body->GetComponent<BulletCollison>();
    // A pooled body can come back with its handler still attached; that one is then re-pointed.
    if (!handler) handler = body->AddComponent<BulletCollison>();
    handler->bullet = bullet;
    return handler;
}

void BulletCollison::OnTriggerEnter2D(Platform::Collider2D* other) {
    Bullet* own = bullet;
    if (!own || !other) return;
    Platform::GameObject* hit = other->GetGameObject();
    if (!hit || !hit->CompareTag("Fish")) return;
    VurevGameLogic* room = own->Room();
    if (!room) return;
    // Contact may destroy the bullet, so `own` must not be used after it.
    if (Fish* fish = room->fishCollection.GetFishByBody(hit)) room->bulletCollection.Contact(own, *fish);
}

}  // namespace Vantora
