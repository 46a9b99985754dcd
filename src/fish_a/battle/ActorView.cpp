/*
 * Assembles a gun from two stock images, a barrel, a muzzle flash, a change animation and a price
 * label, then keeps them in step as the gun changes. A change starts the animation, lays out the
 * slot through ApplySlot, and passes the gun to the panel, the flash and the price label.
 * ApplySlot also stores the recoil path that PlayTweenScaleGun later runs, so the kick starts and
 * ends at the current barrel position. Online changes take a server gun id and offline ones a
 * plain gun number; the two paths differ in how they pick slot, stock layer and price.
 */
#include "fish_a/battle/ActorView.h"

#include <cmath>

#include "fish_a/battle/Actor.h"
#include "fish_a/battle/GameLogic.h"
#include "fish_a/core/model/Config.h"
#include "fish_a/core/model/MainPlayerInfo.h"
#include "fish_a/core/util/AppUtils.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/animation/Tweens.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"

namespace Vurev {

using Platform::GameObject;
using Platform::Vector3;

namespace {

Platform::Image* AddImage(GameObject* parent, const std::string& name, bool active = true) {
    return LayoutKit::Node(name, parent, active)->AddComponent<Platform::Image>();
}

}  // namespace

ActorView* ActorView::Build(GameObject* gun) {
    auto* self = gun->AddComponent<ActorView>();
    // The barrel is created between the two stock images, so one stock can appear beneath it and
    // the other on top; ApplySlot switches between them.
    self->stockUnder = AddImage(gun, "StockUnder");
    self->gunBarrel = AddImage(gun, "GunBarrel");
    self->stockAbove = AddImage(gun, "StockAbove");
    self->stockImg = NamedPictures("stock", kGunSlots, {66, 40});
    self->barrelImg = NamedPictures("barrel", kGunSlots, {40, 90});
    // Offsets grow with the slot: slot 7 puts the stock at y -17, the barrel at 34 and the
    // pulled-back barrel at 22. The recoil distance is 12 units for every slot.
    for (size_t i = 0; i < kGunSlots; ++i) {
        const float f = static_cast<float>(i);
        self->posStock.push_back({0, -10 - f, 0});
        self->posBarrel.push_back({0, 20 + 2 * f, 0});
        self->posTween.push_back({0, 8 + 2 * f, 0});
    }
    // The flash and the change animation start inactive, so a newly built gun shows neither.
    Platform::Image* flash = AddImage(gun, "FireGun", false);
    auto* fire = flash->GetGameObject()->AddComponent<FireGunControl>();
    fire->imageFire = flash;
    for (size_t g = 0; g < fire->guns.size(); ++g) fire->guns[g] = NamedPictures("flash" + std::to_string(g + 1), 3, {60, 60});
    self->fireGun = fire;
    Platform::Image* change = AddImage(gun, "AnimationChangeGun", false);
    auto* animation = change->GetGameObject()->AddComponent<AnimationEffectGun>();
    animation->animationImage = change;
    animation->spriteArray = NamedPictures("gunchange", 4, {120, 120});
    self->animationChangeGun = animation;
    self->moneyShootLabel = LayoutKit::AddText(gun, "MoneyShoot", "");
    return self;
}

// A copied gun must point at its own images and label, not the template's. The info panel lies
// outside the gun, so the link is cleared and has to be set again for the copy's seat.
void ActorView::OnCloned(const Platform::CloneMap& map) {
    map.Remap(stockUnder);
    map.Remap(stockAbove);
    map.Remap(gunBarrel);
    map.Remap(fireGun);
    map.Remap(animationChangeGun);
    map.Remap(moneyShootLabel);
    infoActorView = nullptr;
}

void ActorView::Start() {
    // Both sides use scaleX, which keeps the 66 to 90 proportion on any canvas. The next line
    // indexes the position lists directly, so they must already be filled.
    GetTransform()->SetSizeDelta({66 * Constant::scaleX, 90 * Constant::scaleX});
    listTweenShot = {posBarrel[0], posTween[0], posBarrel[0]};
}

int64_t ActorView::OfflineGunPrice(int32_t gun) {
    static constexpr int64_t kPrices[] = {500, 1000, 1500, 2500, 5000, 7500, 10000};
    // Gun 5 reads index 4 and costs 5000; numbers outside 1 to 7 cost 0 instead of reading past
    // the table.
    return gun >= 1 && gun <= 7 ? kPrices[gun - 1] : 0;
}

// A negative slot becomes 0 here; ApplySlot converts the slot to an unsigned index, where a
// negative would turn into a huge number.
int32_t ActorView::SetPointBuyGunId(int32_t gunId) { return std::max(Actor::GunSlot(gunId), 0); }

// A slot beyond the lists clears the pictures but leaves the positions and the recoil path as they
// were. Both stocks get the same picture and place, and exactly one is then shown.
void ActorView::ApplySlot(int32_t gunSlot, bool under) {
    slot = gunSlot;
    const auto s = static_cast<size_t>(gunSlot);
    for (const auto* part : {&stockUnder, &stockAbove})
        if (Platform::Image* stock = part->Get()) {
            stock->SetSprite(s < stockImg.size() ? stockImg[s] : nullptr);
            // The native size comes from the sprite, so it has to be set after the sprite.
            stock->SetNativeSize();
            if (s < posStock.size()) stock->GetTransform()->SetLocalPosition(posStock[s]);
        }
    if (Platform::Image* barrel = gunBarrel.Get()) {
        barrel->SetSprite(s < barrelImg.size() ? barrelImg[s] : nullptr);
        barrel->SetNativeSize();
        if (s < posBarrel.size()) barrel->GetTransform()->SetLocalPosition(posBarrel[s]);
    }
    // Slot 2 gives the barrel heights 24, 12, 24.
    if (s < posBarrel.size() && s < posTween.size()) listTweenShot = {posBarrel[s], posTween[s], posBarrel[s]};
    if (Platform::Image* stock = stockUnder.Get()) stock->GetGameObject()->SetActive(under);
    if (Platform::Image* stock = stockAbove.Get()) stock->GetGameObject()->SetActive(!under);
}

void ActorView::ChangeGunImage(int32_t gunId) {
    if (AnimationEffectGun* animation = animationChangeGun.Get()) animation->ShowImage();
    const auto config = Config::GetInstance();
    const auto* s = config->configSetting ? &*config->configSetting : nullptr;
    // Without loaded settings, the stock goes above the barrel whatever the gun.
    const bool under = s && (gunId == s->gun_id_3 || gunId == s->gun_id_4 || gunId == s->gun_id_special);
    ApplySlot(SetPointBuyGunId(gunId), under);
    if (InfoActorView* panel = infoActorView.Get()) panel->UpdateMoneyPerShot(gunId);
    if (FireGunControl* fire = fireGun.Get()) fire->ChangeFireGun(gunId);
    UpdateMoneyPerShot(gunId);
}

void ActorView::ChangeGunImageOffline(int32_t gun) {
    if (AnimationEffectGun* animation = animationChangeGun.Get()) animation->ShowImage();
    // Gun 4 gives slot 3 with the stock beneath; a number outside 1 to 8 falls back to slot 0 with
    // the stock above.
    ApplySlot(gun >= 1 && gun <= 8 ? gun - 1 : 0, gun == 3 || gun == 4 || gun == 8);
    if (InfoActorView* panel = infoActorView.Get()) panel->UpdateMoneyPerShotOffline(gun);
    if (FireGunControl* fire = fireGun.Get()) fire->ChangeFireGun(gun);
    UpdateMoneyPerShotOffline(gun);
}

void ActorView::PlayTweenScaleGun() {
    if (FireGunControl* fire = fireGun.Get()) fire->Show();
    Platform::Image* barrel = gunBarrel.Get();
    if (!barrel) return;
    Platform::Transform* t = barrel->GetTransform();
    // Rapid fire can begin a shot while the last recoil still runs. Ending that tween and
    // returning the barrel to rest keeps two tweens from moving it at once and the kick from
    // starting halfway.
    Platform::Tweens::Kill(t);
    t->SetLocalPosition(listTweenShot[0]);
    Platform::Tweens::LocalPath(t, {listTweenShot.begin(), listTweenShot.end()}, recoilSeconds)
        .SetEase(Platform::Ease::Linear);
}

void ActorView::GunLookAt(Platform::Vector2 direction) {
    // A zero direction has no angle, so the gun keeps its present one.
    if (direction.x == 0 && direction.y == 0) return;
    // The angle is measured from the up axis, counter-clockwise positive: (0, 1) gives 0 degrees
    // and (1, 0) gives -90.
    const float angle = std::atan2(-direction.x, direction.y) * 180.0f / static_cast<float>(M_PI);
    GetTransform()->SetLocalEulerAngles({0, 0, angle});
}

void ActorView::ResetGun() {
    if (FireGunControl* fire = fireGun.Get()) fire->Hide();
    if (AnimationEffectGun* animation = animationChangeGun.Get()) animation->Reset();
}

void ActorView::UpdateMoneyView(int64_t money) {
    if (InfoActorView* panel = infoActorView.Get()) panel->UpdateMoneyPlayer(money);
}

void ActorView::UpdateProgress(float value, const std::string& peerId) {
    InfoActorView* panel = infoActorView.Get();
    // Without a panel the update ends here, before the treasure button is touched.
    if (!panel) return;
    if (peerId == MainPlayerInfo::Instance().id)
        if (GameLogic* logic = GameLogic::instance.Get(); logic && logic->inGameUI)
            logic->inGameUI->TurnOnOffButtonTreasure(value >= 1.0f);
    panel->UpdateProgress(value);
}

void ActorView::SetAvatar(int32_t avatarId, const std::string&) {
    if (InfoActorView* panel = infoActorView.Get()) panel->SetAvatar(avatarId);
}

void ActorView::UpdateMoneyPerShot(int32_t gunId) {
    if (Platform::Text* label = moneyShootLabel.Get()) label->SetText(AppUtils::FormatMoneyInfo(Actor::GunPrice(gunId)));
}

void ActorView::UpdateMoneyPerShotOffline(int32_t gun) {
    if (Platform::Text* label = moneyShootLabel.Get()) label->SetText(AppUtils::FormatMoneyInfo(OfflineGunPrice(gun)));
}

std::string ActorView::Describe() const {
    const Platform::Image* stock = stockUnder.Get();
    const Platform::Image* barrel = gunBarrel.Get();
    const Platform::Text* price = moneyShootLabel.Get();
    // A missing stock image reads as "stock above" and a barrel without a sprite as "none".
    return "gun slot " + std::to_string(slot) + (stock && stock->GetGameObject()->ActiveSelf() ? " stock under" : " stock above") +
           " barrel " + (barrel && barrel->GetSprite() ? barrel->GetSprite()->name : "none") + " price \"" +
           (price ? price->GetText() : "") + "\"";
}

}  // namespace Vurev
