#pragma once
// What the pointer event handlers receive, and the handler interfaces a component implements to
// take part. The event system walks from the object under the pointer up its parents to the first
// object with an active, enabled component implementing the handler, and calls every such
// component of that object.

#include "platform/engine/core/Math.h"
#include "platform/engine/core/Object.h"

namespace Platform {

class GameObject;
class Camera;

struct PointerEventData {
    int pointerId = -1;
    Vector2 position;       // screen point now
    Vector2 pressPosition;  // screen point of the press
    Vector2 delta;          // since the last event
    int clickCount = 0;
    bool dragging = false;
    bool eligibleForClick = false;
    bool used = false;
    Handle<GameObject> pointerEnter;      // the object the pointer is over (its enter handler)
    Handle<GameObject> pointerPress;      // the object that took the press
    Handle<GameObject> rawPointerPress;   // the object hit at the press
    Handle<GameObject> pointerDrag;       // the object that takes the drag
    Handle<GameObject> currentRaycast;    // the object under the pointer now
    Vector3 worldPosition;                // the hit point in the hit canvas's world space
    const Camera* pressEventCamera = nullptr;  // null for screen-space overlay canvases

    void Use() { used = true; }
};

struct IPointerDownHandler { virtual ~IPointerDownHandler() = default; virtual void OnPointerDown(PointerEventData& e) = 0; };
struct IPointerUpHandler { virtual ~IPointerUpHandler() = default; virtual void OnPointerUp(PointerEventData& e) = 0; };
struct IPointerClickHandler { virtual ~IPointerClickHandler() = default; virtual void OnPointerClick(PointerEventData& e) = 0; };
struct IPointerEnterHandler { virtual ~IPointerEnterHandler() = default; virtual void OnPointerEnter(PointerEventData& e) = 0; };
struct IPointerExitHandler { virtual ~IPointerExitHandler() = default; virtual void OnPointerExit(PointerEventData& e) = 0; };
struct IBeginDragHandler { virtual ~IBeginDragHandler() = default; virtual void OnBeginDrag(PointerEventData& e) = 0; };
struct IDragHandler { virtual ~IDragHandler() = default; virtual void OnDrag(PointerEventData& e) = 0; };
struct IEndDragHandler { virtual ~IEndDragHandler() = default; virtual void OnEndDrag(PointerEventData& e) = 0; };
struct ISelectHandler { virtual ~ISelectHandler() = default; virtual void OnSelect() = 0; };
struct IDeselectHandler { virtual ~IDeselectHandler() = default; virtual void OnDeselect() = 0; };

}  // namespace Platform
