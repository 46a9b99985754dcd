#pragma once
// VChatUIManager: the chat window over every scene. An open button with a message badge and a
// call badge; a contacts half (address book with support, agency, friends and groups; history;
// block list; nickname search) and a conversation half (private views, the group view, input,
// call buttons, microphone and the More menu). The voice-chat manager drives it through
// IVChatWindow; the window asks the manager to open conversations and send, and the voice-chat
// service to block, unblock and remove friends.
//
// Private views are keyed by the partner's voice user name ("portal|nickname"): the sender as
// the voice server names it for received messages, the partner record's name for views the
// service opens. A message can land only in its sender's conversation; titles show the display
// name.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/FlashMessageManager.h"
#include "net/records/AccountModel.h"
#include "net/rest/RestAnswer.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "voice/chat/IVChatWindow.h"
#include "voice/ui/ChatBox.h"
#include "voice/ui/ChatNormalContent.h"

class PanelAgency;
class PanelCalling;
class VChatSound;
namespace Voice {
class MumbleMicrophone;
}
class PanelFriend;
class PanelBlock;
class PanelGroup;
class PanelSearch;
class PanelAddFriend;
class UserEntry;

class VChatUIManager : public Platform::Component, public IVChatWindow {
public:
    enum class EventStopBtn : int32_t { None = 0, Cancel = 1, AnswerNo = 2, StopCall = 3 };

    static inline Platform::Handle<VChatUIManager> Instance;

    // Finds a player by nickname; empty: the app core's REST connector.
    std::function<void(const std::string&, std::function<void(const AccountModel&)>, RestAnswer::FailText)>
        CheckAccountExist;

    EventStopBtn EventOfStopBtn = EventStopBtn::None;

    // ---- the manager's calls ----
    void EnableVoiceChat(bool isEnable) override;
    void AuthenSuccess() override;
    void Disconnect() override;
    void ConnectionLost() override;
    void ShowChatBox(EAccountChatType accountType, const UserSupportData& data, bool isNewCallFrom, bool isNewMessage,
                     Platform::GameObject* currentUser) override;
    void HideChatBox(int32_t accountType, const std::string& displayName) override;
    void ShowFlashMessage(const std::string& text) override;
    void MapVChatMessage(int32_t code) override;
    static std::string MapVChatMessageText(int32_t code);
    void ShowChatGroup() override;
    void OnClickLeaveGroup() override;
    void AddUserToGroup(int32_t count, VoicePlayer* row) override;
    void ShowUserJoinOrLeaveGroup(int32_t state, uint32_t session, const std::string& name) override;
    void ShowUserTalking(uint32_t session, bool isTalking) override;
    void ReceiveNewPrivateMsg(int32_t accountType, const VChatMessageModel& message, const std::string& sender) override;
    void ReceiveNewGroupMsg(const std::string& displayName, const std::string& text) override;
    void ShowCallFrom(int32_t accountType, const UserSupportData& data) override;
    void ShowCalling(const std::string& name) override;
    void ShowCallStoped() override;

    // ---- rows and panels ----
    void ShowAdminChatBox();
    void ShowNotifyBlock(const std::string& nickName, int32_t accountBlockId, int32_t accountBlockType, UserEntry* user);
    void ShowNotifyNotFriend(int32_t accountId, const std::string& nickName);
    void ShowNotifySentFriend(int32_t accountId, const std::string& nickName, int64_t logId);
    void ShowNotifyReceivedFriend(int32_t accountId, const std::string& nickName, const std::string& message,
                                  int64_t logId, UserEntry* userSentRequest);
    void OnClickJoinGroup();
    void QuickOpenVoiceChat(int32_t type, int32_t agencyType, const std::string& nickname, int siblingIndex);

    // ---- controls ----
    void OnClickOpenChat();
    void OnClickCloseChat();
    void OnClickMinimize();
    void OnClickTabAddress();
    void OnClickTabHistory();
    void OnClickTabListBlock();
    void OnClickTabSupport(bool isOn);
    void OnClickTabAgency(bool isOn);
    void OnClickTabFriend(bool isOn);
    void OnClickTabGroup(bool isOn);
    void OnClickSearch();
    void OnClickSendMessage();
    void OnClickCall();
    void OnClickCallStop();
    void OnClickMic(bool isCheck);
    void OnClickMore();
    void OnClickBlock();
    void OnClickRemoveFriend();
    void OnClickUnblock();

    // ---- what is shown (tests and the dump) ----
    bool WindowShown() const;
    bool ButtonEnabled() const;
    int32_t UnreadCount() const { return _unReadMsg; }
    // Messages waiting in the conversation of this key (not the open one).
    int32_t UnreadOf(const std::string& key) const;
    // The same for a contact row's nickname, whatever portal the key names.
    int32_t UnreadOfNickname(const std::string& nickname) const;
    // The partners of the conversations with unread messages, in key order.
    std::vector<UserSupportData> UnreadSenders() const;
    // The open button shows the chat offline.
    bool OfflineShown() const;
    PanelCalling* CallBanner() const { return _callBanner.Get(); }
    bool MessageBadgeShown() const;
    bool CallBadgeShown() const;
    std::string BadgeText() const;
    bool Pending() const { return _isNewCommunication; }
    const std::string& PendingKey() const { return _newCommunicationKey; }
    ChatBox* CurrentChatBox() const { return _currentChatBox.Get(); }
    ChatBox* ChatBoxOf(const std::string& key) const;
    size_t ChatBoxCount() const { return _listChatBox.size(); }
    ChatNormalContent* GroupContent() const { return _chatGroupContent.Get(); }
    std::string Title() const { return _txtChatTitle ? _txtChatTitle->GetText() : std::string(); }
    std::string Input() const { return _ifChat ? _ifChat->GetText() : std::string(); }
    void SetInput(const std::string& text) {
        if (_ifChat) _ifChat->SetText(text);
    }
    void SetSearch(const std::string& text) {
        if (_ifSearch) _ifSearch->SetText(text);
    }
    std::string BlockNotice() const;
    std::string ToastText() const;
    bool MicOn() const { return _toggleMic && _toggleMic->IsOn(); }
    std::string ActiveSubTab() const;

