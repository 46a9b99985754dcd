#pragma once
// FireControl: the play field's fire control, on the room node. A press in the room that no
// control of its own takes (the open water of its "FireControl" area, a fish) aims there, in the
// room's frame, and a drag moves the aim; while the press is held the own seat fires at that
// point at the configured cadence (TouchManager: a target turn fires at the locked fish, auto
// fire at a chosen one). It tells the fire control where a locked fish is and, on the offline
// screen, starts the computer players' volleys.

#include <string>

#include "fish_b/logic/TouchManager.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/PointerEventData.h"

namespace Platform {
class GameObject;
}

namespace Vantora {

class FireControl : public Platform::Component,
                    public Platform::IPointerDownHandler,
                    public Platform::IPointerUpHandler,
                    public Platform::IDragHandler {
public:
    // The fire control on `room`, with its open-water area "FireControl" (kept when there).
    static FireControl* Build(Platform::GameObject* room);

    void OnPointerDown(Platform::PointerEventData& e) override;
    void OnPointerUp(Platform::PointerEventData& e) override;
    void OnDrag(Platform::PointerEventData& e) override;

    TouchManager& Touch() { return touch_; }
    // Where the press aims, in the room's frame.
    Platform::Vector2 Aim() const { return aim_; }

    std::string TypeName() const override { return "FireControl"; }
    std::string Describe() const override;

protected:
    void Awake() override;
    void Update() override;

private:
    void AimAt(Platform::Vector2 screenPoint);

    TouchManager touch_;
    Platform::Vector2 aim_;
    int downs_ = 0, ups_ = 0;
    bool held_ = false, upLater_ = false;
};

}  // namespace Vantora
