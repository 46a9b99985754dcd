/*
 * Shows one search result and decides from the player's contact list which kind of entry it is.
 * ShowResultSearch hides the row and fetches the contacts, MapResult classifies the nickname and
 * shows the row again, and a click selects it.
 */
#include "voice/ui/PanelSearch.h"

#include "voice/chat/VChatManager.h"
#include "voice/ui/ChatUi.h"

void PanelSearch::Start() {
    UserEntry* row = UserSearchResult.Get();
    if (!row) return;
    row->Init();
    Platform::Handle<PanelSearch> self(this);
    ChatUi::OnClick(row->Button.Get(), this, [self] {
        if (auto* p = self.Get()) p->OnClickUser();
    });
}

void PanelSearch::ShowResultSearch(int32_t accountId, const std::string& nickname) {
    UserEntry* row = UserSearchResult.Get();
    if (!row) return;
    row->Init();
    // Hidden until the answer comes, so the previous result is not taken for the new one.
    ChatUi::Show(row, false);
    VChatManager* manager = VChatManager::Instance.Get();
    if (!manager || !manager->Connector) return;
    Platform::Handle<PanelSearch> self(this);
    manager->Connector->GetListAccountRequests(
        manager->GetAccountId(), 0, [self, accountId, nickname](const ListAccountResponse& answer) {
            if (auto* m = VChatManager::Instance.Get()) m->HideLoading();
            if (auto* p = self.Get()) p->MapResult(accountId, nickname, answer);
        });
}

void PanelSearch::MapResult(int32_t accountId, const std::string& nickname, const ListAccountResponse& data) {
    UserEntry* row = UserSearchResult.Get();
    if (!row) return;
    const VchatAccountModel* found = nullptr;
    for (const auto& c : data.ListData)
        if (c.Nickname && *c.Nickname == nickname) {
            // Points into data, so it is valid only during this call. The first match wins.
            found = &c;
            break;
        }
    // A record without a known Type (1 sent, 2 received, 3 friends) says nothing: not found.
    if (found && (found->Type < 1 || found->Type > 3)) found = nullptr;
    // Only a nickname without a usable contact record keeps the searched account id; the other
    // cases take the id from the record.
    if (!found)
        row->SetInfo(EAccountChatType::UserNotFriend, accountId, nickname, false, nullptr);
    else if (found->Type == 1)
        row->SetInfo(EAccountChatType::SentAddFriend, found->AccountID, nickname, false, found);
    else if (found->Type == 2)
        row->SetInfo(EAccountChatType::RecievedAddFriend, found->AccountID, nickname, false, found);
    else if (found->Type == 3)
        row->SetInfo(EAccountChatType::NormalUser, found->AccountID, nickname, true, found);
    ChatUi::Show(row, true);
}

void PanelSearch::OnClickUser() {
    if (auto* row = UserSearchResult.Get()) row->Select();
}
