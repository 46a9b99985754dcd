#pragma once
// CoreMenuScene: a small menu scene ("MenuScene") for the app core's tests, which stand below the
// lobby and so cannot load its scene: the app core, with the configuration key of the deployment in force as its key asset;
// the overlay installer; the phrase table with its English and Vietnamese sources; and the canvas
// with a plain lobby: a grid of a few game tiles (four that ship in bundles, one that is coming
// soon), a header with a small sign-in form and a signed-in bar, and a world chat box.

#include <string>
#include <vector>

#include "net/config/GameIds.h"

namespace Platform {
class SceneManager;
}

class CoreMenuScene {
public:
    static constexpr const char* SceneName = "MenuScene";

    struct Tile {
        std::string objectName;
        int32_t gameId;
        EGameType gameType;
        std::string bundleName;  // empty: the game does not ship in a bundle
        std::string label;
    };
    static const std::vector<Tile>& Tiles();

    // Builds the scene's objects in the active scene.
    static void Build();
    // Registers Build under SceneName.
    static void Register(Platform::SceneManager& scenes);
};
