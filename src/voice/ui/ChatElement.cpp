/*
 * Fills one text row and sizes it to its message. ChatBox reads the resulting height straight
 * afterwards to stack the row, so SetInfo has to come before GetHeightOfContent.
 */
#include "voice/ui/ChatElement.h"

#include "platform/engine/core/GameObject.h"
#include "voice/ui/ChatUi.h"

void ChatElement::Init() {
    if (_isInit) return;
    // A child that is not found leaves its handle empty, and SetInfo skips that part; the search
    // is not repeated until the row is copied.
    _isInit = true;
    auto* go = GetGameObject();
    auto find = [go](const char* path) { return go->Find(path); };
    if (auto* a = find("Avatar")) _imgAvatar = Platform::Handle<Platform::Image>(a->GetComponent<Platform::Image>());
    if (auto* c = find("Content")) _content = Platform::Handle<Platform::Image>(c->GetComponent<Platform::Image>());
    if (auto* t = find("Content/TxtTitle")) _txtTitle = Platform::Handle<Platform::Text>(t->GetComponent<Platform::Text>());
    if (auto* t = find("Content/ChatContent"))
        _txtChatContent = Platform::Handle<Platform::Text>(t->GetComponent<Platform::Text>());
}

void ChatElement::SetInfo(const Platform::SpritePtr& avatar, const std::string& name, const std::string& message) {
    Init();
    if (_imgAvatar) _imgAvatar->SetSprite(avatar);
    if (_txtTitle) _txtTitle->SetText(name);
    if (_txtChatContent) _txtChatContent->SetText(message);
    // Measured after the new text is set. Text 60 high gives a bubble of 100; a row without a text
    // widget gets 40.
    const float bubble = (_txtChatContent ? _txtChatContent->PreferredHeight() : 0) + BubblePadding;
    if (_content) ChatUi::SetHeight(_content->GetGameObject(), bubble);
    // The row takes the bubble's height, as this is the one ChatBox counts.
    ChatUi::SetHeight(GetGameObject(), bubble);
}

float ChatElement::GetHeightOfContent() const { return ChatUi::Height(GetGameObject()); }
