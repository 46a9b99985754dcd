#pragma once
// CoreChatBox: the world and room chat box of the app core tests' menu scene (CoreMenuScene). It keeps the lines of each channel since it was joined, shows the
// newest 50 lines of the tab on view, joins the world channel when its world tab is chosen, and
// sends what is typed to the tab's channel. Lines appear only as the chat service pushes them.

#include <string>
#include <vector>

#include "net/hubs/ChatScreens.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Text.h"

class CoreChatBox : public Platform::Component, public IChatBox {
public:
    static constexpr size_t MaxLines = 50;

    std::vector<ChatMessageContend> TheRoomChatContend;
    std::vector<ChatMessageContend> TheWorldChatContend;
    Platform::Handle<Platform::Text> textchat;
    // Why the player may not write, or the invitation to write.
    Platform::Handle<Platform::Text> Placeholder;
    Platform::Handle<Platform::InputField> Input;
    Platform::Handle<Platform::Button> BtnWorld, BtnSend;

    // Empties the world list and the text, shows the world tab and joins the world channel.
    void RegisterWorldChat();
    // Sends the typed text to the channel of the tab on view and empties the input.
    void SendMessage();

    void AddInputMessage(bool isChatWorld, const std::string& nickName, const std::string& content) override;
    void OnRegisterChatDone(int32_t status) override;
    void ReplaceHistory(bool isChatWorld, std::vector<ChatMessageContend> lines) override;
    void ClearHistory(bool isChatWorld) override;

    bool IsChattingWorld() const { return _isChattingWorld; }
    std::string Describe() const override { return _isChattingWorld ? "world tab" : "room tab"; }
    std::string TypeName() const override { return "CoreChatBox"; }

protected:
    void Start() override;

private:
    // Draws the tab on view from its list.
    void Redraw();

    bool _isChattingWorld = false;
};
