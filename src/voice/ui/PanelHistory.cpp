/*
 * Fetches the communication history when the panel is enabled and writes it into rows cloned from
 * a sample. MapInfo adds only the rows that are lacking and reuses the rest, so the list never
 * grows past MaxRows.
 */
#include "voice/ui/PanelHistory.h"

#include <algorithm>

#include "voice/chat/VChatManager.h"
#include "voice/ui/ChatUi.h"

void PanelHistory::OnEnable() {
    VChatManager* m = VChatManager::Instance.Get();
    if (!m || !m->Connector) return;
    Platform::Handle<PanelHistory> self(this);
    m->Connector->GetCommunicationHistory(m->GetNickName(), m->GetAccountId(), [self](const HistoryDataResponse& answer) {
        if (auto* mm = VChatManager::Instance.Get()) mm->HideLoading();
        if (auto* p = self.Get()) p->MapInfo(answer);
    });
}

void PanelHistory::MapInfo(const HistoryDataResponse& data) {
    Platform::GameObject* sample = HistorySample.Get();
    Platform::GameObject* content = Content.Get();
    if (!sample || !content) return;
    // An answer with 35 records fills 20 rows, and one with 7 fills 7.
    const size_t n = std::min(data.ListData.size(), MaxRows);
    while (_listHistory.size() < n) _listHistory.emplace_back(ChatUi::MakeRow<HistoryElement>(sample, content));
    // Runs over all existing rows, not just the first n, so that rows from a longer earlier answer
    // get hidden.
    for (size_t i = 0; i < _listHistory.size(); ++i) {
        HistoryElement* row = _listHistory[i].Get();
        if (!row) continue;
        if (i < n) {
            const auto& e = data.ListData[i];
            // A record without a title or time is shown with empty text in its place.
            row->SetInfo(e.AccountType, e.Type, e.Title.value_or(""), e.UpdateTime.value_or(""));
        }
        row->GetGameObject()->SetActive(i < n);
    }
    ChatUi::SetHeight(content, RowHeight * static_cast<float>(_listHistory.size()));
}

std::vector<HistoryElement*> PanelHistory::ShownRows() const {
    std::vector<HistoryElement*> out;
    for (auto& h : _listHistory)
        if (auto* e = h.Get(); e && e->GetGameObject()->ActiveSelf()) out.push_back(e);
    return out;
}
