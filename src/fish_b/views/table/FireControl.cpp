/*
 * Collects pointer events between frames and turns them into one TouchInput per Update for the
 * TouchManager, which decides on the shots. Handlers only count presses and releases and move the
 * aim; Update consumes the counts. The aim is kept in the room's local frame and converted to
 * world coordinates each frame.
 */
#include "fish_b/views/table/FireControl.h"

#include <cmath>

#include "fish_b/logic/Darorud2ApiConfig.h"
#include "fish_b/logic/Fish.h"
#include "fish_b/logic/InGameLogicManager.h"
#include "fish_b/logic/UIManager.h"
#include "fish_b/logic/VurevGameLogic.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"

namespace Vantora {

namespace {

VurevGameLogic* Room() { return InGameLogicManager::Instance().vurevGameLogic.get(); }

}  // namespace

// Can be called again on the same room: the area and the component are each reused when present. A
// null room gives null.
FireControl* FireControl::Build(Platform::GameObject* room) {
    if (!room) return nullptr;
    if (!room->Find("FireControl")) {
        // The open water: the design canvas, a clear picture that takes the press.
        Platform::GameObject* area = LayoutKit::Node("FireControl", room);
        area->GetTransform()->SetSizeDelta({1280, 720});
        area->AddComponent<Platform::Image>()->SetColor({1, 1, 1, 0});
    }
    auto* self = room->GetComponent<FireControl>();
    return self ? self : room->AddComponent<FireControl>();
}

// The callback looks the room and the fish up on each call instead of keeping pointers, and
// returns false when either is gone or the fish has no view.
void FireControl::Awake() {
    // A locked fish is fired at only while it is on the canvas.
    touch_.locateFish = [](int32_t fishId, Platform::Vector2& position) {
        VurevGameLogic* room = Room();
        const Fish* fish = room ? room->fishCollection.GetFishById(fishId) : nullptr;
        if (!fish || !fish->HasView()) return false;
        position = fish->LocalPosition();
        return true;
    };
}

// Without a canvas above it, the screen point is used as the world point.
void FireControl::AimAt(Platform::Vector2 screenPoint) {
    const auto* canvas = GetGameObject()->GetComponentInParent<Platform::Canvas>();
    const Platform::Vector2 world = canvas ? canvas->ScreenToWorld(screenPoint) : screenPoint;
    const Platform::Vector3 local = GetTransform()->InverseTransformPoint({world.x, world.y, 0});
    aim_ = {local.x, local.y};
}

void FireControl::OnPointerDown(Platform::PointerEventData& e) {
    AimAt(e.position);
    ++downs_;
    held_ = true;
}

void FireControl::OnPointerUp(Platform::PointerEventData&) {
    ++ups_;
    held_ = false;
}

// A drag counts only between press and release, so a late one cannot move the aim.
void FireControl::OnDrag(Platform::PointerEventData& e) {
    if (held_) AimAt(e.position);
}

void FireControl::Update() {
    // Read every frame, so a configuration that arrives later takes effect; until then the present
    // cadence stays.
    if (const auto* holder = Darorud2ApiConfig::Current(); holder && holder->GameData && holder->GameData->GameParameter) {
        touch_.normalShootingMs = holder->GameData->GameParameter->NormalShootingVelocity;
        touch_.autoShootingMs = holder->GameData->GameParameter->AutoShootingVelocity;
    }
    // A tap presses and releases at once: the release counts in the next frame (unless pressed
    // again), so that the press fires once.
    TouchInput input;
    input.pointerDown = downs_ > 0;
    input.hitsFireControl = input.pointerDown;
    // For a tap within one frame, this Update reports the press and sets upLater_, and the next
    // reports the release. A new press before then sets held_ and cancels that release.
    input.pointerUp = upLater_ && !held_;
    upLater_ = ups_ > 0 && !held_;
    // Cleared once read, so each press is reported in a single frame; holding on is not reported
    // again.
    downs_ = ups_ = 0;
    input.pointer = aim_;
    const Platform::Vector3 world = GetTransform()->TransformPoint({aim_.x, aim_.y, 0});
    input.worldPointer = {world.x, world.y};
    touch_.Update(UIManager::CurrentScreen(), input, Platform::Time::time());
}

std::string FireControl::Describe() const {
    return std::string(touch_.isPress ? "firing" : "idle") + " at (" + std::to_string(std::lround(aim_.x)) + ", " +
           std::to_string(std::lround(aim_.y)) + ")" + (touch_.isAuto ? ", auto" : "");
}

}  // namespace Vantora
