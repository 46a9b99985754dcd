#include "platform/render/LayoutCheck.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <sstream>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/RectMask2D.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/Text.h"
#include "platform/look/LayoutLook.h"
#include "platform/render/FrameLayout.h"
#include "platform/render/PictureSource.h"
#include "platform/render/TextPainter.h"

namespace Platform::Render {

namespace {

std::string Px(float v) { return std::to_string(static_cast<long>(std::lround(v))); }

std::string Size(float w, float h) { return Px(w) + "x" + Px(h); }

bool Near(float a, float b) { return std::fabs(a - b) < 0.01f; }

// Whether `inner` lies within `outer`, give or take the check's slack.
bool Within(const PixelRect& inner, const PixelRect& outer) {
    constexpr float d = LayoutCheck::Slack;
    return inner.x >= outer.x - d && inner.y >= outer.y - d && inner.XMax() <= outer.XMax() + d && inner.YMax() <= outer.YMax() + d;
}

// A child whose rect is its parent's: its parent's rule places it.
bool FillsParent(const Transform& t) {
    const Vector2 min = t.AnchorMin(), max = t.AnchorMax(), size = t.SizeDelta(), at = t.AnchoredPosition();
    return Near(min.x, 0) && Near(min.y, 0) && Near(max.x, 1) && Near(max.y, 1) && Near(size.x, 0) && Near(size.y, 0) &&
           Near(at.x, 0) && Near(at.y, 0);
}

bool PlacedByGroup(const GameObject& go) {
    const GameObject* parent = go.Parent();
    if (!parent) return false;
    auto* group = parent->GetComponent<LayoutGroup>();
    return group && group->Enabled();
}

// A name as code gives it, not a word a player reads: no blank, and an underscore or a capital
// after a small letter ("BtnDizuzad", "txt_name").
bool IdentifierLike(const std::string& name) {
    if (name.empty() || name.find_first_of(" \t") != std::string::npos) return false;
    if (name.find('_') != std::string::npos) return true;
    for (size_t i = 1; i < name.size(); ++i)
        if (std::islower(static_cast<unsigned char>(name[i - 1])) && std::isupper(static_cast<unsigned char>(name[i]))) return true;
    return false;
}

std::string Trimmed(const std::string& s) {
    const size_t first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

bool Inside(const std::vector<Vector2>& polygon, Vector2 p) {
    bool neg = false, pos = false;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vector2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        neg = neg || cross < 0;
        pos = pos || cross > 0;
        if (neg && pos) return false;
    }
    return true;
}

bool IsInteractive(const Component& c) {
    return dynamic_cast<const Selectable*>(&c) || dynamic_cast<const ScrollRect*>(&c);
}

struct Walk {
    Walk(Engine& e, const LayoutCheck::Options& o, FontSet& fonts, PictureSource& p)
        : engine(e), options(o), painter(fonts), pictures(p) {}

    Engine& engine;
    const LayoutCheck::Options& options;
    TextPainter painter;
    PictureSource& pictures;
    LayoutCheck::Report report;

    struct Screen {
        std::string name;
        bool skipped = false;  // pending, or reported as having no layout
        std::string missing;   // why it has no layout; "" when it has one
        bool reported = false;
    };
    struct Layer {
        const GameObject* go = nullptr;  // a shown child of a root canvas, or the canvas's object
        bool overlay = true;
        int order = 0;
        size_t canvas = 0;
        std::vector<int> sibling;  // its place among the canvas's children (and a holder's); empty: the canvas object
        bool covers = false;
        bool interactive = false;
    };
    struct Element {
        const GameObject* go;
        size_t screen;
        size_t layer;
        PixelRect rect;
        std::optional<PixelRect> viewport;  // the scroll viewports above it, intersected
    };
    struct State {
        float alpha = 1;
        const Canvas* canvas = nullptr;  // the root canvas
        const GameObject* canvasObject = nullptr;
        int layer = -1;
        size_t screen = 0;
        const GameObject* screenRoot = nullptr;
        bool parentPlaced = false;
        const Transform* scrollContent = nullptr;  // of the nearest scroll view above
        bool inScrollContent = false;                // at or below a scroll view's content or a mask
        std::optional<PixelRect> viewport;
    };
    std::vector<Screen> screens;
    std::vector<Layer> layers;
    std::vector<Element> elements;
    size_t canvases = 0;
    std::vector<size_t> coverCandidates;  // layers covered only by an invisible catcher
    std::unordered_map<const GameObject*, size_t> layerOf;  // a layer's object: its index

