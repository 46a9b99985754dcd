#pragma once
// EWStatisticUI: the letter event's page of the player's own letters by day, one element per
// tier: the time of the last letter, how many of each letter, letters and words in all and the
// player's place. Answers of other days are kept for the page's life; today is always fetched
// again. EWElementStatisticUI: one tier's element.

#include <array>
#include <map>
#include <vector>

#include "fish_a/screens/EWCalendarDayUI.h"
#include "fish_a/screens/EWShowTimeUI.h"
#include "fish_a/screens/EventWordKit.h"
#include "fish_a/screens/EventWordRecords.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Vurev {

class EWStatisticUI;

class EWElementStatisticUI : public Platform::Component {
public:
    static constexpr size_t kLetterSlots = EventWordKit::kLetters.size();

    static EWElementStatisticUI* Build(Platform::GameObject* parent, const std::string& name);

    // Letter entries past the slots are left out; slots without an entry show "0".
    void FillData(const EWMyCollection& record);
    void Clear();

    Platform::Handle<Platform::Text> timeTxt, numberCharTxt, numberWordTxt, rankTxt;
    std::array<Platform::Handle<Platform::Text>, kLetterSlots> statisticTxt;
    std::array<Platform::Handle<Platform::Image>, kLetterSlots> imageChar;
    Platform::Handle<EWStatisticUI> myStatistic;

    std::string Describe() const override;
};

class EWStatisticUI : public Platform::Component {
public:
    void SelectDate();
    void OpenCalendar();

    Platform::Handle<EWShowTimeUI> timeUI;
    std::array<Platform::Handle<EWElementStatisticUI>, 3> elementStatistic;
    Platform::Handle<Platform::GameObject> contentCalendar;
    Platform::Handle<EWCalendarDayUI> calendarDay;
    EventWordKit::LetterSprites letterSprites = EventWordKit::MakeLetterSprites();
    Platform::Json::DateTime selectDate;
    EStateUpdateData stateUpdateData = EStateUpdateData::NONE;
    // Answer bodies by date; the first one of a date is kept.
    std::map<int64_t, std::string> cache;

    std::string Describe() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplyBody(const Platform::Json::DateTime& date, const std::string& body);
    EventWordKit::Links links_;
};

}  // namespace Vurev
