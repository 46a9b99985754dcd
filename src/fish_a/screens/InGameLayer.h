#pragma once
// InGameLayer: builds the table screen under the fish canvas: the hidden node "Table" with the
// table's message handler (InGameControl), the table logic with its seats, fish and effects
// (GameLogic), and the HUD (InGameUI with its jackpot box, title, button bar, chat, notices,
// settings box and the unused button group and fish values), the table handler's screen
// contract; the screen layer makes it its table screen.

namespace Platform {
class GameObject;
}

namespace Vurev {

class InGameUI;

class InGameLayer {
public:
    static InGameUI* Build(Platform::GameObject* canvas);
};

}  // namespace Vurev
