#pragma once
// ChatWindowLayout: builds the chat window's object tree with the names the window and its parts
// look for (row templates hidden), and the window itself on it: on a canvas of its own above the
// scenes', laid out by layouts/Chat/Window.layout (its voice settings, small chat and calling
// overlay by Chat/VoiceSetting, Chat/PrivateChat and Chat/Calling).

#include "platform/engine/core/GameObject.h"

class VChatUIManager;

namespace ChatWindowLayout {

// The window object "VChatUI" under `parent`, built and awake.
VChatUIManager* Build(Platform::GameObject* parent);

}  // namespace ChatWindowLayout
