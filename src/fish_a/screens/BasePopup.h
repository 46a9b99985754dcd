#pragma once
// Vurev::BasePopup: the base of the fish game's popups. A show activates the popup and marks it
// open, a hide marks it closed and deactivates it; each completes at once (the screen manager then
// recomputes whether a popup is open, and the local seat's auto fire pauses or resumes) and plays
// the popup's own tween component named "Show" or "Hide". A hide right after a shown tween skips
// the hide tween.

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"

namespace Vurev {

class MyTween;

class BasePopup : public Platform::Component {
public:
    bool isShowPopup = false;
    // A show or hide tween was started and not yet completed.
    bool isPlayTween = false;

    virtual void OnShow();
    virtual void OnShowComplete();
    virtual void OnHide();
    virtual void OnHideComplete();

    // Runs `complete` at once, then starts the first of the popup's tweens named `name`; "Hide"
    // after a started tween only completes the hide.
    void PlayTween(const std::string& name, const std::function<void()>& complete);
    // The popup's own tween components, gathered on first use.
    const std::vector<Platform::Handle<MyTween>>& GetTweens();

private:
    std::vector<Platform::Handle<MyTween>> tweens_;
    bool gathered_ = false;
};

}  // namespace Vurev
