/*
 * Drives the voice chat window: the button that opens it, its contact tabs, the private and group
 * conversations, and the rows, tones and microphone of a call. Clicks go out to VChatManager,
 * which calls back in with messages, connection changes and call events. Private conversations are
 * ChatBox copies of one template, held in _listChatBox by the partner's voice name;
 * _currentChatBox is the chosen one and _callChatBox the one a call belongs to. Unread counts are
 * kept per key for the rows and as one total for the button's badge. Awake must run first, since
 * it finds and binds the widgets.
 */
#include "voice/ui/VChatUIManager.h"

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"
#include "net/config/LoadedConfig.h"
#include "platform/engine/core/Log.h"
#include "voice/MumbleMicrophone.h"
#include "voice/chat/VChatManager.h"
#include "voice/ui/CallingElement.h"
#include "voice/ui/PanelCalling.h"
#include "voice/ui/ChatUi.h"
#include "voice/ui/PanelAddFriend.h"
#include "voice/ui/PanelAgency.h"
#include "voice/ui/PanelBlock.h"
#include "voice/ui/PanelFriend.h"
#include "voice/ui/PanelGroup.h"
#include "voice/ui/PanelSearch.h"
#include "voice/ui/UserEntry.h"

using Platform::GameObject;
using Platform::Handle;

namespace {
// Looked up anew at each use and null when there is no manager, so the code here tests the result
// before using it.
VChatManager* Manager() { return VChatManager::Instance.Get(); }

// Returns a copy of the voice settings, or nothing while the configuration or its voice part is
// missing. Callers treat nothing as off: the group tab and the group microphone are then hidden.
std::optional<ChatVoiceConfig> VoiceConfig() {
    auto config = LoadedConfig::Get();
    if (!config || !config->ChatVoiceConfig) return std::nullopt;
    return *config->ChatVoiceConfig;
}

template <class T>
void BindToggle(VChatUIManager* owner, Platform::Toggle* toggle, void (VChatUIManager::*action)(bool)) {
    if (!toggle) return;
    // The listener holds a handle rather than the raw owner, so a toggle that changes after the
    // window is gone finds null and does nothing.
    Handle<VChatUIManager> self(owner);
    toggle->OnValueChanged().AddListener(owner, [self, action](bool on) {
        if (auto* w = self.Get()) (w->*action)(on);
    });
}
}  // namespace

void VChatUIManager::Awake() {
    Instance = Handle<VChatUIManager>(this);
    // Widgets come before controls because binding works on the handles that FindWidgets fills.
    // The support toggle is switched on after both, when its listener is already in place.
    FindWidgets();
    BindControls();
    ChatUi::Show(_container.Get(), false);
    if (_toggleSupport) _toggleSupport->SetIsOn(true);
    SetOnline(false);  // until the voice server takes the player in
    _built = true;
}

void VChatUIManager::OnDestroy() {
    // The manager's reference is cleared only while it still points here, so a newer window that
    // has taken the place keeps its registration. Instance follows the same rule.
    if (auto* m = Manager(); m && m->VChatUI == this) m->VChatUI = nullptr;
    if (Instance.Get() == this) Instance = {};
}

// Lookups go by path below the root, the container, the chat half or the menu, so a child renamed
// or moved in the layout needs its path changed here too. The order matters: the container, chat,
// menu and address panels must be found before the widgets inside them.
void VChatUIManager::FindWidgets() {
    GameObject* root = GetGameObject();
    using ChatUi::Find;
    using ChatUi::FindObject;
    using Platform::Button;
    using Platform::Text;
    using Platform::Toggle;
    _btnChat = Find<Button>(root, "BtnChatVoice");
    _notifyCall = FindObject(root, "BtnChatVoice/NotifyCall");
    _notifyMessage = FindObject(root, "BtnChatVoice/NotifyMessage");
    _txtMessageCount = Find<Text>(root, "BtnChatVoice/NotifyMessage/TxtMessageCount");
    _container = FindObject(root, "Container");
    GameObject* c = _container.Get();
    _txtWelcome = Find<Text>(c, "TxtWelcome");
    _btnCloseChat = Find<Button>(c, "BtnClose");
    _btnMinimize = Find<Button>(c, "BtnMinimize");
    _btnSearchFriend = Find<Button>(c, "Header/BtnSearch");
    _btnSearchToAddFriend = Find<Button>(c, "Header/BtnAddFriend");
    _ifSearch = Find<Platform::InputField>(c, "Header/IfSearch");
    _emptyBg = FindObject(c, "EmptyBg");
    _notifyBlock = FindObject(c, "NotifyBlock");
    _btnUnBlock = Find<Button>(c, "NotifyBlock/BtnUnblock");
    _txtNotifyBlock = Find<Text>(c, "NotifyBlock/TxtContent");
    _panelAddFriend = Find<PanelAddFriend>(c, "PanelAddFriend");
    if (auto* p = _panelAddFriend.Get()) p->Init();
    _panelChat = FindObject(c, "Chat");
    GameObject* chat = _panelChat.Get();
    _chatScrollRect = Find<Platform::ScrollRect>(chat, "Mask");
    _chatBoxTemplate = FindObject(chat, "Mask/ChatBoxContent");
    // The template stays hidden and is not a conversation itself; CreateChatBox copies it for each
    // partner.
    ChatUi::Show(_chatBoxTemplate.Get(), false);
    _chatGroupContent = Find<ChatNormalContent>(chat, "Mask/ChatGroupContent");
    _txtChatTitle = Find<Text>(chat, "UserChatBg/TxtChatUser");
    _ifChat = Find<Platform::InputField>(chat, "IfMessage");
    _btnSend = Find<Button>(chat, "BtnSend");
    _btnCall = Find<Button>(chat, "BtnCall");
    _btnStopCall = Find<Button>(chat, "BtnStopCall");
    _btnLeaveGroup = Find<Button>(chat, "BtnLeaveGroup");
    _toggleMic = Find<Toggle>(chat, "ToggleMic");
    _btnMore = Find<Button>(chat, "BtnMore");
    _panelMore = FindObject(chat, "PanelMore");
    _btnBlock = Find<Button>(chat, "PanelMore/BtnBlock");
    _btnDelete = Find<Button>(chat, "PanelMore/BtnDelete");
    _panelMenu = FindObject(c, "Menu");
    GameObject* menu = _panelMenu.Get();
    _btnAddress = Find<Button>(menu, "Header/BtnAddress");
    _btnHistory = Find<Button>(menu, "Header/BtnHistory");
    _btnListBlock = Find<Button>(menu, "Header/BtnBlock");
    _panelAddress = FindObject(menu, "PanelAddress");
    GameObject* address = _panelAddress.Get();
    _toggleSupport = Find<Toggle>(address, "TgSupport");
    _toggleAgency = Find<Toggle>(address, "TgAgency");
    _toggleFriend = Find<Toggle>(address, "TgFriend");
    _toggleGroup = Find<Toggle>(address, "TgGroup");
    _panelSupport = FindObject(address, "PanelSupport");
    _userAdmin = Find<UserEntry>(address, "PanelSupport/Content/UserAdmin");
    _panelAgency = Find<PanelAgency>(address, "PanelAgency");
    _panelFriend = Find<PanelFriend>(address, "PanelFriend");
    _panelGroup = Find<PanelGroup>(address, "PanelGroup");
    _panelHistory = FindObject(menu, "PanelHistory");
    _panelBlock = Find<PanelBlock>(menu, "PanelBlock");
    _panelSearch = Find<PanelSearch>(menu, "PanelSearch");
    _flashMessage = Find<FlashMessageManager>(root, "FlashMessage");
    _btnChatCaption = Find<Text>(root, "BtnChatVoice/Text");
    _callBanner = Find<PanelCalling>(root, "PanelCalling");
    if (auto* banner = _callBanner.Get()) {
        Handle<VChatUIManager> self(this);
        // Answering from the banner has to bring the caller's conversation to the front, because
        // the player was in another one while it rang.
        banner->OnAnswered = [self] {
            if (auto* w = self.Get()) w->OpenCallView();
        };
    }
}

