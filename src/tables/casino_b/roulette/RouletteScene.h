#pragma once
// RouletteScene: the Roulette table scene ("RouletteNewScene", game 49): the canvas with the lobby
// header and the room picker, and the table: seven seats, the compact board and the full board
// (157 places each, twins of one another), the wheel, the jackpot texts and winner list, the
// strips of past numbers, the countdown, chip bar, bet buttons, guide, chat and rank.

namespace Platform {
class SceneManager;
}

class RouletteScene {
public:
    static constexpr const char* SceneName = "RouletteNewScene";
    static void Build();
    // Registers the scene under its name.
    static void Register(Platform::SceneManager& scenes);
};
