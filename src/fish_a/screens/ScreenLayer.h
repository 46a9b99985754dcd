#pragma once
// ScreenLayer: builds fish game A's screen layer into the fish scene's canvas: the background, the
// stand-in lobby and table, the offline table, the dimming mask, the lower popup layer (command, confirm,
// online), the upper one (help, sound settings, ranks, histories, profile, shop, toast), the loading overlay and the screen
// manager over them.

namespace Platform {
class GameObject;
}

namespace Vurev {

class ScreenManager;

class ScreenLayer {
public:
    static ScreenManager* Build(Platform::GameObject* canvas);
    // Makes every new fish scene build this layer in place of the stand-in screens alone.
    static void Install();
};

}  // namespace Vurev
