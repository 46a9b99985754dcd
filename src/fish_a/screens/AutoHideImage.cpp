/*
 * Runs a separate show and hide clock for each image. Start sizes the per-image state to the image
 * list, Update advances it, and Switch changes visibility and restarts curTime.
 */
#include "fish_a/screens/AutoHideImage.h"

#include "platform/engine/core/Engine.h"

namespace Vurev {

void AutoHideImage::Start() {
    const size_t n = images.size();
    // Resized, not assigned, so start states already set are kept; missing ones begin hidden.
    isActive.resize(n, false);
    curTime.assign(n, 0);
    isDouble.assign(n, false);
    num.assign(n, 0);
    delay.assign(n, 0);
    for (size_t k = 0; k < n; ++k) Switch(k, isActive[k]);
}

void AutoHideImage::Switch(size_t k, bool shown) {
    isActive[k] = shown;
    curTime[k] = 0;
    if (Platform::GameObject* image = images[k].Get()) image->SetActive(shown);
}

void AutoHideImage::Update() {
    const float dt = static_cast<float>(Platform::Time::deltaTime());
    for (size_t k = 0; k < images.size() && k < curTime.size(); ++k) {
        curTime[k] += dt;
        delay[k] += dt;
        const bool shown = isActive[k];
        if (!At(loopImg, k) || !isDouble[k]) {
            if (shown && curTime[k] > At(timeShow, k)) {
                Switch(k, false);
                if (At(loopImg, k)) {
                    isDouble[k] = true;
                    num[k] = 0;
                    delay[k] = 0;
                }
            } else if (!shown && curTime[k] > At(timeHide, k)) {
                Switch(k, true);
            }
            continue;
        }
        // In a burst: after the hidden wait, a switch every speedLoop seconds.
        if (delay[k] <= At(timeHide, k) || curTime[k] <= At(speedLoop, k)) continue;
        // With timeHide 1, speedLoop 0.2 and maxNumberLoop 2, the image shows after 1 s, then
        // hides, shows and hides at 0.2 s steps. Only hides count, as shown holds the state before
        // the switch.
        Switch(k, !shown);
        if (shown && ++num[k] >= At(maxNumberLoop, k)) {
            isDouble[k] = false;
            curTime[k] = 0;
        }
    }
}

}  // namespace Vurev
