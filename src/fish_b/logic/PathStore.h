#pragma once
// PathStore: the room's fish path table, read once from the game configuration's `FishPath`
// text (backslashes removed) and checked then: every path has at least two points and one
// radius and duration per segment. A path that does not check is left out alone, with a log
// line (a fish whose road names it swims road 301, as for any path the table lacks); a text that does not read is refused whole, with
// a log line, and every road then has no paths (the room shows no fish).

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/Json.h"

namespace Vantora {

struct PathElement {
    int32_t id = 0;
    std::vector<int32_t> x, y;
    std::vector<float> radius, duration;  // one per segment; durations in tenths of a time scale
    PORTAL_JSON_FIELDS(id, x, y, radius, duration)
};

struct PathListStore {
    int32_t id = 0;
    std::vector<int32_t> listRoad;  // path ids in swimming order
    PORTAL_JSON_FIELDS(id, listRoad)
};

struct PathConfig {
    std::map<std::string, PathElement> path;
    std::map<std::string, PathListStore> listRoad;
    PORTAL_JSON_FIELDS(path, listRoad)
};

class PathStore {
public:
    static constexpr int32_t kFallbackRoad = 301;

    // The store, read from the current game configuration on first use.
    static PathStore& Inst();
    // Forgets the table so that the next Inst() reads it again (tests, a new game scene).
    static void Reset();

    PathConfig pathConfig;

    // False, with an empty table and a log line, for a text that does not read; a path that
    // does not check is dropped with a log line of its own.
    bool ReadPathtCfg(std::string text);
    // The road's path ids; road 301's for a road the table lacks; none without either.
    std::vector<int32_t> GetPathByRoadId(int32_t roadId) const;
    const PathElement* FindPath(int32_t key) const;

private:
    static std::optional<PathStore>& Slot();
};

}  // namespace Vantora
