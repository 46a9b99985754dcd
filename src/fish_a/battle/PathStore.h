#pragma once
// PathStore: the fish path table. Paths are polylines of target points with a bend and a time
// per segment; roads are lists of path ids. The online table reads the table of the game data,
// the offline table the packaged copy: one store per source, so that an offline game never
// changes the roads the online fish swim on. The table is checked when read: a road whose paths
// cannot be swum (missing, fewer than two points, short arrays, zero lengths or times) is logged
// and yields no paths, so its fish are dropped instead of dividing by zero.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Vurev {

struct PathElement {
    int32_t id = 0;
    std::vector<int32_t> x, y;
    std::vector<float> radius, duration;  // per segment; duration in tenths of a second
};

struct PathListStore {
    int32_t id = 0;
    std::vector<int32_t> listRoad;
};

struct PathConfig {
    std::map<std::string, PathElement> path;        // by path id text
    std::map<std::string, PathListStore> listRoad;  // by road id text
};

class PathStore {
public:
    static constexpr int32_t kFallbackRoad = 301;

    // The store of the table that is shown now: the offline one on the offline screen, else the
    // online one (rebuilt when the game data brings another table).
    static PathStore& GetInstance();
    static PathStore& Online();
    static PathStore& Offline();

    // Parses and checks `text`; false when it is not a path table.
    bool ReadPathtCfg(const std::string& text);
    // The path ids of road `id` (road 301 when the table lacks it); empty when the road cannot be
    // swum.
    std::vector<int32_t> GetPathNormal(int32_t id) const;

    // The stored key a path id reads and whether it is swum backwards.
    static int32_t TableKey(int32_t pathId, bool& mirrored);
    // The stored element of a path id; none when missing or unusable.
    const PathElement* Element(int32_t pathId) const;

    PathConfig pathCfg;

private:
    bool RoadUsable(const PathListStore& road) const;
    std::optional<std::string> source_;  // the text the store was made from
    std::map<std::string, bool> usable_;  // road id text -> every path can be swum
};

}  // namespace Vurev
