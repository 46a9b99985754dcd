#pragma once
// PokerScene: the Poker table scene ("PokerScene", opened by game 13): the canvas with the lobby
// header, the table (background, seats, board, controls, pot, toasts), the room picker, the
// buy-in dialog and the controller.

namespace Platform {
class SceneManager;
}

class PokerScene {
public:
    static constexpr const char* SceneName = "PokerScene";
    static void Build();
    // Registers the scene under its name.
    static void Register(Platform::SceneManager& scenes);
};
