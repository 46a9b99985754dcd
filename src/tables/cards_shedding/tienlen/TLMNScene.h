#pragma once
// TLMNScene: the Tien Len table scene ("TLMNScene", opened by games 7 and 33): the canvas with the
// lobby header, the table background, the table panel with its four seats, the own hand, the
// effects, the action buttons and the two toasts, the room picker and the controller.

namespace Platform {
class SceneManager;
}

class TLMNScene {
public:
    static constexpr const char* SceneName = "TLMNScene";
    static void Build();
    // Registers the scene under its name (in place of the stand-in table) and the Tien Len hub.
    static void Register(Platform::SceneManager& scenes);
};