    PixelRect Window() const { return {0, 0, static_cast<float>(options.width), static_cast<float>(options.height)}; }

    static std::string Prefix(const Screen& screen, const GameObject& go) { return "layout: " + screen.name + ": " + go.Path() + ": "; }

    void Add(const Screen& screen, const GameObject& go, const std::string& fault, bool moment = false) {
        std::string line = Prefix(screen, go) + fault;
        if (options.pendingFindings.count(line)) report.passed.insert(std::move(line));
        else (moment ? report.moments : report.findings).push_back(std::move(line));
    }

    size_t OpenScreen(const GameObject& go) {
        Screen s;
        const std::string& laid = LayoutLook::Screen(go);
        s.name = laid.empty() ? go.Name() : laid;
        s.skipped = options.pending.count(s.name) > 0;
        if (laid.empty()) s.missing = "no layout is applied to this screen";
        else if (options.hasLayout && !options.hasLayout(s.name)) s.missing = "no layout file layouts/" + s.name + ".layout";
        screens.push_back(std::move(s));
        return screens.size() - 1;
    }

    // True when the screen's objects are to be looked at; reports a screen without layout once.
    bool ScreenChecked(size_t index, const GameObject& root) {
        Screen& s = screens[index];
        if (s.skipped) return false;
        if (s.missing.empty()) return true;
        if (!s.reported) Add(s, root, s.missing);
        s.reported = true;
        return false;
    }

    void Visit(const GameObject& go, State s) {
        if (!go.ActiveInHierarchy() || go.IsDestroying()) return;
        const bool root = !go.Parent();
        if (root || !LayoutLook::Screen(go).empty()) {
            s.screen = OpenScreen(go);
            s.screenRoot = &go;
        }
        auto* canvas = go.GetComponent<Canvas>();
        if (canvas && !canvas->Enabled()) canvas = nullptr;
        if (canvas && !s.canvas) {
            if (!FrameLayout::ScreenRect(go, options.width, options.height)) return;  // no camera sees it
            s.canvas = canvas;
            s.canvasObject = &go;
            const Camera* cam = canvas->EventCamera();
            layers.push_back({&go, cam == nullptr, canvas->SortingCanvas()->SortingOrder(), canvases++, {}});
            s.layer = static_cast<int>(layers.size() - 1);
            layerOf[&go] = layers.size() - 1;
        } else if (s.canvasObject && (go.Parent() == s.canvasObject || HoldsPopups(*go.Parent()) || NoticeInFront(go))) {
            const Layer& under = layers[static_cast<size_t>(s.layer)];
            std::vector<int> sibling = under.sibling;
            sibling.push_back(go.SiblingIndex());
            layers.push_back({&go, under.overlay, under.order, under.canvas, std::move(sibling)});
            s.layer = static_cast<int>(layers.size() - 1);
            layerOf[&go] = layers.size() - 1;
        }
        if (auto* group = go.GetComponent<CanvasGroup>(); group && group->Enabled())
            s.alpha = group->IgnoreParentGroups() ? group->Alpha() : s.alpha * group->Alpha();
        if (s.alpha <= 0.001f) return;
        if (s.scrollContent && go.GetTransform() == s.scrollContent) s.inScrollContent = true;

        const bool placed = LayoutLook::MarksOf(go).geometry || PlacedByGroup(go) || &go == s.screenRoot || &go == s.canvasObject ||
                            (s.parentPlaced && FillsParent(*go.GetTransform()));
        if (s.canvas) Inspect(go, s, placed);

        State inner = s;
        inner.parentPlaced = placed;
        if (auto* scroll = go.GetComponent<ScrollRect>(); scroll && scroll->Enabled()) {
            inner.scrollContent = scroll->Content();
            if (const Transform* view = scroll->Viewport())
                if (auto r = FrameLayout::ScreenRect(*view->GetGameObject(), options.width, options.height))
                    inner.viewport = inner.viewport ? inner.viewport->Intersect(*r) : *r;
        }
        // What a mask clips is judged by the mask's own rect, as scroll content is by its viewport.
        if (auto* mask = go.GetComponent<RectMask2D>(); mask && mask->Enabled()) inner.inScrollContent = true;
        for (size_t i = 0; i < go.ChildCount(); ++i) Visit(*go.GetChild(i), inner);
    }

