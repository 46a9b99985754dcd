/*
 * Builds one curved segment and answers where the fish is at a given time. Init places the control
 * points, samples the curve and spreads the duration over the samples by distance, then derives
 * the animation speeds. GetIndexTimeMove and FakePos afterwards only look up and interpolate
 * between samples. Consecutive segments are joined by passing GetP2 of one as beforeP2 of the
 * next.
 */
#include "fish_a/battle/PathProperty.h"

#include <algorithm>
#include <cmath>

#include "fish_a/battle/Fish.h"
#include "fish_a/core/model/Config.h"
#include "fish_a/core/model/MainPlayerInfo.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/Transform.h"

namespace Vurev {

using Platform::Vector2;

namespace {

// A zero vector stays zero instead of dividing by 0.
Vector2 Unit(Vector2 v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    return length > 0 ? v / length : Vector2{0, 0};
}

Vector2 Normal(Vector2 start, Vector2 end) {
    const Vector2 d = end - start;
    return Unit({-d.y, d.x});
}

float Distance(Vector2 a, Vector2 b) { return std::hypot(b.x - a.x, b.y - a.y); }

}  // namespace

PathProperty::PathProperty(Fish* owner) : fish(owner) {
    if (fish) speed.assign(fish->baseSpeed.size(), 0.0f);
}

// From (0, 0) to (300, 0) the normal is (0, 1), so a radius of 60 gives (100, 60) here and (200,
// 60) for P2. A negative radius bends to the other side.
Vector2 PathProperty::GetP1ByRadiusCurve(Vector2 start, Vector2 end, float radius) {
    return start + (end - start) / 3 + Normal(start, end) * radius;
}

Vector2 PathProperty::GetP2ByRadiusCurve(Vector2 start, Vector2 end, float radius) {
    return start + (end - start) * (2.0f / 3) + Normal(start, end) * radius;
}

// Point (80, 20) about (100, 0) gives (120, -20), so the curve leaves the shared point in the
// direction in which it arrived.
Vector2 PathProperty::GetP1BySymmectricCenter(Vector2 point, Vector2 center) { return center * 2 - point; }

void PathProperty::Init(Vector2 start, Vector2 end, float radius, int32_t numberOfPoint, float duration,
                        bool isChangeP1, Vector2 beforeP2) {
    Vector2 c1 = isChangeP1 ? GetP1BySymmectricCenter(beforeP2, start) : GetP1ByRadiusCurve(start, end, radius);
    Vector2 c2 = GetP2ByRadiusCurve(start, end, radius);
    // Kept before the corner turn, since the next segment mirrors it through its own unturned
    // start.
    cacheP2 = c2;
    const Vector2i corner = fish && !fish->seatMirrored ? Vector2i{1, 1} : MainPlayerInfo::Instance().GetActorDirection();
    auto turn = [&](Vector2 p) { return Vector2{p.x * static_cast<float>(corner.x), p.y * static_cast<float>(corner.y)}; };
    const Vector2 s = turn(start), e = turn(end);
    // The curve uses points halfway between the ends and the control points, which softens the
    // bend but keeps the directions at both ends.
    const Vector2 m1 = (s + turn(c1)) / 2, m2 = (turn(c2) + e) / 2;

    listPosition.clear();
    listDistance.clear();
    listTimeMove.clear();
    // At least two samples, or the division by n - 1 below would fail.
    const int32_t n = std::max(numberOfPoint, 2);
    for (int32_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n - 1), u = 1 - t;
        listPosition.push_back(s * (u * u * u) + m1 * (3 * t * u * u) + m2 * (3 * t * t * u) + e * (t * t * t));
    }
    totalDistance = 0;
    for (size_t i = 0; i + 1 < listPosition.size(); ++i) {
        listDistance.push_back(Distance(listPosition[i], listPosition[i + 1]));
        totalDistance += listDistance.back();
    }
    // Distances 10 and 30 with a duration of 4 give the times 0, 1 and 4. A segment without length
    // gets only zeros.
    listTimeMove.push_back(0);
    for (float d : listDistance)
        listTimeMove.push_back(listTimeMove.back() + (totalDistance > 0 ? d * duration / totalDistance : 0));
    totalTime = listTimeMove.back();
    CalculatorSpeed();
}

// A pace of 150 against a reference speed of 100 plays the animation at 1.5. Bounded fish stay
// between 0.5 and 2.5, with no upper limit when IsRedundacy holds; a reference of 0 gives 0 before
// the bounds.
void PathProperty::CalculatorSpeed() {
    if (!fish) return;
    speed.assign(fish->baseSpeed.size(), 0.0f);
    const float pace = totalTime > 0 ? totalDistance / totalTime : 0;
    for (size_t i = 0; i < speed.size(); ++i) {
        float s = fish->baseSpeed[i] != 0 ? pace / fish->baseSpeed[i] : 0;
        if (fish->speedBounded) {
            s = std::max(s, 0.5f);
            if (!fish->IsRedundacy()) s = std::min(s, 2.5f);
        }
        speed[i] = s;
    }
    ApplySpeeds();
}

void PathProperty::ApplySpeeds() const {
    if (!fish || Config::isBuildBoot) return;
    for (size_t i = 0; i < fish->animator.size() && i < speed.size(); ++i)
        if (auto* animator = fish->animator[i].Get()) animator->SetSpeed(speed[i]);
}

// Changes `time` in place: with sample times 0, 1 and 4, 2.5 gives interval 2 and leaves 1.5.
// Needs at least two samples, which both callers check first.
size_t PathProperty::Interval(float& time) const {
    time = std::max(time, 0.0f);
    for (size_t k = 1; k < listTimeMove.size(); ++k)
        if (time < listTimeMove[k]) {
            time -= listTimeMove[k - 1];
            return k;
        }
    // At or past the last sample: the last sample itself.
    const size_t k = listTimeMove.size() - 1;
    time = listTimeMove[k] - listTimeMove[k - 1];
    return k;
}

Vector2 PathProperty::FakePos(float time) const {
    if (listPosition.size() < 2) return listPosition.empty() ? Vector2{} : listPosition.front();
    const size_t k = Interval(time);
    const float span = listTimeMove[k] - listTimeMove[k - 1];
    const float f = span > 0 ? time / span : 1;
    return listPosition[k - 1] + (listPosition[k] - listPosition[k - 1]) * f;
}

Vector2 PathProperty::GetIndexTimeMove(float time) {
    const Vector2 point = FakePos(time);
    if (!fish || listPosition.size() < 2) return point;
    // Interval overwrites its argument, so it gets a copy.
    float probe = time;
    const size_t k = Interval(probe);
    const Vector2 v = listPosition[k] - listPosition[k - 1];
    Platform::Transform* transform = fish->GetTransform();
    if (transform && (v.x != 0 || v.y != 0)) {  // a zero step keeps the last heading
        // Degrees counted from straight up: moving left gives 90, moving right -90 and so 270.
        // From 180 on the fish is flipped in x.
        float angle = std::atan2(-v.x, v.y) * 180.0f / 3.14159265358979f;
        if (angle < 0) angle += 360;
        // A tiny negative angle plus 360 can round to exactly 360.
        if (angle >= 360) angle -= 360;
        transform->SetLocalEulerAngles({0, 0, angle});
        transform->SetLocalScale(angle < 180 ? Platform::Vector3{1, 1, 1} : Platform::Vector3{-1, 1, 1});
    }
    ApplySpeeds();
    return point;
}

}  // namespace Vurev
