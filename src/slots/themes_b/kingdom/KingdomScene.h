#pragma once
// KingdomScene: the Gold Kingdom scene, served under the lobby's scene name and under the name the
// restart watchdog reloads: the canvas with the lobby header and the theme's root object (its
// KingdomManager, hub, view manager, sub-game views, container, reels, sound bank, settings window
// and message dialog, and the stand-ins of the screens still to come).

#include <string>

namespace Platform {
class SceneManager;
}

namespace RoruDozadodOvo {

class KingdomScene {
public:
    static constexpr const char* SceneName = "KingdomScene";
    static constexpr const char* RestartSceneName = "VuongQuocMoxScene";

    static void Build();
    static void Register(Platform::SceneManager& scenes);
};

}  // namespace RoruDozadodOvo
