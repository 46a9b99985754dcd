#pragma once
// Screen: the size of the display in pixels. Screen points have their origin at the lower-left
// corner. The headless program keeps the portal's reference size; a drawn front end sets the
// window's size.

namespace Platform {

class Screen {
public:
    static int Width() { return width_; }
    static int Height() { return height_; }
    static void SetSize(int width, int height) {
        if (width > 0) width_ = width;
        if (height > 0) height_ = height;
    }
    // Keep the screen awake (no effect on this platform; recorded for the program's status).
    static bool NeverSleep() { return neverSleep_; }
    static void SetNeverSleep(bool on) { neverSleep_ = on; }

private:
    static inline int width_ = 1280;
    static inline int height_ = 720;
    static inline bool neverSleep_ = false;
};

}  // namespace Platform
