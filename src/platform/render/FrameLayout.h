#pragma once
// FrameLayout: the layout pass of the drawn front end. It walks the object tree and lists what the
// window draws this frame (DrawList), in the order the event system hits things: canvases seen
// through a camera (and world sprites) below overlay canvases, a higher sorting order above a lower
// one, and within a canvas hierarchy and sibling order. Rect transforms are resolved through their
// world corners, so anchors, pivots, offsets, scale, rotation and the canvas's reference-resolution
// scale all apply as the engine computes them. Inactive objects, disabled graphics, fully
// transparent ones and zero-sized rects are left out; canvas groups multiply their alpha into
// everything below; a scroll view clips its content to its viewport.
//
// It only reads the tree: nothing in it changes.

#include <array>
#include <optional>

#include "platform/render/DrawList.h"

namespace Platform {
class Engine;
class GameObject;
class Transform;
}  // namespace Platform

namespace Platform::Render {

class FrameLayout {
public:
    // What the window of `width` x `height` pixels shows of the engine's tree.
    static DrawList Build(const Engine& engine, int width, int height);
    static void Build(const Engine& engine, int width, int height, DrawList& out);

    // The corners of a rect transform in window pixels (lower-left, upper-left, upper-right,
    // lower-right as the transform lists them); nothing when no camera sees its canvas.
    static std::optional<std::array<Vector2, 4>> ScreenCorners(const Transform& t, int width, int height);
    // The axis-aligned window rectangle of an object.
    static std::optional<PixelRect> ScreenRect(const GameObject& go, int width, int height);
};

}  // namespace Platform::Render
