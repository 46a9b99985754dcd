#pragma once
// ChangeAlpha: a white image whose alpha swings between `startValue` (the top) and `endValue`,
// `time` times the frame time over the span a frame, clamped at both ends.

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Image.h"

namespace Vurev {

class ChangeAlpha : public Platform::Component {
public:

    Platform::Handle<Platform::Image> image;
    float startValue = 1, endValue = 0;
    float time = 1;
    bool isUp = false;

protected:
    void Start() override;
    void Update() override;

private:
    float alpha_ = 1;
};

}  // namespace Vurev
