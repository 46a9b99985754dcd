#pragma once
// ScreenCapture: a picture of the screen. Headless there is nothing drawn, so a capture is a
// picture of the requested size in the main camera's background colour; a drawn front end installs
// a hook that reads its frame buffer. The picture encodes as JPEG (Picture::EncodeJpeg).

#include <functional>

#include "platform/engine/assets/Picture.h"

namespace Platform {

class ScreenCapture {
public:
    using Hook = std::function<Picture(int width, int height)>;

    // The screen at the screen's size.
    static Picture CaptureScreenshotAsTexture();
    // The screen at the given size (nothing for a size of zero or less, or above the limit).
    static Picture Capture(int width, int height);
    static void SetHook(Hook hook);
};

}  // namespace Platform
