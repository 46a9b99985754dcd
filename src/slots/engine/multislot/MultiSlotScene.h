#pragma once
// MultiSlotScene: the scene "MultiSlotScene" (camera, the screen's canvas with the four tiles, the
// balance and the lobby button, the overlay's "QuickLinkCanvas" and the MultiSlotManager), the
// four theme canvases the screen loads from the game bundles (each holds its theme's stand-in
// root until the themes bring their own canvas), and the lobby's multi-slot tile.

namespace Platform {
class SceneManager;
}

class MultiSlotScene {
public:
    static constexpr const char* SceneName = "MultiSlotScene";
    static void Build();
    // The scene, the canvas builders and the lobby tile hook.
    static void Register(Platform::SceneManager& scenes);
    // The builders of the four theme canvases.
    static void RegisterCanvases();
};
