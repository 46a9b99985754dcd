#pragma once
// FishScene: builds fish game A's scene, the one the portal's game table opens for the game
// ("Vurev"): the connection, the server clock, the start-up chain, the portal's shared overlay and
// the stand-in screens with the lobby shown.

namespace Platform {
class SceneManager;
}

namespace Vurev {

class FishScene {
public:
    static void Build();
    // Registers the scene and hooks the player record's fill into the portal's game choice.
    static void Register(Platform::SceneManager& scenes);
};

}  // namespace Vurev
