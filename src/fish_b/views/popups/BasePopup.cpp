/*
 * Opens and closes a popup through its tweens, and switches the play field's touches by what the
 * panel reports. OnShow and OnHide pass PlayTween a completion step; PlayTween records the running
 * tween in isPlayTween and playingTween, and the completion steps clear both. A close during the
 * opening tween runs OnHideComplete inside the OnHide call, so an override must not count on a
 * later frame.
 */
#include "fish_b/views/popups/BasePopup.h"

#include "fish_b/logic/TouchManager.h"
#include "fish_b/views/popups/PopupPanel.h"
#include "fish_b/views/scene/AudioManager.h"
#include "fish_b/views/tween/VantoraMyTween.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"

namespace Vantora {

namespace {

void SetTouches(PopupPanel* panel) {
    if (TouchManager::instance) TouchManager::instance->SetActive(!(panel && panel->CheckShowPopup()));
}

}  // namespace

PopupPanel* BasePopup::Panel() const {
    Platform::GameObject* parent = GetGameObject()->Parent();
    return parent ? parent->GetComponent<PopupPanel>() : nullptr;
}

void BasePopup::GetTweens() {
    if (tweensFetched) return;
    tweensFetched = true;
    tweens = GetGameObject()->GetComponents<VantoraMyTween>();
}

void BasePopup::OnShow() {
    if (auto* audio = AudioManager::Instance().Get()) audio->PlayMusicPushButton();
    PopupPanel* panel = Panel();
    if (panel) panel->ShowMark();
    // An opening wins over a running close: the "Hide" tween would otherwise hide the popup
    // that was just asked for, with its message and action.
    if (isPlayTween && playingTween == "Hide") {
        GetTweens();
        for (auto* tween : tweens) {
            if (tween->nickName != "Hide") continue;
            // onFinish is emptied before the kill, so the kill finds no OnHideComplete to call.
            tween->onFinish = nullptr;
            tween->KillTween();
        }
        isPlayTween = false;
        playingTween.clear();
    }
    GetGameObject()->SetActive(true);
    GetGameObject()->SetAsLastSibling();
    SetTouches(panel);
    auto self = Platform::Handle<BasePopup>(this);
    PlayTween("Show", [self] {
        if (auto* s = self.Get()) s->OnShowComplete();
    });
}

void BasePopup::OnShowComplete() {
    isPlayTween = false;
    playingTween.clear();
}

void BasePopup::OnHide() {
    if (auto* audio = AudioManager::Instance().Get()) audio->PlayMusicButtonClose();
    // An inactive popup stops here, after the sound: no tween starts and OnHideComplete does not
    // run.
    if (!GetGameObject()->ActiveInHierarchy()) return;
    auto self = Platform::Handle<BasePopup>(this);
    PlayTween("Hide", [self] {
        if (auto* s = self.Get()) s->OnHideComplete();
    });
}

void BasePopup::OnHideComplete() {
    GetGameObject()->SetActive(false);
    PopupPanel* panel = Panel();
    if (panel) panel->HideMark();
    isPlayTween = false;
    playingTween.clear();
    // Touches are decided last, once this popup is inactive and the mark handled, so the panel
    // answers for what remains open.
    SetTouches(panel);
}

void BasePopup::PlayTween(const std::string& name, std::function<void()> action) {
    GetTweens();
    // Only isPlayTween is tested, so a second close during the "Hide" tween also lands here and
    // finishes at once.
    if (name == "Hide" && isPlayTween) {
        // Closed while opening: gone at once, without a closing animation.
        for (auto* tween : tweens) {
            tween->onFinish = nullptr;
            tween->KillTween();
        }
        isPlayTween = false;
        playingTween.clear();
        OnHideComplete();
        return;
    }
    for (auto* tween : tweens) {
        // Starting a tween sets the flag, so the loop stops after the first match; with no match,
        // action is never called.
        if (isPlayTween) break;
        if (tween->nickName != name) continue;
        isPlayTween = true;
        playingTween = name;
        tween->PlayTween(action);
    }
}

}  // namespace Vantora