    // The checks of one object in a canvas.
    void Inspect(const GameObject& go, const State& s, bool placed) {
        std::vector<const Graphic*> shown;
        bool interactive = false;
        for (auto& c : go.Components()) {
            if (!c->Enabled()) continue;
            if (IsInteractive(*c)) interactive = true;
            auto* g = dynamic_cast<const Graphic*>(c.get());
            if (!g) continue;
            NoteCover(go, s, *g);
            if (LayoutLook::ShownColor(*g).a * s.alpha <= 0.001f) continue;
            if (auto* text = dynamic_cast<const Text*>(g); text && text->GetText().empty()) continue;
            shown.push_back(g);
        }
        if (shown.empty() && !interactive) return;
        const auto rect = FrameLayout::ScreenRect(go, options.width, options.height);
        if (!rect || !(rect->width >= 0.01f && rect->height >= 0.01f)) return;  // nothing drawn
        if (interactive) layers[static_cast<size_t>(s.layer)].interactive = true;
        if (!ScreenChecked(s.screen, *s.screenRoot)) return;
        const Screen& screen = screens[s.screen];

        if (!placed) Add(screen, go, "no geometry from a layout or a layout group");
        const PixelRect w = Window();
        if (!s.inScrollContent && !Within(*rect, w))
            Add(screen, go, "outside the canvas (" + Px(rect->x) + " " + Px(rect->y) + " " + Size(rect->width, rect->height) +
                                " on " + Size(w.width, w.height) + ")");
        for (const Graphic* g : shown) {
            if (dynamic_cast<const Image*>(g) && !LayoutLook::MarksOf(go).picture && !LayoutLook::MarksOf(go).color)
                Add(screen, go, "image with neither a picture nor a colour from a layout");
            else Shows(screen, go, *g);
            if (auto* text = dynamic_cast<const Text*>(g)) {
                Fit(screen, go, *text);
                Named(screen, go, *text);
                textScreen.emplace(&go, s.screen);
            }
        }
        for (auto& c : go.Components())
            if (auto* control = dynamic_cast<const Selectable*>(c.get()); control && c->Enabled()) StateShown(screen, go, *control, s.alpha);
        // An interactive element is looked at whole once the tap and the covers are judged.
        if (interactive) elements.push_back({&go, s.screen, static_cast<size_t>(s.layer), *rect, s.viewport});
        else report.checked.insert(Prefix(screen, go));
    }

    // An image or raw image whose picture does not show, found as the window finds it.
    void Shows(const Screen& screen, const GameObject& go, const Graphic& g) {
        DrawItem item;
        item.object = &go;
        if (auto* image = dynamic_cast<const Image*>(&g)) item.sprite = LayoutLook::DrawnImage(*image).sprite;
        else if (auto* raw = dynamic_cast<const RawImage*>(&g)) item.picture = raw->Texture();
        else return;
        const PictureSource::Found found = pictures.Find(item);
        if (found.picture && !found.failed) return;
        const std::string name = item.sprite ? "picture \"" + item.sprite->name + "\"" : "its picture";
        if (found.failed) Add(screen, go, name + " cannot be decoded: nothing is drawn");
        else if (item.sprite && !item.sprite->name.empty()) Add(screen, go, name + " does not load: drawn as a flat box");
        else if (!LayoutLook::MarksOf(go).color && !LayoutLook::HasColor(g) && g.GetColor() == Color::White())
            Add(screen, go, "a blank white box: no picture and no colour of its own");
    }

    // A text that shows the name code gave its object or one above it.
    void Named(const Screen& screen, const GameObject& go, const Text& text) {
        const std::string shown = Trimmed(text.PlainText());
        if (!IdentifierLike(shown)) return;
        for (const GameObject* at = &go; at; at = at->Parent())
            if (at->Name() == shown) {
                Add(screen, go, "text is an object's name: \"" + shown + "\"");
                return;
            }
    }

