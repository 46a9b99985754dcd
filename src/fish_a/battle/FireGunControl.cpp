#include "fish_a/battle/FireGunControl.h"

#include "platform/engine/core/GameObject.h"

namespace Vurev {

void FireGunControl::Load() {
    if (loaded) return;
    loaded = true;
    if (Platform::Image* image = imageFire.Get()) image->GetGameObject()->SetActive(false);
    listFire = guns[0];
}

// A flash object made hidden wakes with its first flash; it was loaded by then and keeps that
// flash and the gun chosen before it.
void FireGunControl::Awake() { Load(); }

void FireGunControl::Show() {
    Load();
    index = 0;
    progress = 0;
    ++shown;
    ShowFirstFrame(imageFire.Get(), listFire, true);
    StartCoroutine(PlayFrames(imageFire, listFire, time, index, progress));
}

void FireGunControl::Hide() {
    StopAllCoroutines();
    if (Platform::Image* image = imageFire.Get()) image->GetGameObject()->SetActive(false);
}

void FireGunControl::ChangeFireGun(int32_t gun) {
    Load();
    if (gun >= 1 && gun <= 8) listFire = guns[static_cast<size_t>(gun - 1)];
}

std::string FireGunControl::Describe() const {
    const Platform::Image* image = imageFire.Get();
    const auto* picture = image ? image->GetSprite().get() : nullptr;
    return "flashes " + std::to_string(shown) +
           (image && image->GetGameObject()->ActiveSelf() && picture ? ", showing " + picture->name : "");
}

}  // namespace Vurev
