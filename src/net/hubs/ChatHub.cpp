/*
 * Connects the chat hub and carries its pushes to the chat views in the scene. Init opens the
 * configured address, and OnConnected joins the notify channel and the current game's channel, if
 * it has one. Incoming chat lines are formatted by Line and routed by channel id. Views are looked
 * up afresh for each push, and whether a lookup accepts inactive objects decides if a hidden view
 * still receives it.
 */
#include "net/hubs/ChatHub.h"

#include "core/IGameManagerServices.h"
#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "net/rest/ClientMessage.h"
#include "net/config/LoadedConfig.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"

namespace {

template <class I>
I* Find(bool includeInactive) {
    Platform::Engine* engine = Platform::Engine::CurrentOrNull();
    return engine ? engine->FindObjectOfType<I>(includeInactive) : nullptr;
}

IChatBox::ChatMessageContend Line(const ChatMessage& m) {
    return {Utils::MakeNickNameColor(m.Level, m.NickName, m.AccountId), Utils::ReplaceMessage(m.Level, m.Content)};
}

}  // namespace

IChatBox* ChatHub::RoomPickerChatBox() {
    const IRoomPicker* picker = Find<IRoomPicker>(true);
    IChatBox* box = picker ? picker->ChatContend() : nullptr;
    // The cast reaches the component behind the interface, which can tell whether the box is being
    // destroyed or hidden. A null box casts to null and takes the same early return.
    const auto* component = dynamic_cast<const Platform::Component*>(box);
    if (!component || component->IsDestroying() || !component->GetGameObject() ||
        !component->GetGameObject()->ActiveInHierarchy())
        return nullptr;
    return box;
}

IChatBox* ChatHub::AnyChatBox() { return Find<IChatBox>(true); }
ITaixiuChat* ChatHub::ShownTaixiuChat() { return Find<ITaixiuChat>(false); }
// The bar on view first: the overlay keeps a hidden template of it for the whole run.
INotifyBar* ChatHub::NotifyBar() {
    INotifyBar* shown = Find<INotifyBar>(false);
    return shown ? shown : Find<INotifyBar>(true);
}

void ChatHub::Init() {
    const DomainConfig* domain = LoadedConfig::Domain();
    if (!domain || !domain->ChatHubUrl || domain->ChatHubUrl->empty()) return;
    BSignalRCore::Init(*domain->ChatHubUrl);
}

void ChatHub::RegisterChat(const std::string& channelId) {
    Utils::Log("Register Chat: " + channelId, 1);
    // The handle is checked when the answer arrives, so an answer that outlives this component is
    // dropped rather than reaching a destroyed hub.
    Platform::Handle<ChatHub> self(this);
    Call<ClientMessage<Platform::Json::Raw>>(
        "registerChat",
        [self, channelId](const ClientMessage<Platform::Json::Raw>& answer) {
            if (ChatHub* hub = self.Get()) hub->OnRegisterChatDone(channelId, static_cast<int32_t>(answer.Code));
        },
        ChatRequest(channelId));
}

void ChatHub::UnregisterChat(const std::string& channelId) {
    if (channelId.empty()) return;
    // The empty lambda still counts as a callback, so Call uses Invoke; a null callback would make
    // it Send without a completion.
    Call("unregisterChat", [](bool) {}, ChatRequest(channelId));
}

bool ChatHub::SendMessage(const std::string& message, const std::string& channelId) {
    // True says that the hub was up when the message was handed over, not that the server accepted
    // it.
    const bool connected = IsInit && _hub;
    Call("sendMessage", [](bool) {}, ChatRequest(channelId, message));  // logs a call while down
    return connected;
}

void ChatHub::ClientListener() {
    On<std::optional<std::vector<ChatMessage>>>(
        "receiveMessage", [this](std::optional<std::vector<ChatMessage>> list) { OnReceiveMessage(list); });
    On<std::string, int32_t>("systemMessage", [this](std::string text, int32_t) { OnSystemMessage(text); });
    On<std::optional<std::vector<NotifyModel>>>(
        "notifyMessage", [this](std::optional<std::vector<NotifyModel>> list) { OnNotifyMessage(list); });
    On<std::optional<std::vector<ChatMessage>>, std::string>(
        "listLastMessages",
        [this](std::optional<std::vector<ChatMessage>> list, std::string channel) { OnListLastMessages(list, channel); });
}

