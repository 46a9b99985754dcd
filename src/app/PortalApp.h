#pragma once
// PortalApp: the `portal` program: wires the layers (deployment, settings store, engine, HTTP
// client, bundle cache, scenes), loads the menu scene and runs the frame loop on the real clock,
// about 60 frames a second, carrying out the headless commands between frames until the script
// ends, "quit" is given or the client quits by itself.

#include <ostream>
#include <string>
#include <vector>

#include "app/PortalOptions.h"

namespace Platform {
class SceneManager;
}

class PortalApp {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    // The exit status: 0 when all went well, 1 when a command failed, 2 when the program could not
    // start (unreadable deployment file, unusable data folder or script).
    static int Run(const PortalOptions& options, std::ostream& out, std::ostream& err);

    // What of the wiring is missing: the hooks the lower layers call into the screens above them,
    // the table hub clients, the scenes of the app core's game table and the multi-slot screen's
    // theme canvases, each named; empty once Run has wired everything. Run logs each as an error.
    static std::vector<std::string> UnsetHooks(const Platform::SceneManager& scenes);
};