void VChatUIManager::BindControls() {
    using LayoutKit::Bind;
    Bind(this, _btnChat, &VChatUIManager::OnClickOpenChat);
    Bind(this, _btnCloseChat, &VChatUIManager::OnClickCloseChat);
    Bind(this, _btnMinimize, &VChatUIManager::OnClickMinimize);
    Bind(this, _btnAddress, &VChatUIManager::OnClickTabAddress);
    Bind(this, _btnHistory, &VChatUIManager::OnClickTabHistory);
    Bind(this, _btnListBlock, &VChatUIManager::OnClickTabListBlock);
    Bind(this, _btnSearchFriend, &VChatUIManager::OnClickSearch);
    Bind(this, _btnSend, &VChatUIManager::OnClickSendMessage);
    Bind(this, _btnCall, &VChatUIManager::OnClickCall);
    Bind(this, _btnStopCall, &VChatUIManager::OnClickCallStop);
    Bind(this, _btnLeaveGroup, &VChatUIManager::OnClickLeaveGroup);
    Bind(this, _btnMore, &VChatUIManager::OnClickMore);
    Bind(this, _btnBlock, &VChatUIManager::OnClickBlock);
    Bind(this, _btnDelete, &VChatUIManager::OnClickRemoveFriend);
    Bind(this, _btnUnBlock, &VChatUIManager::OnClickUnblock);
    BindToggle<void>(this, _toggleSupport.Get(), &VChatUIManager::OnClickTabSupport);
    BindToggle<void>(this, _toggleAgency.Get(), &VChatUIManager::OnClickTabAgency);
    BindToggle<void>(this, _toggleFriend.Get(), &VChatUIManager::OnClickTabFriend);
    BindToggle<void>(this, _toggleGroup.Get(), &VChatUIManager::OnClickTabGroup);
    BindToggle<void>(this, _toggleMic.Get(), &VChatUIManager::OnClickMic);
    // The microphone toggle shows the manager's talk switch, wherever it was changed.
    if (auto* m = Manager()) {
        Handle<VChatUIManager> self(this);
        m->AudioSwitchesChanged.Subscribe(this, [self] {
            VChatUIManager* w = self.Get();
            VChatManager* manager = Manager();
            // Set without notifying: a notified change would run OnClickMic, which calls OnOffTalk
            // on the manager and could raise this same event again.
            if (w && manager && w->_toggleMic) w->_toggleMic->SetIsOnWithoutNotify(manager->TalkOn());
        });
    }
    // Return in the message field sends, as the send button does.
    if (auto* field = _ifChat.Get()) {
        Handle<VChatUIManager> self(this);
        field->OnSubmit().AddListener(this, [self](const std::string&) {
            if (auto* w = self.Get()) w->OnClickSendMessage();
        });
    }
}

// ---- the manager's calls ----

void VChatUIManager::EnableVoiceChat(bool isEnable) {
    if (!isEnable) {
        // Cleared before the destroy, so the manager holds no reference to a window that is on its
        // way out.
        if (auto* m = Manager(); m && m->VChatUI == this) m->VChatUI = nullptr;
        Platform::Destroy(GetGameObject());
        return;
    }
    if (!_btnChat) _btnChat = ChatUi::Find<Platform::Button>(GetGameObject(), "BtnChatVoice");
    ChatUi::Show(_btnChat.Get(), true);
}

// Changes the open button and its caption, not the window. That is why Disconnect also closes the
// window, while ConnectionLost leaves the conversation on screen.
void VChatUIManager::SetOnline(bool online) {
    if (_btnChat) _btnChat->SetInteractable(online);
    // Greyed alone reads as a button that waits: offline, the caption says so.
    if (auto* caption = _btnChatCaption.Get()) caption->SetText(online ? kOnlineCaption : kOfflineCaption);
}

void VChatUIManager::AuthenSuccess() {
    SetOnline(true);
    const auto voice = VoiceConfig();
    ChatUi::Show(_toggleGroup.Get(), voice && voice->IsShowGroupChat);
}

void VChatUIManager::ConnectionLost() { SetOnline(false); }

void VChatUIManager::Disconnect() {
    SetOnline(false);
    OnClickCloseChat();
}

// Null for an unknown key and also for an entry whose view no longer exists, so callers can treat
// both as a conversation still to be created.
ChatBox* VChatUIManager::ChatBoxOf(const std::string& key) const {
    auto it = _listChatBox.find(key);
    return it == _listChatBox.end() ? nullptr : it->second.Get();
}

// Copies the template beside itself and files the copy under key. The key must be the one later
// lookups use: data.GetNicknameInPortal(), or the sender's voice name for a message. Filing under
// a key already in the map replaces its handle. The result is null, with nothing filed, when the
// template is missing or its copy has no ChatBox.
ChatBox* VChatUIManager::CreateChatBox(const UserSupportData& data, const std::string& key) {
    GameObject* sample = _chatBoxTemplate.Get();
    if (!sample) return nullptr;
    GameObject* copy = Platform::Instantiate(sample, sample->Parent());
    copy->SetName("ChatBox " + key);
    copy->GetTransform()->SetLocalPosition({0, 150, 0});
    copy->GetTransform()->SetLocalScale({1, 1, 1});
    auto* view = copy->GetComponent<ChatBox>();
    if (!view) return nullptr;
    view->SetDataInfo(data);
    _listChatBox[key] = Handle<ChatBox>(view);
    return view;
}

void VChatUIManager::SetTitle(const std::string& name) {
    // Names come from other players: their markup is shown as written.
    if (_txtChatTitle) _txtChatTitle->SetText(Utils::EscapeRichText(name));
}

// Keeps the map free of zero entries: a positive count is stored, anything else erases the key.
// Rows are then matched by nickname, since a UserEntry holds no voice key. Without a nickname the
// map alone is updated.
void VChatUIManager::SetUnread(const ChatBox& view, int32_t count) {
    const std::string nickname = view.CommunicationData.Nickname.value_or("");
    if (count > 0) _unreadByKey[view.CommunicationData.GetNicknameInPortal()] = count;
    else _unreadByKey.erase(view.CommunicationData.GetNicknameInPortal());
    if (nickname.empty()) return;
    for (auto* row : GetGameObject()->GetComponentsInChildren<UserEntry>(true))
        if (row->NickName == nickname) row->SetUnread(count);
}

