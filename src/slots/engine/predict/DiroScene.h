#pragma once
// DiroScene: the Predict table scene ("DiroScene", game 401): the canvas with the lobby header and
// the table under "DiroTable": the controller with its hub and the trial simulation, the header
// texts (balance, jackpot, prize at stake, banked amount, points, turn id), the mode, help, list,
// top-up and back buttons, the room bar, the bet panel with its mask and dump bar, the track with
// its four points and three carts, the number strip, the colour marks and the effects; after the
// table on the canvas the help, history and rank windows, then the toast in front of them.

namespace Platform {
class GameObject;
class SceneManager;
}  // namespace Platform
class DiroManager;

class DiroScene {
public:
    static constexpr int ColorMarks = 5;

    static void Build();
    // Registers the scene under its name in the app core's game table.
    static void Register(Platform::SceneManager& scenes);
    // The table and its windows under `canvas` (also for tests); the controller's object is left
    // inactive.
    static DiroManager* BuildTable(Platform::GameObject* canvas);
};
