#pragma once
// ChatContend: the chat box of a card or casino game's room picker, with a world tab (the one
// channel every player shares) and a room tab (the current game's channel). It opens on the room
// tab; each tab switch empties the text and joins that tab's channel again, whose history the chat
// hub hands back. Every line the hub delivers is stored for its channel; only lines of the tab on
// view are drawn, the newest 50. The input's placeholder tells why the player may not write when
// the server refuses a join. The own line is drawn only when the server echoes it.
//
// A scene singleton; the room picker holds it (ChooseRoomManager::ChatContend). Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "core/BSingleton.h"
#include "net/hubs/ChatScreens.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"

class ChatContend : public BSingleton<ChatContend>, public IChatBox {
public:
    static constexpr int MAX_LINE_COUNT = 50;
    // Above this preferred height the text is pinned so that its newest line stays in view.
    static constexpr float PinHeight = 320;
    static constexpr double FillWaitSeconds = 0.2;
    static constexpr float EmptyToastSeconds = 3.5f;

    Platform::Handle<Platform::Button> sendMessage;
    Platform::Handle<Platform::InputField> inputChatMessage;
    Platform::Handle<Platform::Toggle> chatWord;  // on: world tab
    Platform::Handle<Platform::Text> textchat;    // taken from the own object when not set
    Platform::Handle<Platform::Transform> RectChat;
    std::vector<ChatMessageContend> TheRoomChatContend, TheWorldChatContend;

    void RegisterRoomChat();
    void RegisterWorldChat();
    void SwitchToChatWorld(bool isworld);
    void AddInputMessage(bool isChatWorld, const std::string& nickName, const std::string& contend) override;
    // Writes the stored lines of the tab on view once per activation or switch, then waits 0.2 s.
    Platform::Routine StartInputMessage();
    void SendMessage();
    void OnRegisterChatDone(int32_t status) override;
    void ReplaceHistory(bool isChatWorld, std::vector<ChatMessageContend> lines) override;
    void ClearHistory(bool isChatWorld) override;
    // The placeholder text of a refused join, quoting the chat settings in force.
    static std::string ConvertChatError(int32_t status);
    void ShowChatError(int32_t errorCode);

    int LineCount() const { return _lineCount; }
    bool IsChattingWorld() const { return _isChattingWorld; }

    // The box laid out under `parent`: the world toggle, the text, the input and the send button.
    static ChatContend* Build(Platform::GameObject* parent);

    std::string Describe() const override;
    std::string TypeName() const override { return "ChatContend"; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    void ClearText();
    void AppendLine(const ChatMessageContend& line);
    void PinRule();
    void Join(const std::string& channel);

    int _lineCount = 0;
    bool _isChattingWorld = false;
    bool _isAddChat = false;
};
