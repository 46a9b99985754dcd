#pragma once
// MauBinhScene: the Mau Binh table scene ("MauBinhScene", game 9): the canvas with the lobby
// header, the table background, the table panel with its four seats and their card rows, the
// arrangement panel with its thirteen draggable cards, row-name images and buttons, the card-back
// template of the deal, the two toasts, the room picker and the controller, and the assets the
// table draws: the 52 faces, the card back, the row-name pictures and the emotion pictures.

namespace Platform {
class SceneManager;
}

class MauBinhScene {
public:
    static constexpr const char* SceneName = "MauBinhScene";
    static void Build();
    // Registers the scene under its name.
    static void Register(Platform::SceneManager& scenes);
};
