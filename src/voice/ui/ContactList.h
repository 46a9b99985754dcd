#pragma once
// ContactList: the rows of a contact list panel (friends, blocks): copies of a row template under
// the list's container, made on demand and kept; the container is 50 units a row that exists.

#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "voice/ui/UserEntry.h"

class ContactList : public Platform::Component {
public:
    static constexpr float RowHeight = 50;

    Platform::Handle<Platform::GameObject> UserSample, Content;

    void OnClickUser(int id);
    // Hides the row last clicked (the contact was removed or unblocked).
    void HideSelected();
    const std::vector<Platform::Handle<UserEntry>>& Rows() const { return _rows; }
    // The shown rows in their order in the container.
    std::vector<UserEntry*> ShownRows() const;
    int CurrentIndex() const { return _currentIndexSelect; }

protected:
    void OnDisable() override;
    // Creates rows until there are `count`.
    void EnsureRows(size_t count);
    void BindRow(size_t i);
    void SizeContent();

    std::vector<Platform::Handle<UserEntry>> _rows;
    int _currentIndexSelect = 0;
};
