#pragma once
// EWCalendarDayUI: the letter event's day calendar: six weeks of seven cells, Sunday first, for
// the shown month; a click on a day selects it, tells the page and closes the calendar.

#include "fish_a/screens/EWCalendarUI.h"
#include "platform/engine/core/Event.h"

namespace Vurev {

class EWCalendarDayUI : public EWCalendarUI {
public:
    static constexpr size_t kCells = 42;

    EWCalendarDayUI() : EWCalendarUI(kCells, 7) {}
    // Builds the calendar (hidden) under `parent`.
    static EWCalendarDayUI* Build(Platform::GameObject* parent);

    void NextMonth() { Shift(1); }
    void BackMonth() { Shift(-1); }
    void ClickDay(int day);

    Platform::Color sunColor{0.9f, 0.2f, 0.2f, 1};
    Platform::Event<Platform::Json::DateTime> OnGetEventClickDay;

protected:
    void BuildTable() override;
    Platform::Json::DateTime PeriodOf(const Platform::Json::DateTime& date) const override;
};

}  // namespace Vurev
