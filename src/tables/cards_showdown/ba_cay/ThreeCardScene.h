#pragma once
// ThreeCardScene: the Ba Cay table scene ("ThreeCardScene", games 1 and 37): the canvas with the
// lobby header, the table background, the table panel with its eight seats and the chicken pot,
// the bet slider, the action bar, the own-cards panel, the sale popup, the flight templates, the
// two toasts, the room picker and the controller.

namespace Platform {
class GameObject;
class SceneManager;
}  // namespace Platform

class ThreeCardManager;

class ThreeCardScene {
public:
    static constexpr const char* SceneName = "ThreeCardScene";
    static constexpr int BaCayFaces = 36, BaiCaoFaces = 52;
    static void Build();
    // The table under `canvas` ("ThreeCardTable": background, controller, panel, seats, widgets,
    // templates, back button and toasts), without the room picker and the lobby header.
    static ThreeCardManager* BuildTable(Platform::GameObject* canvas);
    // Registers the scene under its name.
    static void Register(Platform::SceneManager& scenes);
};
