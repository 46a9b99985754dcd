#pragma once
// SettingControlInGame: a settings box that slides between its closed and open places while its
// button turns. A show or hide during a slide restarts the running slide's progress, whichever
// way it goes.

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Transform.h"

namespace Vurev {

class SettingControlInGame : public Platform::Component {
public:
    // Closed and open places in design units (1280 x 720); made canvas units on wake.
    Platform::Vector3 from, to;
    float duration = 0.3f;
    Platform::Handle<Platform::Transform> rect, rectSettingButton;
    float progress = 0;
    bool isPlay = false;

    void ShowSettingBox();
    void HideSettingBox();
    void ResetSettingBox();

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Slide(Platform::Vector3 start, Platform::Vector3 end, float buttonTurn);
    Platform::Vector3 start_, end_;
};

}  // namespace Vurev
