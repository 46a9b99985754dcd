/*
 * Runs a notice bar by switching its banner on and sliding the text between two configured x
 * positions. ShowInMenu first ends whatever was showing, then sets the text and leaves the
 * movement to Slide. Hide, which also runs when the component is disabled, takes the banner down
 * and drops delayed calls.
 */
#include "fish_a/screens/GlobalNotifyController.h"

#include "fish_a/core/model/Config.h"
#include "fish_a/core/util/AppUtils.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"

namespace Vurev {

void GlobalNotifyController::ShowInGame(int32_t, int32_t, const std::string&, NOTIFICATION_TYPE) {}
void GlobalNotifyController::ShowInGame(int32_t, int64_t) {}

void GlobalNotifyController::Hide() {
    StopNotify();
    // Cancelling here keeps a ReShow that is still waiting its 10 seconds from firing after the
    // bar was hidden.
    CancelInvoke();
}

void GlobalNotifyController::ShowInMenu(const std::string& info, float timeExist) {
    StopNotify();
    CancelInvoke();
    if (auto* node = content.Get()) node->SetActive(true);
    if (auto* label = labelNotify.Get()) label->SetText(info);
    const auto config = Config::GetInstance();
    Slide(config->GLOBAL_NOTIFY_START_POS_X, config->GLOBAL_NOTIFY_END_POS_X, timeExist);
}

void GlobalNotifyController::StopNotify() {
    if (auto* node = content.Get()) node->SetActive(false);
    // The slide itself runs to its end under the hidden banner: tweens keep no group to end.
}

void GlobalNotifyController::AutoShow() {
    if (GetGameObject()->ActiveInHierarchy()) Invoke("AutoShow", 0.1, [] {});
}

void GlobalNotifyController::ReShow() {
    Invoke("ReShow", 10.0, [this] { AutoShow(); });
}

void GlobalNotifyController::Slide(float startX, float endX, float seconds) {
    auto* label = labelNotify.Get();
    if (!label) return;
    const float y = Config::GetInstance()->GLOBAL_NOTIFY_POS_Y;
    // Both ends use the same configured y and differ only in the x passed in.
    const Platform::Vector3 from = AppUtils::GetPositonFollowScale(startX, y);
    const Platform::Vector3 to = AppUtils::GetPositonFollowScale(endX, y);
    Platform::Transform* trans = label->GetGameObject()->GetTransform();
    // The start place is set directly, so the line stands there even when no tween follows.
    trans->SetLocalPosition(from);
    if (tweenManager) tweenManager->PlayTween(trans, TweenType::localPosition, from, to, seconds, 0, false);
}

std::string GlobalNotifyController::Describe() const {
    const auto* node = content.Get();
    const auto* label = labelNotify.Get();
    return std::string("notice: ") + (node && node->ActiveSelf() ? "shown " : "hidden ") +
           (label ? label->GetText() : std::string());
}

}  // namespace Vurev
