/*
 * Runs the results screen that picks its date from three lists. Each showing sets the opening
 * date, refills the year and day lists and asks for that day's results. A later choice in those
 * lists changes one part of the date and passes through DateChanged, which renews both the area
 * list and the result. The base class sends the requests and hands the matching result to
 * ShowResult, which fills pooled prize rows and the fixed statistics texts.
 */
#include "minigames/session/lottery/LotteryResultManager.h"

#include <cstdlib>

#include "lobby/Calendar.h"
#include "minigames/session/lottery/LotteryResultDate.h"
#include "minigames/session/lottery/LotteryRowPool.h"
#include "minigames/session/lottery/XoSoManager.h"

using Platform::Handle;

namespace {
// Reads the number from the option's text, not from its position, so year "2023" comes back as
// 2023 and day "09" as 9. A missing list or an index out of range gives 0.
int OptionNumber(const Platform::Dropdown* d, int32_t index) {
    if (!d || index < 0 || static_cast<size_t>(index) >= d->Options().size()) return 0;
    return std::atoi(d->Options()[index].text.c_str());
}

// F is left open because &LotteryResultManager::ChangeArea has the base class's member pointer
// type, while the other handlers have this class's type.
template <class F>
void OnChange(LotteryResultManager* owner, const Handle<Platform::Dropdown>& d, F action) {
    if (auto* p = d.Get()) {
        Handle<LotteryResultManager> self(owner);
        p->OnValueChanged().AddListener(owner, [self, action](int index) {
            if (auto* m = self.Get()) (m->*action)(index);
        });
    }
}
}  // namespace

void LotteryResultManager::Start() {
    OnChange(this, DrArea, &LotteryResultManager::ChangeArea);
    OnChange(this, DrDay, &LotteryResultManager::ChangeDate);
    OnChange(this, DrMonth, &LotteryResultManager::ChangeMonth);
    OnChange(this, DrYear, &LotteryResultManager::ChangeYear);
}

void LotteryResultManager::OnEnable() {
    listData.clear();
    Locations.clear();
    InitDropDownArea();  // with the date left from the previous opening
    _curLocationId = 1;
    if (auto* d = DrArea.Get()) d->SetValueWithoutNotify(0);
    const auto date = LotteryResultDate::Opening();
    Day = date.Day;
    Month = date.Month;
    Year = date.Year;
    StrDate = date.Text();
    InitDropDownYear(Year);
    InitDropDownDate(Year, Month);
    // The day list starts at 01 and has no gaps, so day 15 is at index 14. The list must already
    // hold this month's days, which is why it is refilled first.
    if (auto* d = DrDay.Get()) d->SetValueWithoutNotify(Day - 1);
    if (auto* d = DrMonth.Get())
        for (size_t i = 0; i < d->Options().size(); ++i)
            if (d->Options()[i].text == std::to_string(Month)) d->SetValueWithoutNotify(static_cast<int>(i));
    if (auto* d = DrYear.Get()) d->SetValueWithoutNotify(0);
    GetResult(_curLocationId, StrDate);
}

void LotteryResultManager::InitDropDownYear(int year) {
    auto* d = DrYear.Get();
    if (!d) return;
    std::vector<std::string> years;
    // 2024 gives 2024 down to 2015, newest first, so OnEnable can select index 0 for the opening
    // year.
    for (int i = 0; i < Years; ++i) years.push_back(std::to_string(year - i));
    d->ClearOptions();
    d->AddOptions(years);
}

void LotteryResultManager::InitDropDownDate(int year, int month) {
    auto* d = DrDay.Get();
    if (!d) return;
    std::vector<std::string> days;
    const int count = Calendar::DaysInMonth(year, month);
    for (int i = 1; i <= count; ++i) days.push_back(i < 10 ? "0" + std::to_string(i) : std::to_string(i));
    d->ClearOptions();
    d->AddOptions(days);
}

void LotteryResultManager::ChangeDate(int32_t index) {
    Day = OptionNumber(DrDay.Get(), index);
    DateChanged();
}

void LotteryResultManager::ChangeMonth(int32_t index) {
    Month = OptionNumber(DrMonth.Get(), index);
    InitDropDownDate(Year, Month);
    DateChanged();
}

void LotteryResultManager::ChangeYear(int32_t index) {
    Year = OptionNumber(DrYear.Get(), index);
    InitDropDownDate(Year, Month);
    DateChanged();
}

void LotteryResultManager::DateChanged() {
    // StrDate must be set first, as InitDropDownArea sends it with its request.
    StrDate = LotteryResultDate{Day, Month, Year}.Text();
    InitDropDownArea();
    GetResult(_curLocationId, StrDate);
}

void LotteryResultManager::ShowResult(const LotteryResult& result, int32_t /*area*/) {
    LotteryRowPool::HideAll(PoolGiai);
    if (auto* n = NoResultObj.Get()) n->SetActive(result.Result.empty());
    for (const auto& prize : result.Result)
        if (auto* row = GetGiaiObj()) row->SetData(prize);
    // The two columns are bounded separately, so a line beyond either list, or one with an empty
    // handle, is skipped there.
    for (size_t i = 0; i < result.Statistics.size(); ++i) {
        if (i < ListTxtChuc.size() && ListTxtChuc[i]) ListTxtChuc[i]->SetText(result.Statistics[i].Before);
        if (i < ListTxtDonVi.size() && ListTxtDonVi[i]) ListTxtDonVi[i]->SetText(result.Statistics[i].After);
    }
}

LotteryPrizeEntry* LotteryResultManager::GetGiaiObj() {
    return LotteryRowPool::Take(PoolGiai, GiaiObj.Get(), PanelResultContent.Get());
}

std::string LotteryResultManager::Describe() const {
    return "date " + StrDate + ", area " + std::to_string(_curLocationId) + ", " +
           std::to_string(LotteryRowPool::CountShown(PoolGiai)) + " prizes";
}
