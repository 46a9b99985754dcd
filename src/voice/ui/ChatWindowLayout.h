#pragma once
// ChatWindowLayout: builds the chat window's object tree with the names the window and its parts
// look for (row templates hidden), and the window itself on it.

#include "platform/engine/core/GameObject.h"

class VChatUIManager;

namespace ChatWindowLayout {

// The window object "VChatUI" under `parent`, built and awake.
VChatUIManager* Build(Platform::GameObject* parent);

}  // namespace ChatWindowLayout
