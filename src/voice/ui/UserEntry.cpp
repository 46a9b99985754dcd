/*
 * Turns one contact row into an action: SetInfo fills it with an account, and Select marks it
 * focused and routes the tap to the window or the manager by account type. SetUnread, SetInfo and
 * Select run Init first, which looks up the child widgets once. A block overrides the type for
 * ordinary contacts, and SetInfo and SetBlockInfo both redraw the lock. SetInfo leaves the unread
 * count as it was.
 */
#include "voice/ui/UserEntry.h"

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "voice/chat/VChatManager.h"
#include "voice/ui/ChatUi.h"
#include "voice/ui/VChatUIManager.h"

// Repeated calls return at the flag. OnCloned clears it, so a copied row looks up its own children
// again.
void UserEntry::Init() {
    if (_isInit) return;
    _isInit = true;
    auto* go = GetGameObject();
    Button = Platform::Handle<Platform::Button>(go->GetComponent<Platform::Button>());
    _imgAvatar = ChatUi::Find<Platform::Image>(go, "Icon");
    _txtName = ChatUi::Find<Platform::Text>(go, "TxtName");
    _imgStatus = ChatUi::Find<Platform::Image>(go, "ImgStatus");
    _focusObj = ChatUi::FindObject(go, "Focus");
    _unreadMark = ChatUi::FindObject(go, "UnReadMsg");
    _txtUnread = ChatUi::Find<Platform::Text>(go, "UnReadMsg/TxtCount");
    ChatUi::Show(_imgStatus.Get(), false);
}

void UserEntry::SetUnread(int32_t count) {
    Init();
    _unread = count;
    // A negative count hides the mark just as 0 does, while the stored value and the text keep
    // what was passed.
    ChatUi::Show(_unreadMark.Get(), count > 0);
    if (_txtUnread) _txtUnread->SetText(std::to_string(count));
}

void UserEntry::SetInfo(EAccountChatType accountType, int32_t accountId, const std::string& nickname, bool isFriend,
                        const VchatAccountModel* accountData) {
    Init();
    // The row keeps its own copy, so accountData need not outlive the call. Null resets the copy
    // to a default record and, further down, leaves the row unblocked.
    _accountData = accountData ? *accountData : VchatAccountModel{};
    AccountType = accountType;
    AccountId = accountId;
    NickName = nickname;
    if (_txtName) _txtName->SetText(Utils::EscapeRichText(nickname));
    const char* avatar = nullptr;
    switch (accountType) {
        case EAccountChatType::NormalUser: avatar = "SprNormalUser"; break;
        case EAccountChatType::Support: avatar = "SprSupport"; break;
        case EAccountChatType::Agency: avatar = "SprAgency"; break;
        case EAccountChatType::UserNotFriend: avatar = "SprUserNotFriend"; break;
        case EAccountChatType::SentAddFriend: avatar = "SprSendAddFriend"; break;
        case EAccountChatType::RecievedAddFriend: avatar = "SprRecievedAddFriend"; break;
        // UserFriend and Admin, for example, have no case here, so such a row keeps the picture it
        // already shows.
        default: break;
    }
    if (avatar) ChatUi::SetPicture(_imgAvatar.Get(), avatar);
    _isFriend = isFriend;
    _isBlock = accountData && accountData->IsBlock == 1;
    ShowLock();
}

void UserEntry::SetBlockInfo(bool isBlock) {
    // Record and flag change together, so AccountData() and IsBlock() keep agreeing.
    _accountData.IsBlock = isBlock ? 1 : 0;
    _isBlock = isBlock;
    ShowLock();
}

void UserEntry::ShowLock() {
    if (_isBlock) ChatUi::SetPicture(_imgStatus.Get(), "SprIconLock");
    ChatUi::Show(_imgStatus.Get(), _isBlock);
}

bool UserEntry::Selected() const { return ChatUi::Shown(_focusObj.Get()); }
std::string UserEntry::AvatarName() const { return _imgAvatar ? _imgAvatar->SpriteName() : std::string(); }

void UserEntry::Select() {
    Init();
    ChatUi::Show(_focusObj.Get(), true);
    VChatUIManager* window = VChatUIManager::Instance.Get();
    VChatManager* manager = VChatManager::Instance.Get();
    if (!window || !manager) return;
    switch (AccountType) {
        // Admin and Support return before the block test, so a lock on such a row does not stop
        // its conversation.
        case EAccountChatType::Admin: window->ShowAdminChatBox(); return;
        case EAccountChatType::Support:
            // A running call is tested first, then an open group: either gives a flash message
            // instead of a switch. With support already the current chat, the tap changes nothing
            // but the focus.
            if (manager->IsCall())
                window->ShowFlashMessage(VerrinLocalization::GetTranslationText("vc70"));
            else if (manager->ChatType == VChatManager::EChatType::Group)
                window->ShowFlashMessage(VerrinLocalization::GetTranslationText("vc71"));
            else if (manager->ChatType != VChatManager::EChatType::Support)
                manager->OnClickChatSupport();
            return;
        default: break;
    }
    if (_isBlock) {
        window->ShowNotifyBlock(NickName, AccountId, static_cast<int32_t>(AccountType), this);
        return;
    }
    switch (AccountType) {
        case EAccountChatType::NormalUser:
        case EAccountChatType::UserFriend:
            manager->OnClickChatFriend(AccountId, NickName, static_cast<int32_t>(AccountType), _accountData.LogID,
                                       GetGameObject());
            break;
        case EAccountChatType::UserNotFriend: window->ShowNotifyNotFriend(AccountId, NickName); break;
        case EAccountChatType::SentAddFriend: window->ShowNotifySentFriend(AccountId, NickName, _accountData.LogID); break;
        case EAccountChatType::RecievedAddFriend:
            window->ShowNotifyReceivedFriend(AccountId, NickName, _accountData.Messages.value_or(""), _accountData.LogID,
                                             this);
            break;
        default: break;
    }
}

void UserEntry::UnSelect() { ChatUi::Show(_focusObj.Get(), false); }

std::string UserEntry::Describe() const {
    return NickName + " type " + std::to_string(static_cast<int32_t>(AccountType)) + (_isBlock ? " blocked" : "") +
           (Selected() ? " selected" : "") + (_unread > 0 ? " unread " + std::to_string(_unread) : "");
}
