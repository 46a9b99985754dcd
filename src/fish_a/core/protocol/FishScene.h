#pragma once
// FishScene: builds fish game A's scene, the one the portal's game table opens for the game
// ("Vurev"): the connection, the server clock, the start-up chain, the portal's shared overlay and
// the screens (the screen layer the program installs; without one the scene logs an error and
// shows none) with the lobby shown.

#include <functional>
#include <vector>

#include "platform/engine/core/Math.h"

namespace Platform {
class GameObject;
class SceneManager;
}

namespace Vurev {

class IScreenManager;

class FishScene {
public:
    // Where the portal's floating mini-games button stands over the game (a local position on
    // the popup canvas of 1280 x 720): 80 in from the right edge as the portal places it, 115 down
    // from the top instead of 140, so that it clears the side bar's Shop, the settings box's turn
    // button, the battle board and the popups' frames.
    static constexpr Platform::Vector3 kQuickLinkPlace{560, 245, 0};

    static void Build();
    // Registers the scene and hooks the player record's fill into the portal's game choice.
    static void Register(Platform::SceneManager& scenes);
    // Adds a part that the game's higher layers build into every new fish scene (the audio
    // player), given the scene's root before it is switched on.
    static void AddPart(std::function<void(Platform::GameObject* root)> part) { parts_.push_back(std::move(part)); }
    // Builds the game's screen layer under the screens' canvas.
    static void SetScreens(std::function<IScreenManager*(Platform::GameObject* canvas)> build) {
        screens_ = std::move(build);
    }
    static bool HasScreens() { return static_cast<bool>(screens_); }

private:
    static inline std::vector<std::function<void(Platform::GameObject*)>> parts_;
    static inline std::function<IScreenManager*(Platform::GameObject*)> screens_;
};

}  // namespace Vurev