// Adds up the counts of every key with this nickname, whatever its portal: with "1|ann" at 2 and
// "2|ann" at 3 the result is 5.
int32_t VChatUIManager::UnreadOfNickname(const std::string& nickname) const {
    int32_t count = 0;
    for (const auto& [key, n] : _unreadByKey)
        if (UserSupportData::FromVoiceName(key).Nickname.value_or("") == nickname) count += n;
    return count;
}

// OnClickCloseChat empties the conversations but leaves the counts, so a key without a view can
// occur and is skipped here.
std::vector<UserSupportData> VChatUIManager::UnreadSenders() const {
    std::vector<UserSupportData> out;
    for (const auto& [key, n] : _unreadByKey)
        if (ChatBox* view = ChatBoxOf(key); view && n > 0) out.push_back(view->CommunicationData);
    return out;
}

int32_t VChatUIManager::UnreadOf(const std::string& key) const {
    auto it = _unreadByKey.find(key);
    return it == _unreadByKey.end() ? 0 : it->second;
}

// Makes view the current conversation and hides the previous one and the group log. Null is
// accepted and leaves no current conversation. Being shown counts as being read, so the partner's
// unread count drops to 0 here.
void VChatUIManager::ShowOnlyView(ChatBox* view) {
    if (auto* current = _currentChatBox.Get(); current && current != view) ChatUi::Show(current, false);
    _currentChatBox = Handle<ChatBox>(view);
    if (view && UnreadOf(view->CommunicationData.GetNicknameInPortal()) > 0) SetUnread(*view, 0);
    if (view) {
        ChatUi::Show(view, true);
        view->RecordShownHeight();
        // The private views and the group log share one scroll area, so it has to be pointed at
        // whichever is shown. ShowChatGroup does the same for the group.
        if (_chatScrollRect) _chatScrollRect->SetContent(view->GetTransform());
    }
    ChatUi::Show(_chatGroupContent.Get(), false);
}

void VChatUIManager::ShowConversation(ChatBox* view, const std::string& title) {
    ShowOnlyView(view);
    ChatUi::Show(_notifyBlock.Get(), false);
    SetTitle(title);
    // A private conversation's head: more and the microphone (on), not the group's leave.
    ChatUi::Show(_btnLeaveGroup.Get(), false);
    ChatUi::Show(_btnMore.Get(), true);
    ChatUi::Show(_toggleMic.Get(), true);
    if (_toggleMic) _toggleMic->SetIsOn(true);
    // A layout without the toggle has no listener to pass the change on, so the talk switch is set
    // directly.
    if (!_toggleMic) OnClickMic(true);
}

// Opens the conversation for data, creating it on first use, and makes it the manager's current
// one. The account type picks the greeting and whether the more button works; isNewCallFrom puts
// in the incoming call row and hides the call button. The unnamed bool has no effect. A null
// currentUser clears the remembered row, so a later block answer marks no row.
void VChatUIManager::ShowChatBox(EAccountChatType accountType, const UserSupportData& data, bool isNewCallFrom, bool,
                                 GameObject* currentUser) {
    ChatUi::Show(_panelChat.Get(), true);
    ChatUi::Show(_emptyBg.Get(), false);
    _currentUserSelect = Handle<UserEntry>(currentUser ? currentUser->GetComponent<UserEntry>() : nullptr);
    if (auto* current = _currentChatBox.Get()) ChatUi::Show(current, false);
    const std::string key = data.GetNicknameInPortal();
    const std::string displayName = data.DisplayName.value_or("");
    ChatBox* view = ChatBoxOf(key);
    if (!view) {
        view = CreateChatBox(data, key);
        if (!view) return;
        ChatUi::Show(view, true);
        // The greeting sits inside the creation branch, so reopening an existing conversation does
        // not repeat it.
        if (accountType == EAccountChatType::Support || accountType == EAccountChatType::Agency)
            view->AddNewMessage(static_cast<int32_t>(accountType), displayName,
                                Utils::FormatPhrase("vc61", {displayName}), false);
        else if (accountType == EAccountChatType::Admin)
            view->AddNewMessage(static_cast<int32_t>(accountType), displayName,
                                VerrinLocalization::GetTranslationText("vc62"), false);
    }
    // Taken from the view, not from data: a conversation that already exists keeps the details it
    // has, and sending and calling read those too.
    if (auto* m = Manager()) m->CurrentCommunication = view->CommunicationData;
    ShowConversation(view, displayName);
    switch (accountType) {
        case EAccountChatType::Support:
            if (_btnMore) _btnMore->SetInteractable(false);
            break;
        case EAccountChatType::Admin:
            // Remembered so that ShowAdminChatBox can find this conversation when the admin row is
            // tapped.
            _adminCommunicationKey = key;
            if (auto* m = Manager()) m->ChatType = VChatManager::EChatType::Admin;
            ChatUi::Show(_userAdmin.Get(), true);
            if (_btnMore) _btnMore->SetInteractable(false);
            break;
        default:
            if (_btnMore) _btnMore->SetInteractable(true);
            break;
    }
    if (isNewCallFrom) {
        ChatUi::Show(_btnCall.Get(), false);
        view->AddCallFromElement(static_cast<int32_t>(accountType), displayName);
    } else {
        // One call at a time: while one is under way no other can be placed.
        ChatUi::Show(_btnCall.Get(), !(Manager() && Manager()->IsCall()));
    }
}

void VChatUIManager::ShowAdminChatBox() {
    // The key is empty until an admin conversation is opened or an admin's message arrives, and
    // again after the window is closed. The tap then changes nothing here.
    if (_adminCommunicationKey.empty()) return;
    ChatBox* view = ChatBoxOf(_adminCommunicationKey);
    if (!view) return;
    if (auto* m = Manager()) m->ConversationMoved();
    ShowOnlyView(view);
    ChatUi::Show(_toggleMic.Get(), true);
    if (_toggleMic) _toggleMic->SetIsOn(true);
    if (auto* m = Manager()) {
        m->CurrentCommunication = view->CommunicationData;
        m->ChatType = VChatManager::EChatType::Admin;
    }
}

// Acts for the admin type alone. Views are hidden rather than destroyed, so they can be shown
// again with their lines, and they are matched by display name because no key is passed in.
void VChatUIManager::HideChatBox(int32_t accountType, const std::string& displayName) {
    if (accountType != static_cast<int32_t>(EAccountChatType::Admin)) return;
    ChatUi::Show(_userAdmin.Get(), false);
    for (auto& [key, view] : _listChatBox)
        if (ChatBox* v = view.Get(); v && v->CommunicationData.DisplayName.value_or("") == displayName)
            ChatUi::Show(v, false);
}

void VChatUIManager::ShowFlashMessage(const std::string& text) {
    if (auto* f = _flashMessage.Get()) f->ShowMessage(text, 3, 0);
}

// Two codes have a phrase of their own and the rest share one: -48 gives vc63, -50 gives vc64, and
// 0, like any other code, gives vc65.
std::string VChatUIManager::MapVChatMessageText(int32_t code) {
    return VerrinLocalization::GetTranslationText(code == -48 ? "vc63" : code == -50 ? "vc64" : "vc65");
}

void VChatUIManager::MapVChatMessage(int32_t code) { ShowFlashMessage(MapVChatMessageText(code)); }

