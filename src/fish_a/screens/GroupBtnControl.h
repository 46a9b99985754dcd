#pragma once
// GroupBtnControl: a group of table buttons that opens and closes behind a radial fill of its
// background: opening grows the fill from nothing over `duration`, closing empties it the other
// way and then hides the background. A press while a fill runs is ignored.

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"

namespace Vurev {

class GroupBtnControl : public Platform::Component {
public:
    Platform::Handle<Platform::Image> background;
    Platform::Handle<Platform::GameObject> trans;
    float duration = 0.3f;
    float progress = 0;
    bool isPlay = false;
    bool isClick = true;
    bool clockWise = true;
    Platform::Handle<Platform::GameObject> objBackground;

    // The group's button: closes an open group, opens a closed one.
    void ChangeButton();
    void ShowGroup();
    void HideGroup();
    void Reset();
    // The group counts as closed, no fill running.
    void ResetBtn();

    std::string Describe() const override;

protected:
    void Start() override { Reset(); }
    void LateUpdate() override;

private:
    bool growing_ = false;
};

}  // namespace Vurev
