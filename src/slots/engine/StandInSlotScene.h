#pragma once
// StandInSlotScene: the scenes the four slot themes open from the lobby until the themes land,
// one under each theme scene name of the app core's game table: the canvas with the lobby header
// and the theme's root (its SlotManager with the theme's hub) under "StandInSlot", whose views
// are a StandInSlotView. A theme's own scene, registered later under its name, replaces it.

#include <string>
#include <vector>

namespace Platform {
class GameObject;
class SceneManager;
}

class StandInSlotScene {
public:
    // The slot scene names served, in the order Gold Kingdom, Dizuzad, Dancing, Ocean.
    static const std::vector<std::string>& SceneNames();
    // Builds the stand-in of the scene `name` (one of SceneNames).
    static void Build(const std::string& name);
    // Builds only the theme's root of the scene `name` under `parent` (the multi-slot screen's
    // theme canvases hold them); returns it.
    static Platform::GameObject* BuildRoot(const std::string& name, Platform::GameObject* parent);
    static void Register(Platform::SceneManager& scenes);
};
