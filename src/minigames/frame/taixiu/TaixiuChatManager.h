#pragma once
// TaixiuChatManager: the chat panel of the Tai Xiu window, on the chat hub's channel
// "game_taixiu". While the panel is shown it is in the channel (joined again on every connect of
// the chat hub) and shows the channel's last lines and each new one, at most 50; the server's
// answer to joining opens the input or puts the reason in its hint. What the player sends is
// shown only when the server pushes it back.

#include <cstdint>
#include <string>
#include <vector>

#include "net/hubs/ChatScreens.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Event.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Text.h"

class ChatHub;

class TaixiuChatManager : public Platform::Component, public ITaixiuChat {
public:
    static constexpr int MaxLines = 50;
    // Above this preferred height the text is pinned so that its newest line stays in view.
    static constexpr float ScrollHeight = 268;

    Platform::Handle<Platform::InputField> inputChatMessage;
    Platform::Handle<Platform::Text> textchat;
    Platform::Handle<Platform::Transform> RectChat;
    Platform::Handle<Platform::Button> btnSendChat;
    int lineCount = 0;

    // The hint for a registration answer: its text and whether the input opens.
    struct Hint {
        std::string text;
        bool open = false;
    };
    static Hint HintFor(int32_t status);

    void AddInputMessage(const std::string& name, const std::string& contend) override;
    void OnRegisterChatDone(int32_t status) override;
    void StartInputMessage(std::vector<ChatMessage> messages) override;
    void Clear() override;
    void SendMessage();
    void ResignChat();

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "TaixiuChatManager"; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // One line added to `text` under the 50-line rule.
    static void AppendLine(std::string& text, int& count, const std::string& line);
    void ScrollRule();
    void SetHint(const std::string& text);
    static ChatHub* Hub();

    Platform::SubscriptionId _connected = 0;
};
