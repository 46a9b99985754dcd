/*
 * Reads the table of paths and roads from JSON and answers lookups by id. GetInstance picks the
 * online or offline store and reads its text when needed; ReadPathtCfg parses it and notes which
 * roads can be swum. GetPathNormal then gives the path ids of a road, and Element the stored path
 * behind such an id.
 */
#include "fish_a/battle/PathStore.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "fish_a/core/model/RivuDazaruApiConfig.h"
#include "fish_a/core/protocol/IScreenManager.h"
#include "fish_a/core/util/AppUtils.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/Log.h"

namespace Vurev {

namespace {

using Json = nlohmann::json;

// Matches keys without regard to case. If two differ only in case, the first one in the object's
// iteration order wins.
const Json* Field(const Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::string& name = it.key();
        if (name.size() == key.size() &&
            std::equal(name.begin(), name.end(), key.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            }))
            return &it.value();
    }
    return nullptr;
}

// Entries that are not numbers are skipped, so the result can be shorter than the array; a missing
// key gives an empty list.
template <class T>
std::vector<T> Numbers(const Json& object, std::string_view key) {
    std::vector<T> out;
    const Json* array = Field(object, key);
    if (!array || !array->is_array()) return out;
    for (const Json& v : *array)
        if (v.is_number()) out.push_back(v.get<T>());
    return out;
}

int32_t Int(const Json& object, std::string_view key) {
    const Json* v = Field(object, key);
    return v && v->is_number() ? v->get<int32_t>() : 0;
}

// Why a stored path cannot be swum; empty when it can.
std::string Fault(const PathElement& p) {
    const size_t n = std::min(p.x.size(), p.y.size());
    if (p.x.size() != p.y.size()) return "x and y differ in length";
    if (n < 2) return "fewer than two points";
    // n points make n - 1 segments: 4 points need at least 3 bends and 3 times. Longer arrays are
    // accepted.
    if (p.radius.size() < n - 1 || p.duration.size() < n - 1) return "radius or duration shorter than its segments";
    for (size_t k = 0; k + 1 < n; ++k) {
        if (!(p.duration[k] > 0)) return "a segment without time";
        if (p.x[k] == p.x[k + 1] && p.y[k] == p.y[k + 1]) return "a segment without length";
    }
    return {};
}

}  // namespace

PathStore& PathStore::Online() {
    static PathStore store;
    return store;
}

PathStore& PathStore::Offline() {
    static PathStore store;
    return store;
}

PathStore& PathStore::GetInstance() {
    const IScreenManager* screens = IScreenManager::getInst();
    if (screens && screens->GetCurrentScreenCode() == SCREEN_CODE::OFFLINE) {
        PathStore& store = Offline();
        // Read once: source_ is set even when the asset is missing, so a failed load is not
        // repeated on later calls.
        if (!store.source_) {
            auto asset = Platform::Resources::Current().LoadText("Config/Path");
            store.ReadPathtCfg(asset ? asset->text : "");
        }
        return store;
    }
    PathStore& store = Online();
    const auto& data = RivuDazaruApiConfig::Instance().gameData;
    std::string text = data ? data->pathData : "";
    std::erase(text, '/');
    // The comparison uses the text with its slashes removed, as that is what source_ holds. New
    // game data is therefore read on the next call, and unchanged data is not parsed again.
    if (store.source_ != text) store.ReadPathtCfg(text);
    return store;
}

// Replaces the whole table, so pointers obtained from Element before this call are no longer
// valid. The source is stored first, and a text that fails to parse leaves an empty table that is
// not retried until the text changes.
bool PathStore::ReadPathtCfg(const std::string& text) {
    source_ = text;
    pathCfg = {};
    usable_.clear();
    // With exceptions off, bad JSON gives a discarded value, which the object check catches.
    Json json = Json::parse(text, nullptr, false);
    if (!json.is_object()) {
        Platform::Log::Error("fish: the path table is not a JSON object");
        return false;
    }
    if (const Json* paths = Field(json, "path"); paths && paths->is_object())
        for (auto it = paths->begin(); it != paths->end(); ++it) {
            PathElement p;
            p.id = Int(it.value(), "id");
            p.x = Numbers<int32_t>(it.value(), "x");
            p.y = Numbers<int32_t>(it.value(), "y");
            p.radius = Numbers<float>(it.value(), "radius");
            p.duration = Numbers<float>(it.value(), "duration");
            if (std::string why = Fault(p); !why.empty())
                Platform::Log::Warning("fish: path " + it.key() + " cannot be swum: " + why);
            // Stored even when it has a fault; Element checks again and refuses it. The key is the
            // name in the table, not the id field.
            pathCfg.path[it.key()] = std::move(p);
        }
    if (const Json* roads = Field(json, "listRoad"); roads && roads->is_object())
        for (auto it = roads->begin(); it != roads->end(); ++it)
            pathCfg.listRoad[it.key()] = PathListStore{Int(it.value(), "id"), Numbers<int32_t>(it.value(), "listRoad")};
    // Must follow both loops above, since a road is judged by looking up its paths.
    for (const auto& [key, road] : pathCfg.listRoad) {
        usable_[key] = RoadUsable(road);
        if (!usable_[key]) Platform::Log::Warning("fish: road " + key + " cannot be swum; its fish are dropped");
    }
    if (!pathCfg.listRoad.count(std::to_string(kFallbackRoad)))
        Platform::Log::Warning("fish: the path table has no road 301");
    return true;
}

// Id 44 reads path 43 and 86 reads path 1, both backwards. The result is the final key and must
// not be mapped again: 299 gives 169, which lies in the first mirrored range itself.
int32_t PathStore::TableKey(int32_t id, bool& mirrored) {
    mirrored = true;
    if (id >= 44 && id <= 199) return 87 - id;
    if (id >= 235 && id <= 299) return 468 - id;
    if (id >= 330 && id <= 399) return 658 - id;
    mirrored = false;
    return id;
}

// Returns null for a missing path as well as for one with a fault. The pointer leads into the
// table, so it lasts until the next read.
const PathElement* PathStore::Element(int32_t pathId) const {
    bool mirrored = false;
    auto it = pathCfg.path.find(std::to_string(TableKey(pathId, mirrored)));
    return it != pathCfg.path.end() && Fault(it->second).empty() ? &it->second : nullptr;
}

// One bad path rules out the whole road, as does an empty list.
bool PathStore::RoadUsable(const PathListStore& road) const {
    if (road.listRoad.empty()) return false;
    return std::all_of(road.listRoad.begin(), road.listRoad.end(), [&](int32_t id) { return Element(id) != nullptr; });
}

// Only a road missing from the table is replaced by the fallback. A road that is there but cannot
// be swum gives an empty list, so callers must expect one.
std::vector<int32_t> PathStore::GetPathNormal(int32_t id) const {
    std::string key = std::to_string(id);
    if (!pathCfg.listRoad.count(key)) {
        AppUtils::DebugLog(key);
        key = std::to_string(kFallbackRoad);
        if (!pathCfg.listRoad.count(key)) {
            Platform::Log::Error("fish: road " + std::to_string(id) + " and the fallback road 301 are missing");
            return {};
        }
    }
    auto usable = usable_.find(key);
    if (usable == usable_.end() || !usable->second) return {};
    return pathCfg.listRoad.at(key).listRoad;
}

}  // namespace Vurev
