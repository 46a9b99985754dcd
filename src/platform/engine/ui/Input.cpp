#include "platform/engine/ui/Input.h"

#include "platform/engine/core/Engine.h"

namespace Platform {

Input::Input(Engine& engine) : engine_(engine) {
    hook_ = engine_.AddSystem(FramePhase::BeforeUpdate, [this] { BeginFrame(); });
}

Input::~Input() { engine_.RemoveSystem(hook_); }

Input& Input::Current() { return Engine::Current().Service<Input>(); }

void Input::PressKey(KeyCode k) {
    KeyState& s = keys_[static_cast<size_t>(k)];
    s.pendingDown = true;
    s.held = true;
}

void Input::ReleaseKey(KeyCode k) {
    KeyState& s = keys_[static_cast<size_t>(k)];
    s.pendingUp = true;
}

void Input::NotePointer(Vector2 screenPoint, bool down) {
    pointer_ = screenPoint;
    KeyState& s = keys_[static_cast<size_t>(KeyCode::Mouse0)];
    if (down && !s.held) PressKey(KeyCode::Mouse0);
    if (!down && s.held) ReleaseKey(KeyCode::Mouse0);
}

void Input::BeginFrame() {
    for (KeyState& s : keys_) {
        s.downFrame = s.pendingDown;
        s.upFrame = s.pendingUp;
        if (s.pendingUp) s.held = false;
        s.pendingDown = s.pendingUp = false;
    }
}

}  // namespace Platform
