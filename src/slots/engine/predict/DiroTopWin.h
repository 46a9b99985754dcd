#pragma once
// DiroTopWin: the Predict top winners. The server sends the whole list; page p shows its entries
// (p - 1) x 10 to p x 10 - 1, numbered from (p - 1) x 10 + 1, and the first answer after the
// panel is shown sets the pager's page count.

#include <vector>

#include "net/records/DiroTopAccountModel.h"
#include "slots/engine/predict/DiroLineTop.h"
#include "slots/engine/predict/DiroListPanel.h"

class DiroTopWin : public DiroListPanel<DiroLineTop> {
public:
    static constexpr int32_t PageSize = 10;

    void LoadPage(int32_t page) override;
    void ShowPage(int32_t page, const std::vector<DiroTopAccountModel>& list);

    std::string TypeName() const override { return "DiroTopWin"; }
};
