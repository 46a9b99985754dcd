#pragma once
// TLMNScene: the Tien Len table scene ("TLMNScene", opened by games 7 and 33): the canvas with the
// lobby header, the table background, the table panel with its four seats (each with its hand
// view), the played cards and the dealing panel, the special-play banner, the effects, the action
// buttons and the two toasts, the room picker and the controller.

#include <string>

namespace Platform {
class Button;
class GameObject;
class SceneManager;
}  // namespace Platform
class TLMNManager;
class TLMNPlayerManager;

class TLMNScene {
public:
    static constexpr const char* SceneName = "TLMNScene";
    static constexpr int HandSize = 13;

    static void Build();
    // Registers the scene under its name and the Tien Len hub.
    static void Register(Platform::SceneManager& scenes);

    // The pieces (also for tests): one seat with every part its view looks for, its hand of 13
    // slots whose touches report to `unselect`; the controller's card pictures, pools' templates,
    // played-card and dealing panels and banner under `panel`; the emoticon pictures.
    static TLMNPlayerManager* BuildSeat(Platform::GameObject* parent, const std::string& name, Platform::Button* unselect);
    static void BuildCardTable(TLMNManager& controller, Platform::GameObject* panel);
    static void RegisterEmotions();
};
