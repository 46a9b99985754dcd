#pragma once
// GunUI: the cannon of one seated player. It sits at the seat's corner of the mirrored table
// (the top seats' guns turned to point down), shows the seat's gun picture, turns towards where
// the shots fly, flashes at the muzzle and kicks on each shot, and flashes briefly on a gun
// change. It decides nothing: the room tells it the gun changed and hands it directions.

#include <array>
#include <cstdint>

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Component.h"

namespace Platform {
class Image;
}

namespace Vantora {

class Actor;
class VantoraTweenPathScale;

class GunUI : public Platform::Component {
public:
    void Setup(Actor& actor, int32_t mirrorSeat);
    void ChangeGunUI();
    void EffectShot();
    // Turns towards the pointer's world point, unless the pointer is below the gun.
    void GunLookAt();
    // Turns along the direction (dx, dy).
    void GunLookAt(float dx, float dy);
    // Turns towards (x, y, z) of the gun container's frame.
    void GunLookAtAuto(float x, float y, float z);
    void RotationByKeyBoard(bool right, float step);
    Platform::Transform* GetTransFire() const;
    // Forgets the seat (its record may go before the object).
    void Release() { actorLogic = nullptr; }

    // The angle (0 up, 90 left, 270 right) that points the local up axis along (dx, dy).
    static float AngleOf(float dx, float dy);

    Actor* actorLogic = nullptr;
    VantoraTweenPathScale* tweenScaleGun = nullptr;
    Platform::Image* imgGun = nullptr;
    Platform::Image* fireImg = nullptr;
    std::array<Platform::SpritePtr, 4> listSpriteFire;
    int numberFrameFire = 3;
    int indexSpriteFire = 0;
    float progressFire = 0;
    Platform::Image* imgChangeGun = nullptr;

    std::string TypeName() const override { return "GunUI"; }
    std::string Describe() const override;

protected:
    void Update() override;

private:
    int32_t GunId() const;
    void LoadImageElementGun();
    void ChangeFireUI();
    void EffectChangeGun();
    void EffectFireUI();
    void SetWorldAngle(float degrees);

    // Flash routines still running; each advances the shared counters once a frame.
    int fireRoutines_ = 0;
};

}  // namespace Vantora
