#pragma once
// KingdomScene: the Gold Kingdom scene, served under the lobby's scene name (the name the restart
// watchdog reloads goes on to it): the canvas with the lobby header and the theme's root object (its
// KingdomManager, hub, view manager, sub-game views, container, reels, sound bank, settings window,
// message dialogs, room screen, menu, header, effects, free-spin panel, bonus board, pay-line picker
// and statistics window with its jackpot replay).

#include <string>

namespace Platform {
class SceneManager;
}

namespace RoruDozadodOvo {

class KingdomScene {
public:
    static constexpr const char* SceneName = "KingdomScene";
    static constexpr const char* RestartSceneName = "VuongQuocMoxScene";

    // The theme's canvas on the multi-slot screen.
    static constexpr const char* CanvasName = "KingdomCanvas";
    static void Build();
    // The scene and the multi-slot screen's canvas.
    static void Register(Platform::SceneManager& scenes);
};

}  // namespace RoruDozadodOvo