// Remembers which conversation the next OnClickOpenChat should bring up. There is one slot, so a
// later mark replaces an earlier one.
void VChatUIManager::MarkPending(const std::string& key, int32_t type) {
    _isNewCommunication = true;
    _newCommunicationKey = key;
    _newChatType = type;
}

// Files a message under its sender: finds or creates the conversation, adds the line, then settles
// what is shown and counted. The order matters. Whether a conversation is open is read before a
// new view can become current, and the unread test comes after, when the current view is settled.
void VChatUIManager::ReceiveNewPrivateMsg(int32_t accountType, const VChatMessageModel& message, const std::string& sender) {
    // Only the server-attested sender decides the conversation.
    if (sender.empty()) {
        Platform::Log::Warning("chat: a private message without a known sender is skipped");
        return;
    }
    // The partner as the server names the sender ("portal|nickname"), whatever the payload says.
    const UserSupportData named = UserSupportData::FromVoiceName(sender, message.PortalID);
    // The display name in the message wins; when it is absent or empty, the nickname from the
    // voice name stands in.
    const std::string displayName =
        message.DisplayName && !message.DisplayName->empty() ? *message.DisplayName : named.Nickname.value_or("");
    // A conversation that is open keeps its partner and title: a message of someone else goes to
    // that sender's own conversation and is counted on its row.
    const bool someoneOpen = OpenView() != nullptr;
    ChatBox* view = ChatBoxOf(sender);
    if (!view) {
        UserSupportData data = named;
        // A missing id is read as "0" and becomes 0. std::atoi also gives 0 for text that does not
        // start with a number.
        data.CommunicationID = std::atoi(message.CommunicationID.value_or("0").c_str());
        data.AccountID = std::atoi(message.AccountID.value_or("0").c_str());
        data.DisplayName = displayName;
        data.AccountType = accountType;
        view = CreateChatBox(data, sender);
        if (!view) return;
        // With no conversation open, the new one becomes current. Otherwise it stays in the
        // background and the open one keeps its place and title.
        if (!someoneOpen) {
            ShowOnlyView(view);
            SetTitle(data.DisplayName.value_or(""));
        }
    }
    view->AddNewMessage(accountType, displayName, message.Message.value_or(""), false);
    // Points the manager at the conversation the player has chosen, not at the sender, so a
    // message from someone else does not redirect it.
    if (auto* m = Manager(); m && _currentChatBox) m->CurrentCommunication = _currentChatBox->CommunicationData;
    if (accountType == static_cast<int32_t>(EAccountChatType::Admin)) {
        _adminCommunicationKey = sender;
        ChatUi::Show(_userAdmin.Get(), true);
        // The admin takes the chat half when nothing else is open, or when the admin's
        // conversation is the open one. Otherwise the admin row appears and the player stays where
        // they are.
        if (!someoneOpen || OpenView() == view) {
            if (auto* m = Manager()) m->ChatType = VChatManager::EChatType::Admin;
            ChatUi::Show(_panelChat.Get(), true);
            ShowOnlyView(view);
        }
    }
    // A line is unread when its view is not current or not active. With 2 already waiting, this
    // one makes 3, and ShowOnlyView later takes the count back to 0.
    if (view != _currentChatBox.Get() || !view->GetGameObject()->ActiveSelf())
        SetUnread(*view, UnreadOf(view->CommunicationData.GetNicknameInPortal()) + 1);
    Reachable();
    if (!WindowShown()) {
        // A background conversation is not marked for opening, though its message still counts in
        // the badge total below.
        if (view == _currentChatBox.Get()) MarkPending(sender, message.AccountType);
        ++_unReadMsg;
        ChatUi::Show(_notifyMessage.Get(), true);
        if (_txtMessageCount) _txtMessageCount->SetText(std::to_string(_unReadMsg));
    }
}

// The line goes to the log even while the group is not on screen. The badge total is shared with
// private messages: two private and one group message while the window is hidden make 3.
void VChatUIManager::ReceiveNewGroupMsg(const std::string& displayName, const std::string& text) {
    if (auto* g = _chatGroupContent.Get()) g->AddNewMessage(0, displayName, text, false);
    if (!WindowShown()) {
        ++_unReadMsg;
        ChatUi::Show(_notifyMessage.Get(), true);
        if (_txtMessageCount) _txtMessageCount->SetText(std::to_string(_unReadMsg));
    }
}

// ---- opening and closing ----

void VChatUIManager::OnClickOpenChat() {
    // A player the voice server did not register can answer nothing: the button says so.
    if (auto* m = Manager(); m && m->Unregistered()) {
        m->ShowNotify("You have not register");
        return;
    }
    ChatUi::Show(_container.Get(), true);
    // The pending conversation is brought up first, then the tab for its type is switched on so
    // that the list beside it fits. If its view is gone, the tab is still chosen.
    if (_isNewCommunication && !_newCommunicationKey.empty()) {
        if (ChatBox* view = ChatBoxOf(_newCommunicationKey)) {
            ChatUi::Show(_panelChat.Get(), true);
            ChatUi::Show(_emptyBg.Get(), false);
            ShowOnlyView(view);
            SetTitle(view->CommunicationData.DisplayName.value_or(""));
        }
        if (_newChatType == static_cast<int32_t>(EAccountChatType::Agency)) {
            if (_toggleAgency) _toggleAgency->SetIsOn(true);
        } else if (_newChatType == static_cast<int32_t>(EAccountChatType::Support)) {
            if (_toggleSupport) _toggleSupport->SetIsOn(true);
        } else if (_newChatType == static_cast<int32_t>(EAccountChatType::Admin)) {
            ChatUi::Show(_userAdmin.Get(), true);
            if (_toggleSupport) _toggleSupport->SetIsOn(true);
        }
    }
    // The mark is used once; if it stayed, a later opening would jump back to the same
    // conversation.
    _isNewCommunication = false;
    _newCommunicationKey.clear();
    _unReadMsg = 0;
    ChatUi::Show(_notifyMessage.Get(), false);
    ChatUi::Show(_notifyCall.Get(), false);
}

// Hides the window but keeps the conversations and any call, unlike OnClickCloseChat. The total
// restarts at 0, so the badge counts what arrives from now on.
void VChatUIManager::OnClickMinimize() {
    _unReadMsg = 0;
    ChatUi::Show(_container.Get(), false);
    ChatUi::Show(_notifyMessage.Get(), true);
    if (_txtMessageCount) _txtMessageCount->SetText("0");
}