void ChatHub::OnConnected(HubConnection& connection) {
    BSignalRCore::OnConnected(connection);
    ConnectedEvent.Raise();
    // This runs on each connect, so the notify channel and the current room are joined again after
    // a new Init.
    RegisterChat(NotifyChannel);
    const std::string room = IGameManagerServices::Current().CurGameChatChannel();
    if (!room.empty()) RegisterChat(room);
}

void ChatHub::OnClosed(HubConnection& connection) {
    BSignalRCore::OnClosed(connection);
    DisconnectedEvent.Raise();
}

void ChatHub::OnRegisterChatDone(const std::string& channelId, int32_t code) {
    if (channelId == TaiXiuChannel) {
        if (ITaixiuChat* chat = ShownTaixiuChat()) chat->OnRegisterChatDone(code);
        return;
    }
    if (IChatBox* box = AnyChatBox()) box->OnRegisterChatDone(code);
}

void ChatHub::OnReceiveMessage(const std::optional<std::vector<ChatMessage>>& list) {
    if (!list) return;
    // Every line of the push, in order (a push may carry several).
    for (const ChatMessage& m : *list) {
        const IChatBox::ChatMessageContend line = Line(m);
        // A line for this channel is dropped when its chat is not shown; it does not fall through
        // to the room picker's box.
        if (m.ChanelId == TaiXiuChannel) {
            if (ITaixiuChat* chat = ShownTaixiuChat()) chat->AddInputMessage(line.NickName, line.Contend);
        } else if (IChatBox* box = RoomPickerChatBox()) {
            box->AddInputMessage(m.ChanelId == WorldChannel, line.NickName, line.Contend);
        }
    }
}

void ChatHub::OnSystemMessage(const std::string& text) {
    const std::string name =
        Utils::MakeNickNameColor(1000, VerrinLocalization::GetTranslationText(SystemSenderPhrase), -1);
    if (IChatBox* box = RoomPickerChatBox()) {
        // A system line comes without a channel, so it is added to both the room and the world
        // side of the box, and below to the other chat when that is shown.
        box->AddInputMessage(false, name, text);
        box->AddInputMessage(true, name, text);
    }
    if (ITaixiuChat* chat = ShownTaixiuChat()) chat->AddInputMessage(name, text);
}

void ChatHub::OnNotifyMessage(const std::optional<std::vector<NotifyModel>>& list) {
    if (!list) return;
    if (INotifyBar* bar = NotifyBar()) bar->GetNotify(*list);
}

void ChatHub::OnListLastMessages(const std::optional<std::vector<ChatMessage>>& list, const std::string& channelId) {
    // OnConnected joins the notify channel like a chat channel; without this return, a history
    // sent for it would replace the room lines in the chat box.
    if (channelId == NotifyChannel) return;
    const bool empty = !list || list->empty();
    if (channelId == TaiXiuChannel) {
        // Unlike live lines, history also reaches an inactive chat, so it can be filled before it
        // is shown.
        ITaixiuChat* chat = Find<ITaixiuChat>(true);
        if (!chat) return;
        if (empty) {
            chat->Clear();
        } else {
            // The messages are passed on as received, without Line, unlike the chat box branch
            // below.
            chat->StartInputMessage(*list);
        }
        return;
    }
    IChatBox* box = AnyChatBox();
    if (!box) return;
    const bool world = channelId == WorldChannel;
    if (empty) {
        // An absent or empty history still clears this side, so lines of an earlier channel do not
        // stay behind.
        box->ClearHistory(world);
        return;
    }
    std::vector<IChatBox::ChatMessageContend> lines;
    lines.reserve(list->size());
    for (const ChatMessage& m : *list) lines.push_back(Line(m));
    box->ReplaceHistory(world, std::move(lines));
}
