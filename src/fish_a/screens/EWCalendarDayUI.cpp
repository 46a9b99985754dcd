/*
 * Lays the days of one month over a fixed grid and turns a clicked cell back into a date. The base
 * class keeps the shown month in createDate and calls BuildTable when it changes; selectDate moves
 * only on a click or a new date from outside.
 */
#include "fish_a/screens/EWCalendarDayUI.h"

#include "fish_a/screens/EventWordKit.h"

namespace Vurev {

using Platform::Json::DateTime;
using Kit = EventWordKit;

EWCalendarDayUI* EWCalendarDayUI::Build(Platform::GameObject* parent) {
    return BuildNode<EWCalendarDayUI>(parent, "CalendarDay", &EWCalendarDayUI::BackMonth, &EWCalendarDayUI::NextMonth);
}

DateTime EWCalendarDayUI::PeriodOf(const DateTime& date) const { return Kit::Date(date.Year(), date.Month(), 1); }

void EWCalendarDayUI::BuildTable() {
    if (Platform::Text* title = selectTimeTxt.Get()) title->SetText(Kit::MonthText(createDate));
    const int first = Kit::Weekday(createDate);
    const int days = Kit::DaysInMonth(createDate.Year(), createDate.Month());
    for (size_t i = 0; i < cells.size(); ++i) {
        EWDayUI* cell = cells[i].Get();
        if (!cell) continue;
        cell->selectedSprite = todaySprite;
        const int index = static_cast<int>(i);
        // With first = 2 and 30 days, cells 2 to 31 hold days 1 to 30 and the rest are emptied.
        // The longest case, 6 + 31 = 37, fits the 42 cells.
        if (index < first || index >= first + days) {
            cell->SetEmpty();
            continue;
        }
        const int d = index - first + 1;
        // The handle makes a click do nothing once the calendar is gone.
        Platform::Handle<EWCalendarDayUI> self(this);
        cell->SetNumber(d, [self, d] {
            if (EWCalendarDayUI* calendar = self.Get()) calendar->ClickDay(d);
        });
        if (Platform::Text* text = cell->text.Get()) text->SetColor(i % 7 == 0 ? sunColor : Platform::Color::White());
        // The month must match too, or the same day number would be marked in every month paged
        // to.
        const bool selected = d == selectDate.Day() && Kit::SameMonth(createDate, selectDate);
        if (Platform::Image* bg = cell->bg.Get()) bg->SetSprite(selected ? todaySprite : otherDaySprite);
    }
}

void EWCalendarDayUI::ClickDay(int d) {
    selectDate = Kit::Date(createDate.Year(), createDate.Month(), d);
    OnGetEventClickDay.Raise(selectDate);
    ActiveCalendar(false);
}

}  // namespace Vurev
