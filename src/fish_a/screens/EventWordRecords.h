#pragma once
// The letter event's enumerations and the records its REST answers are read into: the event
// time of each normal-room tier, the player's letters and statistics of a day, and one cached
// ranking answer. JSON keys are the field names; the enumerations travel as their values.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/json/DateTime.h"
#include "platform/json/Json.h"

namespace Vurev {

// Ranking period.
enum class EEventTimeType : int32_t { NONE = 0, DAY = 1, MONTH = 2 };
// Normal-room tier of the event (tier index + 1 at the table).
enum class ERoom : int32_t { None = 0, NguSi = 1, NguTuong = 2, NguThan = 3 };
// The event window of a tier: waiting counts down to its start, running to its end.
enum class EventStatus : int32_t { None = 0, Waitting = 1, Running = 2, End = 3 };
// Whether a page's data of the selected date is fetched again.
enum class EStateUpdateData : int32_t { NONE = 0, OTHER_DAY = 1, TODAY_NO_UPDATE = 2, TODAY_UPDATE = 3 };

struct EWCollectTimeData {
    int32_t RoomId = 0;
    std::optional<std::string> RoomName;
    int64_t TimeCountdown = 0;  // seconds left in the window when answered
    Vurev::EventStatus EventStatus = Vurev::EventStatus::None;
    // Counted down locally from TimeCountdown, every frame.
    float timeCountDown = 0;
    PORTAL_JSON_FIELDS(RoomId, RoomName, TimeCountdown, EventStatus)

    bool IsCounting() const {
        return EventStatus == Vurev::EventStatus::Waitting || EventStatus == Vurev::EventStatus::Running;
    }
};

struct EWCharactorCollect {
    int32_t CharacterId = 0;
    std::optional<std::string> CharacterName;
    int32_t CharacterQuality = 0;  // how many of the letter the player holds
    PORTAL_JSON_FIELDS(CharacterId, CharacterName, CharacterQuality)
};

struct EWMyCollection {
    ERoom RoomType = ERoom::None;
    Platform::Json::DateTime LastTakeCharDateTime;  // the default: no letter that day
    int32_t TotalCharacter = 0, TotalWord = 0, Ranking = 0;
    std::vector<EWCharactorCollect> CharacterInfoCollection;
    PORTAL_JSON_FIELDS(RoomType, LastTakeCharDateTime, TotalCharacter, TotalWord, Ranking, CharacterInfoCollection)
};

// One ranking answer kept by a ranking page, keyed by the exact date and the tier.
struct EWKeyCache {
    Platform::Json::DateTime selectDate;
    ERoom roomType = ERoom::None;
    std::string data;
    EWKeyCache(Platform::Json::DateTime date, ERoom room, std::string body)
        : selectDate(date), roomType(room), data(std::move(body)) {}
};

}  // namespace Vurev
