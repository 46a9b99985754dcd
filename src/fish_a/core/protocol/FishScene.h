#pragma once
// FishScene: builds fish game A's scene, the one the portal's game table opens for the game
// ("Vurev"): the connection, the server clock, the start-up chain, the portal's shared overlay and
// the stand-in screens with the lobby shown.

#include <functional>
#include <vector>

namespace Platform {
class GameObject;
class SceneManager;
}

namespace Vurev {

class FishScene {
public:
    static void Build();
    // Registers the scene and hooks the player record's fill into the portal's game choice.
    static void Register(Platform::SceneManager& scenes);
    // Adds a part that the game's higher layers build into every new fish scene (the audio
    // player), given the scene's root before it is switched on.
    static void AddPart(std::function<void(Platform::GameObject* root)> part) { parts_.push_back(std::move(part)); }

private:
    static inline std::vector<std::function<void(Platform::GameObject*)>> parts_;
};

}  // namespace Vurev
