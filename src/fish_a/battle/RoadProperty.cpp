/*
 * Turns a path's targets, radii and durations into a chain of curve segments and answers where a
 * fish is at a given time. HashInfo must succeed first: it ties the road to its fish and builds
 * the segments. The two position methods then pick the segment through SegmentAt and ask it for
 * the point.
 */
#include "fish_a/battle/RoadProperty.h"

#include "fish_a/battle/Fish.h"
#include "fish_a/battle/PathData.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"

namespace Vurev {

using Platform::Vector2;
using Platform::Vector3;

RoadProperty::RoadProperty(const PathData& path)
    : listTarget(path.listTarget), listRadius(path.listRadius), listDuration(path.listDuration) {}

bool RoadProperty::HashInfo(Fish* owner) {
    fish = owner;
    totalDuration = 0;
    listPathProperty.clear();
    // N targets make N - 1 segments, so four targets need at least three radii and three
    // durations.
    if (listTarget.size() < 2 || listRadius.size() + 1 < listTarget.size() || listDuration.size() + 1 < listTarget.size())
        return false;
    Vector2 beforeP2{};
    for (size_t k = 0; k + 1 < listTarget.size(); ++k) {
        // Written as a negated comparison so that NaN is refused too. Segments built before this
        // point stay in the list, so the caller must heed the result.
        if (!(listDuration[k] > 0)) return false;
        PathProperty segment(fish);
        segment.Init(listTarget[k], listTarget[k + 1], listRadius[k], numberOfPoint, listDuration[k], k > 0, beforeP2);
        // Each segment is given the P2 of the one before it; k > 0 tells the first that it has
        // none.
        beforeP2 = segment.GetP2();
        totalDuration += listDuration[k];
        listPathProperty.push_back(std::move(segment));
    }
    return true;
}

PathProperty* RoadProperty::SegmentAt(float& time) {
    if (listPathProperty.empty()) return nullptr;
    float left = time;
    for (size_t k = 0; k < listPathProperty.size(); ++k) {
        // With durations 2 and 3, time 4 leaves 2 in the second segment. A time equal to a
        // duration belongs to the next segment, at 0.
        if (left - listDuration[k] < 0) {
            time = left;
            return &listPathProperty[k];
        }
        left -= listDuration[k];
    }
    time = left;
    return &listPathProperty.front();
}

void RoadProperty::UpdatePositionByTime(float time, int32_t, double) {
    PathProperty* segment = SegmentAt(time);
    if (!segment || !fish) return;
    const Vector2 point = segment->GetIndexTimeMove(time);
    fish->GetTransform()->SetLocalPosition({point.x, point.y, 0});
    if (Platform::GameObject* aura = fish->auraJackpot.Get()) aura->GetTransform()->SetLocalPosition({point.x, point.y, 0});
}

Vector2 RoadProperty::GetPositionByTime(float time, int32_t, double) {
    PathProperty* segment = SegmentAt(time);
    if (!segment || !fish) return {};
    Platform::Transform* transform = fish->GetTransform();
    const Vector3 saved = transform->LocalPosition();
    const Vector2 point = segment->FakePos(time);
    // Puts the fish at the point for a moment so that its transform works out the world position
    // through its parents, then puts it back.
    transform->SetLocalPosition({point.x, point.y, 0});
    const Vector3 world = transform->Position();
    transform->SetLocalPosition(saved);
    return {world.x, world.y};
}

}  // namespace Vurev
