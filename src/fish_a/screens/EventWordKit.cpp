/*
 * Gathers the letter event's requests, calendar arithmetic and letter lookup in static functions.
 * The four request methods build a JSON body and pass through Send, which uses the replaceable
 * request hook or picks the configured address. Dates are built through Date, so parts that form
 * no valid date end as a default DateTime. A letter goes from id to name through the game data,
 * then from name to picture by its index in kLetters.
 */
#include "fish_a/screens/EventWordKit.h"

#include <cmath>
#include <ctime>

#include "fish_a/core/model/FishRecords.h"
#include "fish_a/core/model/RivuDazaruApiConfig.h"
#include "fish_a/core/protocol/FishApi.h"
#include "fish_a/core/util/AppUtils.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Text.h"

namespace Vurev {

namespace {

constexpr int64_t kTicksPerDay = 86'400LL * Platform::Json::DateTime::kTicksPerSecond;

// Yields the fields without braces so that callers can append more, as GetTopEventWord does. 5
// March 2017 gives "Day":5,"Month":3,"Year":2017.
std::string DateFields(const Platform::Json::DateTime& date) {
    return "\"Day\":" + std::to_string(date.Day()) + ",\"Month\":" + std::to_string(date.Month()) +
           ",\"Year\":" + std::to_string(date.Year());
}

}  // namespace

// A set hook takes the call over completely: it gets the call kind and body, and no address is
// looked up.
void EventWordKit::Send(Call call, std::string body, Callback callback) {
    if (request) {
        request(call, body, std::move(callback));
        return;
    }
    const auto& urls = RivuDazaruApiConfig::Instance().apiUrlConfig;
    std::string url;
    if (urls) {
        switch (call) {
            case Call::Time: url = urls->GET_EVENT_CHARACTER_TIME_CONFIG; break;
            case Call::Rules: url = urls->GET_RULER_EVENT_CHARACTER; break;
            case Call::Statistic: url = urls->GET_EVENT_CHARACTER_MY_STATISTICAL; break;
            case Call::Top: url = urls->GET_TOP_EVENT_CHARACTER; break;
        }
    }
    // The lists behind the loading overlay tell their own transport failure (RowList::Checked).
    FishApi::RequestProcess(url, body, std::move(callback),
                            call == Call::Time ? FishApi::TransportWord::Here : FishApi::TransportWord::Asker);
}

void EventWordKit::GetTimeCountDownEventWord(Callback callback) { Send(Call::Time, "{}", std::move(callback)); }

void EventWordKit::GetRuleEventCharacter(Callback callback) { Send(Call::Rules, "{}", std::move(callback)); }

void EventWordKit::GetMyStatisticEventWord(const DateTime& date, Callback callback) {
    Send(Call::Statistic, "{" + DateFields(date) + "}", std::move(callback));
}

// Period and room are sent as their enum numbers, so changing the enum values changes the request.
void EventWordKit::GetTopEventWord(const DateTime& date, EEventTimeType period, ERoom room, Callback callback) {
    Send(Call::Top,
         "{" + DateFields(date) + ",\"EEventTimeType\":" + std::to_string(static_cast<int32_t>(period)) +
             ",\"roomType\":" + std::to_string(static_cast<int32_t>(room)) + "}",
         std::move(callback));
}

EventWordKit::DateTime EventWordKit::Today() {
    if (today) return today();
    // The C library counts tm_year from 1900 and tm_mon from 0, hence the two corrections below.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return Date(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

bool EventWordKit::SameDay(const DateTime& a, const DateTime& b) {
    return a.Day() == b.Day() && SameMonth(a, b);
}

bool EventWordKit::SameMonth(const DateTime& a, const DateTime& b) {
    return a.Month() == b.Month() && a.Year() == b.Year();
}

// A month outside 1 to 12 gives 0 days. February has 29 days in 2000, which divides by 400, but 28
// in 1900.
int EventWordKit::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

int EventWordKit::Weekday(const DateTime& date) {
    // 0001-01-01 was a Monday.
    const DateTime day = Date(date.Year(), date.Month(), date.Day());
    // Whole days since that Monday, plus 1 because Sunday is 0. 0001-01-07 is day 6, and (6 + 1) %
    // 7 = 0, a Sunday.
    return static_cast<int>((day.Ticks() / kTicksPerDay + 1) % 7);
}

// Works on one running month number, so year changes need no special case. November 2017 plus 3 is
// 2017 * 12 + 10 + 3 = 24217, which splits into year 2018 and remainder 1, February. Returning day
// 1 keeps a date such as the 31st from falling outside a shorter month.
EventWordKit::DateTime EventWordKit::AddMonths(const DateTime& date, int months) {
    int index = date.Year() * 12 + (date.Month() - 1) + months;
    if (index < 12) index = 12;  // not before year 1
    return Date(index / 12, index % 12 + 1, 1);
}

EventWordKit::DateTime EventWordKit::Date(int year, int month, int day) {
    return DateTime::FromParts(year, month, day).value_or(DateTime());
}

std::string EventWordKit::DayText(const DateTime& date) {
    return AppUtils::formatNumberDate(date.Day()) + "/" + MonthText(date);
}

std::string EventWordKit::MonthText(const DateTime& date) {
    return AppUtils::formatNumberDate(date.Month()) + "/" + std::to_string(date.Year());
}

std::string EventWordKit::ClockText(const DateTime& time) {
    return AppUtils::formatNumberDate(time.Hour()) + ":" + AppUtils::formatNumberDate(time.Minute()) + ":" +
           AppUtils::formatNumberDate(time.Second());
}

// Slot i must hold the picture of kLetters[i], because LetterSprite returns by that index. The
// lower-case shift holds for plain A to Z only.
EventWordKit::LetterSprites EventWordKit::MakeLetterSprites() {
    LetterSprites sprites;
    for (size_t i = 0; i < kLetters.size(); ++i) {
        std::string name = kLetters[i];
        for (char& c : name) c = static_cast<char>(c - 'A' + 'a');
        sprites[i] = Platform::Sprite::Make("letter_" + name, {60, 60});
    }
    return sprites;
}

// No value means the list is absent, does not read or lacks the id; an entry without a name gives
// "" instead, which matches no picture. The list is parsed anew on each call. The loop runs on
// after a match so that a later duplicate replaces an earlier one.
std::optional<std::string> EventWordKit::LetterName(int32_t characterId) {
    const auto& data = RivuDazaruApiConfig::Instance().gameData;
    if (!data || data->CharacterCodes.IsAbsent()) return std::nullopt;
    std::string error;
    auto codes = Platform::Json::Read<std::vector<Event5_2017CharacterCode>>(data->CharacterCodes, &error);
    if (!codes) {
        Platform::Log::Info("fish event: a letter list that does not read: " + error);
        return std::nullopt;
    }
    std::optional<std::string> name;
    for (const auto& code : *codes)
        if (code.CharId == characterId) name = code.CharName.value_or("");
    return name;
}

Platform::SpritePtr EventWordKit::LetterSprite(const LetterSprites& sprites, int32_t characterId) {
    const auto name = LetterName(characterId);
    if (!name) return nullptr;
    for (size_t i = 0; i < kLetters.size(); ++i)
        if (*name == kLetters[i]) return sprites[i];
    return nullptr;
}

// A count of exactly 0 still shows as a time unless the status is End. A status other than waiting
// or running leaves the text's colour as it was.
void EventWordKit::ShowTierTime(Platform::Text* text, const EWCollectTimeData& entry, const TierColours& colours,
                                const std::string& noTime) {
    if (!text) return;
    if (entry.timeCountDown < 0 || entry.EventStatus == EventStatus::End) {
        text->SetText(noTime);
        text->SetColor(colours.end);
        return;
    }
    text->SetText(AppUtils::formatTimeFromSecond(static_cast<int64_t>(entry.timeCountDown)));
    if (entry.EventStatus == EventStatus::Waitting) text->SetColor(colours.waitting);
    else if (entry.EventStatus == EventStatus::Running) text->SetColor(colours.running);
}

void EventWordKit::Write(const Platform::Handle<Platform::Text>& text, const std::string& value) {
    if (Platform::Text* t = text.Get()) t->SetText(value);
}

std::string EventWordKit::Read(const Platform::Handle<Platform::Text>& text) {
    const Platform::Text* t = text.Get();
    return t ? t->GetText() : std::string();
}

void EventWordKit::MoveUnder(Platform::GameObject* widget, Platform::GameObject* area) {
    if (!widget || !area) return;
    widget->SetParent(area, false);
    // Set after the move, since local scale is relative to the new parent.
    widget->GetTransform()->SetLocalScale({1, 1, 1});
}

}  // namespace Vurev
