#include "platform/engine/ui/ScreenCapture.h"

#include "platform/engine/ui/Camera.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/ui/Screen.h"

namespace Platform {

namespace {
ScreenCapture::Hook& TheHook() {
    static ScreenCapture::Hook hook;
    return hook;
}
}  // namespace

void ScreenCapture::SetHook(Hook hook) { TheHook() = std::move(hook); }

Picture ScreenCapture::Capture(int width, int height) {
    if (width <= 0 || height <= 0 ||
        static_cast<uint64_t>(width) * static_cast<uint64_t>(height) > Picture::MaxPixels) {
        Log::Error("screen capture of " + std::to_string(width) + "x" + std::to_string(height) + " refused");
        return Picture();
    }
    if (TheHook()) return TheHook()(width, height);
    Camera* cam = Camera::Main();
    return Picture(width, height, cam ? cam->BackgroundColor() : Color::Black());
}

Picture ScreenCapture::CaptureScreenshotAsTexture() { return Capture(Screen::Width(), Screen::Height()); }

}  // namespace Platform
