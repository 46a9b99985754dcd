/*
 * Shows how many target items the player holds, turns taps into requests for a target turn, and
 * animates new items and the cool-down. A tap passes the count check, then the turn, cool-down and
 * spacing checks, and only then goes to HudRoute with an online and an offline form of the
 * request. ShowEffectCooldownItemTarget starts the cool-down and Update carries it on frame by
 * frame; both work on the flags that block further taps.
 */
#include "fish_b/views/panels/ItemUI.h"

#include "core/Utils.h"
#include "fish_b/logic/Codes.h"
#include "fish_b/logic/Darorud2ApiConfig.h"
#include "fish_b/logic/InGameLogicManager.h"
#include "fish_b/logic/SendRequest.h"
#include "fish_b/logic/VantoraCountTimeInGame.h"
#include "fish_b/views/panels/HudRoute.h"
#include "fish_b/views/panels/PanelParts.h"
#include "fish_b/views/tween/TweenManager.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Button.h"

namespace Vantora {

using Platform::GameObject;
using Platform::Handle;

void ItemUI::Bind() {
    // A live count label marks the binding as done. UpdateNumberItemTarget binds too, so a count
    // set before Awake still reaches its label.
    if (count_.Get()) return;
    count_ = Handle<Platform::Text>(PanelParts::Find<Platform::Text>(GetGameObject(), "TextNumberTarget"));
    cooldown_ = Handle<Platform::Image>(PanelParts::Find<Platform::Image>(GetGameObject(), "ImgCooldownTarget"));
}

void ItemUI::Awake() {
    Bind();
    if (auto* button = GetGameObject()->GetComponent<Platform::Button>()) {
        Handle<ItemUI> self(this);
        Utils::ClickListener(button, [self] {
            if (auto* s = self.Get()) s->ClickBtnTarget();
        });
    }
}

void ItemUI::UpdateNumberItemTarget(int32_t itemAmount) {
    Bind();
    itemTargetAmount = itemAmount;
    if (auto* t = count_.Get()) t->SetText(std::to_string(itemAmount));
}

void ItemUI::ShowEffectNewItemTarget(GameObject* itemTargetImg, int32_t itemAmount) {
    UpdateNumberItemTarget(itemAmount);
    if (itemAmount == 0 || !itemTargetImg) return;
    icon_ = Handle<GameObject>(itemTargetImg);
    itemTargetImg->SetActive(false);
    // Must come before the tween call, whose arguments read Position() as the start of the flight.
    itemTargetImg->GetTransform()->SetLocalPosition({0, 0, 0});
    progress = 0;
    // The flight starts where the icon grew, the panel's centre, in the same (world) terms as its end.
    TweenManager::Instance().PlayTween(itemTargetImg->GetTransform(), TWEEN_TYPE::position,
                                       itemTargetImg->GetTransform()->Position(), GetTransform()->Position(),
                                       kEffectSeconds, kEffectSeconds, false);
}

void ItemUI::ClickBtnTarget() {
    if (itemTargetAmount <= 0) return;
    SendRequestClickBtnTarget();
}

void ItemUI::SendRequestClickBtnTarget() {
    if (cooldownTartget || isTurnTarget) return;
    const double now = Platform::Time::time();
    // Only an accepted tap moves lastTimeClick, so ignored taps do not lengthen the wait: after
    // one at 10.0 s, a tap at 10.3 s is dropped and one at 10.5 s passes. The far negative start
    // value lets the first tap through.
    if (now - lastTimeClick < kTapSpacing) return;
    lastTimeClick = now;
    HudRoute::Route(
        [] {
            if (VurevGameLogic* room = InGameLogicManager::Instance().vurevGameLogic.get()) room->AskTurnTarget();
            SendRequest::Table table{{1, static_cast<int32_t>(ITEM_TYPE::TARGET)}};
            SendRequest::MST_Client_Request_Use_Target_Item(table);
        },
        [](ILogicOffline& local) { local.HandleEventTarget(); });
}

void ItemUI::ShowEffectCooldownItemTarget() {
    UpdateNumberItemTarget(itemTargetAmount - 1);
    cooldownTartget = true;
    isTurnTarget = true;
    if (auto* c = cooldown_.Get()) c->GetGameObject()->SetActive(true);
    timeCooldownTarget = 0;
}

void ItemUI::Update() {
    const float dt = static_cast<float>(Platform::Time::deltaTime());
    if (GameObject* icon = icon_.Get(); icon && progress < 2) {
        icon->SetActive(true);
        progress += dt / kEffectSeconds;
        // One unit of progress lasts 0.7 s, growing up to 1 and shrinking up to 2: at 0.35 s
        // progress is 0.5 and the scale 2, at 0.7 s the scale peaks at 3, at 1.4 s the icon is
        // hidden.
        const float up = progress < 1 ? progress : 2 - progress;
        const float scale = 1 + 2 * std::max(0.f, up);
        icon->GetTransform()->SetLocalScale({scale, scale, scale});
        if (progress >= 2) icon->SetActive(false);
    }
    if (!cooldownTartget) return;
    const auto* holder = Darorud2ApiConfig::Current();
    const auto* info = holder && holder->GameData ? &holder->GameData->TargetObjectItemInfo : nullptr;
    const float seconds = info && info->size() > 1 ? static_cast<float>((*info)[1]) : 0;
    // The fill is a share of the configured seconds: with 10 s, a frame of 0.02 s adds 0.002.
    // Without a positive configured time it jumps to 1, so the cool-down ends in this same frame
    // instead of dividing by zero.
    timeCooldownTarget = seconds > 0 ? timeCooldownTarget + dt / seconds : 1;
    if (auto* c = cooldown_.Get()) c->SetFillAmount(timeCooldownTarget);
    if (timeCooldownTarget < 1) return;
    cooldownTartget = false;
    if (auto* c = cooldown_.Get()) c->GetGameObject()->SetActive(false);
    // ChangeEndTargetTurn may have cleared the flag during the cool-down; the turn is then already
    // over and is not ended again here.
    if (isTurnTarget) {
        if (VantoraCountTimeInGame* counter = VantoraCountTimeInGame::instance) counter->HandleEndTurnTargetClient();
        isTurnTarget = false;
    }
}

std::string ItemUI::Describe() const {
    std::string d = "items " + std::to_string(itemTargetAmount);
    if (isTurnTarget) d += ", turn";
    if (cooldownTartget) d += ", cooling down";
    return d;
}

}  // namespace Vantora
