#pragma once
// MultiSlotScene: the scene "MultiSlotScene" (camera, the screen's canvas with the four tiles, the
// balance and the lobby button, the overlay's "QuickLinkCanvas" and the MultiSlotManager) and the
// lobby's multi-slot tile. The four theme canvases the screen loads from the game bundles are the
// themes' own screens: each theme registers its canvas builder (MultiSlotManager::RegisterCanvas).

namespace Platform {
class SceneManager;
}

class MultiSlotScene {
public:
    static constexpr const char* SceneName = "MultiSlotScene";
    static void Build();
    // The scene and the lobby tile hook.
    static void Register(Platform::SceneManager& scenes);
};
