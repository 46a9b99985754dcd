/*
 * Places a seat's gun and drives its picture, muzzle flash, kick and turning. Setup finds the
 * child images, keeps the actor and places the gun; from then on the gun id is read from the actor
 * each time it is needed, so ChangeGunUI must follow a change of that id. A shot only resets the
 * flash counters and starts the kick, and Update then steps the frames. The turning methods that
 * take a target reduce it to a direction, and AngleOf makes the angle.
 */
#include "fish_b/views/table/GunUI.h"

#include <cmath>
#include <cstdio>

#include "fish_b/logic/Actor.h"
#include "fish_b/logic/AppUtils.h"
#include "fish_b/logic/CONFIG.h"
#include "fish_b/views/scene/AudioManager.h"
#include "fish_b/views/table/GunTable.h"
#include "fish_b/views/table/TableSprites.h"
#include "fish_b/views/tween/VantoraTweenPathScale.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Input.h"

namespace Vantora {

using Platform::Vector3;

namespace {

constexpr float Pi = 3.14159265358979f;

Platform::Image* ImageAt(Platform::GameObject* root, const char* path) {
    Platform::GameObject* child = root ? root->Find(path) : nullptr;
    return child ? child->GetComponent<Platform::Image>() : nullptr;
}

// The kick of a template without its own: squeezed along the barrel to 0.85 and back in 0.15 s.
VantoraTweenPathScale* AddKick(Platform::GameObject* gun) {
    auto* kick = gun->AddComponent<VantoraTweenPathScale>();
    kick->playOnAwake = false;
    kick->resetToStart = true;
    kick->from = {1, 1, 1};
    kick->points = {{1, 0.85f, 1}, {1, 1, 1}};
    kick->listDuration = {0.05f, 0.1f};
    kick->type = EASE_TYPE::LINEAR;
    return kick;
}

// fmod keeps the sign of its input, so a negative rest is lifted by a full turn: -90 becomes 270.
float Normalised(float degrees) {
    float a = std::fmod(degrees, 360.f);
    return a < 0 ? a + 360.f : a;
}

}  // namespace

// dx is negated because angles grow to the left: (1, 0) gives atan2(-1, 0) = -90, hence 270, and
// (-1, 0) gives 90.
float GunUI::AngleOf(float dx, float dy) { return Normalised(std::atan2(-dx, dy) * 180.f / Pi); }

// Gives 0 before Setup and after Release, so the drawing methods need no check of their own for a
// missing actor.
int32_t GunUI::GunId() const { return actorLogic ? actorLogic->Properties().currentGunID : 0; }

void GunUI::Setup(Actor& actor, int32_t mirrorSeat) {
    Platform::GameObject* go = GetGameObject();
    imgGun = ImageAt(go, "ImgGun");
    fireImg = ImageAt(go, "ImgGun/ImgFire");
    imgChangeGun = ImageAt(go, "EffectChangeGun");
    if (Platform::GameObject* gun = go->Find("ImgGun")) {
        tweenScaleGun = gun->GetComponent<VantoraTweenPathScale>();
        // Added only when the gun has none; a later Setup finds this one and does not add a
        // second.
        if (!tweenScaleGun) tweenScaleGun = AddKick(gun);
    }
    actorLogic = &actor;

    const Vector3 design = AppUtils::GetGunLocalPositionBySittingId(actor.Properties().sittingId);
    const Platform::Vector2 p = AppUtils::PlaceForSeat(design, mirrorSeat);
    GetTransform()->SetLocalPosition({p.x, p.y, 0});
    // The sign is tested after mirroring, so it is the half where the gun is drawn, not the seat's
    // number, that turns it over.
    GetTransform()->SetLocalEulerAngles({0, 0, p.y > 0 ? 180.f : 0.f});

    LoadImageElementGun();
    ChangeFireUI();
    EffectChangeGun();
}

void GunUI::ChangeGunUI() {
    // The gun picture comes first because ChangeFireUI reads the image's new height to place the
    // flash.
    LoadImageElementGun();
    ChangeFireUI();
    EffectChangeGun();
}

void GunUI::LoadImageElementGun() { TableSprites::ShowGunSprite(imgGun, GunTable::GunName(GunId())); }

void GunUI::ChangeFireUI() {
    const int32_t id = GunId();
    const auto names = GunTable::FireFrames(id);
    for (size_t i = 0; i < names.size(); ++i) listSpriteFire[i] = TableSprites::Gun(names[i]);
    numberFrameFire = GunTable::NumFire(id);
    if (!fireImg) return;
    fireImg->GetGameObject()->SetActive(false);
    fireImg->SetSprite(listSpriteFire[0]);
    fireImg->SetNativeSize();
    const float gunH = imgGun ? imgGun->GetTransform()->SizeDelta().y : 0.f;
    const float fireH = fireImg->GetTransform()->SizeDelta().y;
    // Half of each height sets the flash on the gun's top edge when both pivots are centred, and
    // the cases below adjust it per gun. With a gun 100 high and a flash 40 high this is 70; ids
    // below GUN_ID(3) then get 55, GUN_ID(4) to GUN_ID(6) get 93, and GUN_ID(8) takes the full 100
    // instead.
    float y = gunH / 2 + fireH / 2;
    if (id < CONFIG::GUN_ID(3))
        y -= 15;
    else if (id == CONFIG::GUN_ID(8))
        y = gunH;
    else if (id == CONFIG::GUN_ID(4) || id == CONFIG::GUN_ID(5) || id == CONFIG::GUN_ID(6))
        y += 23;
    fireImg->GetTransform()->SetLocalPosition({0, y, 0});
}

void GunUI::EffectChangeGun() {
    if (imgChangeGun) {
        imgChangeGun->GetGameObject()->SetActive(true);
        // The delayed call holds a handle and tests it, as the image may be gone by the time it
        // runs.
        Platform::Handle<Platform::Image> flash(imgChangeGun);
        // Dropping the pending hide gives a second change within 0.1 s its own full flash instead
        // of being cut short by the first one's timer.
        CancelInvoke("HideChangeGun");
        Invoke("HideChangeGun", 0.1, [flash] {
            if (auto* image = flash.Get()) image->GetGameObject()->SetActive(false);
        });
    }
    if (auto* audio = AudioManager::Instance().Get()) audio->PlayChangeGunSound();
}

void GunUI::EffectShot() {
    EffectFireUI();
    if (tweenScaleGun) tweenScaleGun->PlayTween();
}

void GunUI::EffectFireUI() {
    if (!fireImg) return;
    fireImg->GetGameObject()->SetActive(true);
    indexSpriteFire = 0;
    progressFire = 0;
    // A flash still running is not stopped: it goes on from the counters just reset, together with
    // the new one.
    ++fireRoutines_;
}

void GunUI::Update() {
    // Every running flash steps the shared counters: rapid shots flash faster.
    const float dt = TableSprites::DeltaTime();
    // The loop counts down a copy, so a flash that ends can lower fireRoutines_ without upsetting
    // the pass. With two running, progress grows twice per frame and a picture lasts about 0.05 s
    // instead of 0.1 s.
    for (int running = fireRoutines_; running > 0; --running) {
        // Index 3 is the last entry of listSpriteFire, so ending here also keeps the index below
        // in range. Each flash still counted ends in the same way, since the index stays at 3
        // until the next shot.
        if (indexSpriteFire >= 3) {
            if (fireImg) fireImg->GetGameObject()->SetActive(false);
            --fireRoutines_;
            continue;
        }
        progressFire += dt / 0.1f;
        if (progressFire >= 1) {
            // The excess over 1 is dropped, so a picture lasts whole frames: at 0.03 s a frame it
            // changes on the fourth, after 0.12 s.
            progressFire = 0;
            ++indexSpriteFire;
            if (fireImg) fireImg->SetSprite(listSpriteFire[static_cast<size_t>(indexSpriteFire)]);
        }
    }
}

void GunUI::SetWorldAngle(float degrees) { GetTransform()->SetEulerAngles({0, 0, Normalised(degrees)}); }

void GunUI::GunLookAt(float dx, float dy) { SetWorldAngle(AngleOf(dx, dy)); }

void GunUI::GunLookAt() {
    Platform::Camera* camera = Platform::Camera::Main();
    if (!camera) return;
    const Platform::Vector2 mouse = Platform::Input::MousePosition();
    const Vector3 point = camera->ScreenToWorldPoint({mouse.x, mouse.y, 0});
    const Vector3 gun = GetTransform()->Position();
    if (point.y < gun.y) return;
    const float dx = point.x - gun.x, dy = point.y - gun.y;
    // A zero direction has no angle; AngleOf would give 0 and swing the gun upright, so the
    // present angle is kept.
    if (dx == 0 && dy == 0) return;
    GunLookAt(dx, dy);
}

// Measures from the local position, unlike the pointer version, which compares world positions.
void GunUI::GunLookAtAuto(float x, float y, float) {
    const Vector3 gun = GetTransform()->LocalPosition();
    const float dx = x - gun.x, dy = y - gun.y;
    if (dx == 0 && dy == 0) return;
    GunLookAt(dx, dy);
}

// Right lowers the angle and left raises it, so an upright gun is held at about 270 on the right
// and 90 on the left. The limit is tested before the step, so the last step may pass it: from 272
// a step of 4 to the right gives 268, and the next one is refused.
void GunUI::RotationByKeyBoard(bool right, float step) {
    const float a = Normalised(GetTransform()->LocalEulerAngles().z);
    if (right) {
        if (a > 270 || a <= 150) SetWorldAngle(a - step);
    } else if (a < 90 || a >= 200) {
        SetWorldAngle(a + step);
    }
}

Platform::Transform* GunUI::GetTransFire() const { return fireImg ? fireImg->GetTransform() : nullptr; }

std::string GunUI::Describe() const {
    char text[96];
    const Vector3 p = GetTransform()->LocalPosition();
    std::snprintf(text, sizeof text, "%s at (%.0f, %.0f) turned %.0f", GunTable::GunName(GunId()).c_str(), p.x, p.y,
                  Normalised(GetTransform()->LocalEulerAngles().z));
    return text;
}

}  // namespace Vantora
