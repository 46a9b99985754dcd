/*
 * Holds one phrase and sends it on a click, then closes the panel.
 */
#include "lobby/FastMessageScript.h"

#include "lobby/ChatInGameManager.h"

void FastMessageScript::Start() {
    _btnSend = Platform::Handle<Platform::Button>(GetGameObject()->GetComponent<Platform::Button>());
    if (Platform::Button* button = _btnSend.Get()) {
        Platform::Handle<FastMessageScript> self(this);
        button->OnClick().AddListener(this, [self] {
            if (FastMessageScript* s = self.Get()) s->OnClick();
        });
    }
}

void FastMessageScript::SetContent(const std::string& content) {
    // The phrase is kept apart from the caption, so a click sends it even when no caption is set.
    Content = content;
    if (Platform::Text* caption = TxtContent.Get()) caption->SetText(content);
}

void FastMessageScript::OnClick() {
    ChatInGameManager::SendToTable(Content);
    if (Platform::GameObject* panel = PanelChat.Get()) panel->SetActive(false);
}

void FastMessageScript::OnCloned(const Platform::CloneMap& map) {
    map.Remap(PanelChat);
    // Needed for buttons cloned from the template: SetContent must write to the copy's own
    // caption.
    map.Remap(TxtContent);
}
