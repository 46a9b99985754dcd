#pragma once
// BauCuaWindow: the layout of the Bau Cua window as its bundle carries it: the clock and session
// number, the six animal gates with everybody's totals, the player's stake and its chip stack, the
// chip selector, the room picker, the confirm, cancel, rebet and double buttons, the money-kind
// switch, the message bar, the guide and the event-board button.
// Install registers it as the window of the "baucua" bundle.

namespace Platform {
class GameObject;
}

class BauCuaWindow {
public:
    static constexpr const char* BundleName = "baucua";
    static constexpr int OneUnitChips = 4;
    static constexpr int TenUnitChips = 4;

    // Registers the window with the mini-game buttons (the program calls it once).
    static void Install();
    // Builds the window, inactive, under `parent`.
    static Platform::GameObject* Build(Platform::GameObject* parent);
};
