#pragma once
// StandInSlotScene: the stand-in of a slot theme's scene, kept for the multi-slot screen's theme
// canvases until each theme hands itself to that screen: the canvas with the lobby header and the
// theme's root (its SlotManager with the theme's hub) under "StandInSlot", whose views are a
// StandInSlotView. Every theme now registers its own scene under its name.

#include <string>
#include <vector>

namespace Platform {
class GameObject;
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
};
