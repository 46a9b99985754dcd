/*
 * Shows the months of one year and turns a clicked cell into a date. It works as the day calendar
 * does, but its period is a year, so paging moves createDate by twelve months and it stays on
 * January.
 */
#include "fish_a/screens/EWCalendarMonthUI.h"

#include "fish_a/screens/EventWordKit.h"

namespace Vurev {

using Platform::Json::DateTime;
using Kit = EventWordKit;

EWCalendarMonthUI* EWCalendarMonthUI::Build(Platform::GameObject* parent) {
    return BuildNode<EWCalendarMonthUI>(parent, "CalendarMonth", &EWCalendarMonthUI::BackYear, &EWCalendarMonthUI::NextYear);
}

DateTime EWCalendarMonthUI::PeriodOf(const DateTime& date) const { return Kit::Date(date.Year(), 1, 1); }

void EWCalendarMonthUI::BuildTable() {
    if (Platform::Text* title = selectTimeTxt.Get()) title->SetText(std::to_string(createDate.Year()));
    for (size_t k = 0; k < cells.size(); ++k) {
        EWDayUI* cell = cells[k].Get();
        if (!cell) continue;
        cell->selectedSprite = todaySprite;
        // Cells count from 0 and months from 1: cell 0 is January, cell 11 December.
        const int m = static_cast<int>(k) + 1;
        Platform::Handle<EWCalendarMonthUI> self(this);
        cell->SetNumber(m, [self, m] {
            if (EWCalendarMonthUI* calendar = self.Get()) calendar->ClickMonth(m);
        });
        // The year is compared as well, so paging to another year shows no month as selected.
        const bool selected = m == selectDate.Month() && createDate.Year() == selectDate.Year();
        if (Platform::Image* bg = cell->bg.Get()) bg->SetSprite(selected ? todaySprite : otherDaySprite);
    }
}

void EWCalendarMonthUI::ClickMonth(int m) {
    // A click on the third cell while 2024 is shown selects 1 March 2024.
    selectDate = Kit::Date(createDate.Year(), m, 1);
    OnGetEventClickMonth.Raise(selectDate);
    ActiveCalendar(false);
}

}  // namespace Vurev
