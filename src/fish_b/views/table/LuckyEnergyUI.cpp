/*
 * Flies an object along a curve in x and y: Show fixes the end points, the bend and the flight
 * time, and Update moves it until it arrives and is handed to the pool.
 */
#include "fish_b/views/table/LuckyEnergyUI.h"

#include <cmath>

#include "fish_b/views/scene/ObjectPoolManager.h"
#include "fish_b/views/table/TableSprites.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"

namespace Vantora {

void LuckyEnergyUI::Show(Platform::Vector3 start, Platform::Vector3 end) {
    GetGameObject()->SetActive(true);
    startPos = {start.x, start.y, 0};
    endPos = {end.x, end.y, 0};
    // The curve's control height: from (0, 0) to (10, 4) it is 2 + 2 = 4.
    betweenPos = (start.y + end.y) / 2 + std::fabs(end.x - start.x) * 0.2f;
    GetTransform()->SetPosition(start);
    const float dx = end.x - start.x, dy = end.y - start.y, dz = end.z - start.z;
    // Despite its name this holds the flight time in seconds: a distance of 10 gives 1.5.
    speed = std::sqrt(dx * dx + dy * dy + dz * dz) * FACTOR_SPEED;
    duration = 0;
    flying_ = true;
}

void LuckyEnergyUI::Detroy() {
    flying_ = false;
    ObjectPoolManager::Inst().RemoveEffect(GetGameObject());
}

void LuckyEnergyUI::Update() {
    if (!flying_) return;
    // A flight of no distance has arrived at once.
    duration = speed > 0 ? duration + TableSprites::DeltaTime() / speed : 1;
    if (duration >= 1) {
        Detroy();
        return;
    }
    const float t = duration;
    x = Platform::Mathf::LerpUnclamped(startPos.x, endPos.x, t);
    // A quadratic Bezier curve in y over a straight x; in the example of Show, halfway gives y = 3
    // where a straight line gives 2.
    y = (1 - t) * (1 - t) * startPos.y + 2 * (1 - t) * t * betweenPos + t * t * endPos.y;
    GetTransform()->SetPosition({x, y, 0});
    Platform::Vector3 local = GetTransform()->LocalPosition();
    local.z = 0;
    GetTransform()->SetLocalPosition(local);
}

}  // namespace Vantora