// Leaves the group or support conversation, destroys the private views and puts the panels back to
// their starting state. The manager is dealt with first, while the views and the group panel still
// hold what leaving needs to reset.
void VChatUIManager::OnClickCloseChat() {
    VChatManager* m = Manager();
    if (m) m->ConversationMoved();
    // Leaving sets ChatType to None, so the support and agency test that follows is then false and
    // StopCommunication is not called as well.
    if (m && m->ChatType == VChatManager::EChatType::Group) OnClickLeaveGroup();
    if (m && (m->ChatType == VChatManager::EChatType::Support || m->ChatType == VChatManager::EChatType::Agency))
        m->StopCommunication();
    if (m) m->CurrentSupportData.reset();
    // The objects are destroyed before the map is cleared, because the map holds the handles
    // through which they are reached.
    for (auto& [key, view] : _listChatBox)
        if (ChatBox* v = view.Get()) Platform::Destroy(v->GetGameObject());
    _listChatBox.clear();
    _currentChatBox = {};
    EventOfStopBtn = EventStopBtn::None;
    _isNewCommunication = false;
    _newCommunicationKey.clear();
    _newChatType = -1;
    _adminCommunicationKey.clear();
    if (_toggleSupport) _toggleSupport->SetIsOn(true);
    // Needed besides the toggle above: the toggle picks a list within the address tab, while this
    // brings back the address tab itself from history or the block list.
    OnClickTabAddress();
    if (_ifSearch) _ifSearch->SetText("");
    ChatUi::Show(_panelSearch.Get(), false);
    ChatUi::Show(_userAdmin.Get(), false);
    ChatUi::Show(_panelChat.Get(), false);
    ChatUi::Show(_panelAddFriend.Get(), false);
    ChatUi::Show(_notifyBlock.Get(), false);
    ChatUi::Show(_emptyBg.Get(), true);
    ChatUi::Show(_container.Get(), false);
    StopMicrophone();
}

void VChatUIManager::StopMicrophone() {
    if (auto* m = Manager())
        if (auto* mic = m->MyMumbleMic.Get()) mic->StopSendingAudio();
}

void VChatUIManager::QuickOpenVoiceChat(int32_t type, int32_t agencyType, const std::string& nickname, int siblingIndex) {
    // The index is one past the given one, so 4 places the window at 5.
    GetGameObject()->SetSiblingIndex(siblingIndex + 1);
    ChatUi::Show(_container.Get(), true);
    if (type != static_cast<int32_t>(EAccountChatType::Agency)) return;
    // Has to be set before the tab opens, because OnClickTabAgency runs the quick show as soon as
    // the panel is up.
    if (auto* p = _panelAgency.Get()) p->SetQuickShow(true, agencyType, nickname);
    if (_toggleAgency) {
        // A toggle that is already on has no change to report, so the handler is called directly.
        // Otherwise switching it on runs the handler.
        if (_toggleAgency->IsOn())
            OnClickTabAgency(true);
        else
            _toggleAgency->SetIsOn(true);
    }
}

// ---- tabs ----

void VChatUIManager::ShowTab(GameObject* panel) {
    // The same comparison shows the chosen panel and hides the others. Further down it also
    // disables the chosen tab's button, so the open tab cannot be tapped again.
    ChatUi::Show(_panelAddress.Get(), panel == _panelAddress.Get());
    ChatUi::Show(_panelHistory.Get(), panel == _panelHistory.Get());
    ChatUi::Show(_panelBlock.Get(), _panelBlock && panel == _panelBlock->GetGameObject());
    ChatUi::Show(_panelSearch.Get(), false);
    if (_btnAddress) _btnAddress->SetInteractable(panel != _panelAddress.Get());
    if (_btnHistory) _btnHistory->SetInteractable(panel != _panelHistory.Get());
    if (_btnListBlock) _btnListBlock->SetInteractable(!_panelBlock || panel != _panelBlock->GetGameObject());
    // The address tab stops here and keeps the open conversation beside it. The other tabs go on
    // to clear the search text, the notices and the chat half.
    if (panel == _panelAddress.Get()) return;
    if (_ifSearch) _ifSearch->SetText("");
    ChatUi::Show(_panelAddFriend.Get(), false);
    ChatUi::Show(_notifyBlock.Get(), false);
    ChatUi::Show(_panelChat.Get(), false);
    ChatUi::Show(_emptyBg.Get(), true);  // the conversation half is never left bare
}

void VChatUIManager::OnClickTabAddress() { ShowTab(_panelAddress.Get()); }
void VChatUIManager::OnClickTabHistory() { ShowTab(_panelHistory.Get()); }
void VChatUIManager::OnClickTabListBlock() { ShowTab(_panelBlock ? _panelBlock->GetGameObject() : nullptr); }

void VChatUIManager::ShowSubTab(GameObject* panel) {
    // A row's notice (blocked, a friend request) belongs to the list it was tapped in.
    ChatUi::Show(_notifyBlock.Get(), false);
    ChatUi::Show(_panelAddFriend.Get(), false);
    ChatUi::Show(_panelSupport.Get(), panel == _panelSupport.Get());
    // The three panels have different classes, so they are handled as plain components, and a
    // missing one is skipped. A null panel matches none of them and hides all three.
    for (Platform::Component* p : {static_cast<Platform::Component*>(_panelAgency.Get()),
                                   static_cast<Platform::Component*>(_panelFriend.Get()),
                                   static_cast<Platform::Component*>(_panelGroup.Get())})
        if (p) p->GetGameObject()->SetActive(p->GetGameObject() == panel);
}

void VChatUIManager::OnClickTabSupport(bool isOn) {
    // The toggle also reports being switched off. That is ignored, because the tab switched on
    // hides the others through ShowSubTab.
    if (!isOn) return;
    ShowSubTab(_panelSupport.Get());
    // While the manager holds support data, returning to this tab also brings the support
    // conversation back up, creating it if needed.
    if (auto* m = Manager(); m && m->CurrentSupportData)
        ShowChatBox(EAccountChatType::Support, *m->CurrentSupportData, false, false, nullptr);
}
void VChatUIManager::OnClickTabAgency(bool isOn) {
    if (!isOn) return;
    ShowSubTab(_panelAgency ? _panelAgency->GetGameObject() : nullptr);
    if (auto* p = _panelAgency.Get()) p->RunQuickShow();
}
void VChatUIManager::OnClickTabFriend(bool isOn) {
    if (isOn) ShowSubTab(_panelFriend ? _panelFriend->GetGameObject() : nullptr);
}
void VChatUIManager::OnClickTabGroup(bool isOn) {
    if (isOn) ShowSubTab(_panelGroup ? _panelGroup->GetGameObject() : nullptr);
}

// Names the first toggle that is on, in the order support, agency, friend, group: for instance
// TgFriend. The result is empty when none is on.
std::string VChatUIManager::ActiveSubTab() const {
    for (auto* t : {_toggleSupport.Get(), _toggleAgency.Get(), _toggleFriend.Get(), _toggleGroup.Get()})
        if (t && t->IsOn()) return t->GetGameObject()->Name();
    return {};
}

// ---- search ----

void VChatUIManager::OnClickSearch() {
    const std::string text = _ifSearch ? _ifSearch->GetText() : std::string();
    if (text.empty()) return;
    // A function set in CheckAccountExist takes the place of the default, which asks the connector
    // of GameManager. Without a connector neither callback runs, so the screen stays as it is.
    auto check = CheckAccountExist;
    if (!check) {
        check = [](const std::string& nick, std::function<void(const AccountModel&)> ok, RestAnswer::FailText fail) {
            auto gm = GameManager::Instance();
            if (auto* c = gm ? gm->Connector.Get() : nullptr) c->CheckAccountExist(nick, std::move(ok), std::move(fail));
        };
    }
    Handle<VChatUIManager> self(this);
    check(
        text,
        [self, text](const AccountModel& account) {
            // The answer can arrive after the window is gone, so the handle is tested before a
            // panel is touched. The searched text is captured by value, so the result carries the
            // name that was asked for even if the field has changed since.
            VChatUIManager* w = self.Get();
            if (!w) return;
            if (auto* s = w->_panelSearch.Get()) s->ShowResultSearch(account.AccountID, text);
            ChatUi::Show(w->_panelAddress.Get(), false);
            ChatUi::Show(w->_panelSearch.Get(), true);
        },
        [self](const std::string&) {
            if (auto* w = self.Get()) w->ShowFlashMessage(VerrinLocalization::GetTranslationText("vc66"));
        });
}

