#pragma once
// A mini game's room or stake toggle: its check mark and no caption of its own. The window writes
// what the toggle stands for (a room's stake) in a text of its own, so the shared toggle's empty
// caption is taken away rather than left lying under that text.

#include <string>

#include "lobby/LayoutKit.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Toggle.h"

inline Platform::Toggle* AddMarkToggle(Platform::GameObject* parent, const std::string& name) {
    Platform::Toggle* toggle = LayoutKit::AddToggle(parent, name, "");
    if (Platform::GameObject* caption = toggle->GetGameObject()->Find("Label")) Platform::Destroy(caption);
    return toggle;
}
