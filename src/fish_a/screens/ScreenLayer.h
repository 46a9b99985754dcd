#pragma once
// ScreenLayer: builds fish game A's screen layer into the fish scene's canvas: the background, the
// lobby (MenuPanel with its top bar's balances), the offline table, the table screen (InGameUI),
// the invitation, the dimming mask, the lower popup layer (command, confirm, online), the upper one
// (help, sound settings, ranks, histories, profile, shop, letter event, toast), the loading
// overlay, the battle screens and the screen manager over them.

namespace Platform {
class GameObject;
}

namespace Vurev {

class ScreenManager;

class ScreenLayer {
public:
    static ScreenManager* Build(Platform::GameObject* canvas);
    // Makes every new fish scene build this layer.
    static void Install();
};

}  // namespace Vurev