    // A control that cannot be used but shows nothing of it (the header's rule).
    void StateShown(const Screen& screen, const GameObject& go, const Selectable& control, float alpha) {
        if (control.Interactable()) return;
        if (LayoutLook::ShowsDisabled(control)) return;  // a picture or tint of its disabled state
        const Graphic* target = control.TargetGraphic();
        if (!target || !target->Enabled() || !target->GetGameObject()->ActiveInHierarchy()) return;
        if (LayoutLook::ShownColor(*target).a * alpha < 0.99f) return;  // dimmed
        const GameObject& look = *target->GetGameObject();
        if (!LayoutLook::MarksOf(look).color && !LayoutLook::MarksOf(look).picture) return;  // no laid-out look to compare with
        // Code that recoloured or re-pictured one of its graphics after the layout shows its state so.
        auto changed = [](const GameObject& at) {
            for (auto& c : at.Components()) {
                auto* g = dynamic_cast<const Graphic*>(c.get());
                if (!g || !c->Enabled()) continue;
                if (LayoutLook::MarksOf(at).color && !LayoutLook::HasColor(*g)) return true;
                if (auto* image = dynamic_cast<const Image*>(g); image && LayoutLook::MarksOf(at).picture && !LayoutLook::HasPicture(*image)) return true;
            }
            return false;
        };
        if (changed(look) || changed(go)) return;
        for (size_t i = 0; i < go.ChildCount(); ++i)
            if (go.GetChild(i)->ActiveInHierarchy() && changed(*go.GetChild(i))) return;
        Add(screen, go, "cannot be used, but is drawn as when it can");
    }

    // A shown raycast target over the whole canvas makes its layer a panel over what lies behind.
    void NoteCover(const GameObject& go, const State& s, const Graphic& g) {
        Layer& layer = layers[static_cast<size_t>(s.layer)];
        if (layer.covers || !g.RaycastTarget() || !CanvasGroup::GroupsBlockRaycasts(&go)) return;
        if (CoversWindow(go)) {
            // An invisible catcher is no panel: what it hides is reported as covered.
            if (LayoutLook::ShownColor(g).a * s.alpha > 0.001f) layer.covers = true;
            else coverCandidates.push_back(static_cast<size_t>(s.layer));
        }
    }
    // A holder of popups: its first child is a shown veil over the whole window, drawn under the
    // popups that follow it; each of them is a panel of its own over the ones before.
    bool HoldsPopups(const GameObject& holder) const {
        if (holder.ChildCount() < 2) return false;
        const GameObject* veil = holder.GetChild(0);
        if (!veil->ActiveInHierarchy()) return false;
        const auto* g = veil->GetComponent<Graphic>();
        return g && g->Enabled() && g->RaycastTarget() && LayoutLook::ShownColor(*g).a * CanvasGroup::GroupAlpha(veil) > 0.001f &&
               CoversWindow(*veil);
    }
    // A notice standing in front of the panels it was opened over, veil or none: a visible panel
    // that takes taps and holds controls of its own, centred in the window, drawn after every other
    // shown object of its parent but such panels, centred or not (a window the player opened behind
    // a dialog that stands in front of every panel). While it is open the controls under it are
    // where they should be, as under a popup; a bar or a side panel (off the centre) stays part of
    // its screen.
    bool NoticeInFront(const GameObject& go) const {
        const GameObject* parent = go.Parent();
        if (!parent || parent->ChildCount() < 2 || !NoticePanel(go, true)) return false;
        for (size_t i = parent->ChildCount(); i-- > 0;) {
            const GameObject* later = parent->GetChild(i);
            if (later == &go) return true;
            if (later->ActiveInHierarchy() && !later->IsDestroying() && !NoticePanel(*later, false)) return false;
        }
        return false;
    }
    bool NoticePanel(const GameObject& go, bool centred) const {
        if (IsControl(go)) return false;
        const auto* g = go.GetComponent<Graphic>();
        if (!g || !g->Enabled() || !g->RaycastTarget() || LayoutLook::ShownColor(*g).a * CanvasGroup::GroupAlpha(&go) <= 0.001f) return false;
        if (!CanvasGroup::GroupsBlockRaycasts(&go)) return false;
        bool controls = false;
        for (size_t i = 0; i < go.ChildCount() && !controls; ++i)
            controls = go.GetChild(i)->ActiveInHierarchy() && IsControl(*go.GetChild(i));
        if (!controls) return false;
        const auto r = FrameLayout::ScreenRect(go, options.width, options.height);
        if (!r || r->Empty()) return false;
        if (!centred) return true;
        const PixelRect w = Window();
        return std::fabs(r->x + r->width / 2 - w.width / 2) <= w.width / 8 && std::fabs(r->y + r->height / 2 - w.height / 2) <= w.height / 8;
    }
    bool CoversWindow(const GameObject& go) const {
        const auto r = FrameLayout::ScreenRect(go, options.width, options.height);
        return r && Within(Window(), *r);
    }
    // Under a visible veil over the whole window that a panel opened inside its own layer (a window
    // a table opens over itself, a popup over another of the same holder): covered while that is
    // open, whatever of the panel lies in front. The veil's panel is the veil itself when its
    // content are its children, else its parent; that panel's own controls must lie over it.
    bool UnderVeil(const Element& e, const std::vector<EventSystem::Hit>& hits) const {
        for (const auto& h : hits) {
            const GameObject* go = h.graphic->GetGameObject();
            if (go == e.go || go->IsChildOf(e.go)) return false;
            const bool visible = LayoutLook::ShownColor(*h.graphic).a * CanvasGroup::GroupAlpha(go) > 0.001f;
            if (!visible || !CoversWindow(*go)) continue;
            const GameObject* panel = go->ChildCount() > 0 ? go : go->Parent();
            if (panel && !e.go->IsChildOf(panel)) return true;
        }
        return false;
    }
    // The layer an object lies in, or nothing when the walk did not see it.
    std::optional<size_t> LayerOf(const GameObject* go) const {
        for (; go; go = go->Parent())
            if (auto it = layerOf.find(go); it != layerOf.end()) return it->second;
        return std::nullopt;
    }

