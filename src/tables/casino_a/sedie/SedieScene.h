#pragma once
// SedieScene: the Sedie table scene ("XocXocNewScene", game 47): the canvas with the lobby header
// and the room picker, and the table: seven seats, the countdown widget, the chip bar, the six
// gates with their columns and chip flights, the bowl, the road, banners, guide and the table's
// buttons.

namespace Platform {
class SceneManager;
}

class SedieScene {
public:
    static constexpr const char* SceneName = "XocXocNewScene";
    static constexpr int SeatCount = 7;
    static void Build();
    // Registers the scene under its name.
    static void Register(Platform::SceneManager& scenes);
};
