/*
 * Dresses a bullet with its gun's picture and hit box, then stretches that box on request to cover
 * the distance flown.
 */
#include "fish_b/views/table/BulletUI.h"

#include "fish_b/views/table/GunTable.h"
#include "fish_b/views/table/TableSprites.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/SweptBox.h"
#include "platform/engine/ui/Image.h"

namespace Vantora {

// Size and offset are stored before Sweep(0), which reads them to give the collider the box
// without any trail.
void BulletUI::Setup(const BulletProperties& bullet, Platform::Vector3 gunWorld) {
    imgBullet = GetGameObject()->GetComponent<Platform::Image>();
    bulletProperties = bullet;
    GetTransform()->SetPosition(gunWorld);
    TableSprites::ShowGunSprite(imgBullet, GunTable::GunName(bullet.gunType) + "_Bullet");
    GetTransform()->SetLocalScale({1, 1, 1});
    // An unknown gun takes slot 1's box with slot 1's picture, so a paid shot can hit.
    const GunTable::BulletBox box = GunTable::Box(bullet.gunType);
    size = box.size;
    offset = box.offset;
    Sweep(0);
}

// Starts from the stored box each time, not from the collider's present one, so trails do not add
// up: after 30 units and then 10, the box trails 10.
void BulletUI::Sweep(float travelled) {
    if (auto* collider = GetGameObject()->GetComponent<Platform::BoxCollider2D>()) {
        const Platform::SweptBox box = Platform::SweptBox::Behind(size, offset, travelled);
        collider->SetSize(box.size);
        collider->SetOffset(box.offset);
    }
}

}  // namespace Vantora
