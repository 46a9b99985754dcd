#pragma once
// EventSystem: routes the pointer to the user interface. A press, move or release at a screen point
// goes to the topmost raycast target under it: canvases in screen-space overlay mode lie above the
// others, then a higher sorting order above a lower one, then later in sibling order (drawn later)
// above earlier. Hidden objects, disabled graphics, graphics that are not raycast targets and
// graphics under a canvas group that lets rays through are not hit; a non-interactable widget is
// hit and swallows the press without acting, so nothing beneath it reacts.
//
// A click is a press and a release on the same handler with no drag between them; a drag starts
// once the pointer has moved the drag threshold from the press. The event system also keeps the
// selected object (the last control pressed), which a press on anything else clears.
//
// Tests and the headless program inject input at screen points (Tap, Press/Move/Release, Drag) or
// straight on an object (ClickObject and friends), which skips the raycast. Events are delivered at
// once, on the main thread. One event system per engine: EventSystem::Current().

#include <functional>
#include <vector>

#include "platform/engine/core/Math.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/ui/PointerEventData.h"

namespace Platform {

class Engine;
class GameObject;
class Graphic;

class EventSystem {
public:
    explicit EventSystem(Engine& engine);
    static EventSystem& Current();

    // Pixels the pointer must move from the press before a drag begins.
    float DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float px) { dragThreshold_ = px; }

    // The graphics under a screen point, topmost first.
    struct Hit {
        Graphic* graphic;
        Vector3 worldPosition;
    };
    std::vector<Hit> RaycastAll(Vector2 screenPoint) const;
    GameObject* Raycast(Vector2 screenPoint) const;

    // Pointer input at screen points.
    void Press(Vector2 screenPoint);
    void Move(Vector2 screenPoint);
    void Release(Vector2 screenPoint);
    void Tap(Vector2 screenPoint) { Press(screenPoint); Release(screenPoint); }
    // Press at `from`, move to `to` in `steps` moves, release there.
    void Drag(Vector2 from, Vector2 to, int steps = 4);
    bool IsPointerDown() const { return down_; }
    Vector2 PointerPosition() const { return pointer_.position; }

    // A screen point over the centre of an object's rectangle.
    Vector2 ScreenPointOf(const GameObject* go) const;
    // Taps the centre of an object through the raycast (what lies on top gets it).
    void TapObject(const GameObject* go) { Tap(ScreenPointOf(go)); }

    // Straight on an object's handlers, as if the pointer hit it.
    void ClickObject(GameObject* go);
    void PointerDownOn(GameObject* go);
    void PointerUpOn(GameObject* go);
    void PointerEnterOn(GameObject* go);
    void PointerExitOn(GameObject* go);
    void DragOn(GameObject* go, Vector2 screenDelta, int steps = 4);

    // The selected object: the last control pressed, or what code selected.
    GameObject* CurrentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(GameObject* go);

    // The handler that an event of type H at `go` would reach (walking up), or null.
    template <class H>
    static GameObject* GetEventHandler(GameObject* go);
    // Calls H on every active, enabled component of `go` implementing it; false when none did.
    template <class H>
    static bool Execute(GameObject* go, const std::function<void(H&)>& call);
    // Execute on the first object at or above `go` that handles H; returns that object.
    template <class H>
    static GameObject* ExecuteHierarchy(GameObject* go, const std::function<void(H&)>& call);

private:
    void UpdateHover(GameObject* hit);
    void ProcessPress(GameObject* hit);
    void ProcessMove();
    void ProcessRelease(GameObject* hit);
    void SetHit(Vector2 screenPoint);

    Engine& engine_;
    PointerEventData pointer_;
    bool down_ = false;
    float dragThreshold_ = 10;
    Handle<GameObject> selected_;
    std::vector<Handle<GameObject>> hovered_;  // the enter chain, deepest first
    Handle<GameObject> lastPress_;              // for counting double clicks
    double lastClickTime_ = -1;
};

}  // namespace Platform

#include "platform/engine/core/GameObject.h"

namespace Platform {

template <class H>
bool EventSystem::Execute(GameObject* go, const std::function<void(H&)>& call) {
    if (!go) return false;
    std::vector<Handle<Component>> targets;
    for (auto& c : go->Components())
        if (dynamic_cast<H*>(c.get()) && c->IsActiveAndEnabled()) targets.emplace_back(c.get());
    bool any = false;
    for (auto& h : targets) {
        Component* c = h.Get();
        if (!c || !c->IsActiveAndEnabled()) continue;
        call(*dynamic_cast<H*>(c));
        any = true;
    }
    return any;
}

template <class H>
GameObject* EventSystem::GetEventHandler(GameObject* go) {
    for (GameObject* g = go; g; g = g->Parent())
        for (auto& c : g->Components())
            if (dynamic_cast<H*>(c.get()) && c->IsActiveAndEnabled()) return g;
    return nullptr;
}

template <class H>
GameObject* EventSystem::ExecuteHierarchy(GameObject* go, const std::function<void(H&)>& call) {
    GameObject* target = GetEventHandler<H>(go);
    if (target) Execute<H>(target, call);
    return target;
}

}  // namespace Platform