    void Fit(const Screen& screen, const GameObject& go, const Text& text) {
        if (text.VerticalOverflow()) return;  // the layout lets it run past its rect
        // Its own units: the font size is in the same units as the rect.
        const Rect local = go.GetTransform()->GetRect();
        if (painter.Fits(text, local.width, local.height, text.Ellipsis())) {
            if (text.Ellipsis() && !painter.Fits(text, local.width, local.height, false))
                Add(screen, go, "text cut by an ellipsis: its " + Size(local.width, local.height) + " rect cannot hold it at size " +
                                    std::to_string(text.FontSize()));
            return;
        }
        const bool wrap = text.HorizontalOverflow() == Text::Overflow::Wrap;
        const Vector2 need = painter.Measure(text, wrap ? local.width : 0);
        if (need.x <= 0 && need.y <= 0) {
            Add(screen, go, "text cannot be measured: its font is missing");
            return;
        }
        Add(screen, go, "text does not fit: needs " + Size(need.x, need.y) + ", has " + Size(local.width, local.height) +
                            " at size " + std::to_string(text.FontSize()));
    }

    // Interactive elements of the frontmost panel that a tap at their centre would miss.
    void Reach() {
        // An invisible catcher counts as a panel only when it holds controls of its own.
        for (size_t i : coverCandidates)
            if (layers[i].interactive) layers[i].covers = true;
        std::vector<size_t> order(layers.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            const Layer &x = layers[a], &y = layers[b];
            if (x.overlay != y.overlay) return x.overlay;
            if (x.order != y.order) return x.order > y.order;
            if (x.canvas != y.canvas) return x.canvas > y.canvas;
            return x.sibling > y.sibling;
        });
        std::vector<bool> reached(layers.size(), true);
        std::vector<size_t> rank(layers.size());  // 0: frontmost
        bool behind = false;
        for (size_t r = 0; r < order.size(); ++r) {
            const size_t i = order[r];
            rank[i] = r;
            reached[i] = !behind;
            if (layers[i].covers) behind = true;
        }
        auto& events = engine.Service<EventSystem>();
        const PixelRect w = Window();
        for (const Element& e : elements) {
            const Screen& screen = screens[e.screen];
            if (!reached[e.layer] || screen.skipped || !screen.missing.empty()) continue;
            if (!CanvasGroup::GroupsBlockRaycasts(e.go)) continue;
            const float cx = e.rect.x + e.rect.width / 2, cy = e.rect.y + e.rect.height / 2;
            if (!w.Contains(cx, cy) || (e.viewport && !e.viewport->Contains(cx, cy))) continue;
            const auto hits = events.RaycastAll({cx, w.height - cy});
            report.checked.insert(Prefix(screen, *e.go));
            if (hits.empty()) {
                Add(screen, *e.go, "a tap at its centre reaches nothing");
                continue;
            }
            if (UnderVeil(e, hits)) continue;
            const Graphic* top = hits.front().graphic;
            const GameObject* hit = top->GetGameObject();
            // Under a visible panel in front of its own: where it should be while that is open.
            const auto layer = LayerOf(hit);
            const bool visible = LayoutLook::ShownColor(*top).a * CanvasGroup::GroupAlpha(hit) > 0.001f;
            if (hit == e.go || hit->IsChildOf(e.go) || (layer && *layer != e.layer && rank[*layer] < rank[e.layer] && visible))
                Covered(e, screen, rank);  // the tap lands; what the eye sees of it is judged apart
            else
                Add(screen, *e.go, std::string("a tap at its centre reaches ") + (visible ? "" : "the invisible ") + hit->Path());
        }
    }

