/*
 * Each frame moves the alpha by one step and turns round at either end, starting from the top
 * value.
 */
#include "fish_a/screens/ChangeAlpha.h"

#include "platform/engine/core/Engine.h"

namespace Vurev {

namespace {
void White(Platform::Image* image, float alpha) {
    if (image) image->SetColor(Platform::Color{1, 1, 1, alpha});
}
}  // namespace

void ChangeAlpha::Start() {
    alpha_ = startValue;
    White(image.Get(), alpha_);
}

void ChangeAlpha::Update() {
    const float span = startValue - endValue;
    if (span <= 0) return;  // the span is set with the start above the end
    // With start 1, end 0.2, time 1 and a 0.02 s frame the step is 0.025, so one sweep takes 32
    // frames. A larger `time` makes it faster.
    const float step = time * static_cast<float>(Platform::Time::deltaTime()) / span;
    if (isUp) {
        alpha_ += step;
        if (alpha_ > startValue) {
            alpha_ = startValue;
            isUp = false;
        }
    } else {
        alpha_ -= step;
        if (alpha_ < endValue) {
            alpha_ = endValue;
            isUp = true;
        }
    }
    White(image.Get(), alpha_);
}

}  // namespace Vurev
