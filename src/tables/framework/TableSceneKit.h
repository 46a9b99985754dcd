#pragma once
// Builders the table scenes share: the scene's canvas with its background picture, a table
// toast (a FlashMessageManager with its text, hidden until shown) and the table's quick chat.

#include <string>

#include "core/FlashMessageManager.h"
#include "lobby/ChatInGameManager.h"
#include "platform/engine/core/GameObject.h"

namespace TableSceneKit {
// The inactive root "Canvas" (1280 x 720 reference) with its "Background" image; the caller
// activates it once the scene is built.
Platform::GameObject* AddCanvas();
FlashMessageManager* AddToast(Platform::GameObject* parent, const std::string& name);

// The table's quick chat laid out on `panel`, the hidden chat panel the table's chat button shows:
// the typed line, the current game's phrases and the emoticon buttons. What is chosen goes out on
// the current game's hub and the panel closes. The emoticon pictures the seats show are
// registered where the art has none.
ChatInGameManager* AddChat(Platform::GameObject* panel);
// The same for a chat panel opened over a table's bets (the casino tables): a dim over the whole
// window under the panel, its first child "Veil", takes the taps meant for what the panel covers
// and closes the panel.
ChatInGameManager* AddChatOverTable(Platform::GameObject* panel);
// The same for a table whose controller has no chat button of its own: "BtnChat" and the hidden
// "PanelChat" under `parent`, the button opening the panel.
ChatInGameManager* AddChatWithButton(Platform::GameObject* parent);
// Plain placeholder pictures under the emoticon path for the names of ChatInGameManager::Emoticons()
// that have none.
void RegisterEmoticons();
}  // namespace TableSceneKit
