#pragma once
// ChatHub: the client of the text-chat service, one instance on the app core's object for the
// whole run. It joins and leaves chat channels, sends chat lines, and routes what the service
// pushes to the screens that show chat: the chat box of the rooms and the world chat, the Tai Xiu
// chat panel and the lobby's notification bar (ChatScreens.h). Pushed room, world and system lines
// are drawn only by the room picker's chat box. A push whose screen is not there is dropped. The
// lobby connects it after sign-in; the Tai Xiu chat connects it when it opens first.
//
// On every connect it joins the notification channel and, inside a table game, the game's room
// channel; other channels are joined again by their screens (the Tai Xiu chat through
// ConnectedEvent, the world chat when its tab is shown). A chat line typed while disconnected is
// lost (the base logs "Hub error: " and the method name).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/hubs/BSignalRCore.h"
#include "net/hubs/ChatMessage.h"
#include "net/hubs/ChatRequest.h"
#include "net/hubs/ChatScreens.h"
#include "net/hubs/NotifyModel.h"
#include "platform/engine/core/Event.h"

class ChatHub : public BSignalRCore {
public:
    static constexpr const char* NotifyChannel = "f66a5e8d-2db7-4e5a-8720-8c6b8c430cd0";
    static constexpr const char* WorldChannel = "b25d20c1-0904-4731-ae97-299b0de149e2";
    static constexpr const char* TaiXiuChannel = "game_taixiu";
    // The sender name of system lines: this phrase, coloured as a level-1000 sender.
    static constexpr const char* SystemSenderPhrase = "ib3";

    // Raised when the connection is up, before any channel is joined.
    static inline Platform::Event<> ConnectedEvent;
    // Raised when the connection is closed or failed.
    static inline Platform::Event<> DisconnectedEvent;

    using BSignalRCore::Init;
    // Connects to DomainConfig.ChatHubUrl; nothing while that address is empty (or no
    // configuration is loaded).
    void Init();
    // Joins a channel; the service's answer code goes to the screen of that channel.
    void RegisterChat(const std::string& channelId);
    // Leaves a channel; nothing for an empty identifier.
    void UnregisterChat(const std::string& channelId);
    // Sends a chat line as typed. The own line is shown only when the service pushes it back.
    // False (nothing sent) while the hub is not connected.
    bool SendMessage(const std::string& message, const std::string& channelId);

    void ClientListener() override;
    void OnConnected(HubConnection& connection) override;
    void OnClosed(HubConnection& connection) override;

    // The push handlers (public so they can be exercised without a server).
    void OnReceiveMessage(const std::optional<std::vector<ChatMessage>>& list);
    void OnSystemMessage(const std::string& text);
    void OnNotifyMessage(const std::optional<std::vector<NotifyModel>>& list);
    void OnListLastMessages(const std::optional<std::vector<ChatMessage>>& list, const std::string& channelId);
    // The answer to "registerChat" for `channelId`.
    void OnRegisterChatDone(const std::string& channelId, int32_t code);

    std::string TypeName() const override { return "ChatHub"; }

private:
    // Screens as the pushes address them: the room picker's chat box while it is active, any chat
    // box, the active Tai Xiu chat, the notification bar.
    static IChatBox* RoomPickerChatBox();
    static IChatBox* AnyChatBox();
    static ITaixiuChat* ShownTaixiuChat();
    static INotifyBar* NotifyBar();
};
