/*
 * Turns pointer input into handler calls on game objects, through two entries that share one
 * pointer state. Press, Move and Release raycast first: SetHit stores the topmost object,
 * UpdateHover sends enter and exit events, and the Process methods send down, drag, up and click.
 * PointerDownOn, PointerUpOn and DragOn are given the object and join at the Process methods. A
 * callback may destroy objects, so targets are held as handles and read again afterwards. A move
 * or release with no press before it sends no drag, up or click.
 */
#include "platform/engine/ui/EventSystem.h"

#include <algorithm>

#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Input.h"
#include "platform/engine/core/Transform.h"

namespace Platform {

EventSystem::EventSystem(Engine& engine) : engine_(engine) {}

EventSystem& EventSystem::Current() { return Engine::Current().Service<EventSystem>(); }

namespace {
struct Candidate {
    Graphic* graphic;
    Vector3 world;
    bool overlay;
    int order;
    size_t index;
};

// Walks depth first, a parent before its children, so the place in the list can stand for drawing
// order. An inactive or dying object drops its whole branch.
void CollectGraphics(const GameObject* go, std::vector<Graphic*>& out) {
    if (!go->ActiveInHierarchy() || go->IsDestroying()) return;
    for (auto& c : go->Components())
        if (auto* g = dynamic_cast<Graphic*>(c.get())) out.push_back(g);
    for (size_t i = 0; i < go->ChildCount(); ++i) CollectGraphics(go->GetChild(i), out);
}
}  // namespace

std::vector<EventSystem::Hit> EventSystem::RaycastAll(Vector2 screenPoint) const {
    std::vector<Graphic*> graphics;
    for (auto& r : engine_.Roots()) CollectGraphics(r.get(), graphics);
    std::vector<Candidate> hits;
    for (size_t i = 0; i < graphics.size(); ++i) {
        Graphic* g = graphics[i];
        if (!g->RaycastTarget() || !g->Enabled()) continue;
        Canvas* canvas = g->GetCanvas();
        Vector2 world = canvas ? canvas->ScreenToWorld(screenPoint) : screenPoint;
        if (!g->Raycast(world)) continue;
        const Canvas* sorting = canvas ? canvas->SortingCanvas() : nullptr;
        hits.push_back({g, {world.x, world.y, g->GetTransform()->Position().z}, !canvas || !canvas->EventCamera(),
                        sorting ? sorting->SortingOrder() : 0, i});
    }
    // Indexes are unique, so no two candidates tie and the unstable sort still gives one fixed
    // result. With equal overlay flags, order 5 at index 1 precedes order 0 at index 7, which
    // precedes order 0 at index 3.
    std::sort(hits.begin(), hits.end(), [](const Candidate& a, const Candidate& b) {
        if (a.overlay != b.overlay) return a.overlay;
        if (a.order != b.order) return a.order > b.order;
        return a.index > b.index;
    });
    std::vector<Hit> out;
    out.reserve(hits.size());
    for (auto& h : hits) out.push_back({h.graphic, h.world});
    return out;
}

GameObject* EventSystem::Raycast(Vector2 screenPoint) const {
    auto hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front().graphic->GetGameObject();
}

Vector2 EventSystem::ScreenPointOf(const GameObject* go) const {
    if (!go) return {};
    Vector2 c = go->GetTransform()->WorldRect().Center();
    Canvas* canvas = go->GetComponentInParent<Canvas>();
    Camera* cam = canvas ? canvas->EventCamera() : nullptr;
    if (!cam) return c;
    Vector3 s = cam->WorldToScreenPoint({c.x, c.y, 0});
    return {s.x, s.y};
}

void EventSystem::SetHit(Vector2 screenPoint) {
    // The delta needs the old position, so it is taken before the position is overwritten.
    pointer_.delta = screenPoint - pointer_.position;
    pointer_.position = screenPoint;
    auto hits = RaycastAll(screenPoint);
    if (hits.empty()) {
        pointer_.currentRaycast.Reset();
        pointer_.pressEventCamera = nullptr;
        return;
    }
    pointer_.currentRaycast = Handle<GameObject>(hits.front().graphic->GetGameObject());
    pointer_.worldPosition = hits.front().worldPosition;
    Canvas* canvas = hits.front().graphic->GetCanvas();
    pointer_.pressEventCamera = canvas ? canvas->EventCamera() : nullptr;
}

// Compares the chain from the hit up to its root with the previous one and notifies only the
// differences. Moving from button A to button B in one panel exits A and enters B, while the panel
// hears nothing. Exits run deepest first, enters outermost first; a null hit gives an empty chain,
// so everything hovered is exited.
void EventSystem::UpdateHover(GameObject* hit) {
    std::vector<Handle<GameObject>> chain;
    for (GameObject* g = hit; g; g = g->Parent()) chain.emplace_back(g);
    auto contains = [](const std::vector<Handle<GameObject>>& list, const Handle<GameObject>& h) {
        return std::find(list.begin(), list.end(), h) != list.end();
    };
    auto old = hovered_;
    hovered_ = chain;
    pointer_.pointerEnter = hit ? Handle<GameObject>(hit) : Handle<GameObject>();
    for (auto& h : old)
        if (!contains(chain, h))
            Execute<IPointerExitHandler>(h.Get(), [&](IPointerExitHandler& x) { x.OnPointerExit(pointer_); });
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (!contains(old, *it))
            Execute<IPointerEnterHandler>(it->Get(), [&](IPointerEnterHandler& x) { x.OnPointerEnter(pointer_); });
}

void EventSystem::ProcessPress(GameObject* hit) {
    Input::Current().NotePointer(pointer_.position, true);
    down_ = true;
    pointer_.pressPosition = pointer_.position;
    pointer_.eligibleForClick = true;
    pointer_.dragging = false;
    pointer_.used = false;
    // SetHit's delta spans the jump from the last pointer position, which is not movement within
    // this press.
    pointer_.delta = {};
    pointer_.rawPointerPress = Handle<GameObject>(hit);
    Handle<GameObject> hitHandle(hit);
    // Only clears a selection that the press falls outside of; nothing is selected here.
    // OnDeselect may destroy the hit object, hence the second read through the handle.
    if (GetEventHandler<ISelectHandler>(hit) != selected_.Get()) SetSelectedGameObject(nullptr);
    hit = hitHandle.Get();
    GameObject* pressed = ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(pointer_); });
    if (!pressed) pressed = GetEventHandler<IPointerClickHandler>(hitHandle.Get());
    const double now = engine_.Time();
    // The gap runs from the last delivered click to this press: a click at time 1.0 and a press on
    // the same object at 1.2 give a count of 2, while a press at 1.4 starts again at 1.
    const bool again = pressed && lastPress_.Get() == pressed && now - lastClickTime_ < 0.3;
    pointer_.clickCount = again ? pointer_.clickCount + 1 : 1;
    pointer_.pointerPress = Handle<GameObject>(pressed);
    pointer_.pointerDrag = Handle<GameObject>(GetEventHandler<IDragHandler>(hitHandle.Get()));
}

