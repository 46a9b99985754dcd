#pragma once
// EWCalendarMonthUI: the letter event's month calendar: the twelve months of the shown year; a
// click on a month selects its first day, tells the page and closes the calendar.

#include "fish_a/screens/EWCalendarUI.h"
#include "platform/engine/core/Event.h"

namespace Vurev {

class EWCalendarMonthUI : public EWCalendarUI {
public:
    static constexpr size_t kCells = 12;

    EWCalendarMonthUI() : EWCalendarUI(kCells, kCells) {}
    // Builds the calendar (hidden) under `parent`.
    static EWCalendarMonthUI* Build(Platform::GameObject* parent);

    void NextYear() { Shift(12); }
    void BackYear() { Shift(-12); }
    void ClickMonth(int month);

    Platform::Event<Platform::Json::DateTime> OnGetEventClickMonth;

protected:
    void BuildTable() override;
    Platform::Json::DateTime PeriodOf(const Platform::Json::DateTime& date) const override;
};

}  // namespace Vurev
