/*
 * Turns the engine's object tree into a flat list of polygons and texts in window pixels. Build
 * walks the roots depth first; each visited object passes its projection, clip, opacity and
 * current layer down to its children by value. Canvases and sprite renderers open layers, and
 * graphics append their items to the current one. When the walk is done the layers are sorted and
 * their items moved into the list. ScreenCorners and ScreenRect use the same projection for a
 * single object, so their answers match what is drawn.
 */
#include "platform/render/FrameLayout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <typeindex>
#include <unordered_map>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RectMask2D.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/SpriteRenderer.h"
#include "platform/engine/ui/Text.h"
#include "platform/look/LayoutLook.h"
#include "platform/render/LogOnce.h"

namespace Platform::Render {

// Rectangles that do not meet give zero width or height, never a negative one, so Empty() holds.
// Spans 0..10 and 20..30 give x0 = 20, x1 = 10 and a width of 0.
PixelRect PixelRect::Intersect(const PixelRect& o) const {
    const float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    const float x1 = std::min(XMax(), o.XMax()), y1 = std::min(YMax(), o.YMax());
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

PixelRect DrawItem::Bounds() const {
    // Without points there is nothing to seed the minimum and maximum with, so the box is all
    // zeros.
    if (points.empty()) return {};
    float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (const Vector2& p : points) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

namespace {

using Corners = std::array<Vector2, 4>;  // lower-left, upper-left, upper-right, lower-right

// How world points of one canvas (or of the world) become window pixels.
struct Projection {
    const Camera* camera = nullptr;  // null: an overlay canvas, world units are screen pixels
    int height = 0;
    // Screen points count y upwards and window pixels downwards, hence the flip: in a window 720
    // high, screen y 700 becomes 20.
    Vector2 operator()(Vector3 world) const {
        Vector3 s = camera ? camera->WorldToScreenPoint(world) : world;
        return {s.x, static_cast<float>(height) - s.y};
    }
};

// The topmost canvas at or above `go`, or null.
const Canvas* RootCanvas(const GameObject* go) {
    // The climb does not stop at the first canvas: each enabled one found higher up replaces the
    // last, so the outermost wins. Disabled canvases are passed over.
    const Canvas* root = nullptr;
    for (const GameObject* g = go; g; g = g->Parent())
        if (auto* c = g->GetComponent<Canvas>(); c && c->Enabled()) root = c;
    return root;
}

// Only an overlay canvas can do without a camera. Objects under no enabled canvas are seen by the
// main camera, and the result is empty when the camera needed does not exist.
std::optional<Projection> ProjectionFor(const GameObject* go, int height) {
    const Canvas* root = RootCanvas(go);
    if (root && root->GetRenderMode() == Canvas::RenderMode::ScreenSpaceOverlay) return Projection{nullptr, height};
    const Camera* cam = root ? root->EventCamera() : Camera::Main();
    if (!cam) return std::nullopt;
    return Projection{cam, height};
}

// The corner order is relied on elsewhere: c[0] to c[3] is the width and c[0] to c[1] the height
// for At, UnitScale, AddImage and AddText. Corners are projected one by one, so a rotated
// rectangle stays a rotated quad.
Corners Project(const Projection& p, const Matrix4x4& m, Rect r) {
    return {p(m.MultiplyPoint({r.x, r.y, 0})), p(m.MultiplyPoint({r.x, r.YMax(), 0})),
            p(m.MultiplyPoint({r.XMax(), r.YMax(), 0})), p(m.MultiplyPoint({r.XMax(), r.y, 0}))};
}

// The point at (u, v) of the rectangle, u to the right and v upwards, both 0..1.
Vector2 At(const Corners& c, float u, float v) { return c[0] + (c[3] - c[0]) * u + (c[1] - c[0]) * v; }

// Minimum and maximum are taken over all four corners, because after the y flip and a rotation no
// fixed corner is the upper-left one.
PixelRect BoundsOf(const Corners& c) {
    float x0 = c[0].x, x1 = x0, y0 = c[0].y, y1 = y0;
    for (const Vector2& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// The polygon of a rectangle part in normalised coordinates, with texture coordinates of the
// picture's `uv` window (x, y from the lower-left, 0..1).
void Emit(DrawItem& item, const Corners& c, const std::vector<Vector2>& shape, Rect uv) {
    item.points.clear();
    item.uvs.clear();
    for (const Vector2& s : shape) {
        item.points.push_back(At(c, s.x, s.y));
        // Texture v counts from the top while `uv` counts from the bottom: with the full window,
        // the shape's upper-left (0, 1) gets (0, 0). A negative width or height in `uv` mirrors
        // the picture.
        item.uvs.push_back({uv.x + s.x * uv.width, 1.f - (uv.y + s.y * uv.height)});
    }
}

// From `centre` (inside or on the unit square) towards `degrees`: where the ray leaves the square.
Vector2 RayToSquare(Vector2 centre, float degrees) {
    const float a = degrees * Mathf::Deg2Rad;
    const Vector2 d{std::cos(a), std::sin(a)};
    // The nearest side limits the ray: from (0.5, 0.5) at 0 degrees t becomes 0.5 and the result
    // is (1, 0.5). Tiny components are left out because the float cosine of 90 degrees is not
    // exactly zero; from the corner (0, 0) it would set t to 0 and collapse the ray.
    float t = 1e9f;
    if (d.x > 1e-6f) t = std::min(t, (1 - centre.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -centre.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (1 - centre.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -centre.y / d.y);
    return centre + d * t;
}

// The filled part of an image in normalised coordinates (a fan for the radial kinds).
std::vector<Vector2> FillShape(const Image& image) {
    const float a = image.FillAmount();
    const int origin = image.FillOrigin();
    const std::vector<Vector2> whole{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    switch (image.GetFillMethod()) {
        case Image::FillMethod::Horizontal: {
            // Origin 1 fills from the right: an amount of 0.25 covers 0.75..1 there and 0..0.25
            // otherwise. The vertical case does the same from the top.
            const float u0 = origin == 1 ? 1 - a : 0, u1 = origin == 1 ? 1 : a;
            return {{u0, 0}, {u0, 1}, {u1, 1}, {u1, 0}};
        }
        case Image::FillMethod::Vertical: {
            const float v0 = origin == 1 ? 1 - a : 0, v1 = origin == 1 ? 1 : a;
            return {{0, v0}, {0, v1}, {1, v1}, {1, v0}};
        }
        default: break;
    }
    // A full radial fill is the plain square; as a fan, a full circle would have its start and end
    // on the same point.
    if (a >= 1) return whole;
    // Centre, the start of the sweep (its lower end for a counter-clockwise fill) and its size.
    Vector2 centre{0.5f, 0.5f};
    float low = 0, sweep = 360;
    switch (image.GetFillMethod()) {
        case Image::FillMethod::Radial90: {
            // Origins run lower-left, upper-left, upper-right, lower-right. Each entry in `lows`
            // begins the quarter turn that points into the square: from the upper-left corner that
            // is 270 (down) to 360 (right). The mask keeps the index within the table.
            static constexpr Vector2 corners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            static constexpr float lows[] = {0, 270, 180, 90};
            centre = corners[origin & 3];
            low = lows[origin & 3];
            sweep = 90;
            break;
        }
        case Image::FillMethod::Radial180: {
            // The centre sits in the middle of the bottom, left, top or right side, and the half
            // turn from `low` faces inwards: 0 to 180 for the bottom side.
            static constexpr Vector2 edges[] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            static constexpr float lows[] = {0, 270, 180, 90};
            centre = edges[origin & 3];
            low = lows[origin & 3];
            sweep = 180;
            break;
        }
        default: {
            static constexpr float starts[] = {270, 0, 90, 180};  // bottom, right, top, left
            low = starts[origin & 3];
            break;
        }
    }
    // Radial360 starts at its origin; the partial kinds at one end of their range.
    const float start = image.GetFillMethod() == Image::FillMethod::Radial360 ? low : (image.FillClockwise() ? low + sweep : low);
    // Angles grow counter-clockwise here, since v points up, so a clockwise fill runs through
    // falling angles.
    const float dir = image.FillClockwise() ? -1.f : 1.f;
    const float span = sweep * a;
    // The fan: the start, every corner of the square the sweep passes (so that the edges stay
    // straight) and the end, in sweep order.
    std::vector<std::pair<float, Vector2>> rim{{0.f, RayToSquare(centre, start)}, {span, RayToSquare(centre, start + dir * span)}};
    // Example: a full-circle fill from the top, clockwise, amount 0.25. The start is 90 and the
    // span 90, so the rim has (0.5, 1) and (1, 0.5); the corner (1, 1) at 45 degrees lies 45 along
    // the sweep and goes between them.
    for (Vector2 corner : {Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}}) {
        const Vector2 d = corner - centre;
        // For a quarter fill one corner is the centre itself and has no direction.
        if (d.SqrMagnitude() < 1e-8f) continue;
        const float angle = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
        // Distance from the start in the direction of the sweep, wrapped so that crossing 0
        // degrees does no harm. The strict comparison below leaves out corners that coincide with
        // the start or the end, which are in the rim already.
        const float along = Mathf::Repeat(dir * (angle - start), 360.f);
        if (along > 0 && along < span) rim.push_back({along, corner});
    }
    std::sort(rim.begin(), rim.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    // The centre comes first, so triangles drawn from the first point cover the filled part.
    std::vector<Vector2> fan{centre};
    for (auto& [along, point] : rim) fan.push_back(point);
    return fan;
}

// Window pixels per canvas unit of an object drawn into corners `c`.
float UnitScale(const GameObject& go, const Corners& c) {
    const Rect local = go.GetTransform()->GetRect();
    // Compares the projected left edge with the local height: 40 units shown over 80 pixels give
    // 2. A rectangle without height counts as 1 instead of dividing by zero.
    return local.height > 0 ? Vector2::Distance(c[0], c[1]) / local.height : 1.f;
}

// A group of items that is sorted as a whole. `index` keeps the order of creation, which decides
// between layers of equal order.
struct Layer {
    bool overlay = true;
    int order = 0;
    size_t index = 0;
    DrawList items;
};

// What a component is to the layout pass, found once for each type of component: the pass looks
// at every component of every object every frame, and the casts that fail cost far more.
enum ComponentKind : unsigned {
    // Separate bits, so that one type can be of several kinds and a single mask test can rule out
    // many.
    kCanvasKind = 1,
    kGroupKind = 2,
    kScrollKind = 4,
    kMaskKind = 8,
    kSpriteRendererKind = 16,
    kImageKind = 32,
    kRawImageKind = 64,
    kTextKind = 128,
    kLookKind = 256,
    kDrawnKind = kSpriteRendererKind | kImageKind | kRawImageKind | kTextKind,
};

unsigned KindOf(const Component& c) {
    // A small table by the type's address in front of the map: an object mixes a few types, and
    // hashing a type's name for each of its components would cost more than the walk.
    struct Slot {
        const std::type_info* type = nullptr;
        unsigned kind = 0;
    };
    // One table and map per thread, so no lock is needed.
    thread_local std::array<Slot, 64> slots;
    thread_local std::unordered_map<std::type_index, unsigned> kinds;
    const std::type_info& type = typeid(c);
    // The low address bits hardly differ between types and are dropped: address 0x1230 gives slot
    // 35. Types that share a slot merely overwrite each other and are found again in the map.
    Slot& slot = slots[(reinterpret_cast<uintptr_t>(&type) >> 4) & 63];
    if (slot.type == &type) return slot.kind;
    auto it = kinds.find(type);
    if (it == kinds.end()) {
        unsigned k = 0;
        if (dynamic_cast<const Canvas*>(&c)) k |= kCanvasKind;
        if (dynamic_cast<const CanvasGroup*>(&c)) k |= kGroupKind;
        if (dynamic_cast<const ScrollRect*>(&c)) k |= kScrollKind;
        if (dynamic_cast<const RectMask2D*>(&c)) k |= kMaskKind;
        // The drawn kinds exclude one another, so a component is drawn at most once.
        if (dynamic_cast<const SpriteRenderer*>(&c)) k |= kSpriteRendererKind;
        else if (dynamic_cast<const Image*>(&c)) k |= kImageKind;
        else if (dynamic_cast<const RawImage*>(&c)) k |= kRawImageKind;
        else if (dynamic_cast<const Text*>(&c)) k |= kTextKind;
        // Only the exact type counts; Visit relies on this flag for its static_cast.
        if (type == typeid(LayoutLook)) k |= kLookKind;
        it = kinds.emplace(type, k).first;
    }
    slot = {&type, it->second};
    return slot.kind;
}

// The recursive pass over the tree. Layers are referred to by index, because the vector can grow
// and move them while the walk goes on.
struct Walk {
    int width, height;
    std::vector<Layer>& layers;

    struct State {
        // Stays -1 until a canvas opens a layer; graphics met before that are not drawn. Whenever
        // it is set, `projection` is set too.
        int layer = -1;  // index into the layers
        std::optional<Projection> projection;
        std::optional<PixelRect> clip;
        float alpha = 1;
    };

    int NewLayer(bool overlay, int order) {
        layers.push_back({overlay, order, layers.size(), {}});
        return static_cast<int>(layers.size() - 1);
    }

    // The rectangle of a graphic in window pixels, or nothing when it has no area.
    std::optional<Corners> GraphicCorners(const GameObject& go, const Projection& p) const {
        const Transform* t = go.GetTransform();
        const Corners c = Project(p, t->LocalToWorld(), t->GetRect());
        const PixelRect b = BoundsOf(c);
        // Written as a negated comparison so that a NaN size is rejected as well.
        if (!(b.width >= 0.01f && b.height >= 0.01f)) {
            LogOnce("zero-rect:" + std::to_string(go.InstanceId()), "window: '" + go.Name() + "' has no area; not drawn",
                    LogLevel::Debug);
            return std::nullopt;
        }
        return c;
    }

    // The common gate for items: nearly transparent ones, shapes of fewer than three points and
    // those with an empty clip are dropped here. The layer in `s` must be valid.
    void AddItem(State& s, DrawItem item, const GameObject& go, Color color) {
        color.a *= s.alpha;
        if (color.a <= 0.001f || item.points.size() < 3) return;
        item.color = color;
        item.clip = s.clip;
        item.object = &go;
        if (item.clip && item.clip->Empty()) return;
        layers[static_cast<size_t>(s.layer)].items.push_back(std::move(item));
    }

    void AddImage(State& s, const GameObject& go, const LayoutLook* laid, const Image& image, const Corners& c) {
        DrawItem item;
        // The layout's look over the code's; a control's target in the look of the control's state.
        const LayoutLook::Drawn look = LayoutLook::DrawnImage(laid, image);
        item.sprite = look.sprite;
        item.kind = DrawItem::Kind::Picture;
        Corners quad = c;
        // Shrinks the quad around its middle to the sprite's proportions. A square sprite in a 200
        // by 100 box has want = 1 against 2, so fu = 0.5 and the quad spans u from 0.25 to 0.75 at
        // full height.
        if (image.PreserveAspect() && item.sprite && item.sprite->size.x > 0 && item.sprite->size.y > 0) {
            const float w = Vector2::Distance(c[0], c[3]), h = Vector2::Distance(c[0], c[1]);
            const float want = item.sprite->size.x / item.sprite->size.y;
            float fu = 1, fv = 1;
            if (w / h > want) fu = want * h / w;
            else fv = (w / want) / h;
            quad = {At(c, 0.5f - fu / 2, 0.5f - fv / 2), At(c, 0.5f - fu / 2, 0.5f + fv / 2),
                    At(c, 0.5f + fu / 2, 0.5f + fv / 2), At(c, 0.5f + fu / 2, 0.5f - fv / 2)};
        }
        const Image::Type type = laid ? laid->ShownType(image) : image.GetType();
        if (type == Image::Type::Filled) {
            if (image.FillAmount() <= 0) return;
            Emit(item, quad, FillShape(image), {0, 0, 1, 1});
        } else {
            Emit(item, quad, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, {0, 0, 1, 1});
            // Slicing needs a sprite with borders; otherwise the item keeps its Simple type and is
            // stretched.
            const bool sliced = type == Image::Type::Sliced && item.sprite && !item.sprite->border.Empty();
            if ((sliced || type == Image::Type::Tiled) && item.sprite) {
                item.imageType = type;
                item.border = item.sprite->border;
                // Measured on the full corners, not on the quad: UnitScale divides by the whole
                // rectangle's height, so a quad shrunk for its aspect would give too small a
                // scale.
                item.unitScale = UnitScale(go, c);
            }
        }
        AddItem(s, std::move(item), go, look.color);
    }

    void AddRawImage(State& s, const GameObject& go, const LayoutLook* laid, const RawImage& raw, const Corners& c) {
        DrawItem item;
        item.kind = DrawItem::Kind::Picture;
        item.picture = raw.Texture();
        Emit(item, c, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, raw.UvRect());
        AddItem(s, std::move(item), go, LayoutLook::DrawnColor(laid, raw));
    }

    void AddText(State& s, const GameObject& go, const LayoutLook* laid, const Text& text, const Corners& c) {
        if (text.GetText().empty()) return;
        DrawItem item;
        item.kind = DrawItem::Kind::Text;
        item.points.assign(c.begin(), c.end());
        item.text = text.GetText();
        // Canvas units become window pixels: size 20 at a scale of 1.5 gives 30.
        item.fontSize = static_cast<float>(text.FontSize()) * UnitScale(go, c);
        item.lineSpacing = text.LineSpacing();
        item.bold = text.GetFontStyle() == Text::FontStyle::Bold || text.GetFontStyle() == Text::FontStyle::BoldAndItalic;
        item.italic = text.GetFontStyle() == Text::FontStyle::Italic || text.GetFontStyle() == Text::FontStyle::BoldAndItalic;
        item.richText = text.SupportRichText();
        item.wrap = text.HorizontalOverflow() == Text::Overflow::Wrap;
        item.ellipsis = text.Ellipsis();
        item.overflow = text.VerticalOverflow();
        item.alignment = text.Alignment();
        // The lower edge gives the rotation. Window y points down, so an edge running right and
        // down by equal amounts is +45, clockwise.
        const Vector2 edge = c[3] - c[0];
        item.angle = std::atan2(edge.y, edge.x) * Mathf::Rad2Deg;
        AddItem(s, std::move(item), go, LayoutLook::DrawnColor(laid, text));
    }

    void AddSpriteRenderer(const GameObject& go, const SpriteRenderer& r) {
        if (!r.GetSprite()) return;
        const Camera* cam = Camera::Main();
        if (!cam) return;
        Projection p{cam, height};
        const Corners c = Project(p, go.GetTransform()->LocalToWorld(), r.LocalBounds());
        // Each sprite gets a layer of its own, sorted by its own order among the canvases. The
        // fresh state means that clips and group alphas from above do not apply to it.
        State s{NewLayer(false, r.SortingOrder()), p, std::nullopt, 1};
        DrawItem item;
        item.kind = DrawItem::Kind::Picture;
        item.sprite = r.GetSprite();
        Rect uv{0, 0, 1, 1};
        // Starting at 1 with width -1, the left side reads u = 1 and the right side u = 0. The
        // vertical flip keeps the x values, so both can be combined.
        if (r.FlipX()) uv = {1, uv.y, -1, uv.height};
        if (r.FlipY()) uv = {uv.x, 1, uv.width, -1};
        Emit(item, c, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, uv);
        AddItem(s, std::move(item), go, r.GetColor());
    }

    void Visit(const GameObject& go, State s) {
        // Returning here leaves out the children as well.
        if (!go.ActiveInHierarchy() || go.IsDestroying()) return;
        // The first of each kind that is not being destroyed, as GetComponent finds them.
        const Canvas* canvas = nullptr;
        const CanvasGroup* group = nullptr;
        const ScrollRect* scroll = nullptr;
        const RectMask2D* mask = nullptr;
        const LayoutLook* laid = nullptr;
        // The kinds found here serve the drawing below too (objects have a few components).
        std::array<unsigned, 8> kinds;
        const auto& components = go.Components();
        for (size_t i = 0; i < components.size(); ++i) {
            const auto& component = components[i];
            const unsigned k = KindOf(*component);
            // Objects with more than eight components have the rest looked up again in the drawing
            // loop.
            if (i < kinds.size()) kinds[i] = k;
            // Skips components that are only drawn or of no interest; this loop collects just what
            // affects the drawing.
            if (!(k & ~kDrawnKind) || component->IsDestroying()) continue;
            if ((k & kLookKind) && !laid) laid = static_cast<const LayoutLook*>(component.get());
            if ((k & kCanvasKind) && !canvas) canvas = dynamic_cast<const Canvas*>(component.get());
            if ((k & kGroupKind) && !group) group = dynamic_cast<const CanvasGroup*>(component.get());
            if ((k & kScrollKind) && !scroll) scroll = dynamic_cast<const ScrollRect*>(component.get());
            if ((k & kMaskKind) && !mask) mask = dynamic_cast<const RectMask2D*>(component.get());
        }
        // The outermost canvas opens a layer, and so does a nested one that overrides sorting.
        // Other nested canvases draw into the layer they are in, in tree order.
        if (canvas && canvas->Enabled() && (s.layer < 0 || canvas->OverrideSorting())) {
            const Canvas* root = RootCanvas(&go);
            const bool overlay = root && root->GetRenderMode() == Canvas::RenderMode::ScreenSpaceOverlay;
            s.projection = ProjectionFor(&go, height);
            if (!s.projection) return;  // no camera sees it
            s.layer = NewLayer(overlay, canvas->SortingCanvas()->SortingOrder());
        }
        // A group of 0.5 under 0.5 gives 0.25, or 0.5 if it ignores its parents.
        if (group && group->Enabled())
            s.alpha = group->IgnoreParentGroups() ? group->Alpha() : s.alpha * group->Alpha();
        if (s.alpha <= 0.001f) return;
        // A second loop, because the look and the group's alpha must be known before anything is
        // drawn, wherever they stand among the components.
        for (size_t i = 0; i < components.size(); ++i) {
            const auto& component = components[i];
            const unsigned k = i < kinds.size() ? kinds[i] : KindOf(*component);
            if (!(k & kDrawnKind) || !component->Enabled()) continue;
            if (k & kSpriteRendererKind) {
                AddSpriteRenderer(go, *dynamic_cast<const SpriteRenderer*>(component.get()));
                continue;
            }
            // Comes after the sprite renderers, which need no canvas.
            if (s.layer < 0) continue;
            auto c = GraphicCorners(go, *s.projection);
            if (!c) continue;
            if (k & kImageKind) AddImage(s, go, laid, *dynamic_cast<const Image*>(component.get()), *c);
            else if (k & kRawImageKind) AddRawImage(s, go, laid, *dynamic_cast<const RawImage*>(component.get()), *c);
            else if (k & kTextKind) AddText(s, go, laid, *dynamic_cast<const Text*>(component.get()), *c);
        }
        // Only the children get the narrower clip; the object's own graphics were added with the
        // clip it inherited.
        State inner = s;
        if (scroll && scroll->Enabled() && s.projection) {
            if (const Transform* view = scroll->Viewport()) {
                // The clip is the upright box around the viewport, even when that is rotated.
                // Intersecting it with the clip from above keeps nested views inside the outer
                // ones.
                const PixelRect r = BoundsOf(Project(*s.projection, view->LocalToWorld(), view->GetRect()));
                inner.clip = s.clip ? s.clip->Intersect(r) : r;
            }
        }
        if (mask && mask->Enabled() && s.projection) {
            const Transform* t = go.GetTransform();
            const PixelRect r = BoundsOf(Project(*s.projection, t->LocalToWorld(), t->GetRect()));
            inner.clip = inner.clip ? inner.clip->Intersect(r) : r;
        }
        // Children follow their parent and later siblings follow earlier ones, so within a layer
        // they lie on top.
        for (size_t i = 0; i < go.ChildCount(); ++i) Visit(*go.GetChild(i), inner);
    }
};

}  // namespace

void FrameLayout::Build(const Engine& engine, int width, int height, DrawList& out) {
    out.clear();
    std::vector<Layer> layers;
    layers.reserve(64);
    Walk walk{width, height, layers};
    // The walk begins with no layer, no clip and full opacity.
    for (auto& root : engine.Roots()) walk.Visit(*root, {});
    // Layers seen by a camera come first and so lie under every overlay, whatever their order: a
    // camera layer of order 5 is below an overlay of order 0. Sorting order and then creation
    // decide the rest.
    std::stable_sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) {
        if (a.overlay != b.overlay) return !a.overlay;
        if (a.order != b.order) return a.order < b.order;
        return a.index < b.index;
    });
    for (Layer& l : layers)
        for (DrawItem& item : l.items) out.push_back(std::move(item));
}

DrawList FrameLayout::Build(const Engine& engine, int width, int height) {
    DrawList out;
    Build(engine, width, height, out);
    return out;
}

// The corners come in the order of Corners, lower-left first. Activity, clipping and alpha are not
// considered, so an object that is not drawn can still have corners.
std::optional<std::array<Vector2, 4>> FrameLayout::ScreenCorners(const Transform& t, int /*width*/, int height) {
    auto p = ProjectionFor(t.GetGameObject(), height);
    if (!p) return std::nullopt;
    return Project(*p, t.LocalToWorld(), t.GetRect());
}

std::optional<PixelRect> FrameLayout::ScreenRect(const GameObject& go, int width, int height) {
    auto c = ScreenCorners(*go.GetTransform(), width, height);
    if (!c) return std::nullopt;
    // For a rotated object this is the upright box around it, larger than the object itself.
    return BoundsOf(*c);
}

}  // namespace Platform::Render