    // What the window draws, and where each element's own drawing begins in it.
    DrawList drawn;
    std::unordered_map<const GameObject*, size_t> drawnFrom;
    bool drawnBuilt = false;

    void BuildDrawn() {
        drawnBuilt = true;
        drawn = FrameLayout::Build(engine, options.width, options.height);
        std::unordered_map<const GameObject*, bool> isElement;
        for (const Element& e : elements) isElement[e.go] = true;
        for (size_t i = 0; i < drawn.size(); ++i)
            for (const GameObject* at = drawn[i].object; at; at = at->Parent())
                if (isElement.count(at)) drawnFrom.emplace(at, i);  // the first item keeps its place
    }

    // How much of an item's colour shows at a window point: its alpha times its picture's there.
    float OpacityAt(const DrawItem& item, Vector2 p) {
        if (item.clip && !item.clip->Contains(p.x, p.y)) return 0;
        if (!Inside(item.points, p)) return 0;
        float a = item.color.a;
        if (item.kind != DrawItem::Kind::Picture) return a;
        const PictureSource::Found found = pictures.Find(item);
        if (found.failed) return 0;
        if (!found.picture || item.points.size() != 4 || item.uvs.size() != 4) return a;  // a flat box, or a fan
        const Vector2 o = item.points[0], ex = item.points[3] - o, ey = item.points[1] - o, d = p - o;
        const float det = ex.x * ey.y - ex.y * ey.x;
        if (std::fabs(det) < 1e-6f) return 0;
        const float u = (d.x * ey.y - d.y * ey.x) / det, v = (ex.x * d.y - ex.y * d.x) / det;
        const Vector2 uv = item.uvs[0] + (item.uvs[3] - item.uvs[0]) * u + (item.uvs[1] - item.uvs[0]) * v;
        const Picture& pic = *found.picture;
        const int px = std::clamp(static_cast<int>(uv.x * static_cast<float>(pic.Width())), 0, pic.Width() - 1);
        const int py = std::clamp(static_cast<int>(uv.y * static_cast<float>(pic.Height())), 0, pic.Height() - 1);
        return a * pic.GetPixel(px, py).a;
    }

    // An element more than half hidden under what is drawn after it (the header's rule).
    void Covered(const Element& e, const Screen& screen, const std::vector<size_t>& rank) {
        // One that cannot be used now (bets while a wheel spins) is not missed under what plays over it.
        if (auto* control = e.go->GetComponent<Selectable>(); control && !control->IsInteractable()) return;
        if (!drawnBuilt) BuildDrawn();
        const auto from = drawnFrom.find(e.go);
        if (from == drawnFrom.end()) return;  // it draws nothing a player sees
        PixelRect seen = e.rect.Intersect(Window());
        if (e.viewport) seen = seen.Intersect(*e.viewport);
        if (seen.Empty()) return;
        std::vector<const DrawItem*> covers;
        for (size_t i = from->second + 1; i < drawn.size(); ++i) {
            const DrawItem& item = drawn[i];
            if (item.kind == DrawItem::Kind::Text || !item.object) continue;
            if (item.object == e.go || item.object->IsChildOf(e.go)) continue;
            if (item.Bounds().Intersect(seen).Empty()) continue;
            // A panel in front (a window, a popup) lies over it while open; a control in front does not.
            if (const auto layer = LayerOf(item.object); layer && *layer != e.layer && rank[*layer] < rank[e.layer] && !IsControl(*layers[*layer].go))
                continue;
            covers.push_back(&item);
        }
        if (covers.empty()) return;
        // Counted twice: by whatever hides each point, and by what the screen's own layout puts
        // there (copies in flight left out). A control hidden only with a copy in flight over it
        // (a coin on its way to a seat) is a moment, not a fault of the layout.
        constexpr int grid = 8;
        int hidden = 0, hiddenByLayout = 0;
        std::unordered_map<const GameObject*, int> by, byLayout;
        for (int iy = 0; iy < grid; ++iy)
            for (int ix = 0; ix < grid; ++ix) {
                const Vector2 p{seen.x + seen.width * (static_cast<float>(ix) + 0.5f) / grid,
                                seen.y + seen.height * (static_cast<float>(iy) + 0.5f) / grid};
                bool first = true;
                for (auto it = covers.rbegin(); it != covers.rend(); ++it) {
                    if (OpacityAt(**it, p) < 0.5f) continue;
                    if (first) ++hidden, ++by[(*it)->object], first = false;
                    if (!InFlight(*(*it)->object)) {
                        ++hiddenByLayout, ++byLayout[(*it)->object];
                        break;
                    }
                }
            }
        if (hidden * 2 <= grid * grid) return;
        const bool moment = hiddenByLayout * 2 <= grid * grid;
        const GameObject* most = nullptr;
        int count = 0;
        for (const auto& [object, n] : moment ? by : byLayout)
            if (n > count || (n == count && most && object->Path() < most->Path())) most = object, count = n;
        Add(screen, *e.go, "mostly covered by " + most->Path(), moment);
    }

