/*
 * Turns a click on an emoticon button into a marked chat text, sends it and closes the panel.
 */
#include "lobby/EmotionScript.h"

#include "lobby/ChatInGameManager.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"

void EmotionScript::Start() {
    if (auto* button = GetGameObject()->GetComponent<Platform::Button>()) {
        // The listener holds a handle, not a bare pointer, and checks it on each click.
        Platform::Handle<EmotionScript> self(this);
        button->OnClick().AddListener(this, [self] {
            if (EmotionScript* s = self.Get()) s->OnClick();
        });
    }
}

void EmotionScript::OnClick() {
    const auto* image = GetGameObject()->GetComponent<Platform::Image>();
    // A picture named "smile" sends "__<emoticon>smile", the form EmoticonName takes apart.
    _content = std::string(ChatInGameManager::EmoticonMarker) + (image ? image->SpriteName() : std::string());
    ChatInGameManager::SendToTable(_content);
    if (Platform::GameObject* panel = PanelChat.Get()) panel->SetActive(false);
}

void EmotionScript::OnCloned(const Platform::CloneMap& map) { map.Remap(PanelChat); }