void EventSystem::ProcessMove() {
    if (!down_) return;
    GameObject* dragTarget = pointer_.pointerDrag.Get();
    if (!dragTarget) return;
    if (!pointer_.dragging) {
        // A distance equal to the threshold already starts the drag.
        if (Vector2::Distance(pointer_.position, pointer_.pressPosition) < dragThreshold_) return;
        Execute<IBeginDragHandler>(dragTarget, [&](IBeginDragHandler& h) { h.OnBeginDrag(pointer_); });
        pointer_.dragging = true;
        // A press that turned into a drag of another object is released and will not click.
        if (GameObject* pressed = pointer_.pointerPress.Get(); pressed != pointer_.pointerDrag.Get()) {
            if (pressed) Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(pointer_); });
            pointer_.pointerPress.Reset();
        }
        // Applies even when one object takes both press and drag, so the release that ends a drag
        // does not click.
        pointer_.eligibleForClick = false;
    }
    if (GameObject* d = pointer_.pointerDrag.Get())
        Execute<IDragHandler>(d, [&](IDragHandler& h) { h.OnDrag(pointer_); });
}

void EventSystem::ProcessRelease(GameObject* hit) {
    Input::Current().NotePointer(pointer_.position, false);
    if (!down_) return;
    down_ = false;
    Handle<GameObject> hitHandle(hit);
    if (GameObject* pressed = pointer_.pointerPress.Get()) {
        Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(pointer_); });
        GameObject* clickHandler = GetEventHandler<IPointerClickHandler>(hitHandle.Get());
        // The release must resolve to the object that took the press. The null test matters when
        // OnPointerUp destroyed that object and the release is over nothing: both sides are then
        // null and would compare equal.
        if (pointer_.eligibleForClick && clickHandler == pointer_.pointerPress.Get() && clickHandler) {
            lastPress_ = Handle<GameObject>(clickHandler);
            lastClickTime_ = engine_.Time();
            Execute<IPointerClickHandler>(clickHandler, [&](IPointerClickHandler& h) { h.OnPointerClick(pointer_); });
        }
    }
    if (pointer_.dragging)
        if (GameObject* d = pointer_.pointerDrag.Get())
            Execute<IEndDragHandler>(d, [&](IEndDragHandler& h) { h.OnEndDrag(pointer_); });
    // Cleared after the callbacks, since handlers receive this same pointer_. clickCount is kept
    // because the next press may count on from it.
    pointer_.dragging = false;
    pointer_.eligibleForClick = false;
    pointer_.pointerPress.Reset();
    pointer_.pointerDrag.Reset();
    pointer_.rawPointerPress.Reset();
}

