#pragma once
// DragonTigerScene: the Dragon Tiger table scene ("DragonTigerScene", game 53): the canvas with
// the lobby header and the room picker, and the table: seven seats, seven gates, the two cards,
// the countdown, chip bar, bet buttons, event bar and popup, road window, guide, chat and rank.

namespace Platform {
class SceneManager;
}

class DragonTigerScene {
public:
    static constexpr const char* SceneName = "DragonTigerScene";
    static void Build();
    // Registers the scene under its name.
    static void Register(Platform::SceneManager& scenes);
};
