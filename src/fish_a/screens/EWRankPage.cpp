#include "fish_a/screens/EWRankPage.h"

#include "fish_a/core/protocol/FishApi.h"
#include "fish_a/core/protocol/IScreenManager.h"
#include "fish_a/screens/EWCountTimeUI.h"
#include "fish_a/screens/RowList.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"

namespace Vurev {

using Platform::GameObject;
using Platform::Json::DateTime;
using Kit = EventWordKit;

void EWRankPage::OnEnable() {
    links_.Clear();
    FollowCalendar(links_);
    EWShowTimeUI* bar = timeUI.Get();
    links_.Add(bar, &EWShowTimeUI::OnGetEventClickType, this, [this](ERoom room) { ClickTypeRoom(room); });
    links_.Add(bar, &EWShowTimeUI::OnGetEventClickCalendar, this, [this] { OpenCalendar(); });
    selectDate = Kit::Today();
    roomType = ERoom::NguSi;
    SelectDate();
    if (EWTable* shared = table.Get()) Kit::MoveUnder(shared->GetGameObject(), tableArea.Get());
    if (bar) {
        bar->OpenSelectDay(true);
        bar->OpenClickRoom(true);
        bar->ResetRoomType();
    }
}

void EWRankPage::OnDisable() { links_.Clear(); }

int EWRankPage::FindCache(const DateTime& date, ERoom room) const {
    for (size_t i = 0; i < cache.size(); ++i)
        if (cache[i].selectDate == date && cache[i].roomType == room) return static_cast<int>(i);
    return -1;
}

void EWRankPage::SelectDate() {
    if (EWShowTimeUI* bar = timeUI.Get())
        if (Platform::Text* date = bar->dateText.Get())
            date->SetText(period_ == EEventTimeType::DAY ? Kit::DayText(selectDate) : Kit::MonthText(selectDate));
    stateUpdateData = Kit::SameDay(selectDate, Kit::Today()) ? EStateUpdateData::TODAY_UPDATE : EStateUpdateData::OTHER_DAY;
    currentSelectData = FindCache(selectDate, roomType);
    if (currentSelectData >= 0 && stateUpdateData != EStateUpdateData::TODAY_UPDATE) {
        const std::string body = cache[static_cast<size_t>(currentSelectData)].data;
        ApplyBody(selectDate, roomType, body);
        return;
    }
    if (IScreenManager* screens = IScreenManager::getInst()) screens->ShowLoadingScreen(nullptr, "");
    Platform::Handle<EWRankPage> self(this);
    const DateTime date = selectDate;
    const ERoom room = roomType;
    Kit::GetTopEventWord(date, period_, room, RowList::Checked([self, date, room](const std::string& body) {
        if (EWRankPage* page = self.Get()) page->ApplyBody(date, room, body);
    }));
}

void EWRankPage::ApplyBody(const DateTime& date, ERoom room, const std::string& body) {
    // The answer is kept under the date and tier it was asked for, even when the player chose
    // another while it was on its way.
    int index = FindCache(date, room);
    if (index < 0) {
        cache.emplace_back(date, room, body);
        index = static_cast<int>(cache.size()) - 1;
    } else {
        cache[static_cast<size_t>(index)].data = body;
    }
    if (date != selectDate || room != roomType) return;
    currentSelectData = index;
    std::string error;
    auto data = Platform::Json::Read<EWTopRankingData>(body, &error);
    if (!data) {
        Platform::Log::Info("fish event: a ranking that does not read: " + error);
        return;
    }
    if (EWTable* shared = table.Get()) shared->FillData(*data, period_);
}

void EWRankPage::ClickTypeRoom(ERoom room) {
    roomType = room;
    selectDate = Kit::Today();
    SelectDate();
}

void EWRankPage::PickDate(const DateTime& date) {
    selectDate = date;
    SelectDate();
}

void EWRankPage::OpenCalendar() { ShowCalendar(); }

std::string EWRankPage::Describe() const {
    return std::string(period_ == EEventTimeType::DAY ? "day" : "month") + " ranking, tier " +
           std::to_string(static_cast<int32_t>(roomType)) + ", " + std::to_string(cache.size()) + " kept";
}

void EWRankDay::OnEnable() {
    EWRankPage::OnEnable();
    links_.Add(EWCountTimeUI::Instance(), &EWCountTimeUI::OnUpdateTime, this,
               [this](const std::vector<EWCollectTimeData>& list) {
                   if (EWTable* shared = table.Get()) shared->UpdateTime(list);
               });
}

void EWRankDay::FollowCalendar(EventWordKit::Links& links) {
    links.Add(calendar.Get(), &EWCalendarDayUI::OnGetEventClickDay, this, [this](DateTime date) { PickDate(date); });
}

void EWRankDay::ShowCalendar() {
    if (EWCalendarDayUI* shown = calendar.Get()) shown->OpenAt(selectDate, calendarArea.Get());
}

void EWRankMonth::FollowCalendar(EventWordKit::Links& links) {
    links.Add(calendar.Get(), &EWCalendarMonthUI::OnGetEventClickMonth, this, [this](DateTime date) { PickDate(date); });
}

void EWRankMonth::ShowCalendar() {
    if (EWCalendarMonthUI* shown = calendar.Get()) shown->OpenAt(selectDate);
}

void EWRankMonth::PickDate(const DateTime& date) {
    const DateTime today = Kit::Today();
    EWRankPage::PickDate(Kit::SameMonth(date, today) ? today : date);
}

}  // namespace Vurev
