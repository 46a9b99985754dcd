#pragma once
// Input: the keyboard keys and pointer buttons as game code polls them in Update. A key pressed by
// the program (or a test) between frames reads as "down" for exactly the next frame and as "held"
// until released. The back key of a phone is KeyCode::Escape. Also the cursor picture.

#include <array>
#include <cstdint>

#include "platform/engine/core/Math.h"
#include "platform/engine/assets/Sprite.h"

namespace Platform {

class Engine;

enum class KeyCode {
    None, Escape, Return, Space, Backspace, Tab, UpArrow, DownArrow, LeftArrow, RightArrow,
    // The modifier keys, each side on its own (Command is the system key of the keyboard).
    LeftControl, RightControl, LeftCommand, RightCommand,
    Mouse0, Count
};

class Input {
public:
    explicit Input(Engine& engine);
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;
    static Input& Current();

    // Polling, as game code does.
    static bool GetKeyDown(KeyCode k) { return Current().Down(k); }
    static bool GetKey(KeyCode k) { return Current().Held(k); }
    static bool GetKeyUp(KeyCode k) { return Current().Up(k); }
    static bool GetMouseButtonDown(int button) { return button == 0 && GetKeyDown(KeyCode::Mouse0); }
    static bool GetMouseButton(int button) { return button == 0 && GetKey(KeyCode::Mouse0); }
    static bool GetMouseButtonUp(int button) { return button == 0 && GetKeyUp(KeyCode::Mouse0); }
    static Vector2 MousePosition() { return Current().pointer_; }

    // Feeding input: a press seen by the next frame, a release, or both (a tap of the key).
    void PressKey(KeyCode k);
    void ReleaseKey(KeyCode k);
    void TapKey(KeyCode k) { PressKey(k); ReleaseKey(k); }
    void PressBack() { TapKey(KeyCode::Escape); }
    // The event system reports the pointer here so that polling code sees it too.
    void NotePointer(Vector2 screenPoint, bool down);

    bool Down(KeyCode k) const { return state(k).downFrame; }
    bool Held(KeyCode k) const { return state(k).held; }
    bool Up(KeyCode k) const { return state(k).upFrame; }

    // The cursor picture and its hot spot (pixels from the picture's upper-left corner).
    void SetCursor(SpritePtr sprite, Vector2 hotSpot) { cursor_ = std::move(sprite); hotSpot_ = hotSpot; }
    const SpritePtr& CursorSprite() const { return cursor_; }
    Vector2 CursorHotSpot() const { return hotSpot_; }
    bool CursorVisible() const { return cursorVisible_; }
    void SetCursorVisible(bool on) { cursorVisible_ = on; }

private:
    struct KeyState {
        bool held = false;
        bool downFrame = false, upFrame = false;      // this frame
        bool pendingDown = false, pendingUp = false;  // for the next frame
    };
    const KeyState& state(KeyCode k) const { return keys_[static_cast<size_t>(k)]; }
    void BeginFrame();

    Engine& engine_;
    uint64_t hook_ = 0;
    std::array<KeyState, static_cast<size_t>(KeyCode::Count)> keys_{};
    Vector2 pointer_;
    SpritePtr cursor_;
    Vector2 hotSpot_;
    bool cursorVisible_ = true;
};

}  // namespace Platform
