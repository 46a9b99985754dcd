#pragma once
// OceanScene: the Ocean scene, served under the lobby's scene name (also the restart watchdog's):
// the canvas with the lobby header and the theme's root object (its OceanManager, hub, view
// manager, sub-game views, container, reels, pay lines, sound bank, settings window, honour
// ticker, message dialogs, room screen and menu, normal game, header, bonus game, trial play and
// the statistics window).

namespace Platform {
class SceneManager;
}

namespace Ocean {

class OceanScene {
public:
    static constexpr const char* SceneName = "OceanScene";

    // The theme's canvas on the multi-slot screen.
    static constexpr const char* CanvasName = "OceanCanvas";
    static void Build();
    // The scene and the multi-slot screen's canvas.
    static void Register(Platform::SceneManager& scenes);
};

}  // namespace Ocean
