/*
 * Runs the friend request panel, which shows one of three notices: not a friend yet, request sent,
 * or request received. Each Show method stores the contact, and the sent and received ones also
 * the request's log id, for the button handlers to use later. A handler sends its request to the
 * connector, and the notice changes only once the server has accepted it; a refusal flashes a
 * message and leaves the panel as it is. Init must run before the first notice, since it finds the
 * widgets and binds the buttons.
 */
#include "voice/ui/PanelAddFriend.h"

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "lobby/LayoutKit.h"
#include "voice/chat/VChatManager.h"
#include "voice/ui/ChatUi.h"
#include "voice/ui/VChatUIManager.h"

namespace {
// Shared by sending and confirming: a negative answer from the server ends here, and without a
// window nothing is shown.
void Refused() {
    if (auto* w = VChatUIManager::Instance.Get()) w->ShowFlashMessage(VerrinLocalization::GetTranslationText("vc44"));
}
}  // namespace

// The paths start at this object and include the notice's name, because the three notices have
// children with the same names, such as TxtContent.
void PanelAddFriend::Init() {
    auto* go = GetGameObject();
    _notifyNotFriend = ChatUi::FindObject(go, "NotifyNotFriend");
    _btnAddFriend = ChatUi::Find<Platform::Button>(go, "NotifyNotFriend/BtnAddFriend");
    _btnSendFriendRequest = ChatUi::Find<Platform::Button>(go, "NotifyNotFriend/BtnSendRequest");
    _txtNotifyNotFriend = ChatUi::Find<Platform::Text>(go, "NotifyNotFriend/TxtContent");
    _ifFriendMessageRequest = ChatUi::Find<Platform::InputField>(go, "NotifyNotFriend/IfContent");
    _notifySentFriend = ChatUi::FindObject(go, "NotifySentFriend");
    _txtNotifySentFriend = ChatUi::Find<Platform::Text>(go, "NotifySentFriend/TxtContent");
    _btnCancel = ChatUi::Find<Platform::Button>(go, "NotifySentFriend/BtnCancel");
    _notifyReceivedFriend = ChatUi::FindObject(go, "NotifyReceivedFriend");
    _txtNotifyReceivedFriend = ChatUi::Find<Platform::Text>(go, "NotifyReceivedFriend/TxtContent");
    _txtReceivedMessage = ChatUi::Find<Platform::Text>(go, "NotifyReceivedFriend/Message/TxtMessage");
    _btnYes = ChatUi::Find<Platform::Button>(go, "NotifyReceivedFriend/BtnYes");
    _btnNo = ChatUi::Find<Platform::Button>(go, "NotifyReceivedFriend/BtnNo");
    LayoutKit::Bind(this, _btnAddFriend, &PanelAddFriend::OnClickAddFriend);
    LayoutKit::Bind(this, _btnSendFriendRequest, &PanelAddFriend::OnClickSendRequest);
    LayoutKit::Bind(this, _btnCancel, &PanelAddFriend::OnClickCancelRequest);
    LayoutKit::Bind(this, _btnYes, &PanelAddFriend::OnClickAccept);
    LayoutKit::Bind(this, _btnNo, &PanelAddFriend::OnClickNotAccept);
}

// Wakes the panel itself first, as a notice inside an inactive panel would stay invisible. The
// other two notices are hidden in the same pass, so two can't be shown together.
void PanelAddFriend::ShowOnly(Platform::GameObject* notice) {
    GetGameObject()->SetActive(true);
    for (auto* n : {_notifyNotFriend.Get(), _notifySentFriend.Get(), _notifyReceivedFriend.Get()})
        ChatUi::Show(n, n == notice);
}

void PanelAddFriend::ShowNotFriend(int32_t accountId, const std::string& nickname) {
    // Kept for the later clicks, which get no arguments of their own.
    _accountId = accountId;
    _nickname = nickname;
    ShowOnly(_notifyNotFriend.Get());
    ChatUi::Show(_ifFriendMessageRequest.Get(), false);
    if (_txtNotifyNotFriend)
        _txtNotifyNotFriend->SetText(Utils::FormatPhrase("vc58", {Utils::EscapeRichText(nickname)}));
}

void PanelAddFriend::ShowSentAddFriend(int32_t accountId, const std::string& nickname, int64_t logId) {
    _accountId = accountId;
    _nickname = nickname;
    // Cancelling sends this id back, so it has to belong to the request shown.
    _logId = logId;
    ShowOnly(_notifySentFriend.Get());
    if (_txtNotifySentFriend)
        _txtNotifySentFriend->SetText(Utils::FormatPhrase("vc59", {Utils::EscapeRichText(nickname)}));
}

