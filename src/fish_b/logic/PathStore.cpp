/*
 * Turns the configuration's path text into two lookup tables, roads to path ids and path ids to
 * points, held in one lazily filled slot. The first Inst() parses and checks the text; later calls
 * return the same store until Reset() empties the slot. Lookups turn the integer id into decimal
 * text, since the tables are keyed by strings.
 */
#include "fish_b/logic/PathStore.h"

#include <algorithm>
#include <cmath>

#include "fish_b/logic/Darorud2ApiConfig.h"
#include "platform/engine/core/Log.h"

namespace Vantora {

namespace {

// Why a path cannot make a course, or empty.
std::string PathFault(const PathElement& p) {
    const size_t n = p.x.size();
    if (n < 2 || p.y.size() != n) return "needs as many x as y and at least two points";
    // n points make n - 1 segments: 4 points need exactly 3 radii and 3 durations. The loop below
    // indexes both lists relying on this check.
    if (p.radius.size() != n - 1 || p.duration.size() != n - 1) return "needs one radius and duration a segment";
    for (size_t i = 0; i + 1 < n; ++i)
        if (!std::isfinite(p.radius[i]) || !std::isfinite(p.duration[i])) return "has a value that is not a number";
    return {};
}

}  // namespace

std::optional<PathStore>& PathStore::Slot() {
    static std::optional<PathStore> store;
    return store;
}

PathStore& PathStore::Inst() {
    auto& slot = Slot();
    if (!slot) {
        // The slot is filled before the configuration is looked up, so a store made too early
        // stays empty until Reset() is called.
        slot.emplace();
        const auto* holder = Darorud2ApiConfig::Current();
        if (holder && holder->GameData) slot->ReadPathtCfg(holder->GameData->FishPath);
        else Platform::Log::Warning("fish b: the fish paths were asked for before the game configuration came");
    }
    return *slot;
}

// References from Inst() and pointers from FindPath() dangle after this.
void PathStore::Reset() { Slot().reset(); }

bool PathStore::ReadPathtCfg(std::string text) {
    // Turns {\"path\"} into {"path"} so that it parses. The text is a by-value parameter, so the
    // caller's string keeps its backslashes.
    text.erase(std::remove(text.begin(), text.end(), '\\'), text.end());
    // Cleared before parsing, so a failed read leaves an empty table and not the former one.
    pathConfig = {};
    std::string error;
    auto table = Platform::Json::Read<PathConfig>(text, &error);
    if (!table) {
        Platform::Log::Error("fish b: the fish path table does not read: " + error);
        return false;
    }
    // A path that cannot make a course is left out alone, the rest of the table kept.
    for (auto it = table->path.begin(); it != table->path.end();) {
        const std::string fault = PathFault(it->second);
        if (fault.empty()) {
            ++it;
            continue;
        }
        Platform::Log::Error("fish b: fish path " + it->first + " " + fault + "; the path is left out");
        // erase() gives the next entry; advancing the erased iterator would be undefined.
        it = table->path.erase(it);
    }
    pathConfig = std::move(*table);
    return true;
}

std::vector<int32_t> PathStore::GetPathByRoadId(int32_t roadId) const {
    auto road = pathConfig.listRoad.find(std::to_string(roadId));
    if (road == pathConfig.listRoad.end()) road = pathConfig.listRoad.find(std::to_string(kFallbackRoad));
    if (road == pathConfig.listRoad.end()) return {};
    return road->second.listRoad;
}

// The pointer leads into the map and holds until the table is read again or reset. Null also
// answers for a path that the check dropped.
const PathElement* PathStore::FindPath(int32_t key) const {
    auto it = pathConfig.path.find(std::to_string(key));
    return it == pathConfig.path.end() ? nullptr : &it->second;
}

}  // namespace Vantora
