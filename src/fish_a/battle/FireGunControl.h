#pragma once
// FireGunControl: the muzzle flash of a seat's gun, 0.1 s a picture, with each gun's own frames.
// A flash started while one runs adds a second run on the same fields, which then ends sooner.

#include <array>
#include <cstdint>
#include <string>

#include "fish_a/battle/FrameAnimation.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Image.h"

namespace Vurev {

class FireGunControl : public Platform::Component {
public:
    void Show();
    void Hide();
    // The frames of gun 1 to 8 (8 the special gun); another number keeps the current ones.
    void ChangeFireGun(int32_t gun);
    void OnCloned(const Platform::CloneMap& map) override { map.Remap(imageFire); }
    std::string Describe() const override;

    Platform::Handle<Platform::Image> imageFire;
    SpriteList listFire;
    std::array<SpriteList, 8> guns;  // gun1 .. gun7 and gunSpecter
    float time = 0.1f;
    int32_t index = 0;
    float progress = 0;
    int32_t shown = 0;  // flashes started
    bool loaded = false;  // hidden with gun 1's frames, once

protected:
    void Awake() override;

private:
    void Load();
};

}  // namespace Vurev
