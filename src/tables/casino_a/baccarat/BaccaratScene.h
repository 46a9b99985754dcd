#pragma once
// BaccaratScene: the Baccarat table scene ("BaccaratScene", game 43): the canvas with the lobby
// header and the room picker, and the table: seats, countdown, chip bar, gates with their
// columns and chip flights, card effects, road panel, banners, guide and the table's buttons.

namespace Platform {
class SceneManager;
}

class BaccaratScene {
public:
    static constexpr const char* SceneName = "BaccaratScene";
    static constexpr int SeatCount = 7;
    static void Build();
    // Registers the scene under its name.
    static void Register(Platform::SceneManager& scenes);
};
