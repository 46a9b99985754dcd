#pragma once
// BlackjackScene: the Blackjack table scene ("BlackJackScene", game 45): the canvas with the
// lobby header and the room picker, and the table: five seats each with its box, the dealer's
// hand, the countdown, chip bar, betting and action buttons, event bar and popup, guide, chat
// and rank.

namespace Platform {
class SceneManager;
}

class BlackjackScene {
public:
    static constexpr const char* SceneName = "BlackJackScene";
    static void Build();
    // Registers the scene under its name.
    static void Register(Platform::SceneManager& scenes);
};
