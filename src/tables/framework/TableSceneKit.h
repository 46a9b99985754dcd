#pragma once
// Builders the table scenes share: the scene's canvas with its background picture, and a table
// toast (a FlashMessageManager with its text, hidden until shown).

#include <string>

#include "core/FlashMessageManager.h"
#include "platform/engine/core/GameObject.h"

namespace TableSceneKit {
// The inactive root "Canvas" (1280 x 720 reference) with its "Background" image; the caller
// activates it once the scene is built.
Platform::GameObject* AddCanvas();
FlashMessageManager* AddToast(Platform::GameObject* parent, const std::string& name);
}  // namespace TableSceneKit
