#pragma once
// VantoraScene: builds the game's scene, the one the portal's game table opens for the game
// ("Vantora"): the UI root with the background, the play field and the panels and popups, the
// screen switcher, the sound, the asset loader over the game's bundle content, the root with the
// real-time client, the server clock, the idle counter, the configuration holder, the message
// handlers and the start-up chain.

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
    // Builds the table views over the play field's node ("Room"): an inactive root that the
    // scene activates after the panels. The program sets it (the table views); a scene built
    // without it has no table and logs so.
    static inline std::function<Platform::GameObject*(Platform::GameObject* room)> buildTable;
    // Builders of the panels and popups: each gets the UI canvas before it wakes, registers its
    // layouts and adds its views. The program sets them (the lobby panel, the game screen's HUD,
    // the popups); a scene built without any logs so.
    static inline std::vector<std::function<void(Platform::GameObject* canvas)>> buildViews;
};

}  // namespace Vantora
