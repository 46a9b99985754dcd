#pragma once
// EWCalendarUI: what the letter event's two calendars share: the frame and the grid of cells
// copied from a template when the calendar first starts, the title, the selected date and the
// first day of the period shown, and the calendar shown and hidden with its frame.

#include <cstddef>
#include <string>
#include <vector>

#include "fish_a/screens/EWDayUI.h"
#include "platform/engine/core/Component.h"
#include "platform/json/DateTime.h"

namespace Vurev {

class EWCalendarUI : public Platform::Component {
public:
    // Selects `date` and shows its period; the grid is rebuilt when it exists.
    void SetDataCalendar(const Platform::Json::DateTime& date);
    void ActiveCalendar(bool on);
    void CloseCalendar() { ActiveCalendar(false); }
    // Shows the calendar on `date`, its frame moved under a page's `area` first when one is given.
    void OpenAt(const Platform::Json::DateTime& date, Platform::GameObject* area = nullptr);

    Platform::Handle<EWDayUI> cellTemplate;
    Platform::SpritePtr todaySprite = Platform::Sprite::Make("calendar_selected", {50, 50}),
                        otherDaySprite = Platform::Sprite::Make("calendar_day", {50, 50});
    Platform::Handle<Platform::Text> selectTimeTxt;
    Platform::Handle<Platform::GameObject> rim;  // the calendar's frame
    std::vector<Platform::Handle<EWDayUI>> cells;
    Platform::Json::DateTime selectDate, createDate;

    // The title, then the cells, `rowLength` a line.
    std::string Describe() const override;

protected:
    EWCalendarUI(size_t cellCount, size_t rowLength) : cellCount_(cellCount), rowLength_(rowLength) {}
    // Adds the frame (hidden), the calendar node `name` with the title, the back, next and close
    // buttons and the template cell under `parent`; returns the calendar node.
    template <class C>
    static C* BuildNode(Platform::GameObject* parent, const std::string& name, void (C::*back)(), void (C::*next)());
    void Start() override;
    // Moves the shown period by `months` and rebuilds.
    void Shift(int months);
    virtual void BuildTable() = 0;
    // The first day of the period that shows `date`.
    virtual Platform::Json::DateTime PeriodOf(const Platform::Json::DateTime& date) const = 0;

private:
    size_t cellCount_, rowLength_;
};

}  // namespace Vurev

#include "lobby/LayoutKit.h"

namespace Vurev {

template <class C>
C* EWCalendarUI::BuildNode(Platform::GameObject* parent, const std::string& name, void (C::*back)(), void (C::*next)()) {
    using Platform::Button;
    using Platform::Handle;
    Platform::GameObject* frame = LayoutKit::Node(name + "Rim", parent, false);
    Platform::GameObject* node = LayoutKit::Node(name, frame, false);
    auto* calendar = node->AddComponent<C>();
    calendar->rim = frame;
    calendar->selectTimeTxt = LayoutKit::AddText(node, "TxtTitle", "");
    LayoutKit::Bind(calendar, Handle<Button>(LayoutKit::AddButton(node, "BtnBack", "<")), back);
    LayoutKit::Bind(calendar, Handle<Button>(LayoutKit::AddButton(node, "BtnNext", ">")), next);
    LayoutKit::Bind<EWCalendarUI>(calendar, Handle<Button>(LayoutKit::AddButton(node, "BtnClose", "Close")),
                                  &EWCalendarUI::CloseCalendar);
    calendar->cellTemplate = EWDayUI::Template(LayoutKit::Node("Cells", node));
    return calendar;
}

}  // namespace Vurev
