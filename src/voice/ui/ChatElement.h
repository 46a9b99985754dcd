#pragma once
// ChatElement: one text row of a private conversation: avatar, title and a bubble that grows
// with the text.

#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

class ChatElement : public Platform::Component {
public:
    static constexpr float BubblePadding = 40;

    void Init();
    void SetInfo(const Platform::SpritePtr& avatar, const std::string& name, const std::string& message);
    float GetHeightOfContent() const;
    std::string Title() const { return _txtTitle ? _txtTitle->GetText() : std::string(); }
    std::string Message() const { return _txtChatContent ? _txtChatContent->GetText() : std::string(); }
    // Which template the row was made from.
    bool IsMine = false;

    void OnCloned(const Platform::CloneMap&) override { _isInit = false; }
    std::string TypeName() const override { return "ChatElement"; }

private:
    Platform::Handle<Platform::Image> _imgAvatar, _content;
    Platform::Handle<Platform::Text> _txtTitle, _txtChatContent;
    bool _isInit = false;
};
