#pragma once
// LobbyScene: the menu scene ("MenuScene") as the app package carries it: the phrase table, the
// overlay installer with the templates of every overlay piece, the canvas with the lobby (game
// grid with its tabs and tiles, header, login, second-factor, registration, event and get-app
// panels) and, last, the app core with the deployment's configuration key as its key asset.

#include <string>
#include <vector>

#include "net/config/GameIds.h"

namespace Platform {
class GameObject;
class SceneManager;
}  // namespace Platform
class HeaderManager;

class LobbyScene {
public:
    static constexpr const char* SceneName = "MenuScene";

    struct Tile {
        std::string objectName;
        int32_t gameId;
        EGameType gameType;
        std::string bundleName;  // empty: the game does not ship in a bundle
        std::string label;
    };
    // The game tiles of the grid, in scene order.
    static const std::vector<Tile>& GameTiles();
    // The mini-game tiles of the grid (their ids are EMiniGame ids).
    static const std::vector<Tile>& MiniGameTiles();

    // Builds the scene's objects in the active scene.
    static void Build();
    static void Register(Platform::SceneManager& scenes);
    // The lobby header under `canvas` ("Header"), as the menu scene has it; table scenes show it
    // while their room picker is up.
    static HeaderManager* BuildHeader(Platform::GameObject* canvas);
};