    // Texts looked at, with their screen: whether one is drawn over another is judged on the
    // drawn list once the walk is done.
    std::unordered_map<const GameObject*, size_t> textScreen;

    // A copy made while playing (a flying prize, a score, a list's row) or one of its parts: code
    // places and moves it as it plays, so where it is at one instant says little.
    static bool MadeWhilePlaying(const GameObject& go) {
        static constexpr std::string_view copy = "(Clone)";
        for (const GameObject* at = &go; at; at = at->Parent()) {
            const std::string& name = at->Name();
            if (name.size() >= copy.size() && name.compare(name.size() - copy.size(), copy.size(), copy) == 0) return true;
        }
        return false;
    }

    // A look-only copy made while playing (it takes no taps): a coin, a score or a net that code
    // moves across the screen. A copy that takes taps (a popup, a list's row) is laid out to stay.
    static bool InFlight(const GameObject& go) {
        if (!MadeWhilePlaying(go)) return false;
        for (auto& c : go.Components())
            if (auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->RaycastTarget()) return false;
        return true;
    }

    static float Area(const PixelRect& r) { return r.Empty() ? 0 : r.width * r.height; }

    // The window box a text's glyphs take: the size it needs, placed in its rect by its alignment,
    // held to the rect where the text does not run past it. Nothing for a turned or empty text.
    std::optional<PixelRect> InkBox(const DrawItem& item) {
        if (!item.object || std::fabs(item.angle) > 0.01f) return std::nullopt;
        const auto* text = item.object->GetComponent<Text>();
        if (!text || Trimmed(text->PlainText()).empty()) return std::nullopt;
        const Rect local = item.object->GetTransform()->GetRect();
        if (!(local.width > 0.01f && local.height > 0.01f)) return std::nullopt;
        const bool wrap = text->HorizontalOverflow() == Text::Overflow::Wrap;
        const Vector2 need = painter.Measure(*text, wrap ? local.width : 0);
        if (!(need.x > 0 && need.y > 0)) return std::nullopt;
        const PixelRect box = item.Bounds();
        float w = need.x * box.width / local.width, h = need.y * box.height / local.height;
        if (wrap || text->Ellipsis()) w = std::min(w, box.width);
        if (!text->VerticalOverflow()) h = std::min(h, box.height);
        const int at = static_cast<int>(text->Alignment());
        const float column = static_cast<float>(at % 3) / 2, row = static_cast<float>(at / 3) / 2;
        return PixelRect{box.x + (box.width - w) * column, box.y + (box.height - h) * row, w, h};
    }

