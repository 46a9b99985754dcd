#pragma once
// LotteryResultManager: the results screen with day, month and year lists. It lists the prizes of
// the chosen location's result as rows and fills the head/tail table. Its year list holds the
// opening year and the nine before it.

#include <cstdint>
#include <string>
#include <vector>

#include "minigames/session/lottery/LotteryRows.h"
#include "minigames/session/lottery/LotteryResultScreen.h"
#include "platform/engine/ui/Text.h"

class LotteryResultManager : public LotteryResultScreen {
public:
    static constexpr int Years = 10;

    Platform::Handle<Platform::Dropdown> DrDay, DrMonth, DrYear;
    Platform::Handle<Platform::Transform> PanelResultContent;
    Platform::Handle<Platform::GameObject> GiaiObj;
    std::vector<Platform::Handle<LotteryPrizeEntry>> PoolGiai;
    Platform::Handle<Platform::GameObject> NoResultObj;
    Platform::Handle<Platform::Transform> PanelStatisticsContent;
    std::vector<Platform::Handle<Platform::Text>> ListTxtChuc, ListTxtDonVi;
    void InitDropDownYear(int year);
    void InitDropDownDate(int year, int month);
    LotteryPrizeEntry* GetGiaiObj();
    void ChangeDate(int32_t index);
    void ChangeMonth(int32_t index);
    void ChangeYear(int32_t index);

    std::string Describe() const override;
    std::string TypeName() const override { return "LotteryResultManager"; }

protected:
    void Start() override;
    void OnEnable() override;
    void ShowResult(const LotteryResult& result, int32_t area) override;

private:
    void DateChanged();
};
