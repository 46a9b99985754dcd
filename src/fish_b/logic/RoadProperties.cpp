/*
 * Turns one table path into timed curves and answers where a fish is at a given moment. Setup runs
 * CreateMemberInfo, which copies points, radii and durations out of the PathStore, then SetupRoad,
 * which builds one PathProperties per pair of neighbouring points and hands each segment's
 * cachePoint to the next so that the joints stay smooth. UpdatePosByTime then picks the segment
 * for a time and lets it interpolate between its samples. Setup has to succeed before positions
 * mean anything.
 */
#include "fish_b/logic/RoadProperties.h"

#include <algorithm>
#include <cmath>

#include "fish_b/logic/PathStore.h"

namespace Vantora {

using Platform::Vector2;

namespace {

Vector2 Scale(Vector2 v, float k) { return {v.x * k, v.y * k}; }
Vector2 Times(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

}  // namespace

// Offsets `start` at right angles to the heading, to its left for a positive radius with y up:
// from (0,0) to (10,0) with radius 5 gives (0,5). A zero or NaN length returns `start` and so
// avoids the division.
Vector2 PathProperties::GetPoint1ByRadis(Vector2 start, Vector2 end, float radius) {
    const Vector2 d = end - start;
    const float length = Length(d);
    if (!(length > 0)) return start;
    const Vector2 normal{-d.y / length, d.x / length};
    return start + Scale(normal, radius);
}

bool PathProperties::Init(Vector2 start, Vector2 end, float radius, int numberOfPoint, float duration,
                          bool isNextPath, Vector2 lastEndPoint, Vector2 direction) {
    pointList.clear();
    distanceList.clear();
    timeMoveList.clear();
    totalDictance = totalTime = 0;
    // Written as !(x > 0) so that NaN fails too. Fewer than two points would make the divisor
    // numberOfPoint - 1 zero or negative.
    if (!(Length(end - start) > 0) || !(duration > 0) || !std::isfinite(duration) || numberOfPoint < 2) return false;
    // Reflecting the previous H2 through the shared point makes this curve leave along the line on
    // which the last one arrived, so the fish does not jerk at the joint.
    const Vector2 h1 = isNextPath ? GetPoint1BySymmectricCenter(lastEndPoint, start) : GetPoint1ByRadis(start, end, radius);
    const Vector2 h2 = GetPoint1ByRadis(start, end, radius);
    // Kept unmirrored because the next Init applies `direction` to its own H1; a mirrored value
    // would be flipped twice.
    cachePoint = h2;
    controlPoint = {Times(start, direction), Times(h1, direction), Times(end, direction), Times(h2, direction)};
    const Vector2 s = controlPoint[0], e = controlPoint[2];
    // The inner Bezier points are midpoints: with start (0,0), end (10,0) and H2 (0,4), m2 is
    // (5,2).
    const Vector2 m1 = Scale(controlPoint[0] + controlPoint[1], 0.5f);
    const Vector2 m2 = Scale(controlPoint[2] + controlPoint[3], 0.5f);
    for (int i = 0; i < numberOfPoint; ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(numberOfPoint - 1), v = 1 - u;
        const Vector2 p = Scale(s, v * v * v) + Scale(m1, 3 * u * v * v) + Scale(m2, 3 * u * u * v) + Scale(e, u * u * u);
        if (i > 0) distanceList.push_back(Length(p - pointList.back()));
        pointList.push_back(p);
    }
    for (float d : distanceList) totalDictance += d;
    if (!(totalDictance > 0)) return false;
    // The leading 0 gives timeMoveList one entry per point, so entry i is the arrival time at
    // pointList[i]. Distances 2 and 6 over 4 seconds give 0, 1, 4.
    timeMoveList.push_back(totalTime);
    for (float d : distanceList) {
        totalTime += d * duration / totalDictance;
        timeMoveList.push_back(totalTime);
    }
    return true;
}

FishPose PathProperties::GetPosByTime(float t) const {
    FishPose pose;
    if (pointList.size() < 2) return pose;
    // Starts at 1 so that the pair i - 1, i exists; the search stops at the first sample later
    // than `t`, or at the last one.
    size_t i = 1;
    while (i + 1 < timeMoveList.size() && !(t < timeMoveList[i])) ++i;
    const float span = timeMoveList[i] - timeMoveList[i - 1];
    const float into = std::clamp(t - timeMoveList[i - 1], 0.0f, span);
    const Vector2 d = pointList[i] - pointList[i - 1];
    // Two samples on the same spot have no span, and dividing by it would spoil the position.
    pose.position = span > 0 ? pointList[i - 1] + Scale(d, into / span) : pointList[i];
    // The turn that points the view's up axis along the heading, counter-clockwise from up.
    float a = std::atan2(-d.x, d.y) * 180.0f / 3.14159265358979f;
    // Left is 90; right comes out as -90 and becomes 270. A tiny negative angle can round up to
    // exactly 360 here, which the next check brings back to 0.
    if (a < 0) a += 360;
    if (a >= 360) a -= 360;
    const bool leftward = a < 180;
    pose.scale = leftward ? Platform::Vector3{1, 1, 1} : Platform::Vector3{-1, 1, 1};
    // Types 12 and 17 do not follow the heading: they keep a fixed quarter turn and only flip
    // between left and right.
    pose.angle = (fishType == 12 || fishType == 17) ? (leftward ? 90.0f : -90.0f) : a;
    return pose;
}

// A length of 300 in 3 seconds against base speed 50 gives 2; against 400 it gives 0.25, raised to
// 0.5. A base speed of zero or less also gives 0.5.
std::vector<float> PathProperties::GetSpeedAnimationPath(const std::vector<float>& speed) const {
    std::vector<float> out;
    out.reserve(speed.size());
    for (float s : speed) {
        const float v = (totalTime > 0 && s > 0) ? totalDictance / totalTime / s : 0;
        out.push_back(std::isfinite(v) ? std::max(v, 0.5f) : 0.5f);
    }
    return out;
}

// Id 44 reads key 43 and id 86 reads key 1, both from last point to first.
int32_t RoadProperties::TableKey(int32_t pathId, bool& backwards) {
    backwards = true;
    if (pathId >= 44 && pathId <= 199) return 87 - pathId;
    if (pathId >= 235 && pathId <= 299) return 468 - pathId;
    if (pathId >= 330 && pathId <= 399) return 658 - pathId;
    backwards = false;
    return pathId;
}

bool RoadProperties::CreateMemberInfo(const PathStore& store, int32_t pathId, float duration, float radius) {
    targetPointList.clear();
    listRadius.clear();
    listDuration.clear();
    bool backwards = false;
    const PathElement* path = store.FindPath(TableKey(pathId, backwards));
    // n points have n - 1 segments, so the radius and duration lists must each be one shorter than
    // the point list; the loops below index them without further checks.
    if (!path || path->x.size() < 2 || path->y.size() != path->x.size() || path->radius.size() + 1 != path->x.size() ||
        path->duration.size() + 1 != path->x.size())
        return false;
    const float bulge = radius * 50;
    const size_t n = path->x.size();
    for (size_t k = 0; k < n; ++k) {
        const size_t i = backwards ? n - 1 - k : k;
        targetPointList.push_back({static_cast<float>(path->x[i]), static_cast<float>(path->y[i])});
    }
    for (size_t k = 0; k + 1 < n; ++k) {
        const size_t i = backwards ? n - 2 - k : k;
        // Reversing a segment also turns its normal round, so the sign flips to keep the bulge on
        // the same side. Table radius 3 with bulge 50 gives 53 forwards, -53 backwards.
        listRadius.push_back(backwards ? -(path->radius[i] + bulge) : path->radius[i] + bulge);
        // The table counts tenths of a second: 20 with a time scale of 1.5 gives 3 seconds.
        listDuration.push_back(path->duration[i] / 10 * duration);
    }
    return true;
}

// Needs the three lists from CreateMemberInfo. On false, segments built before the failing one
// stay in the list, so the result must be checked.
bool RoadProperties::SetupRoad(Vector2 direction) {
    pathPropertiesList.clear();
    totalDuration = 0;
    Vector2 last;
    for (size_t k = 0; k + 1 < targetPointList.size(); ++k) {
        PathProperties segment(fishType);
        if (!segment.Init(targetPointList[k], targetPointList[k + 1], listRadius[k], numberOfPoint, listDuration[k], k > 0,
                          last, direction))
            return false;
        last = segment.cachePoint;
        totalDuration += segment.totalTime;
        pathPropertiesList.push_back(std::move(segment));
    }
    return !pathPropertiesList.empty() && totalDuration > 0;
}

bool RoadProperties::Setup(const PathStore& store, int32_t type, int32_t pathId, float duration, float radius,
                           Vector2 direction) {
    // Set first, because SetupRoad passes it to each segment.
    fishType = type;
    return CreateMemberInfo(store, pathId, duration, radius) && SetupRoad(direction);
}

FishPose RoadProperties::UpdatePosByTime(float time, const std::vector<float>& baseSpeed,
                                         std::vector<float>* speeds) const {
    if (pathPropertiesList.empty()) return {};
    size_t k = 0;
    // A time exactly on a joint belongs to the later segment. The last segment is never skipped:
    // with segments of 2 and 3 seconds, time 9 becomes 7 in the second one, which holds its end.
    while (k + 1 < pathPropertiesList.size() && time - pathPropertiesList[k].totalTime >= 0) {
        time -= pathPropertiesList[k].totalTime;
        ++k;
    }
    const PathProperties& segment = pathPropertiesList[k];
    if (speeds) *speeds = segment.GetSpeedAnimationPath(baseSpeed);
    return segment.GetPosByTime(time);
}

}  // namespace Vantora
