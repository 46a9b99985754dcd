#pragma once
// Application: what the program asks of its host: opening an external address (through the
// installed opener; a recording one until the program installs the desktop opener) and quitting.

#include <memory>
#include <string>

#include "platform/engine/device/UrlOpener.h"

namespace Platform {

class Application {
public:
    static bool OpenURL(const std::string& url);
    static void SetUrlOpener(std::shared_ptr<IUrlOpener> opener);
    static IUrlOpener& UrlOpener();
    // Asks the current engine to stop after this frame.
    static void Quit();

    // Frame pacing the program's frame loop follows: the target frames a second (-1: as fast as
    // the platform's default) and the vertical-sync interval (0: off).
    static int TargetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    static int VSyncCount() { return vSyncCount_; }
    static void SetVSyncCount(int count) { vSyncCount_ = count < 0 ? 0 : count; }

private:
    static inline int targetFrameRate_ = -1;
    static inline int vSyncCount_ = 1;
};

}  // namespace Platform
