#pragma once
// Calendar: the date picker of the history and report forms: a date label, a month label, arrows
// to the previous and next month and a grid of day buttons (day 1 first, no weekday offset) that
// reports the chosen day to its owner. The arrows choose the first day of the next month or the
// last day of the previous one. Day buttons are copies of `sampleDay`, pooled and reused for
// every month.
//
// The date label has two forms that owners may read: SetDay writes the month without a leading
// zero ("05/3/2024"), the arrows and the grid write it with one ("05/03/2024"). The owner's
// callback runs before the label is written.

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

class Calendar : public Platform::Component {
public:
    std::function<void(int day, int month, int year)> CallWhenChooseDay;
    Platform::Handle<Platform::Text> txtCurrentDay, txtCurrentMonthYear;
    Platform::Handle<Platform::Button> ChooseDate, NextMonth, LastMonth;
    Platform::Handle<Platform::Button> sampleDay;  // its parent is the day grid
    Platform::Handle<Platform::GameObject> panelChooseDate;
    int currentYear = 0, currentMonth = 0, currentDay = 0;
    int tempCurrentYear = 0, tempCurrentMonth = 0;
    std::vector<Platform::Handle<Platform::Button>> lsDays;
    bool isShow = false;

    // Once per widget: today's local date, the buttons bound, the picker closed.
    void Init();
    // Chooses a date without telling the owner. A month outside 1..12 or a day outside the month
    // is logged and ignored.
    void SetDay(int day, int month, int year);
    void ShowChooseDate();
    void GoNextMonth();
    void GoLastMonth();
    void Close();
    void ChooseDay(Platform::Button* button);

    // Days of a month of the Gregorian calendar (0 for a month outside 1..12).
    static int DaysInMonth(int year, int month);
    // The picker's layout under `parent` ("Calendar": the date label, the date button, and the
    // closed month panel with its arrows and the day template).
    static Calendar* Build(Platform::GameObject* parent);
    bool IsInit() const { return _isInit; }

    std::string Describe() const override;
    std::string TypeName() const override { return "Calendar"; }

private:
    void BuildDays(int year, int month);
    void WriteMonthLabel();
    // The date label as the arrows and the grid write it.
    void WriteDateLabel(const std::string& day);

    bool _isInit = false;
};