    std::string Describe() const override;
    std::string TypeName() const override { return "VChatUIManager"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The manager's call sounds and microphone, when there are.
    VChatSound* CallSound() const;
    Voice::MumbleMicrophone* Microphone() const;
    void FindWidgets();
    void BindControls();
    void ShowOnlyView(ChatBox* view);
    // A private conversation shown with its head (title, more, the microphone on).
    void ShowConversation(ChatBox* view, const std::string& title);
    // The group's view and state closed (no channel move).
    void CloseGroup();
    // The conversation title, with the name's markup escaped.
    void SetTitle(const std::string& name);
    // The unread mark of a conversation's contact rows.
    void SetUnread(const ChatBox& view, int32_t count);
    // The conversation of the call under way (placed or received); the open one without a call.
    ChatBox* CallView() const;
    ChatBox* CreateChatBox(const UserSupportData& data, const std::string& key);
    void MarkPending(const std::string& key, int32_t type);
    void ShowTab(Platform::GameObject* panel);
    static constexpr const char* kOnlineCaption = "Chat";
    static constexpr const char* kOfflineCaption = "Offline";
    // The open button online (taps open the window) or offline (greyed, its caption saying so).
    void SetOnline(bool online);
    // The open button takes taps again: something rings or waits behind it.
    void Reachable();
    // The conversation or group view the player has open in the window; none.
    Platform::Component* OpenView() const;
    // Opens the conversation of the call under way (the banner's answer).
    void OpenCallView();
    void HideCallBanner();
    void ShowSubTab(Platform::GameObject* panel);
    void StopMicrophone();

    // Open button and frame.
    Platform::Handle<Platform::Button> _btnChat, _btnCloseChat, _btnMinimize, _btnSearchFriend, _btnSearchToAddFriend;
    Platform::Handle<Platform::GameObject> _notifyMessage, _notifyCall, _container;
    Platform::Handle<Platform::Text> _txtMessageCount, _txtWelcome;
    Platform::Handle<Platform::InputField> _ifSearch;
    // Conversation half.
    Platform::Handle<Platform::GameObject> _panelChat, _emptyBg, _panelMore;
    Platform::Handle<Platform::Text> _txtChatTitle;
    Platform::Handle<Platform::Button> _btnCall, _btnStopCall, _btnLeaveGroup, _btnMore, _btnBlock, _btnDelete, _btnSend;
    Platform::Handle<Platform::InputField> _ifChat;
    Platform::Handle<Platform::Toggle> _toggleMic;
    Platform::Handle<ChatBox> _currentChatBox;
    Platform::Handle<ChatBox> _callChatBox;  // the conversation of the call under way
    Platform::Handle<PanelCalling> _callBanner;  // an incoming call over another open conversation
    Platform::Handle<Platform::Text> _btnChatCaption;  // "Chat", or "Offline" while offline
    std::map<std::string, int32_t> _unreadByKey;  // unread messages by conversation key
    Platform::Handle<ChatNormalContent> _chatGroupContent;
    Platform::Handle<Platform::ScrollRect> _chatScrollRect;
    Platform::Handle<Platform::GameObject> _chatBoxTemplate;
    std::map<std::string, Platform::Handle<ChatBox>> _listChatBox;
    // Block notice.
    Platform::Handle<Platform::GameObject> _notifyBlock;
    Platform::Handle<Platform::Button> _btnUnBlock;
    Platform::Handle<Platform::Text> _txtNotifyBlock;
    int32_t _accountBlockId = 0, _accountBlockType = 0;
    // Contacts half.
    Platform::Handle<Platform::GameObject> _panelMenu, _panelAddress, _panelHistory, _panelSupport;
    Platform::Handle<Platform::Button> _btnAddress, _btnHistory, _btnListBlock;
    Platform::Handle<Platform::Toggle> _toggleSupport, _toggleAgency, _toggleFriend, _toggleGroup;
    Platform::Handle<PanelAgency> _panelAgency;
    Platform::Handle<PanelFriend> _panelFriend;
    Platform::Handle<PanelBlock> _panelBlock;
    Platform::Handle<PanelGroup> _panelGroup;
    Platform::Handle<PanelSearch> _panelSearch;
    Platform::Handle<PanelAddFriend> _panelAddFriend;
    Platform::Handle<UserEntry> _userAdmin;
    Platform::Handle<UserEntry> _currentUserSelect;
    Platform::Handle<FlashMessageManager> _flashMessage;
    // Pending conversation.
    bool _isNewCommunication = false;
    std::string _newCommunicationKey;
    int32_t _newChatType = -1;
    std::string _adminCommunicationKey;
    int32_t _unReadMsg = 0;
    bool _built = false;
};
