#pragma once
// DiroListPanel<Row>: what the three Predict list panels share: their pager and rows, loading
// page 1 whenever the panel is shown, and the page request answers. Several requests may be in
// flight when the player pages quickly; only the answer to the latest one fills the rows, so the
// page shown and the rows always agree.

#include <cstdint>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "slots/engine/predict/PageManager.h"

template <class RowType>
class DiroListPanel : public Platform::Component {
public:
    using Row = RowType;
    Platform::Handle<PageManager> pagemanager;
    std::vector<Platform::Handle<Row>> lsline;

    // Asks for the data of `page`; the answer fills the rows.
    virtual void LoadPage(int32_t page) = 0;

    // The rows shown, in order.
    std::vector<Row*> ShownRows() const {
        std::vector<Row*> out;
        for (const auto& h : lsline)
            if (Row* r = h.Get(); r && r->GetGameObject()->ActiveSelf()) out.push_back(r);
        return out;
    }

protected:
    void Start() override {
        if (auto* pager = pagemanager.Get()) pager->CallLoadPage = [this](int32_t page) { LoadPage(page); };
    }
    void OnEnable() override {
        _isInit = false;
        LoadPage(1);
    }
    void HideRows() {
        for (const auto& h : lsline)
            if (Row* r = h.Get()) r->GetGameObject()->SetActive(false);
    }
    // The first answer since the panel was shown sets the pager's page count; when it is not for
    // page 1 (the player paged before it came) the pager moves back to the page the rows show.
    void SetPageCount(int32_t totalPage, int32_t page) {
        if (_isInit) return;
        _isInit = true;
        auto* pager = pagemanager.Get();
        if (!pager) return;
        pager->LoadTotalPage(totalPage);
        if (page != 1) pager->ShowPage(page);
    }
    // A ticket for a page request; Latest tells whether an answer's ticket is still the newest.
    uint64_t NextTicket() { return ++_ticket; }
    bool Latest(uint64_t ticket) const { return ticket == _ticket; }

    bool _isInit = false;

private:
    uint64_t _ticket = 0;
};
