#pragma once
// ChatNormalContent: a plain rich-text log of lines in one text widget (the group conversation),
// at most 50 lines: the 51st removes the first. Member joins and leaves are grey lines.

#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Text.h"

class ChatNormalContent : public Platform::Component {
public:
    struct MessageContend {
        std::string Name, Content;
    };
    static constexpr int32_t MAX_LINE = 50;
    static constexpr float PivotFlipHeight = 280;

    Platform::Handle<Platform::Text> Textchat;

    // kind 0 a text line, 1 a member joined, -1 a member left; any other kind adds nothing.
    void AddNewMessage(int32_t addOrRemoveMember, const std::string& name, const std::string& contend, bool isMyMessage);
    void Reset();
    const std::vector<MessageContend>& Messages() const { return _listMessage; }
    std::string Text() const { return Textchat ? Textchat->GetText() : std::string(); }

    void OnCloned(const Platform::CloneMap& map) override { map.Remap(Textchat); }
    std::string TypeName() const override { return "ChatNormalContent"; }

protected:
    void OnEnable() override { _lineCount = 0; }

private:
    std::vector<MessageContend> _listMessage;
    int32_t _lineCount = 0;
};
