#pragma once
// EventWordKit: what the letter event's clock, board and pages share: the event's four REST
// calls (replaceable by a test's recorder), today's date, the calendar arithmetic and date
// texts, the letters' names and pictures, the tier timer texts, and the event subscriptions a
// page drops when it hides.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "fish_a/core/model/ResponseData.h"
#include "fish_a/screens/EventWordRecords.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Event.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Object.h"
#include "platform/json/DateTime.h"

namespace Platform {
class GameObject;
class Text;
}

namespace Vurev {

class EventWordKit {
public:
    using DateTime = Platform::Json::DateTime;
    using Callback = std::function<void(const ResponseData&)>;
    enum class Call { Time, Rules, Statistic, Top };

    // The calls as the event's pages make them; a test may put its recorder here.
    static inline std::function<void(Call, const std::string& body, Callback)> request;
    // Today's date as the pages see it (the local date unless a test sets it).
    static inline std::function<DateTime()> today;

    static void GetTimeCountDownEventWord(Callback callback);
    static void GetRuleEventCharacter(Callback callback);
    static void GetMyStatisticEventWord(const DateTime& date, Callback callback);
    static void GetTopEventWord(const DateTime& date, EEventTimeType period, ERoom room, Callback callback);

    static DateTime Today();
    static bool SameDay(const DateTime& a, const DateTime& b);
    static bool SameMonth(const DateTime& a, const DateTime& b);
    static int DaysInMonth(int year, int month);
    // Sunday 0 .. Saturday 6.
    static int Weekday(const DateTime& date);
    // The first day of the month `months` away from `date`'s month.
    static DateTime AddMonths(const DateTime& date, int months);
    static DateTime Date(int year, int month, int day);
    // "dd/MM/yyyy", "MM/yyyy", "HH:mm:ss".
    static std::string DayText(const DateTime& date);
    static std::string MonthText(const DateTime& date);
    static std::string ClockText(const DateTime& time);

    // The nine letters that have pictures, in the order of a page's letter sprites.
    static constexpr std::array<const char*, 9> kLetters = {"A", "C", "E", "H", "I", "M", "N", "O", "P"};
    using LetterSprites = std::array<Platform::SpritePtr, 9>;
    // The pictures named after the letters in lower case.
    static LetterSprites MakeLetterSprites();
    // The letter's name from the game data's letter list (the last entry with the id wins).
    static std::optional<std::string> LetterName(int32_t characterId);
    // The picture of the letter; null for a letter without one or without the list.
    static Platform::SpritePtr LetterSprite(const LetterSprites& sprites, int32_t characterId);

    struct TierColours {
        Platform::Color running{0.2f, 0.85f, 0.3f, 1}, waitting{1, 0.8f, 0.2f, 1}, end{0.6f, 0.6f, 0.6f, 1};
    };
    // A tier's time left as hh:mm:ss in its status colour, or `noTime` in the end colour when
    // the window ended or its count passed zero.
    static void ShowTierTime(Platform::Text* text, const EWCollectTimeData& entry, const TierColours& colours,
                             const std::string& noTime);

    // A text's words; writing to or reading from a missing text does nothing or gives "".
    static void Write(const Platform::Handle<Platform::Text>& text, const std::string& value);
    static std::string Read(const Platform::Handle<Platform::Text>& text);

    // Moves a widget the pages share under a page's own area, at scale 1.
    static void MoveUnder(Platform::GameObject* widget, Platform::GameObject* area);

    // Subscriptions to other objects' events, dropped together; a source already gone is skipped.
    class Links {
    public:
        template <class Source, class... A>
        void Add(Source* source, Platform::Event<A...> Source::*event, const Platform::Object* owner,
                 std::type_identity_t<std::function<void(A...)>> handler) {
            if (!source) return;
            const Platform::SubscriptionId id = (source->*event).Subscribe(owner, std::move(handler));
            drops_.push_back([source = Platform::Handle<Source>(source), event, id] {
                if (Source* s = source.Get()) (s->*event).Unsubscribe(id);
            });
        }
        void Clear() {
            auto drops = std::move(drops_);
            drops_.clear();
            for (auto& drop : drops) drop();
        }

    private:
        std::vector<std::function<void()>> drops_;
    };

private:
    static void Send(Call call, std::string body, Callback callback);
};

}  // namespace Vurev
