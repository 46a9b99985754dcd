/*
 * Turns presses on the fire area into shots of one actor, spaced by the manual period. The pointer
 * events only keep flags and the last place; Tick adds up the time and fires while the press is
 * held over the area. Init must hand over an actor first, since without one neither a press nor a
 * frame does anything beyond noting the pointer. Both ways of firing go through Shot, which
 * restarts the count.
 */
#include "fish_a/battle/ShotController.h"

#include "fish_a/battle/Actor.h"
#include "fish_a/battle/GameLogic.h"
#include "fish_a/core/model/RivuDazaruApiConfig.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/InputField.h"

namespace Vurev {

// The setting is in milliseconds: 200 gives 0.2 s. Without game data the period is 0, so any time
// since the last shot is enough.
float ShotController::Period() {
    const auto& data = RivuDazaruApiConfig::Instance().gameData;
    return data ? static_cast<float>(data->gameParameter.NormalShootingVelocity) / 1000.0f : 0.0f;
}

void ShotController::Init(Actor* actor) { shotActor = actor; }

void ShotController::Clear() { shotActor = nullptr; }

void ShotController::Shot() {
    Actor* actor = shotActor.Get();
    if (!actor) return;
    // The count restarts from zero and drops any excess: with a period of 0.2 s and frames of 0.15
    // s, a held press fires every 0.3 s.
    countTime = 0;
    actor->Shot(Target());
}

void ShotController::CancelShot() {
    if (shotActor.Get()) isPress = false;
}

void ShotController::OnPointerDown(Platform::PointerEventData& e) {
    // Stored before anything else because Shot aims at it through Target.
    pointer = e.position;
    Actor* actor = shotActor.Get();
    // While the seat fires automatically the press is not even recorded, so holding on does not
    // start manual fire when the automatic fire ends.
    if (!actor || actor->isAutoShooting) return;
    isPress = true;
    if (countTime > Period()) Shot();
}

void FireAreaPointer::OnPointerUp(Platform::PointerEventData&) { isPress = false; }

void FireAreaPointer::OnPointerEnter(Platform::PointerEventData& e) {
    pointer = e.position;
    isLookAt = true;
}

// Leaving keeps isPress, so a press still held fires again once the pointer comes back.
void FireAreaPointer::OnPointerExit(Platform::PointerEventData&) { isLookAt = false; }

void ShotController::Update() { Tick(static_cast<float>(Platform::Time::deltaTime())); }

void ShotController::Tick(float dt) {
    // Without an actor the count stands still and the focus is left alone.
    if (!shotActor.Get()) return;
    countTime += dt;
    if (isPress && isLookAt && countTime > Period()) Shot();
    // Keys must not drive a button that kept the focus; a text field keeps it.
    auto& events = Platform::EventSystem::Current();
    if (Platform::GameObject* focus = events.CurrentSelectedGameObject())
        if (!focus->GetComponent<Platform::InputField>()) events.SetSelectedGameObject(nullptr);
}

Platform::Vector3 ShotController::PointerOnTable(const Platform::Component& area, Platform::Vector2 screenPoint,
                                                 const Platform::Transform* table) {
    // With no canvas above the area the screen point is taken as a world point unchanged.
    Platform::Vector2 world = screenPoint;
    if (const auto* canvas = area.GetGameObject()->GetComponentInParent<Platform::Canvas>())
        world = canvas->ScreenToWorld(screenPoint);
    // Only the table's position is taken off, not its turn or scale: world (5, 3) with the table
    // at (1, 1) gives (4, 2).
    const Platform::Vector3 origin = table ? table->Position() : Platform::Vector3{};
    return {world.x - origin.x, world.y - origin.y, 0};
}

Platform::Vector3 ShotController::Target() const {
    const GameLogic* logic = GameLogic::instance.Get();
    return PointerOnTable(*this, pointer, logic ? logic->GetTransform() : nullptr);
}

std::string ShotController::Describe() const {
    return std::string("fire area") + (shotActor.Get() ? ", armed" : "") + (isPress ? ", pressed" : "") +
           (isLookAt ? ", over" : "");
}

}  // namespace Vurev
