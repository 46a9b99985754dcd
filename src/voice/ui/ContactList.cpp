/*
 * Keeps a pool of contact rows that grows on demand and is hidden, not destroyed, when the list is
 * disabled. Rows are cloned from the template, then bound to their index and shown; a click comes
 * back through that index and sets the selection that a later hide acts on.
 */
#include "voice/ui/ContactList.h"

#include "voice/ui/ChatUi.h"

void ContactList::EnsureRows(size_t count) {
    Platform::GameObject* sample = UserSample.Get();
    Platform::GameObject* content = Content.Get();
    if (!sample || !content) return;
    while (_rows.size() < count) _rows.emplace_back(ChatUi::MakeRow<UserEntry>(sample, content));
}

void ContactList::BindRow(size_t i) {
    UserEntry* entry = _rows[i].Get();
    if (!entry) return;
    Platform::Handle<ContactList> self(this);
    const int id = static_cast<int>(i);
    // The click carries the row's index, so a row must keep its place in _rows. The list is looked
    // up again at click time, and a click after it is gone does nothing.
    ChatUi::OnClick(entry->Button.Get(), this, [self, id] {
        if (auto* list = self.Get()) list->OnClickUser(id);
    });
    entry->GetGameObject()->SetActive(true);
}

// Hidden rows count too: 3 rows made with 1 shown still give 150 units.
void ContactList::SizeContent() { ChatUi::SetHeight(Content.Get(), RowHeight * static_cast<float>(_rows.size())); }

void ContactList::OnClickUser(int id) {
    if (id < 0 || static_cast<size_t>(id) >= _rows.size()) return;
    _currentIndexSelect = id;
    for (auto& r : _rows)
        if (auto* e = r.Get()) e->UnSelect();
    if (auto* e = _rows[id].Get()) e->Select();
}

void ContactList::HideSelected() {
    if (_rows.empty() || static_cast<size_t>(_currentIndexSelect) >= _rows.size()) return;
    ChatUi::Show(_rows[_currentIndexSelect].Get(), false);
}

// Walks the container's children instead of _rows, so rows that were reordered on screen come out
// in screen order.
std::vector<UserEntry*> ContactList::ShownRows() const {
    std::vector<UserEntry*> out;
    if (!Content) return out;
    for (auto* child : Content->Children())
        if (child->ActiveSelf())
            if (auto* e = child->GetComponent<UserEntry>()) out.push_back(e);
    return out;
}

void ContactList::OnDisable() {
    for (auto& r : _rows) ChatUi::Show(r.Get(), false);
}
