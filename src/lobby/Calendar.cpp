/*
 * Keeps a chosen date and a pooled grid of day buttons in step with the month on view. The current
 * fields hold the chosen date and the temp fields the month that the arrows and the month label
 * work on. Build only lays out the widgets; Init sets today's date and binds the buttons, so it
 * has to follow. The arrows and ChooseDay set the chosen date, tell the owner and write the label,
 * while SetDay does the same without telling the owner.
 */
#include "lobby/Calendar.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "platform/engine/core/Log.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/core/Transform.h"

using Platform::Button;
using Platform::Handle;

namespace {

std::string TwoDigits(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

Platform::Text* Label(Button* button) { return button->GetGameObject()->GetComponentInChildren<Platform::Text>(true); }

}  // namespace

int Calendar::DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    // 2024 and 2000 are leap years, 1900 is not: a century year needs to divide by 400.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

void Calendar::Init() {
    if (_isInit) return;
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // The C library counts months from 0 and years from 1900, so 5 March 2024 arrives as day 5,
    // month 2, year 124.
    SetDay(local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
    LayoutKit::Bind(this, ChooseDate, &Calendar::ShowChooseDate);
    LayoutKit::Bind(this, NextMonth, &Calendar::GoNextMonth);
    LayoutKit::Bind(this, LastMonth, &Calendar::GoLastMonth);
    Close();
    _isInit = true;
}

void Calendar::SetDay(int day, int month, int year) {
    // DaysInMonth gives 0 for a month outside 1..12, so this one test refuses every day of such a
    // month as well.
    if (day < 1 || day > DaysInMonth(year, month)) {
        Platform::Log::Warning("calendar: " + std::to_string(day) + "/" + std::to_string(month) + "/" +
                               std::to_string(year) + " is not a date; the chosen date stays");
        return;
    }
    currentDay = day;
    currentMonth = tempCurrentMonth = month;
    currentYear = tempCurrentYear = year;
    if (auto* t = txtCurrentDay.Get()) t->SetText(TwoDigits(day) + "/" + std::to_string(month) + "/" + std::to_string(year));
    WriteMonthLabel();
    BuildDays(year, month);
}

void Calendar::WriteMonthLabel() {
    if (auto* t = txtCurrentMonthYear.Get())
        t->SetText(TwoDigits(tempCurrentMonth) + "/" + std::to_string(tempCurrentYear));
}

void Calendar::WriteDateLabel(const std::string& day) {
    if (auto* t = txtCurrentDay.Get())
        t->SetText(day + "/" + TwoDigits(tempCurrentMonth) + "/" + std::to_string(tempCurrentYear));
}

// Hides the whole pool, then shows one button for each day, copying the template only when the
// pool runs out. Going from a 28-day month to one of 31 days adds three copies at most; going back
// leaves three hidden.
void Calendar::BuildDays(int year, int month) {
    for (auto& day : lsDays)
        if (Button* b = day.Get()) {
            b->GetGameObject()->SetActive(false);
            // The chosen day of the previous build was disabled and its button may now stand for
            // another day.
            b->SetInteractable(true);
        }
    Button* templ = sampleDay.Get();
    const int days = DaysInMonth(year, month);
    const bool chosenMonth = year == currentYear && month == currentMonth;
    for (int d = 1; d <= days; ++d) {
        Button* button = nullptr;
        for (auto& day : lsDays)
            if (Button* b = day.Get(); b && !b->GetGameObject()->ActiveSelf()) {
                button = b;
                break;
            }
        if (!button) {
            // Without a template the grid ends at the days the pool could cover.
            if (!templ) return;
            Platform::GameObject* copy = Platform::Instantiate(templ->GetGameObject(), templ->GetGameObject()->Parent());
            copy->GetTransform()->SetLocalScale({1, 1, 1});
            button = copy->GetComponent<Button>();
            Handle<Calendar> self(this);
            Handle<Button> target(button);
            // Bound once, when the copy is made. A reused button keeps this handler, which reads
            // the day from the label at the time of the click.
            button->OnClick().AddListener(this, [self, target] {
                if (auto* c = self.Get())
                    if (Button* b = target.Get()) c->ChooseDay(b);
            });
            lsDays.emplace_back(button);
        }
        button->GetGameObject()->SetActive(true);
        if (auto* label = Label(button)) label->SetText(TwoDigits(d));
        // The chosen day is shown by being disabled, and only in its own month.
        if (chosenMonth && d == currentDay) button->SetInteractable(false);
    }
}

void Calendar::GoNextMonth() {
    // From 12/2024 the count reaches 13 and turns into 1/2025.
    if (++tempCurrentMonth > 12) {
        tempCurrentMonth = 1;
        ++tempCurrentYear;
    }
    WriteMonthLabel();
    // The chosen date has to be set before BuildDays, which compares against it to find the button
    // to disable.
    currentDay = 1;
    currentMonth = tempCurrentMonth;
    currentYear = tempCurrentYear;
    BuildDays(tempCurrentYear, tempCurrentMonth);
    if (CallWhenChooseDay) CallWhenChooseDay(1, tempCurrentMonth, tempCurrentYear);
    WriteDateLabel("01");
}

void Calendar::GoLastMonth() {
    if (--tempCurrentMonth < 1) {
        tempCurrentMonth = 12;
        --tempCurrentYear;
    }
    WriteMonthLabel();
    // Taken after the month has moved: from 3/2024 the chosen day becomes 29, from 1/2025 it
    // becomes 31 of 12/2024.
    const int last = DaysInMonth(tempCurrentYear, tempCurrentMonth);
    currentDay = last;
    currentMonth = tempCurrentMonth;
    currentYear = tempCurrentYear;
    BuildDays(tempCurrentYear, tempCurrentMonth);
    if (CallWhenChooseDay) CallWhenChooseDay(last, tempCurrentMonth, tempCurrentYear);
    WriteDateLabel(std::to_string(last));
}

void Calendar::ShowChooseDate() {
    if (isShow) {
        Close();
    } else {
        isShow = true;
        if (auto* panel = panelChooseDate.Get()) panel->SetActive(true);
        // Opens on the month of the chosen date; the temp fields follow below, so the arrows count
        // from there.
        BuildDays(currentYear, currentMonth);
    }
    tempCurrentMonth = currentMonth;
    tempCurrentYear = currentYear;
}

void Calendar::Close() {
    isShow = false;
    if (auto* panel = panelChooseDate.Get()) panel->SetActive(false);
}

// Expects a button with a day label. Every button is enabled first, so that just the new choice
// ends up disabled.
void Calendar::ChooseDay(Button* button) {
    for (auto& day : lsDays)
        if (Button* b = day.Get()) b->SetInteractable(true);
    button->SetInteractable(false);
    const std::string label = Label(button) ? Label(button)->GetText() : std::string();
    int day = 0;
    // Reads the digits of the label: "07" gives 0, then 7. A label without digits, or no label,
    // gives day 0.
    for (char c : label)
        if (c >= '0' && c <= '9' && day < 100) day = day * 10 + (c - '0');
    currentDay = day;
    currentMonth = tempCurrentMonth;
    currentYear = tempCurrentYear;
    if (CallWhenChooseDay) CallWhenChooseDay(day, currentMonth, currentYear);
    WriteDateLabel(label);
    Close();
}

std::string Calendar::Describe() const {
    return TwoDigits(currentDay) + "/" + TwoDigits(currentMonth) + "/" + std::to_string(currentYear) +
           (isShow ? " open" : "");
}

Calendar* Calendar::Build(Platform::GameObject* parent) {
    using LayoutKit::AddButton;
    Platform::GameObject* go = LayoutKit::Node("Calendar", parent);
    auto* calendar = go->AddComponent<Calendar>();
    calendar->txtCurrentDay = LayoutKit::AddText(go, "TxtCurrentDay", "");
    calendar->ChooseDate = AddButton(go, "ChooseDate", "Date");
    Platform::GameObject* panel = LayoutKit::Node("PanelChooseDate", go, false);
    calendar->panelChooseDate = panel;
    calendar->txtCurrentMonthYear = LayoutKit::AddText(panel, "TxtMonth", "");
    calendar->LastMonth = AddButton(panel, "LastMonth", "<");
    calendar->NextMonth = AddButton(panel, "NextMonth", ">");
    // The template's parent becomes the grid, as BuildDays puts its copies under the same parent.
    calendar->sampleDay = AddButton(LayoutKit::Node("Days", panel), "Day", "00", false);
    return calendar;
}