// ---- sending ----

void VChatUIManager::OnClickSendMessage() {
    const std::string text = _ifChat ? _ifChat->GetText() : std::string();
    if (text.empty()) return;
    VChatManager* m = Manager();
    ChatBox* view = _currentChatBox.Get();
    // An active private view takes the message; failing that, an active group log does. With
    // neither active, nothing is sent.
    if (view && view->GetGameObject()->ActiveSelf()) {
        // The own line shows only once the manager took the message.
        if (m && m->SendPrivateMessage(view->CommunicationData.GetNicknameInPortal(), text))
            view->AddNewMessage(static_cast<int32_t>(EAccountChatType::NormalUser), m->GetNickName(), text, true);
        else
            ShowFlashMessage(MapVChatMessageText(0));
    } else if (auto* g = _chatGroupContent.Get(); g && g->GetGameObject()->ActiveSelf()) {
        // The group line appears at once, without waiting on SendGroupMessage, unlike the private
        // line above.
        g->AddNewMessage(0, m ? m->GetNickName() : std::string(), text, true);
        if (m) m->SendGroupMessage(text);
    }
    if (_ifChat) _ifChat->SetText("");
}

void VChatUIManager::OnClickMic(bool isCheck) {
    if (auto* m = Manager()) m->OnOffTalk(isCheck);
}

void VChatUIManager::OnClickMore() { ChatUi::Show(_panelMore.Get(), !ChatUi::Shown(_panelMore.Get())); }

// ---- groups ----

void VChatUIManager::OnClickJoinGroup() {
    // A placeholder that stands until ShowChatGroup sets the group's title.
    if (_txtChatTitle) _txtChatTitle->SetText("...");
    ChatUi::Show(_btnCall.Get(), false);
    ChatUi::Show(_btnStopCall.Get(), false);
    ChatUi::Show(_btnMore.Get(), false);
    ChatUi::Show(_btnLeaveGroup.Get(), true);
    // A call and a group do not run side by side, so a call under way is ended before the group
    // takes over.
    if (auto* m = Manager(); m && m->IsCall()) OnClickCallStop();
    if (auto* view = _currentChatBox.Get()) view->ResetAll();
}

void VChatUIManager::ShowChatGroup() {
    VChatManager* m = Manager();
    if (m) m->ChatType = VChatManager::EChatType::Group;
    ChatUi::Show(_panelChat.Get(), true);
    ChatUi::Show(_emptyBg.Get(), false);
    // The private view stays current but must be inactive here: OnClickSendMessage prefers an
    // active private view, so the text would otherwise go to that partner instead of the group.
    ChatUi::Show(_currentChatBox.Get(), false);
    ChatNormalContent* group = _chatGroupContent.Get();
    if (group) {
        ChatUi::Show(group, true);
        group->Reset();
        if (_chatScrollRect) _chatScrollRect->SetContent(group->GetTransform());
    }
    SetTitle(m && m->CurrentGroupData ? m->CurrentGroupData->Title.value_or("") : "");
    // A group starts with the microphone toggle off, where ShowConversation turns it on. The
    // toggle is visible only if the settings allow voice in groups.
    if (_toggleMic) _toggleMic->SetIsOn(false);
    const auto voice = VoiceConfig();
    ChatUi::Show(_toggleMic.Get(), voice && voice->IsVoiceInGroup);
    // Writes the player's own arrival as a join line, with the same 1 that
    // ShowUserJoinOrLeaveGroup uses for other members.
    if (group) group->AddNewMessage(1, m ? m->GetNickName() : std::string(), "", true);
}

// Moves the player to channel 0, closes the group and then empties the chat half. The microphone
// is stopped last, so nothing more is sent from it after the leave.
void VChatUIManager::OnClickLeaveGroup() {
    if (VChatManager* m = Manager(); m) m->JoinChanel(0u);
    CloseGroup();
    ChatUi::Show(_panelChat.Get(), false);
    ChatUi::Show(_emptyBg.Get(), true);
    StopMicrophone();
}

// Clears the group from the manager, the log and the group panel, but does not decide what the
// chat half shows next. OnClickLeaveGroup empties that half, while OpenCallView puts the call's
// conversation there.
void VChatUIManager::CloseGroup() {
    VChatManager* m = Manager();
    if (m) m->ChatType = VChatManager::EChatType::None;
    ChatUi::Show(_btnLeaveGroup.Get(), false);
    if (auto* g = _chatGroupContent.Get()) g->Reset();
    if (m) m->CurrentGroupData.reset();
    if (auto* p = _panelGroup.Get()) p->ResetAll();
}

void VChatUIManager::ShowUserJoinOrLeaveGroup(int32_t state, uint32_t session, const std::string& name) {
    // State 1 is a join and any other value counts as a leave, logged as -1 and taken off the
    // group panel below. A join adds no member row here; that comes through AddUserToGroup.
    if (auto* g = _chatGroupContent.Get(); g && g->GetGameObject()->ActiveSelf())
        g->AddNewMessage(state == 1 ? 1 : -1, name, "", false);
    if (auto* p = _panelGroup.Get(); p && state != 1) p->RemoveUserOnGroup(session);
}

void VChatUIManager::AddUserToGroup(int32_t count, VoicePlayer* row) {
    if (auto* p = _panelGroup.Get(); p && row) p->AddNewUserToGroup(count, *row);
}

void VChatUIManager::ShowUserTalking(uint32_t session, bool isTalking) {
    if (auto* p = _panelGroup.Get()) p->UserTalking(session, isTalking);
}

// ---- block, unblock, remove friend ----

void VChatUIManager::OnClickBlock() {
    ChatUi::Show(_panelMore.Get(), false);
    VChatManager* m = Manager();
    ChatBox* view = _currentChatBox.Get();
    if (!m || !m->Connector || !view) return;
    const UserSupportData& p = view->CommunicationData;
    Handle<VChatUIManager> self(this);
    // The answer may come after this method has returned, so it reaches the window through a
    // handle that is tested first. A negative Response is a failure and leaves the conversation
    // open. With 0 or more the chat half is emptied and the remembered contact row, if there is
    // one, gets its lock.
    m->Connector->BlockAccount(p.AccountType, m->GetNickName(), p.NicknameToBlock.value_or(""), m->GetAccountId(),
                               p.AccountIDToBlock, "", [self](const VChatResponse& answer) {
                                   VChatUIManager* w = self.Get();
                                   if (!w) return;
                                   if (answer.Response < 0)
                                       return w->ShowFlashMessage(VerrinLocalization::GetTranslationText("vc67"));
                                   ChatUi::Show(w->_currentChatBox.Get(), false);
                                   ChatUi::Show(w->_panelChat.Get(), false);
                                   ChatUi::Show(w->_emptyBg.Get(), true);
                                   if (auto* row = w->_currentUserSelect.Get()) row->SetBlockInfo(true);
                               });
}

