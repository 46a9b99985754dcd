/*
 * Turns a fish's comma-separated text into a record, then answers from its status and the server
 * time whether its view or its removal is due. Parse splits the text, reads the fields and, only
 * when all have read, sets the entry time and fetches the road's paths from PathStore. The time
 * checks only read the record.
 */
#include "fish_b/logic/FishProperties.h"

#include <algorithm>

#include "fish_b/logic/PathStore.h"
#include "fish_b/logic/WireText.h"
#include "platform/engine/core/Log.h"

namespace Vantora {

namespace {

// The server writes its special fish with a blank after a comma; a number may carry blanks.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// On failure `out` keeps its value, and Parse then drops the whole record.
bool ReadInt(std::string_view text, int32_t& out) {
    auto value = WireText::ParseInt<int32_t>(Trimmed(text));
    if (value) out = *value;
    return value.has_value();
}

bool ReadFloat(std::string_view text, float& out) {
    auto value = WireText::ParseFloat(Trimmed(text));
    if (!value) return false;
    out = static_cast<float>(*value);
    return true;
}

}  // namespace

std::optional<FishProperties> FishProperties::Parse(std::string_view text) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    // Empty fields are kept, so "7,,3" gives three fields and the later ones do not shift.
    for (size_t at; (at = text.find(',', start)) != std::string_view::npos; start = at + 1)
        fields.push_back(text.substr(start, at - start));
    fields.push_back(text.substr(start));
    FishProperties fish;
    std::optional<double> created;
    // The size test must stay first, since it guards the indexing after it. With six fields
    // healthFish stays 0; fields past the seventh are ignored.
    const bool ok = fields.size() >= 6 && ReadInt(fields[0], fish.fishId) && ReadInt(fields[1], fish.fishType) &&
                    (created = WireText::ParseDate(fields[2])) && ReadInt(fields[3], fish.roadId) &&
                    ReadFloat(fields[4], fish.timeMove) && ReadFloat(fields[5], fish.radius) &&
                    (fields.size() <= 6 || ReadFloat(fields[6], fish.healthFish));
    if (!ok) {
        Platform::Log::Warning("fish b: a fish text that does not read is skipped (" + std::to_string(fields.size()) +
                               " fields)");
        return std::nullopt;
    }
    fish.createTime = std::string(fields[2]);
    // The parsed date is scaled by a thousandth to seconds: 1500 becomes 1.5.
    fish.startTimeCreated = *created * 0.001;
    fish.pathArray = PathStore::Inst().GetPathByRoadId(fish.roadId);
    return fish;
}

bool FishProperties::IsCreate(double now) const {
    switch (currentFishStatus) {
        case FISH_STATUS::MOVE:
        case FISH_STATUS::SHOCK_WARE:
        case FISH_STATUS::PLAY_ANIMTION_DIE:
        case FISH_STATUS::DEATH: return false;
        // Reached by NONE, PRE_CREATE, FREEZE and REDUDANCY; an entry time equal to `now` is
        // already due.
        default: return startTimeCreated <= now;
    }
}

bool FishProperties::CheckDie(double now) const {
    switch (currentFishStatus) {
        case FISH_STATUS::PRE_CREATE:
        case FISH_STATUS::MOVE:
        case FISH_STATUS::SHOCK_WARE:
        case FISH_STATUS::DEATH: return false;
        // timeKillFish starts at 0, so it has to be set along with a status that lands here, or
        // the removal is due at once.
        default: return timeKillFish <= now;
    }
}

float FishProperties::GetTimeMovedOfFish(double now) const {
    return static_cast<float>(std::max(now - startTimeCreated, 0.0));
}

}  // namespace Vantora
