/*
 * Lists the player's groups and, below one of them, the members of the group the player is in.
 * MapInfo fills the group rows and binds their clicks, and OnClickGroup and OnClickShowMembers
 * work by row index. AddNewUserToGroup and RemoveUserOnGroup keep the member rows and their count,
 * then call Size to update the figures and heights. Rows of both kinds are hidden and reused, so
 * an inactive member row means a free one.
 */
#include "voice/ui/PanelGroup.h"

#include "core/VerrinLocalization.h"
#include "voice/chat/VChatManager.h"
#include "voice/ui/ChatUi.h"
#include "voice/ui/VChatUIManager.h"

void PanelGroup::OnEnable() {
    VChatManager* m = VChatManager::Instance.Get();
    if (!m || !m->Connector) return;
    Platform::Handle<PanelGroup> self(this);
    m->Connector->GetListGroups(m->GetNickName(), m->GetAccountId(), [self](const GroupDataResponse& answer) {
        if (auto* mm = VChatManager::Instance.Get()) mm->HideLoading();
        if (auto* p = self.Get()) p->MapInfo(answer);
    });
}

void PanelGroup::MapInfo(const GroupDataResponse& data) {
    Platform::GameObject* sample = GroupSample.Get();
    Platform::GameObject* content = Content.Get();
    // Rows are cloned from the sample into the content, so without either of them there is nothing
    // to fill.
    if (!sample || !content) return;
    while (_listGroup.size() < data.ListData.size()) _listGroup.emplace_back(ChatUi::MakeRow<GroupElement>(sample, content));
    Platform::Handle<PanelGroup> self(this);
    for (size_t i = 0; i < _listGroup.size(); ++i) {
        GroupElement* row = _listGroup[i].Get();
        if (!row) continue;
        // Rows beyond the answer stay in the list but are hidden, ready for a longer answer.
        if (i >= data.ListData.size()) {
            row->GetGameObject()->SetActive(false);
            continue;
        }
        row->SetInfo(data.ListData[i]);
        // The click handlers capture the index and find the row again when clicked, so they hold
        // no pointer to it.
        const int id = static_cast<int>(i);
        ChatUi::OnClick(row->Button.Get(), this, [self, id] {
            if (auto* p = self.Get()) p->OnClickGroup(id);
        });
        ChatUi::OnClick(row->ButtonShowMembers.Get(), this, [self, id] {
            if (auto* p = self.Get()) p->OnClickShowMembers(id);
        });
        row->GetGameObject()->SetActive(true);
    }
}

void PanelGroup::OnClickGroup(int id) {
    VChatManager* m = VChatManager::Instance.Get();
    VChatUIManager* w = VChatUIManager::Instance.Get();
    // During a call or while in a group chat, the click only flashes a message. It returns before
    // the selection is touched, so the selected row stays as it was.
    if (m && m->IsCall()) {
        if (w) w->ShowFlashMessage(VerrinLocalization::GetTranslationText("vc70"));
        return;
    }
    if (m && m->ChatType == VChatManager::EChatType::Group) {
        if (w) w->ShowFlashMessage(VerrinLocalization::GetTranslationText("vc71"));
        return;
    }
    if (id < 0 || static_cast<size_t>(id) >= _listGroup.size()) return;
    _currentIndexShowMember = id;
    // Every row is deselected first, which leaves the clicked one as the only selected row.
    for (auto& g : _listGroup)
        if (auto* e = g.Get()) e->NotSelect();
    if (auto* e = _listGroup[id].Get()) e->Select();
}

void PanelGroup::OnClickShowMembers(int id) {
    VChatManager* m = VChatManager::Instance.Get();
    if (!m || !m->CurrentGroupData || id < 0 || static_cast<size_t>(id) >= _listGroup.size()) return;
    GroupElement* row = _listGroup[id].Get();
    // Members are known only for the group the player is in, so a click on another group's row
    // does nothing.
    if (!row || row->GroupData.CommunicationID != m->CurrentGroupData->CommunicationID) return;
    // The marker of the row that last had the list is cleared first; otherwise two rows could show
    // as open after the list moves.
    if (static_cast<size_t>(_currentIndexShowMember) < _listGroup.size())
        if (auto* last = _listGroup[_currentIndexShowMember].Get()) last->IsShowingMembers(-1);
    Platform::GameObject* members = PanelMembers.Get();
    if (!members) return;
    if (members->ActiveSelf()) {
        members->SetActive(false);
        row->IsShowingMembers(-1);
    } else {
        members->SetActive(true);
        members->SetSiblingIndex(id + 1);  // the list sits first in the content, so this is right below the row
        row->IsShowingMembers(1);
        _currentIndexShowMember = id;
    }
}

// The caller supplies the total in count; it is stored as given, not worked out from the rows
// shown here.
void PanelGroup::AddNewUserToGroup(int32_t count, const VoicePlayer& newUser) {
    _currentMembersCount = count;
    GroupMemberElement* member = nullptr;
    // Takes the first hidden row before cloning a new one, so members who come and go do not keep
    // adding rows.
    for (auto& h : _listMembers)
        if (auto* e = h.Get(); e && !e->GetGameObject()->ActiveSelf()) {
            member = e;
            break;
        }
    Platform::GameObject* sample = MemberSample.Get();
    if (!member && sample) {
        // Cloned beside the sample, under the same parent, and remembered for reuse.
        member = ChatUi::MakeRow<GroupMemberElement>(sample, sample->Parent());
        _listMembers.emplace_back(member);
    }
    if (member) {
        member->SetInfo(newUser.Session, newUser.Name);
        member->GetGameObject()->SetActive(true);
    }
    Size();
}

void PanelGroup::RemoveUserOnGroup(uint32_t session) {
    // Only a member shown here lowers the count.
    for (auto& h : _listMembers)
        if (auto* e = h.Get(); e && e->GetGameObject()->ActiveSelf() && e->Session == session) {
            // Hiding frees the row for the next member. A session that matches no visible row
            // leaves count and heights alone.
            e->GetGameObject()->SetActive(false);
            --_currentMembersCount;
            Size();
            return;
        }
}

// Writes the member count to the current group row and refits the heights. Four members and five
// group rows give 4 * 50 + 5 * 40 = 400, which is above 290 and becomes the content height.
void PanelGroup::Size() {
    if (static_cast<size_t>(_currentIndexShowMember) < _listGroup.size())
        if (auto* row = _listGroup[_currentIndexShowMember].Get()) row->UpdateUserAmount(_currentMembersCount);
    const float members = MemberHeight * static_cast<float>(_currentMembersCount);
    ChatUi::SetHeight(PanelMembers.Get(), members);
    const float total = members + GroupRowHeight * static_cast<float>(_listGroup.size());
    if (total > MinContentHeight) ChatUi::SetHeight(Content.Get(), total);
}

void PanelGroup::ResetAll() {
    ChatUi::Show(PanelMembers.Get(), false);
    // Hiding the rows is what empties the list: AddNewUserToGroup then reuses them from the first
    // one on.
    for (auto& h : _listMembers) ChatUi::Show(h.Get(), false);
    for (auto& g : _listGroup)
        if (auto* e = g.Get()) e->NotSelect();
}

// Collects visible members in the order their rows were created. The pointers are not owned by the
// caller.
std::vector<GroupMemberElement*> PanelGroup::ShownMembers() const {
    std::vector<GroupMemberElement*> out;
    for (auto& h : _listMembers)
        if (auto* e = h.Get(); e && e->GetGameObject()->ActiveSelf()) out.push_back(e);
    return out;
}
