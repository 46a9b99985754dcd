#pragma once
// SamLocScene: the Sam Loc table scene ("SamLocScene", opened by games 15 and 35): the shedding
// table (canvas, lobby header, background, four seats with their hands of 10, played cards and
// dealing panel, banner, effects, action buttons, toasts, room picker, controller) with the Sam
// offer's panel and its two buttons, and each seat's declaration, draw and Sam-win effects.

#include <string>

namespace Platform {
class Button;
class GameObject;
class SceneManager;
}  // namespace Platform
class SamLocManager;
class SamlocPlayerManager;

class SamLocScene {
public:
    static constexpr const char* SceneName = "SamLocScene";
    static constexpr int HandSize = 10;

    static void Build();
    // Registers the scene under its name and the Sam Loc hub.
    static void Register(Platform::SceneManager& scenes);

    // The pieces (also for tests): one seat with every part its view looks for (the effect
    // player's first child marks the fold, "WinEffect/Text" is the win caption, the third child of
    // "WinAdvantageEffect" the falling coins) and its hand of 10 slots whose touches report to
    // `unselect`; the controller's card faces in suit blocks, pools' templates, played-card and
    // dealing panels and banner under `panel`; the Sam offer's panel under `panel`.
    static SamlocPlayerManager* BuildSeat(Platform::GameObject* parent, const std::string& name, Platform::Button* unselect);
    static void BuildCardTable(SamLocManager& controller, Platform::GameObject* panel);
    static void BuildOffer(SamLocManager& controller, Platform::GameObject* panel);
};
