#pragma once
// StandInTableScene: the scene every card and casino game opens until its own table scene lands
// (one builder under each table scene name of the app core's game table): the canvas with the
// lobby header, the stand-in table controller, the room picker and the buy-in dialog. A game's
// own scene, registered later under its name, replaces it.

#include <string>
#include <vector>

namespace Platform {
class SceneManager;
}

class StandInTableScene {
public:
    // The card and casino scene names served.
    static const std::vector<std::string>& SceneNames();
    static void Build();
    static void Register(Platform::SceneManager& scenes);
};