void VChatUIManager::OnClickRemoveFriend() {
    ChatUi::Show(_panelMore.Get(), false);
    VChatManager* m = Manager();
    ChatBox* view = _currentChatBox.Get();
    if (!m || !m->Connector || !view) return;
    const UserSupportData& p = view->CommunicationData;
    Handle<VChatUIManager> self(this);
    // The request is named by its LogID and the two account ids, the player's own first. On
    // success the chat half is emptied and the friend panel drops its row; a negative Response
    // changes neither.
    m->Connector->ConfirmAccountRequests(p.LogID, m->GetAccountId(), p.AccountID, 6, [self](const VChatResponse& answer) {
        VChatUIManager* w = self.Get();
        if (!w) return;
        if (answer.Response < 0) return w->ShowFlashMessage(VerrinLocalization::GetTranslationText("vc67"));
        ChatUi::Show(w->_currentChatBox.Get(), false);
        ChatUi::Show(w->_panelChat.Get(), false);
        ChatUi::Show(w->_emptyBg.Get(), true);
        if (auto* f = w->_panelFriend.Get()) f->RemoveUserUnFriend();
    });
}

void VChatUIManager::ShowNotifyBlock(const std::string& nickName, int32_t accountBlockId, int32_t accountBlockType,
                                     UserEntry* user) {
    // OnClickUnblock takes no arguments, so the account and its row are kept here for it. A later
    // notice replaces them, and the unblock button then acts on the newer account.
    _currentUserSelect = Handle<UserEntry>(user);
    _accountBlockId = accountBlockId;
    _accountBlockType = accountBlockType;
    ChatUi::Show(_notifyBlock.Get(), true);
    if (_txtNotifyBlock) _txtNotifyBlock->SetText(Utils::FormatPhrase("vc69", {Utils::EscapeRichText(nickName)}));
}

void VChatUIManager::OnClickUnblock() {
    VChatManager* m = Manager();
    if (!m || !m->Connector) return;
    Handle<VChatUIManager> self(this);
    m->Connector->UnBlockAccount(_accountBlockType, m->GetAccountId(), _accountBlockId, [self](const VChatResponse& answer) {
        // The loading display belongs to the manager, so it is removed before the window is
        // tested, even when the window has gone in the meantime.
        if (auto* mm = Manager()) mm->HideLoading();
        VChatUIManager* w = self.Get();
        if (!w) return;
        if (answer.Response < 0) return w->ShowFlashMessage(VerrinLocalization::GetTranslationText("vc68"));
        ChatUi::Show(w->_notifyBlock.Get(), false);
        if (auto* b = w->_panelBlock.Get()) b->RemoveUserUnblock();
        if (auto* row = w->_currentUserSelect.Get()) row->SetBlockInfo(false);
    });
}

void VChatUIManager::ShowNotifyNotFriend(int32_t accountId, const std::string& nickName) {
    if (auto* p = _panelAddFriend.Get()) p->ShowNotFriend(accountId, nickName);
}
void VChatUIManager::ShowNotifySentFriend(int32_t accountId, const std::string& nickName, int64_t logId) {
    if (auto* p = _panelAddFriend.Get()) p->ShowSentAddFriend(accountId, nickName, logId);
}
void VChatUIManager::ShowNotifyReceivedFriend(int32_t accountId, const std::string& nickName, const std::string& message,
                                              int64_t logId, UserEntry* userSentRequest) {
    if (auto* p = _panelAddFriend.Get()) p->ShowReceivedFriend(accountId, nickName, message, logId, userSentRequest);
}

// ---- calls: the rows of the conversation and the pending mark ----

void VChatUIManager::ShowCallFrom(int32_t accountType, const UserSupportData& data) {
    const std::string key = data.GetNicknameInPortal();
    // The open button is made usable first, then the window decides. Hidden, the call is marked
    // pending with a badge and its conversation is prepared for opening. Showing the caller's
    // conversation or none, the incoming row goes straight in. Showing another one, the banner
    // rings over it.
    Reachable();
    if (!WindowShown()) {
        MarkPending(key, accountType);
        ChatUi::Show(_notifyCall.Get(), true);
    }
    Platform::Component* open = WindowShown() ? OpenView() : nullptr;
    // A caller without a conversation gives null here, which differs from the open view and so
    // leads to the banner as well.
    if (open && open != static_cast<Platform::Component*>(ChatBoxOf(key))) {
        // The player is in another conversation: it stays open with its input, the call rings on
        // a banner over it and its row waits in the caller's own conversation.
        ChatBox* view = ChatBoxOf(key);
        if (!view) view = CreateChatBox(data, key);
        if (view) view->AddCallFromElement(accountType, data.DisplayName.value_or(""));
        // Ties the call to its conversation, so that the running and finished rows land there even
        // if the player has another one open.
        _callChatBox = Handle<ChatBox>(view);
        if (auto* banner = _callBanner.Get()) {
            banner->GetGameObject()->SetActive(true);
            banner->ShowCallingFrom(Utils::FormatPhrase("vc54", {Utils::EscapeRichText(data.DisplayName.value_or(""))}), false);
        }
    } else {
        ShowChatBox(static_cast<EAccountChatType>(accountType), data, true, false, nullptr);
        _callChatBox = Handle<ChatBox>(ChatBoxOf(key));
    }
    if (VChatSound* sound = CallSound()) sound->SoundRinging();
}

// Tells what the chat half has in front: an active private view first, then an active group log,
// or null when the half is hidden or both are inactive. It does not test the container, so
// ShowCallFrom checks WindowShown as well.
Platform::Component* VChatUIManager::OpenView() const {
    if (!ChatUi::Shown(_panelChat.Get())) return nullptr;
    if (ChatBox* view = _currentChatBox.Get(); view && view->GetGameObject()->ActiveSelf()) return view;
    if (auto* group = _chatGroupContent.Get(); group && group->GetGameObject()->ActiveSelf()) return group;
    return nullptr;
}

void VChatUIManager::OpenCallView() {
    // The banner goes first, so it disappears even when the call has no view left to open.
    HideCallBanner();
    ChatBox* view = _callChatBox.Get();
    if (!view) return;
    // Answered over the group: the call's channel takes the player out of the group's, so the
    // group closes as its leave would, without a move of its own.
    if (VChatManager* m = Manager(); m && m->ChatType == VChatManager::EChatType::Group) CloseGroup();
    ChatUi::Show(_panelChat.Get(), true);
    ChatUi::Show(_emptyBg.Get(), false);
    ShowConversation(view, view->CommunicationData.DisplayName.value_or(""));
    if (auto* m = Manager()) {
        m->ConversationMoved();
        m->CurrentCommunication = view->CommunicationData;
    }
}

void VChatUIManager::HideCallBanner() {
    if (auto* banner = _callBanner.Get()) {
        // The banner is told to end its display while its object is still active, and switched off
        // after that.
        banner->HideCallingFrom();
        banner->GetGameObject()->SetActive(false);
    }
}

