/*
 * Keeps the selected date apart from the shown period and rebuilds the grid when either is set.
 * The derived class supplies PeriodOf and BuildTable.
 */
#include "fish_a/screens/EWCalendarUI.h"

#include "fish_a/screens/EventWordKit.h"

namespace Vurev {

void EWCalendarUI::Start() {
    cells = EWDayUI::MakeCells(cellTemplate.Get(), cellCount_);
    BuildTable();
}

void EWCalendarUI::SetDataCalendar(const Platform::Json::DateTime& date) {
    selectDate = date;
    createDate = PeriodOf(date);
    // Before Start there are no cells; the dates are only stored and Start builds from them.
    if (!cells.empty()) BuildTable();
}

void EWCalendarUI::ActiveCalendar(bool on) {
    // The calendar node sits inside the frame, so both must be active for it to show.
    if (Platform::GameObject* frame = rim.Get()) frame->SetActive(on);
    GetGameObject()->SetActive(on);
}

void EWCalendarUI::OpenAt(const Platform::Json::DateTime& date, Platform::GameObject* area) {
    if (area) EventWordKit::MoveUnder(rim.Get(), area);
    SetDataCalendar(date);
    ActiveCalendar(true);
}

void EWCalendarUI::Shift(int months) {
    // createDate is the first of a month, so no shift meets a day the target month lacks.
    createDate = EventWordKit::AddMonths(createDate, months);
    BuildTable();
}

std::string EWCalendarUI::Describe() const {
    const Platform::Text* title = selectTimeTxt.Get();
    std::string text = "calendar " + (title ? title->GetText() : std::string());
    for (size_t i = 0; i < cells.size(); ++i) {
        text += i % rowLength_ == 0 ? "\n" : " ";
        const EWDayUI* cell = cells[i].Get();
        text += cell ? cell->Describe() : "?";
    }
    return text;
}

}  // namespace Vurev
