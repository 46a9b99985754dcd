#pragma once
// Vantora::BasePopup: the show and hide protocol every popup of the game shares: the button
// sounds, the mark behind the open popups, the play field's touches off while one is open, and
// the popup's "Show" and "Hide" tweens (components on its own object) with their completion
// steps. At most one tween of a popup runs at a time; an opening during the "Hide" tween stops
// it and opens the popup again.

#include <functional>
#include <string>
#include <vector>

#include "fish_b/logic/PelumoUtils.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"

namespace Vantora {

class PopupPanel;
class VantoraMyTween;

class BasePopup : public Platform::Component {
public:
    BasePopup() = default;
    BasePopup(const BasePopup& other) : Platform::Component(other) {}

    virtual void OnShow();
    virtual void OnShowComplete();
    virtual void OnHide();
    virtual void OnHideComplete();
    // Starts the first tween nick-named `name`, which calls `action` when it ends.
    void PlayTween(const std::string& name, std::function<void()> action);
    void GetTweens();

    bool isPlayTween = false;
    // The running tween's nick name ("Show" or "Hide"), empty when none runs.
    std::string playingTween;

protected:
    // The button child at `path` (when there is one) calls `owner`'s `action`.
    template <class C>
    void BindButton(C* owner, const char* path, void (C::*action)()) {
        LayoutKit::Bind(owner, Platform::Handle<Platform::Button>(
                                   PelumoUtils::FindChildByName<Platform::Button>(GetGameObject(), path)),
                        action);
    }
    // The host the popup lives under.
    PopupPanel* Panel() const;
    std::vector<VantoraMyTween*> tweens;
    bool tweensFetched = false;
};

}  // namespace Vantora
