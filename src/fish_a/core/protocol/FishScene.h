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
    // Where the portal's floating mini-games button (90 square) stands over the game (a local
    // position on the popup canvas of 1280 x 720): 70 in from the right edge and 115 down from the
    // top, between the popups' frames (the widest, 1040, end 520 right of the centre) and the
    // screen's edge, under the settings box's turn button and above the side bar's Shop and the
    // open settings box; clear of the battle board.
    static constexpr Platform::Vector3 kQuickLinkPlace{570, 245, 0};
    // The portal's jackpots button of the same size, mirrored on the left as the portal places it:
    // between the popups' frames and the left edge too.
    static constexpr Platform::Vector3 kJackpotListPlace{-kQuickLinkPlace.x, kQuickLinkPlace.y, 0};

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