    // A text drawn over another one of its screen, both in sight (drawn at half strength or more) and
    // neither a copy made while playing: their glyph boxes share at least a quarter of
    // the smaller one, with nothing opaque drawn between them there and nothing over both. A copy
    // of the same words a few pixels off (a shadow) is the text's own look.
    void Overlaps() {
        if (textScreen.empty()) return;
        if (!drawnBuilt) BuildDrawn();
        struct Ink {
            size_t index;
            const GameObject* go;
            PixelRect box;
        };
        std::vector<Ink> inks;
        for (size_t i = 0; i < drawn.size(); ++i) {
            const DrawItem& item = drawn[i];
            // A text fading in or out (under half its strength) is not yet, or no longer, read.
            if (item.kind != DrawItem::Kind::Text || item.color.a < 0.5f || !textScreen.count(item.object)) continue;
            if (MadeWhilePlaying(*item.object)) continue;
            auto box = InkBox(item);
            if (!box) continue;
            PixelRect seen = box->Intersect(Window());
            if (item.clip) seen = seen.Intersect(*item.clip);
            if (!seen.Empty()) inks.push_back({i, item.object, seen});
        }
        auto hidden = [&](const Ink& under, const Ink& over, Vector2 p) {
            for (size_t i = under.index + 1; i < drawn.size(); ++i) {
                const DrawItem& item = drawn[i];
                if (i == over.index || item.kind == DrawItem::Kind::Text || !item.object) continue;
                if (item.object == under.go || item.object->IsChildOf(under.go)) continue;
                if (i > over.index && (item.object == over.go || item.object->IsChildOf(over.go))) continue;
                if (OpacityAt(item, p) >= 0.5f) return true;
            }
            return false;
        };
        for (size_t b = 1; b < inks.size(); ++b)
            for (size_t a = 0; a < b; ++a) {
                const Ink &under = inks[a], &over = inks[b];
                if (over.go->IsChildOf(under.go) || under.go->IsChildOf(over.go)) continue;
                if (textScreen[under.go] != textScreen[over.go]) continue;  // one screen over another: its own rules
                const PixelRect both = under.box.Intersect(over.box);
                if (both.Empty() || both.width < 3 || both.height < 3) continue;
                if (Area(both) < 0.25f * std::min(Area(under.box), Area(over.box))) continue;
                const Text* x = under.go->GetComponent<Text>();
                const Text* y = over.go->GetComponent<Text>();
                if (x->PlainText() == y->PlainText() && std::fabs(under.box.x - over.box.x) <= 4 &&
                    std::fabs(under.box.y - over.box.y) <= 4)
                    continue;
                if (hidden(under, over, {both.x + both.width / 2, both.y + both.height / 2})) continue;
                Add(screens[textScreen[over.go]], *over.go, "text drawn over the text " + under.go->Path(), true);
                break;
            }
    }

    static bool IsControl(const GameObject& go) {
        for (auto& c : go.Components())
            if (c->Enabled() && IsInteractive(*c)) return true;
        return false;
    }
};

}  // namespace

LayoutCheck::LayoutCheck(FontSet& fonts) : fonts_(fonts), pictures_(std::make_unique<PictureSource>()) {}

LayoutCheck::~LayoutCheck() = default;

std::vector<std::string> LayoutCheck::Run(Engine& engine, const Options& options) {
    Report report = Check(engine, options);
    report.findings.insert(report.findings.end(), report.moments.begin(), report.moments.end());
    return std::move(report.findings);
}

LayoutCheck::Report LayoutCheck::Check(Engine& engine, const Options& options) {
    pictures_->BeginFrame();
    Walk walk(engine, options, fonts_, *pictures_);
    for (auto& root : engine.Roots()) walk.Visit(*root, {});
    walk.Reach();
    walk.Overlaps();
    return std::move(walk.report);
}

std::set<std::string> LayoutCheck::ParsePendingLines(const std::string& text) {
    std::set<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        line = Trimmed(line);
        if (!line.empty() && line[0] != '#') out.insert(line);
    }
    return out;
}

std::vector<std::string> LayoutCheck::Stale(const std::set<std::string>& pending, const std::set<std::string>& passed,
                                             const std::set<std::string>& checked) {
    std::vector<std::string> out;
    for (const std::string& line : pending) {
        if (passed.count(line)) continue;
        // Its "layout: SCREEN: PATH: " ends at one of the ": " marks.
        for (size_t at = line.find(": "); at != std::string::npos; at = line.find(": ", at + 2))
            if (checked.count(line.substr(0, at + 2))) {
                out.push_back(line);
                break;
            }
    }
    return out;
}

std::set<std::string> LayoutCheck::ParsePending(const std::string& text) {
    std::set<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        const size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos) continue;
        out.insert(line.substr(first, line.find_last_not_of(" \t\r") - first + 1));
    }
    return out;
}

}  // namespace Platform::Render
