#pragma once
// The letter event's ranking pages: EWRankDay (a day's ranking of a tier) and EWRankMonth (a
// month's). Each fetches the selected date and tier when shown, on a tier tab (back to today)
// and on a date from its calendar. Answers of other dates are kept by exact date and tier for
// the page's life; today's ranking is always fetched again. EWRankPage holds what both share.

#include <vector>

#include "fish_a/core/model/ResponseData.h"
#include "fish_a/screens/EWCalendarDayUI.h"
#include "fish_a/screens/EWCalendarMonthUI.h"
#include "fish_a/screens/EWShowTimeUI.h"
#include "fish_a/screens/EWTable.h"
#include "fish_a/screens/EventWordKit.h"
#include "fish_a/screens/EventWordRecords.h"
#include "platform/engine/core/Component.h"
#include "platform/json/DateTime.h"

namespace Vurev {

class EWRankPage : public Platform::Component {
public:
    void SelectDate();
    void ClickTypeRoom(ERoom room);
    void OpenCalendar();

    Platform::Handle<EWShowTimeUI> timeUI;
    Platform::Handle<EWTable> table;
    Platform::Handle<Platform::GameObject> tableArea, calendarArea;
    Platform::Json::DateTime selectDate;
    ERoom roomType = ERoom::NguSi;
    EStateUpdateData stateUpdateData = EStateUpdateData::NONE;
    int currentSelectData = -1;
    std::vector<EWKeyCache> cache;

    std::string Describe() const override;

protected:
    explicit EWRankPage(EEventTimeType period) : period_(period) {}
    void OnEnable() override;
    void OnDisable() override;
    // The page's calendar: its date event is followed while shown.
    virtual void FollowCalendar(EventWordKit::Links& links) = 0;
    virtual void ShowCalendar() = 0;
    // A date picked in the calendar.
    virtual void PickDate(const Platform::Json::DateTime& date);

    EventWordKit::Links links_;

private:
    int FindCache(const Platform::Json::DateTime& date, ERoom room) const;
    // Keeps `body` under its date and tier, and draws it when that is still the selection.
    void ApplyBody(const Platform::Json::DateTime& date, ERoom room, const std::string& body);
    EEventTimeType period_;
};

class EWRankDay : public EWRankPage {
public:
    EWRankDay() : EWRankPage(EEventTimeType::DAY) {}
    Platform::Handle<EWCalendarDayUI> calendar;

protected:
    void OnEnable() override;
    void FollowCalendar(EventWordKit::Links& links) override;
    void ShowCalendar() override;
};

class EWRankMonth : public EWRankPage {
public:
    EWRankMonth() : EWRankPage(EEventTimeType::MONTH) {}
    Platform::Handle<EWCalendarMonthUI> calendar;

protected:
    void FollowCalendar(EventWordKit::Links& links) override;
    void ShowCalendar() override;
    // The current month selects today, so that it is always fetched again.
    void PickDate(const Platform::Json::DateTime& date) override;
};

}  // namespace Vurev
