/*
 * Asks for the blocked accounts whenever the panel is enabled and fills the rows inherited from
 * ContactList with the answer. Rows are kept between fills and rewritten in answer order.
 */
#include "voice/ui/PanelBlock.h"

#include "voice/chat/VChatManager.h"
#include "voice/ui/ChatUi.h"

void PanelBlock::OnEnable() {
    VChatManager* manager = VChatManager::Instance.Get();
    if (!manager || !manager->Connector) return;
    Platform::Handle<PanelBlock> self(this);
    manager->Connector->GetListBlock(manager->GetAccountId(), [self](const ListAccountResponse& answer) {
        if (auto* m = VChatManager::Instance.Get()) m->HideLoading();
        if (auto* panel = self.Get()) panel->MapInfo(answer);
    });
}

void PanelBlock::MapInfo(const ListAccountResponse& data) {
    EnsureRows(data.ListData.size());
    // Bounded by both sizes, so an answer longer than the row list cannot index past its end.
    for (size_t i = 0; i < data.ListData.size() && i < _rows.size(); ++i) {
        const VchatAccountModel& c = data.ListData[i];
        if (UserEntry* row = _rows[i].Get())
            row->SetInfo(static_cast<EAccountChatType>(c.AccountType), c.AccountID, c.Nickname.value_or(""), true, &c);
        BindRow(i);
    }
    // Rows left over from a longer earlier answer are hidden and stay available for the next one.
    for (size_t i = data.ListData.size(); i < _rows.size(); ++i) ChatUi::Show(_rows[i].Get(), false);
    SizeContent();
}
