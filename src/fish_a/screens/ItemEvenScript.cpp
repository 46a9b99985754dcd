/*
 * Flies a pooled letter image between two points in two phases. LaunchAtTable takes the points
 * from the fish and the seat, Launch prepares the item, and Show resets its state, since a pooled
 * item still holds the values of its last flight. Update then plays the pop and the flight until
 * Finish recycles the item. Both phases share duration: it holds seconds during the pop and
 * progress from 0 to 1 during the flight.
 */
#include "fish_a/screens/ItemEvenScript.h"

#include <algorithm>
#include <cmath>

#include "fish_a/battle/Actor.h"
#include "fish_a/battle/EffectManager.h"
#include "fish_a/battle/Fish.h"
#include "fish_a/battle/GameLogic.h"
#include "fish_a/battle/ObjectPool.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"

namespace Vurev {

using Platform::Vector2;

namespace {

float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

}  // namespace

ItemEvenScript* ItemEvenScript::Launch(EffectManager& effects, Vector2 startPos, Vector2 endPos, int32_t characterId) {
    Platform::GameObject* item = effects.CreateItemCharacter();
    if (!item) return nullptr;
    auto* letter = item->GetComponent<ItemEvenScript>();
    // A reused item may already carry the component and its image handle, so they are set up only
    // when missing.
    if (!letter) {
        letter = item->AddComponent<ItemEvenScript>();
        Platform::GameObject* image = item->Find("ImgText");
        if (!image) image = Platform::GameObject::Create("ImgText", item);
        letter->imgTextValue = image->GetComponent<Platform::Image>() ? image->GetComponent<Platform::Image>()
                                                                      : image->AddComponent<Platform::Image>();
    }
    letter->Show(startPos, endPos, characterId);
    return letter;
}

ItemEvenScript* ItemEvenScript::LaunchAtTable(const std::string& peerId, int32_t characterId, int32_t fishId) {
    GameLogic* logic = GameLogic::instance.Get();
    EffectManager* effects = EffectManager::instance.Get();
    // The cast gives null both for an unknown player and for a result that is not an Actor, so the
    // check below covers both.
    auto* seat = logic ? dynamic_cast<Actor*>(logic->GetActorById(peerId)) : nullptr;
    if (!seat || !effects) return nullptr;
    Vector2 start{};
    if (Fish* fish = logic->GetFishById(fishId)) {
        const auto at = fish->GetTransform()->LocalPosition();
        start = {at.x, at.y};
    }
    const auto end = seat->GetTransform()->LocalPosition();
    return Launch(*effects, start, {end.x, end.y}, characterId);
}

Vector2 ItemEvenScript::FlightPoint(Vector2 start, Vector2 end, float betweenPos, float t) {
    // The last frame usually steps past 1; the clamp makes the letter stop exactly on the end
    // point.
    t = std::clamp(t, 0.f, 1.f);
    const float u = 1 - t;
    // x moves evenly while betweenPos bends y. From (0,0) to (100,0) Show sets betweenPos to 30,
    // so halfway y is 2 * 0.5 * 0.5 * 30 = 15.
    return {start.x + (end.x - start.x) * t, u * u * start.y + 2 * u * t * betweenPos + t * t * end.y};
}

void ItemEvenScript::Show(Vector2 start, Vector2 end, int32_t characterId) {
    GetGameObject()->SetActive(true);
    startPos = start;
    endPos = end;
    timeMark = Length(end);
    betweenPos = (start.y + end.y) * 0.5f + std::fabs(end.x - start.x) * 0.3f;
    auto* transform = GetTransform();
    transform->SetLocalPosition({start.x, start.y, 0});
    // Needs timeMark from above, because SetSpeed divides by it.
    SetSpeed(Length({end.x - start.x, end.y - start.y}));
    duration = 0;
    durationRotation = 0;
    isTimeMove = true;
    isFlying = true;

    Platform::Image* image = imgTextValue.Get();
    if (image) image->GetGameObject()->SetActive(false);
    // A letter without a picture keeps the item's previous one.
    if (Platform::SpritePtr sprite = EventWordKit::LetterSprite(letterSprites, characterId); sprite && image)
        image->SetSprite(sprite);
    transform->SetLocalPosition({start.x, start.y, 0});
    transform->SetLocalScale({1, 1, 1});
    transform->SetLocalEulerAngles({0, 0, 0});
    // Finish switched the image off, so a reused item needs it on again.
    if (image) image->GetGameObject()->SetActive(true);
}

// The result is a time in seconds, not a rate. From (-300,-400) to (300,400) the distance is 1000
// and timeMark 500, so the flight takes 2 seconds.
void ItemEvenScript::SetSpeed(float distance) {
    // An end point at the origin would divide by zero: the letter then lands at once.
    speed = timeMark > 0 ? distance / timeMark : 0;
}

void ItemEvenScript::Update() {
    if (!isFlying) return;
    const auto dt = static_cast<float>(GetEngine().DeltaTime());
    auto* transform = GetTransform();
    if (isTimeMove) {
        duration += dt;
        if (duration < 1) {
            transform->SetLocalScale({1 + duration, 1 + duration, 1});
            return;
        }
        // Back to 0 because the flight reads this field as progress; the pop's full second would
        // end it at once.
        duration = 0;
        transform->SetLocalScale({1, 1, 1});
        isTimeMove = false;
        return;
    }
    durationRotation += dt / speedRotation;
    if (durationRotation >= 1) durationRotation = 0;
    Platform::Vector3 euler = transform->LocalEulerAngles();
    // The growing share is added to the current angle, so the spin speeds up: with frames of 0.1
    // seconds the steps are 2, 4, then 6 degrees.
    euler.z += 360 * durationRotation;
    transform->SetLocalEulerAngles(euler);
    duration = speed > 0 ? duration + dt / speed : 1;
    const Vector2 at = FlightPoint(startPos, endPos, betweenPos, duration);
    transform->SetLocalPosition({at.x, at.y, 0});
    if (duration >= 1) Finish();
}

void ItemEvenScript::Finish() {
    isFlying = false;
    if (Platform::Image* image = imgTextValue.Get()) image->GetGameObject()->SetActive(false);
    ObjectPool::Recycle(GetGameObject());
}

}  // namespace Vurev
