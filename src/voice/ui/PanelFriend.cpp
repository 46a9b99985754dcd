/*
 * Fetches contacts and friend requests when the panel is enabled, merges in senders of unread
 * messages, and writes the result into the reusable rows of ContactList. The merged list
 * _listUserData and _rows share one index, while the order on screen is set separately through
 * sibling positions.
 */
#include "voice/ui/PanelFriend.h"

#include "voice/chat/VChatManager.h"
#include "voice/ui/ChatUi.h"
#include "voice/ui/VChatUIManager.h"

void PanelFriend::OnEnable() {
    VChatManager* manager = VChatManager::Instance.Get();
    if (!manager || !manager->Connector) return;
    Platform::Handle<PanelFriend> self(this);
    manager->Connector->GetListAccountRequests(manager->GetAccountId(), 0, [self](const ListAccountResponse& answer) {
        if (auto* m = VChatManager::Instance.Get()) m->HideLoading();
        if (auto* panel = self.Get()) panel->MapInfo(answer);
    });
}

void PanelFriend::MapInfo(const ListAccountResponse& data) {
    _listUserData.clear();
    for (const auto& contact : data.ListData)
        if (contact.AccountType != static_cast<int32_t>(EAccountChatType::Agency)) _listUserData.push_back(contact);
    // A sender of unread messages without a row of the list gets one at its end, so that every
    // message can be seen: its row opens the conversation as a friend's does.
    if (auto* window = VChatUIManager::Instance.Get())
        for (const UserSupportData& sender : window->UnreadSenders()) {
            const std::string nick = sender.Nickname.value_or("");
            bool listed = false;
            // Compared by nickname. Because added senders join the same list, a sender reported
            // twice still gets one row.
            for (const auto& c : _listUserData) listed = listed || c.Nickname.value_or("") == nick;
            if (listed || nick.empty()) continue;
            VchatAccountModel row;
            row.AccountID = sender.AccountID;
            row.Nickname = nick;
            // Type 3 sends the added row through the friend branch below, so it opens like any
            // friend's row.
            row.Type = 3;
            _listUserData.push_back(row);
        }
    EnsureRows(_listUserData.size());
    // An earlier fill may have moved request rows to the top. Putting siblings back in index order
    // first keeps those old moves out of the new order.
    for (size_t i = 0; i < _rows.size(); ++i)
        if (auto* e = _rows[i].Get()) e->GetGameObject()->SetSiblingIndex(static_cast<int>(i));
    for (size_t i = 0; i < _listUserData.size() && i < _rows.size(); ++i) {
        const VchatAccountModel& c = _listUserData[i];
        UserEntry* row = _rows[i].Get();
        if (!row) continue;
        const std::string nick = c.Nickname.value_or("");
        if (c.Type == 1 || c.Type == 2) {
            row->SetInfo(c.Type == 1 ? EAccountChatType::SentAddFriend : EAccountChatType::RecievedAddFriend, c.AccountID,
                         nick, false, &c);
            // Each request goes above the previous one: friend A, request B, request C end up as
            // C, B, A.
            row->GetGameObject()->SetAsFirstSibling();
        } else if (c.Type == 3) {
            row->SetInfo(EAccountChatType::NormalUser, c.AccountID, nick, true, &c);
        }
        // Messages that came before the list did wait on their sender's row.
        if (auto* window = VChatUIManager::Instance.Get()) row->SetUnread(window->UnreadOfNickname(nick));
        // Bound by the index in _rows, which the sibling moves above do not change.
        BindRow(i);
    }
    for (size_t i = _listUserData.size(); i < _rows.size(); ++i) ChatUi::Show(_rows[i].Get(), false);
    SizeContent();
}
