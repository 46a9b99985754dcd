#pragma once
// The timer the short value banners share: started by a value shown on a text found by path on
// first use, ended once its seconds of frame time have passed since the last start.

#include <cstdint>

namespace Platform {
class Component;
class Text;
}  // namespace Platform

namespace Vantora {

struct TimedShow {
    float duration = 0;
    bool isShow = false;

    // Finds `text` under `view` at `path` if needed, writes the amount and (re)starts the time.
    void ShowValue(Platform::Component& view, Platform::Text*& text, const char* path, int64_t value);
    // True on the frame the time is up (showing then stops).
    bool Step(float dt, float seconds);
};

}  // namespace Vantora