// Going through SetOnline restores the caption together with the button, so the two agree. A
// button that already takes taps is left alone.
void VChatUIManager::Reachable() {
    // What rings or waits on the open button can be reached: the button takes the tap.
    if (_btnChat && !_btnChat->Interactable()) SetOnline(true);
}

// The conversation tied to the call comes first and the current one stands in for it; the result
// is null when there is neither.
ChatBox* VChatUIManager::CallView() const {
    if (ChatBox* view = _callChatBox.Get()) return view;
    return _currentChatBox.Get();
}

// Turns a ringing call into a running one: the stop button now ends the call instead of
// withdrawing it, the last call row gives way to a running one, the tone ends and the microphone
// starts sending.
void VChatUIManager::ShowCalling(const std::string& name) {
    EventOfStopBtn = EventStopBtn::StopCall;
    ChatUi::Show(_btnCall.Get(), false);
    ChatUi::Show(_btnStopCall.Get(), true);
    // The running row names the partner by the conversation's display name, not the voice key.
    if (auto* view = CallView()) {
        // An empty display name counts as missing. The nickname from the voice name is used then,
        // so "1|ann" is shown as ann.
        const std::string shown = view->CommunicationData.DisplayName && !view->CommunicationData.DisplayName->empty()
                                      ? *view->CommunicationData.DisplayName
                                      : UserSupportData::FromVoiceName(name).Nickname.value_or("");
        view->DeleteLastCallElement();
        view->AddCallingElement(shown);
    }
    HideCallBanner();
    if (VChatSound* sound = CallSound()) sound->StopSound();
    if (auto* mic = Microphone()) mic->StartSendingAudio();
}

// Returns the window to its state without a call and writes the finished row. The view is chosen
// before _callChatBox is cleared, since that handle says where the row belongs.
void VChatUIManager::ShowCallStoped() {
    // The finished row goes to the call's own conversation, whichever is open now.
    ChatBox* view = _callChatBox.Get();
    // Without a tied conversation the current one takes the row, provided it is active. If it is
    // not, no row is written and the buttons, tone and microphone are still reset.
    if (!view)
        if (ChatBox* open = _currentChatBox.Get(); open && open->GetGameObject()->ActiveSelf()) view = open;
    if (view) {
        // The duration as it stands now, also when the running row was hidden meanwhile.
        for (auto* running : view->GetGameObject()->GetComponentsInChildren<CallingElement>(true))
            if (running->GetGameObject()->ActiveSelf()) running->CatchUp();
        // Must follow CatchUp: once the running row is removed, there is nothing left to bring up
        // to date.
        view->DeleteLastCallElement();
        view->AddCallStoped();
    }
    _callChatBox = {};
    HideCallBanner();
    if (auto* call = _btnCall.Get()) {
        call->GetGameObject()->SetActive(true);
        call->SetInteractable(true);
    }
    ChatUi::Show(_btnStopCall.Get(), false);
    EventOfStopBtn = EventStopBtn::None;
    if (VChatSound* sound = CallSound()) sound->StopSound();
    if (auto* mic = Microphone()) mic->StopSendingAudio();
}

// Calls the partner of the current conversation, except in an admin chat. Rows, buttons and tone
// change after CallSend has accepted, so a refused call leaves nothing behind but the message.
void VChatUIManager::OnClickCall() {
    VChatManager* m = Manager();
    ChatBox* view = _currentChatBox.Get();
    if (!m || !view || m->ChatType == VChatManager::EChatType::Admin) return;
    // One call at a time: the call under way keeps its row, its clock and its stop button.
    if (m->IsCall()) return;
    // No voice connection: a message, and no outgoing row or tone for a call nobody gets.
    if (!m->CallSend(view->CommunicationData.GetNicknameInPortal()))
        return ShowFlashMessage(VerrinLocalization::GetTranslationText("vc57"));
    // Until ShowCalling changes this to StopCall, a press on the stop button withdraws the call
    // rather than ending one.
    EventOfStopBtn = EventStopBtn::Cancel;
    _callChatBox = Handle<ChatBox>(view);
    view->AddCallToElement(static_cast<int32_t>(m->CurrentChatAccountType), view->CommunicationData.DisplayName.value_or(""));
    ChatUi::Show(_btnCall.Get(), false);
    ChatUi::Show(_btnStopCall.Get(), true);
    if (VChatSound* sound = CallSound()) sound->SoundCalling();
}

// EventOfStopBtn decides what the stop button means: None does nothing, StopCall ends a running
// call and Cancel withdraws an outgoing one. The manager is told first; ShowCallStoped then
// updates the window and sets the state back to None, so a second press has no effect.
void VChatUIManager::OnClickCallStop() {
    VChatManager* m = Manager();
    switch (EventOfStopBtn) {
        case EventStopBtn::None: return;
        case EventStopBtn::StopCall:
            if (m) m->CallingStop();
            break;
        case EventStopBtn::Cancel:
            if (m) m->CallCancel();
            break;
        case EventStopBtn::AnswerNo: break;
    }
    ShowCallStoped();
}

// Null without a manager or without a sound object in it. The callers test for that, and the call
// then goes on without tones.
VChatSound* VChatUIManager::CallSound() const {
    VChatManager* m = Manager();
    return m ? m->Sound.Get() : nullptr;
}

Voice::MumbleMicrophone* VChatUIManager::Microphone() const {
    VChatManager* m = Manager();
    return m ? m->MyMumbleMic.Get() : nullptr;
}

// ---- what is shown ----

bool VChatUIManager::WindowShown() const { return ChatUi::Shown(_container.Get()); }
bool VChatUIManager::ButtonEnabled() const { return _btnChat && _btnChat->Interactable(); }
bool VChatUIManager::MessageBadgeShown() const { return ChatUi::Shown(_notifyMessage.Get()); }
// Reads the caption itself rather than a flag, so it reports what the label says. Without a
// caption the result is false.
bool VChatUIManager::OfflineShown() const {
    return _btnChatCaption && _btnChatCaption->GetText() == kOfflineCaption;
}
bool VChatUIManager::CallBadgeShown() const { return ChatUi::Shown(_notifyCall.Get()); }
std::string VChatUIManager::BadgeText() const { return _txtMessageCount ? _txtMessageCount->GetText() : std::string(); }
// The text stays in the widget after the notice is hidden, so the notice must be showing for it to
// count; otherwise the result is empty.
std::string VChatUIManager::BlockNotice() const {
    return ChatUi::Shown(_notifyBlock.Get()) && _txtNotifyBlock ? _txtNotifyBlock->GetText() : std::string();
}
// Gives the text last set on the flash message without testing whether it is still on screen. The
// result is empty when the widget or its text field is missing.
std::string VChatUIManager::ToastText() const {
    if (!_flashMessage || !_flashMessage->Content) return {};
    return _flashMessage->Content->GetText();
}

// Three messages that arrive while the window is hidden give "hidden, unread 3, badge 3", and a
// waiting call adds ", call badge". The number after unread is the total, not the count of one
// conversation.
std::string VChatUIManager::Describe() const {
    return std::string(WindowShown() ? "open" : "hidden") + ", unread " + std::to_string(_unReadMsg) +
           (MessageBadgeShown() ? ", badge " + BadgeText() : "") + (CallBadgeShown() ? ", call badge" : "");
}
