/*
 * Writes one line of text for a seat's player and one for its gun. Each Setup works out the place
 * once from the seat id and mirror seat and keeps it as text, so Refresh only joins stored pieces
 * with the actor's current properties. After Dispose, Refresh does nothing, but Place still
 * answers.
 */
#include "fish_b/support/HeadlessSeatViews.h"

#include <cmath>
#include <cstdio>

#include "fish_b/logic/Actor.h"
#include "fish_b/logic/AppUtils.h"
#include "fish_b/logic/CONFIG.h"
#include "lobby/LayoutKit.h"

namespace Vantora {

namespace {

// A place as the label shows it.
std::string PlaceText(Platform::Vector2 p) {
    char text[48];
    std::snprintf(text, sizeof text, "(%.0f, %.0f)", p.x, p.y);
    return text;
}

Platform::Text* Label(Platform::GameObject* parent, int32_t seat) {
    return LayoutKit::AddText(parent, "Seat" + std::to_string(seat), "");
}

void DestroyLabel(Platform::Handle<Platform::Text>& label) {
    if (Platform::Text* text = label.Get()) Platform::Destroy(text->GetGameObject());
    label = nullptr;
}

}  // namespace

void HeadlessActorUI::Setup(Actor& actor, int32_t mirrorSeat) {
    actor_ = &actor;
    at_ = AppUtils::PlaceForSeat(AppUtils::GetActorInfoLocalPositionBySittingId(actor.Properties().sittingId), mirrorSeat);
    place_ = PlaceText(*at_);
    // Without the container there is no label and Refresh returns early, yet the place above is
    // already set.
    if (Platform::GameObject* seats = seats_.Get()) label_ = Label(seats, actor.Properties().sittingId);
    // Changes the actor reports reach the label through this callback.
    actor.RegisterActionWhenChangeInfo([this] { Refresh(); });
    Refresh();
}

void HeadlessActorUI::UpdatePriceShot() {
    if (!actor_) return;
    // The price is looked up by slot plus one, so slot 2 asks for number 3. The result is kept for
    // later refreshes.
    price_ = CONFIG::GUN_ID_MONEY(CONFIG::GunSlot(actor_->Properties().currentGunID) + 1);
    Refresh();
}

void HeadlessActorUI::EffectTargetInUser(bool on) {
    target_ = on;
    Refresh();
}

void HeadlessActorUI::OnShowHightScore(int64_t) {}

void HeadlessActorUI::Refresh() {
    Platform::Text* label = label_.Get();
    if (!label || !actor_) return;
    const ActorProperties& p = actor_->Properties();
    label->SetText(AppUtils::StripRichTags(p.nickName) + " " + AppUtils::FormatMoney4(p.money) + " at " + place_ + " shot " +
                   AppUtils::FormatMoney4(price_) + (target_ ? " target" : ""));
}

void HeadlessActorUI::Dispose() {
    DestroyLabel(label_);
    actor_ = nullptr;
}

void HeadlessGunUI::Setup(Actor& actor, int32_t mirrorSeat) {
    actor_ = &actor;
    at_ = AppUtils::PlaceForSeat(AppUtils::GetGunLocalPositionBySittingId(actor.Properties().sittingId), mirrorSeat);
    place_ = PlaceText(*at_);
    if (Platform::GameObject* guns = guns_.Get()) label_ = Label(guns, actor.Properties().sittingId);
    Refresh();
}

void HeadlessGunUI::GunLookAt(float dx, float dy) {
    char text[48];
    // atan2 takes dy first: (1, 1) gives 45, (0, 1) gives 90 and (-1, 0) gives 180 degrees.
    std::snprintf(text, sizeof text, " aims %.0f deg", std::atan2(dy, dx) * 180 / 3.14159265358979);
    aim_ = text;
    Refresh();
}

// EffectShot only raises shots_, so a new count appears with the next aim or gun change.
void HeadlessGunUI::Refresh() {
    Platform::Text* label = label_.Get();
    if (!label || !actor_) return;
    label->SetText("gun " + std::to_string(actor_->Properties().currentGunID) + " at " + place_ + aim_ +
                   (shots_ ? " shots " + std::to_string(shots_) : ""));
}

void HeadlessGunUI::Dispose() {
    DestroyLabel(label_);
    actor_ = nullptr;
}

}  // namespace Vantora
