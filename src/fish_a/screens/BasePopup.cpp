#include "fish_a/screens/BasePopup.h"

#include "fish_a/core/model/MainPlayerInfo.h"
#include "fish_a/core/protocol/ITableLogic.h"
#include "fish_a/screens/MyTween.h"
#include "fish_a/screens/ScreenManager.h"
#include "platform/engine/core/GameObject.h"

namespace Vurev {

namespace {

// The popup state after a show or hide: recomputed, and at the table the local seat's auto fire
// paused while a popup is open and restored once none is.
void AfterShowOrHide() {
    ScreenManager* screens = ScreenManager::getInst();
    if (!screens) return;
    screens->SetStateHidePopup();
    if (screens->GetCurrentScreenCode() != SCREEN_CODE::IN_GAME_SCREEN) return;
    if (auto* seat = dynamic_cast<ITableSeat*>(MainPlayerInfo::Instance().actor)) seat->TurnOnOffAuto();
}

}  // namespace

void BasePopup::OnShow() {
    GetGameObject()->SetActive(true);
    isShowPopup = true;
    PlayTween("Show", [this] { OnShowComplete(); });
}

void BasePopup::OnHide() {
    isShowPopup = false;
    if (GetGameObject()->ActiveSelf()) PlayTween("Hide", [this] { OnHideComplete(); });
}

void BasePopup::OnShowComplete() {
    isPlayTween = false;
    AfterShowOrHide();
}

void BasePopup::OnHideComplete() {
    GetGameObject()->SetActive(false);
    isPlayTween = false;
    AfterShowOrHide();
}

const std::vector<Platform::Handle<MyTween>>& BasePopup::GetTweens() {
    if (!gathered_) {
        gathered_ = true;
        for (MyTween* tween : GetGameObject()->GetComponents<MyTween>()) tweens_.emplace_back(tween);
    }
    return tweens_;
}

void BasePopup::PlayTween(const std::string& name, const std::function<void()>& complete) {
    GetTweens();
    if (name == "Hide" && isPlayTween) {
        // The show tween still counts as running: the hide completes without its own tween.
        isPlayTween = false;
        OnHideComplete();
        return;
    }
    if (complete) complete();
    for (const auto& handle : tweens_) {
        MyTween* tween = handle.Get();
        if (!tween || tween->nickName != name || isPlayTween) continue;
        tween->PlayTween();
        isPlayTween = true;
    }
}

}  // namespace Vurev
