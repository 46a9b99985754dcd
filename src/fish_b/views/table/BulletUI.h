#pragma once
// BulletUI: one flying bullet: it starts at its gun, shows the gun's bullet picture and gets the
// gun's hit box. Its flight is the room's.

#include "fish_b/logic/BulletProperties.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"

namespace Platform {
class Image;
}

namespace Vantora {

class BulletUI : public Platform::Component {
public:
    // `gunWorld` is the world position of the owner's gun view.
    void Setup(const BulletProperties& bullet, Platform::Vector3 gunWorld);
    // The hit box covers the way flown since the last frame (`travelled` canvas units behind the
    // bullet, which points along local +y), so a slow frame does not carry it past a fish unseen.
    void Sweep(float travelled);

    BulletProperties bulletProperties;
    Platform::Image* imgBullet = nullptr;
    Platform::Vector2 size;
    Platform::Vector2 offset;

    std::string TypeName() const override { return "BulletUI"; }
};

}  // namespace Vantora
