#pragma once
// A fish's course, piece by piece: PathProperties is one segment of a path (a cubic curve
// between two target points, bulged by its radius, sampled 30 times and timed at constant speed
// along the samples); RoadProperties is one path of the fish's road (its segments in order,
// joined with the same tangent). Both are pure: a position at a time comes with the heading a
// view shows there, and nothing is changed by asking.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/engine/core/Math.h"

namespace Vantora {

class PathStore;

// Where a fish is at a time and how its view shows it there.
struct FishPose {
    Platform::Vector2 position;
    float angle = 0;                      // the view's turn about the screen normal, degrees
    Platform::Vector3 scale{1, 1, 1};     // (-1, 1, 1) when heading right of straight up or down
};

class PathProperties {
public:
    static constexpr int kSamples = 30;

    explicit PathProperties(int32_t fishType = 0) : fishType(fishType) {}

    std::array<Platform::Vector2, 4> controlPoint{};  // S, H1, E, H2 after mirroring
    std::vector<Platform::Vector2> pointList;
    std::vector<float> distanceList;
    std::vector<float> timeMoveList;
    float totalDictance = 0;
    float totalTime = 0;
    Platform::Vector2 cachePoint;  // H2 before mirroring
    int32_t fishType = 0;

    // False (and nothing usable) for a segment of no length or no duration.
    bool Init(Platform::Vector2 start, Platform::Vector2 end, float radius, int numberOfPoint, float duration,
              bool isNextPath, Platform::Vector2 lastEndPoint, Platform::Vector2 direction);
    // `t` seconds into the segment; past its end, its end.
    FishPose GetPosByTime(float t) const;
    // The speed of each animator: length / time / base speed, at least 0.5.
    std::vector<float> GetSpeedAnimationPath(const std::vector<float>& speed) const;

    static Platform::Vector2 GetPoint1ByRadis(Platform::Vector2 start, Platform::Vector2 end, float radius);
    static Platform::Vector2 GetPoint1BySymmectricCenter(Platform::Vector2 point, Platform::Vector2 centre) {
        return {2 * centre.x - point.x, 2 * centre.y - point.y};
    }
};

class RoadProperties {
public:
    std::vector<Platform::Vector2> targetPointList;
    std::vector<float> listRadius;
    std::vector<float> listDuration;  // seconds
    int numberOfPoint = PathProperties::kSamples;
    std::vector<PathProperties> pathPropertiesList;
    float totalDuration = 0;
    int32_t fishType = 0;

    // The table key of a path id and whether it is swum backwards (44-199 -> 87 - id,
    // 235-299 -> 468 - id, 330-399 -> 658 - id).
    static int32_t TableKey(int32_t pathId, bool& backwards);

    // One path of a fish's course: `duration` is the fish's time scale, `radius` its bulge
    // offset, `direction` the own seat's mirroring. False for a path the table lacks or one with
    // a segment of no length or no duration.
    bool Setup(const PathStore& store, int32_t fishType, int32_t pathId, float duration, float radius,
               Platform::Vector2 direction);
    bool CreateMemberInfo(const PathStore& store, int32_t pathId, float duration, float radius);
    bool SetupRoad(Platform::Vector2 direction);
    // `time` seconds into the path; the animators' speeds into `speeds` when asked.
    FishPose UpdatePosByTime(float time, const std::vector<float>& baseSpeed, std::vector<float>* speeds) const;
};

}  // namespace Vantora
