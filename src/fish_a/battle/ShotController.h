#pragma once
// ShotController: the table screen's fire area. Pressing it fires the local seat's gun at the
// pointer at once when the last manual shot is older than the manual period, and holding it over
// the area fires once a period; nothing while the seat fires automatically.

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/ui/PointerEventData.h"

namespace Vurev {

class Actor;

// What a fire area follows of the pointer: pressed, over the area, and where; a press is the
// area's own.
class FireAreaPointer : public Platform::Component,
                        public Platform::IPointerDownHandler,
                        public Platform::IPointerUpHandler,
                        public Platform::IPointerEnterHandler,
                        public Platform::IPointerExitHandler {
public:
    void OnPointerUp(Platform::PointerEventData& e) override;
    void OnPointerEnter(Platform::PointerEventData& e) override;
    void OnPointerExit(Platform::PointerEventData& e) override;

    float countTime = 0;  // seconds since the last manual shot
    bool isPress = false;
    bool isLookAt = false;
    Platform::Vector2 pointer;  // the pointer's last screen place
};

class ShotController : public FireAreaPointer {
public:
    void Init(Actor* actor);
    void Clear();
    void Shot();
    void CancelShot();
    // One frame with its duration in seconds.
    void Tick(float deltaSeconds);
    // The manual period, seconds.
    static float Period();
    // A screen point over the fire area `area` in the coordinates of the table `table`.
    static Platform::Vector3 PointerOnTable(const Platform::Component& area, Platform::Vector2 screenPoint,
                                            const Platform::Transform* table);

    void OnPointerDown(Platform::PointerEventData& e) override;

    Platform::Handle<Actor> shotActor;

    std::string Describe() const override;

protected:
    void Update() override;

private:
    // The pointer's place in the table's coordinates.
    Platform::Vector3 Target() const;
};

}  // namespace Vurev