void EventSystem::Press(Vector2 screenPoint) {
    // Finishes a press still held, at its last position, so its handlers get their up event before
    // the new press overwrites the state.
    if (down_) Release(pointer_.position);
    SetHit(screenPoint);
    UpdateHover(pointer_.currentRaycast.Get());
    ProcessPress(pointer_.currentRaycast.Get());
}

void EventSystem::Move(Vector2 screenPoint) {
    SetHit(screenPoint);
    Input::Current().NotePointer(screenPoint, down_);
    UpdateHover(pointer_.currentRaycast.Get());
    ProcessMove();
}

void EventSystem::Release(Vector2 screenPoint) {
    SetHit(screenPoint);
    ProcessRelease(pointer_.currentRaycast.Get());
    UpdateHover(pointer_.currentRaycast.Get());
}

void EventSystem::Drag(Vector2 from, Vector2 to, int steps) {
    Press(from);
    // At least one step avoids a division by zero and makes the last move land on the end point.
    // From (0,0) to (40,0) in 4 steps the moves reach x = 10, 20, 30 and 40, so a threshold of 10
    // starts the drag on the first.
    steps = std::max(1, steps);
    for (int i = 1; i <= steps; ++i) Move(Vector2::LerpUnclamped(from, to, static_cast<float>(i) / steps));
    Release(to);
}

void EventSystem::PointerDownOn(GameObject* go) {
    if (!go) return;
    if (down_) Release(pointer_.position);
    pointer_.position = ScreenPointOf(go);
    pointer_.currentRaycast = Handle<GameObject>(go);
    ProcessPress(go);
}

void EventSystem::PointerUpOn(GameObject* go) {
    if (!go) return;
    pointer_.currentRaycast = Handle<GameObject>(go);
    ProcessRelease(go);
}

void EventSystem::ClickObject(GameObject* go) {
    Handle<GameObject> h(go);
    PointerDownOn(go);
    // If a press handler destroyed the object, the release still has to run to reset down_ and the
    // press and drag targets.
    if (GameObject* g = h.Get()) PointerUpOn(g);
    else ProcessRelease(nullptr);
}

void EventSystem::PointerEnterOn(GameObject* go) {
    Execute<IPointerEnterHandler>(go, [&](IPointerEnterHandler& x) { x.OnPointerEnter(pointer_); });
}

void EventSystem::PointerExitOn(GameObject* go) {
    Execute<IPointerExitHandler>(go, [&](IPointerExitHandler& x) { x.OnPointerExit(pointer_); });
}

void EventSystem::DragOn(GameObject* go, Vector2 screenDelta, int steps) {
    if (!go) return;
    Handle<GameObject> h(go);
    PointerDownOn(go);
    const Vector2 from = pointer_.position;
    steps = std::max(1, steps);
    for (int i = 1; i <= steps; ++i) {
        Vector2 p = from + screenDelta * (static_cast<float>(i) / steps);
        // No raycast runs here, so delta and position are updated by hand, in the same order as in
        // SetHit.
        pointer_.delta = p - pointer_.position;
        pointer_.position = p;
        Input::Current().NotePointer(p, true);
        ProcessMove();
    }
    ProcessRelease(h.Get());
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    if (selected_.Get() == go && (go || !selected_.IsAlive())) return;
    Handle<GameObject> old = selected_;
    // Stored before the callbacks, so OnDeselect already sees the new selection. OnSelect then
    // goes to whatever selected_ holds by that time.
    selected_ = Handle<GameObject>(go);
    if (GameObject* o = old.Get()) Execute<IDeselectHandler>(o, [](IDeselectHandler& h) { h.OnDeselect(); });
    if (GameObject* n = selected_.Get()) Execute<ISelectHandler>(n, [](ISelectHandler& h) { h.OnSelect(); });
}

}  // namespace Platform
