#pragma once
// ActorView: the gun of a seat: its pictures and layout by gun slot, the recoil and muzzle flash
// of a shot, the turn towards the aim, the gun-change animation and the price of a shot at the
// gun. It forwards the seat's money, energy and avatar to the seat's info panel while it has one.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "fish_a/battle/AnimationEffectGun.h"
#include "fish_a/battle/FireGunControl.h"
#include "fish_a/battle/FrameAnimation.h"
#include "fish_a/battle/InfoActorView.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Vurev {

class ActorView : public Platform::Component {
public:
    static constexpr size_t kGunSlots = 8;

    // The gun's parts on the seat template `gun`.
    static ActorView* Build(Platform::GameObject* gun);
    // The price of an offline gun 1 to 8 (the special gun 8 is free).
    static int64_t OfflineGunPrice(int32_t gun);
    // The picture slot of a server gun id: guns 1 to 7 give 0 to 6, the special gun 7, others 0.
    static int32_t SetPointBuyGunId(int32_t gunId);

    void ChangeGunImage(int32_t gunId);
    void ChangeGunImageOffline(int32_t gun);
    // One shot's look: the flash and the recoil.
    void PlayTweenScaleGun();
    // Turns the gun's up axis along `direction`.
    void GunLookAt(Platform::Vector2 direction);
    // A seat leaves: the flash hidden and the gun-change animation stopped.
    void ResetGun();
    void UpdateMoneyView(int64_t money);
    // For the local seat also the lucky-box button: on from a full bar.
    void UpdateProgress(float value, const std::string& peerId);
    void SetAvatar(int32_t avatarId, const std::string& actorId);
    void UpdateMoneyPerShot(int32_t gunId);
    void UpdateMoneyPerShotOffline(int32_t gun);
    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;

    Platform::Handle<Platform::Image> stockUnder, stockAbove, gunBarrel;
    SpriteList stockImg, barrelImg;
    Platform::Handle<InfoActorView> infoActorView;
    Platform::Handle<FireGunControl> fireGun;
    Platform::Handle<AnimationEffectGun> animationChangeGun;
    Platform::Handle<Platform::Text> moneyShootLabel;
    std::vector<Platform::Vector3> posStock, posBarrel, posTween;
    std::array<Platform::Vector3, 3> listTweenShot{};  // the recoil: rest, pulled back, rest
    int32_t slot = 0;
    float recoilSeconds = 0.2f;

protected:
    void Start() override;

private:
    // The pictures and layout of a slot; `under`: the stock is drawn beneath the barrel.
    void ApplySlot(int32_t gunSlot, bool under);
};

}  // namespace Vurev