void PanelAddFriend::ShowReceivedFriend(int32_t accountId, const std::string& nickname, const std::string& message,
                                        int64_t logId, UserEntry* userSentRequest) {
    // Held as a handle because the row may be gone by the time an accept is answered;
    // OnClickAccept checks it again.
    _userSelect = Platform::Handle<UserEntry>(userSentRequest);
    _accountId = accountId;
    _nickname = nickname;
    _logId = logId;
    ShowOnly(_notifyReceivedFriend.Get());
    if (_txtNotifyReceivedFriend)
        _txtNotifyReceivedFriend->SetText(Utils::FormatPhrase("vc60", {Utils::EscapeRichText(nickname)}));
    // The message is text written by another player, so it is escaped like the name.
    if (_txtReceivedMessage) _txtReceivedMessage->SetText(Utils::EscapeRichText(message));
}

// First of two steps: this only opens the message field and swaps the buttons. Nothing is sent
// until OnClickSendRequest.
void PanelAddFriend::OnClickAddFriend() {
    ChatUi::Show(_ifFriendMessageRequest.Get(), true);
    ChatUi::Show(_btnAddFriend.Get(), false);
    ChatUi::Show(_btnSendFriendRequest.Get(), true);
}

void PanelAddFriend::OnClickSendRequest() {
    VChatManager* manager = VChatManager::Instance.Get();
    if (!manager || !manager->Connector) return;
    Platform::Handle<PanelAddFriend> self(this);
    // A missing input field sends an empty message rather than stopping the request.
    const std::string text = _ifFriendMessageRequest ? _ifFriendMessageRequest->GetText() : std::string();
    manager->Connector->RequestAddFriend(manager->GetNickName(), _nickname, manager->GetAccountId(), _accountId, text,
                                         [self](const VChatResponse& answer) {
                                             // The answer comes through a callback, so the panel
                                             // is looked up again and the answer is dropped if it
                                             // no longer exists.
                                             PanelAddFriend* p = self.Get();
                                             if (!p) return;
                                             if (answer.Response < 0) return Refused();
                                             // An answer that is not negative is the new request's
                                             // log id: 120 is stored as _logId, and a later cancel
                                             // sends 120.
                                             p->ShowSentAddFriend(p->_accountId, p->_nickname, answer.Response);
                                         });
}

// Common path for cancel, decline and accept, which differ only in the status sent and in what
// follows. onDone runs only if the panel still exists and the answer is 0 or more.
void PanelAddFriend::Confirm(int32_t status, std::function<void(PanelAddFriend&)> onDone) {
    VChatManager* manager = VChatManager::Instance.Get();
    if (!manager || !manager->Connector) return;
    Platform::Handle<PanelAddFriend> self(this);
    manager->Connector->ConfirmAccountRequests(_logId, manager->GetAccountId(), _accountId, status,
                                               [self, onDone](const VChatResponse& answer) {
                                                   PanelAddFriend* p = self.Get();
                                                   if (!p) return;
                                                   if (answer.Response < 0) return Refused();
                                                   onDone(*p);
                                               });
}

void PanelAddFriend::OnClickCancelRequest() {
    // Status 4 withdraws the player's own request. The panel then returns to the first notice for
    // the same contact, from which a new request can be sent.
    Confirm(4, [](PanelAddFriend& p) { p.ShowNotFriend(p._accountId, p._nickname); });
}

void PanelAddFriend::OnClickNotAccept() {
    // Status 3 declines the other side's request and ends on the same notice as a cancel.
    Confirm(3, [](PanelAddFriend& p) { p.ShowNotFriend(p._accountId, p._nickname); });
}

void PanelAddFriend::OnClickAccept() {
    // Status 2 accepts. Only the received notice is hidden, and the panel object itself stays
    // active. If the row has gone meanwhile, the accept still stands and just the row update is
    // skipped.
    Confirm(2, [](PanelAddFriend& p) {
        ChatUi::Show(p._notifyReceivedFriend.Get(), false);
        UserEntry* row = p._userSelect.Get();
        if (!row) return;
        VchatAccountModel record;
        record.LogID = static_cast<int32_t>(p._logId);
        // The row takes its new data before Select, so the selection works on the accepted contact
        // and not on the old request.
        row->SetInfo(EAccountChatType::NormalUser, p._accountId, p._nickname, true, &record);
        row->Select();
    });
}

// Gives the object name of the visible notice, or an empty string when none is shown or the panel
// itself is switched off.
std::string PanelAddFriend::ShownNotice() const {
    for (auto* n : {_notifyNotFriend.Get(), _notifySentFriend.Get(), _notifyReceivedFriend.Get()})
        if (ChatUi::Shown(n) && GetGameObject()->ActiveSelf()) return n->Name();
    return {};
}

// Compares against the object names that Init looks up, so renaming a notice in the layout means
// changing both places.
std::string PanelAddFriend::NoticeText() const {
    const std::string shown = ShownNotice();
    if (shown == "NotifyNotFriend" && _txtNotifyNotFriend) return _txtNotifyNotFriend->GetText();
    if (shown == "NotifySentFriend" && _txtNotifySentFriend) return _txtNotifySentFriend->GetText();
    if (shown == "NotifyReceivedFriend" && _txtNotifyReceivedFriend) return _txtNotifyReceivedFriend->GetText();
    return {};
}
