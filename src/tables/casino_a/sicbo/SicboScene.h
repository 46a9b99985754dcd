#pragma once
// SicboScene: the Sicbo table scene ("SicboNewScene", game 51): the canvas with the lobby header
// and the room picker, and the table: seven seats with their jackpot effects, the countdown
// widget, the chip bar, the fifty gates on their two panels with the info line and the chip
// flights, the dice, the history, the jackpot panel with the winner list, banners, guide and the
// table's buttons.

namespace Platform {
class SceneManager;
}

class SicboScene {
public:
    static constexpr const char* SceneName = "SicboNewScene";
    static constexpr int SeatCount = 7;
    static void Build();
    // Registers the scene under its name.
    static void Register(Platform::SceneManager& scenes);
};
