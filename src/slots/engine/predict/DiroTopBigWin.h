#pragma once
// DiroTopBigWin: the Predict big wins and jackpots, a page of DiroStatisticModel a request; the
// first answer after the panel is shown sets the pager's page count from the total.

#include "net/records/DiroStatisticModel.h"
#include "slots/engine/predict/DiroLineTopBinWin.h"
#include "slots/engine/predict/DiroListPanel.h"

class DiroTopBigWin : public DiroListPanel<DiroLineTopBinWin> {
public:
    void LoadPage(int32_t page) override;
    void ShowPage(int32_t page, const DiroStatisticModel& model);
    // "HH:mm:ss - dd/MM/yyyy".
    static std::string FormatTime(const Platform::Json::DateTime& time);

    std::string TypeName() const override { return "DiroTopBigWin"; }
};
