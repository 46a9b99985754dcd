#pragma once
// VantoraScene: builds the game's scene, the one the portal's game table opens for the game
// ("Vantora"): the headless stand-in views with the lobby, the root with the real-time client,
// the server clock, the idle counter, the configuration holder, the stand-in message handlers
// and the start-up chain.

namespace Platform {
class SceneManager;
}

namespace Vantora {

class VantoraScene {
public:
    static constexpr const char* SceneName = "Vantora";
    static void Build();
    static void Register(Platform::SceneManager& scenes);
};

}  // namespace Vantora
