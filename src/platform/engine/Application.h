#pragma once
// Application: what the program asks of its host: opening an external address (through the
// installed opener; a recording one until the program installs the desktop opener) and quitting.

#include <memory>
#include <string>

#include "platform/engine/UrlOpener.h"

namespace Platform {

class Application {
public:
    static bool OpenURL(const std::string& url);
    static void SetUrlOpener(std::shared_ptr<IUrlOpener> opener);
    static IUrlOpener& UrlOpener();
    // Asks the current engine to stop after this frame.
    static void Quit();
};

}  // namespace Platform
