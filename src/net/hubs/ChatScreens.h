#pragma once
// What the chat hub feeds on the screens that show chat. The screens belong to the lobby, the
// table scenes, the tables' room picker and the Tai Xiu window; they implement these faces on
// their components and the chat hub finds them in the scene when a push arrives (a screen that
// is gone is simply not found, never touched).

#include <cstdint>
#include <string>
#include <vector>

#include "net/hubs/ChatMessage.h"
#include "net/hubs/NotifyModel.h"

// The chat box of the card and casino rooms and of the world chat (ChatContend).
class IChatBox {
public:
    // One stored line: the coloured nickname and the filtered text.
    struct ChatMessageContend {
        std::string NickName;
        std::string Contend;
        friend bool operator==(const ChatMessageContend&, const ChatMessageContend&) = default;
    };

    virtual ~IChatBox() = default;
    // Appends a line to the world list (isChatWorld) or the room list, drawing it when that
    // list's tab is on view.
    virtual void AddInputMessage(bool isChatWorld, const std::string& nickName, const std::string& content) = 0;
    // The answer to joining a channel: a negative status is a refusal (the input locks).
    virtual void OnRegisterChatDone(int32_t status) = 0;
    // A channel's history: the world or room list becomes `lines`, then the tab on view is redrawn
    // (StartInputMessage).
    virtual void ReplaceHistory(bool isChatWorld, std::vector<ChatMessageContend> lines) = 0;
    // An empty history: the world or room list and the chat text are emptied.
    virtual void ClearHistory(bool isChatWorld) = 0;
};

// The room picker of the card and casino games (ChooseRoomManager), as the chat hub reaches it:
// pushed room, world and system lines are shown only in the picker's own chat box, and only
// while that box is active; a chat box of another screen never draws them.
class IRoomPicker {
public:
    virtual ~IRoomPicker() = default;
    // The picker's chat box (a component), or null when it has none.
    virtual IChatBox* ChatContend() const = 0;
};

// The chat panel of the Tai Xiu window (TaixiuChatManager).
class ITaixiuChat {
public:
    virtual ~ITaixiuChat() = default;
    virtual void AddInputMessage(const std::string& nameColor, const std::string& text) = 0;
    virtual void OnRegisterChatDone(int32_t status) = 0;
    // Fills the chat with the channel's history (the panel runs the filling routine itself).
    virtual void StartInputMessage(std::vector<ChatMessage> list) = 0;
    virtual void Clear() = 0;
};

// The lobby's scrolling notification bar (NotifyHeaderManager).
class INotifyBar {
public:
    virtual ~INotifyBar() = default;
    virtual void GetNotify(const std::vector<NotifyModel>& list) = 0;
};
