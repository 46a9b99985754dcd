#pragma once
// PortalApp: the `portal` program: wires the layers (deployment, settings store, engine, HTTP
// client, bundle cache, scenes), loads the menu scene and runs the frame loop on the real clock,
// about 60 frames a second, carrying out the headless commands between frames until the script
// ends, "quit" is given or the client quits by itself.

#include <ostream>

#include "app/PortalOptions.h"

class PortalApp {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    // The exit status: 0 when all went well, 1 when a command failed, 2 when the program could not
    // start (unreadable deployment file, unusable data folder or script).
    static int Run(const PortalOptions& options, std::ostream& out, std::ostream& err);
};
