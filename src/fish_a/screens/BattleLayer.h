#pragma once
// BattleLayer: builds fish game A's battle screens into the screen layer: the lobby's battle page
// (its carousel), the waiting room as the waiting-room screen, the battle board on the table and
// the end-of-battle popup in the upper popup layer, and hands them to the table screen. The table
// screen (InGameLayer) is built first.

namespace Platform {
class GameObject;
}

namespace Vurev {

class ScreenManager;

class BattleLayer {
public:
    static void Build(ScreenManager& screens, Platform::GameObject* canvas);
};

}  // namespace Vurev
