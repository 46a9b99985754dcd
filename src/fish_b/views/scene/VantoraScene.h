#pragma once
// VantoraScene: builds the game's scene, the one the portal's game table opens for the game
// ("Vantora"): the UI root with the background, the screen switcher, the sound, the asset
// loader over the game's bundle content, the headless stand-in views that still serve the
// popups and the lobby's labels, the root with the real-time client, the server clock, the idle
// counter, the configuration holder, the stand-in message handlers and the start-up chain.

#include <functional>
#include <vector>

namespace Platform {
class GameObject;
class SceneManager;
}

namespace Vantora {

class VantoraScene {
public:
    static constexpr const char* SceneName = "Vantora";
    static void Build();
    static void Register(Platform::SceneManager& scenes);
    // Builds the table views over the room node of the stand-in views: an inactive root that
    // the scene activates after the stand-ins, so its views replace theirs (none: the stand-ins
    // stay).
    static inline std::function<Platform::GameObject*(Platform::GameObject* room)> buildTable;
    // Builders of the real panels and popups: each gets the UI canvas before it wakes (after
    // the stand-ins), registers its layouts and adds its views, which take over from the
    // stand-ins' (none: the stand-ins stay).
    static inline std::vector<std::function<void(Platform::GameObject* canvas)>> buildViews;
};

}  // namespace Vantora
