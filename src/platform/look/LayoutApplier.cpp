#include "platform/look/LayoutApplier.h"

#include <optional>
#include <string_view>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/Text.h"
#include "platform/look/LayoutBook.h"
#include "platform/look/LayoutLook.h"

namespace Platform {

namespace {

// A name in a path: "*" matches any one; a name matches the objects of that name and the copies
// made of them, which the engine names after their original with a mark ("ChipFly(Clone)"), so that
// a rule reaches a template's copies by the template's own name.
bool Matches(std::string_view term, std::string_view name) {
    static constexpr std::string_view kCopyMark = "(Clone)";
    if (term == "*") return true;
    if (name.substr(0, term.size()) != term) return false;
    for (name.remove_prefix(term.size()); !name.empty(); name.remove_prefix(kCopyMark.size()))
        if (name.substr(0, kCopyMark.size()) != kCopyMark) return false;
    return true;
}

bool Matches(const std::string& term, const GameObject* g) { return Matches(term, g->Name()); }

void MatchBelow(GameObject* node, const std::vector<std::string>& terms, size_t i, std::vector<GameObject*>& out) {
    if (i == terms.size()) {
        out.push_back(node);
        return;
    }
    for (size_t c = 0; c < node->ChildCount(); ++c) {
        GameObject* child = node->GetChild(c);
        if (!child->IsDestroying() && Matches(terms[i], child)) MatchBelow(child, terms, i + 1, out);
    }
}

bool HasWildcard(const LayoutRule& rule) {
    for (const auto& t : rule.segments)
        if (t == "*") return true;
    return false;
}

// The last line of each key kind, gathered before anything is set: geometry is set in one order
// whatever the order of the lines, and a later line of a kind replaces an earlier one.
struct Plan {
    const LayoutLine* of[LayoutKeyCount] = {};
    const LayoutLine* operator[](LayoutKey k) const { return of[static_cast<int>(k)]; }
    bool Any(std::initializer_list<LayoutKey> keys) const {
        for (auto k : keys)
            if ((*this)[k]) return true;
        return false;
    }
};

// The look-only caption child of `go` that a "caption" line made, made on the first one: a text
// above the object's rectangle, left-aligned, in the labels' size; rules on PATH/Caption written
// after the line restyle it.
GameObject* CaptionOf(GameObject* go) {
    for (size_t i = 0; i < go->ChildCount(); ++i) {
        GameObject* c = go->GetChild(i);
        if (LayoutLook::IsLookOnly(*c) && c->Name() == "Caption" && !c->IsDestroying()) return c;
    }
    GameObject* caption = GameObject::Create("Caption", go);
    LayoutLook::MakeLookOnly(*caption);
    LayoutLook::Marks& marks = LayoutLook::MarksOn(*caption);
    marks.geometry = marks.text = true;
    Transform* t = caption->GetTransform();
    t->SetAnchors({0, 1}, {1, 1});
    t->SetPivot({0, 0});
    t->SetSizeDelta({0, 24});
    t->SetAnchoredPosition({0, 4});
    auto* text = caption->AddComponent<Text>();
    text->SetFontSize(18);
    text->SetAlignment(TextAnchor::LowerLeft);
    text->SetColor({1, 1, 1, 0.8f});
    text->SetRaycastTarget(false);
    return caption;
}

// The anchored positions of the plain transforms below `go`. Rectangles keep theirs whatever
// their parents' rectangles do; a layout that changes a rectangle leaves the plain transforms
// below it where they sat against it too (against its centre, the default anchor).
void SaveAnchored(GameObject* go, std::vector<std::pair<Transform*, Vector2>>& out) {
    for (size_t i = 0; i < go->ChildCount(); ++i) {
        GameObject* c = go->GetChild(i);
        if (!c->GetTransform()->HasRectangle()) out.emplace_back(c->GetTransform(), c->GetTransform()->AnchoredPosition());
        SaveAnchored(c, out);
    }
}

}  // namespace

void LayoutApplier::Report(int line, const std::string& message) { book_.Report(file_, line, message); }

void LayoutApplier::ApplyToRoots(const std::vector<GameObject*>& roots) {
    for (const LayoutRule& rule : file_.Rules()) {
        if (rule.segments.empty()) {
            Report(rule.line, "'.' names the root of a sub-screen; a scene's paths start with a root's name");
            continue;
        }
        std::vector<GameObject*> found;
        for (GameObject* r : roots)
            if (r && !r->IsDestroying() && Matches(rule.segments[0], r)) MatchBelow(r, rule.segments, 1, found);
        // A path with "*" may name rows the code makes later; those are laid out when they appear.
        if (found.empty() && !HasWildcard(rule)) Report(rule.line, "no object '" + rule.path + "' in the tree");
        for (GameObject* g : found) ApplyKeys(rule.keys, g);
    }
}

void LayoutApplier::ApplyBelow(GameObject* root) {
    for (const LayoutRule& rule : file_.Rules()) {
        std::vector<GameObject*> found;
        MatchBelow(root, rule.segments, 0, found);
        if (found.empty() && !HasWildcard(rule)) Report(rule.line, "no object '" + rule.path + "' in the tree");
        for (GameObject* g : found) ApplyKeys(rule.keys, g);
    }
}

void LayoutApplier::ApplyWithin(GameObject* added, const std::vector<std::string>& names) {
    for (const LayoutRule& rule : file_.Rules()) {
        if (rule.segments.size() < names.size()) continue;
        bool prefix = true;
        for (size_t i = 0; i < names.size() && prefix; ++i) prefix = Matches(rule.segments[i], names[i]);
        if (!prefix) continue;
        std::vector<GameObject*> found;
        MatchBelow(added, rule.segments, names.size(), found);
        for (GameObject* g : found) ApplyKeys(rule.keys, g);
    }
}

void LayoutApplier::ApplyKeys(const std::vector<LayoutLine>& keys, GameObject* go) {
    if (keys.empty() || !go) return;
    Plan plan;
    for (const LayoutLine& k : keys) plan.of[static_cast<int>(k.key)] = &k;
    using K = LayoutKey;
    auto on = [](const LayoutLine* l, int i = 0) { return l->num[i] != 0; };

    // Layout groups first: a "group" line may add the group the other group lines set.
    if (const LayoutLine* g = plan[K::Group]) {
        LayoutGroup* has = go->GetComponent<LayoutGroup>();
        const bool fits = !has || (g->choice == 0 && dynamic_cast<HorizontalLayoutGroup*>(has)) ||
                          (g->choice == 1 && dynamic_cast<VerticalLayoutGroup*>(has)) ||
                          (g->choice == 2 && dynamic_cast<GridLayoutGroup*>(has));
        if (!has) {
            if (g->choice == 0) go->AddComponent<HorizontalLayoutGroup>();
            else if (g->choice == 1) go->AddComponent<VerticalLayoutGroup>();
            else go->AddComponent<GridLayoutGroup>();
        } else if (!fits) {
            Report(g->line, "'" + go->Path() + "' has a " + has->TypeName() + " already");
        }
    }
    if (plan.Any({K::Spacing, K::Padding, K::ChildAlign, K::ChildControl, K::ChildExpand, K::Reverse, K::CellSize,
                  K::CellSpacing, K::Constraint})) {
        LayoutGroup* group = go->GetComponent<LayoutGroup>();
        auto* line = dynamic_cast<HorizontalOrVerticalLayoutGroup*>(group);
        auto* grid = dynamic_cast<GridLayoutGroup*>(group);
        auto need = [&](const LayoutLine* l, bool ok, const char* what) {
            if (l && !ok) Report(l->line, "'" + go->Path() + "' has no " + what);
            return l && ok;
        };
        if (const LayoutLine* l = plan[K::Spacing]; need(l, group, "layout group")) {
            if (line) line->SetSpacing(l->num[0]);
            else grid->SetSpacing({l->num[0], l->num[0]});
        }
        if (const LayoutLine* l = plan[K::Padding]; need(l, group, "layout group"))
            group->SetPadding({static_cast<int>(l->num[0]), static_cast<int>(l->num[1]), static_cast<int>(l->num[2]),
                               static_cast<int>(l->num[3])});
        if (const LayoutLine* l = plan[K::ChildAlign]; need(l, group, "layout group"))
            group->SetChildAlignment(static_cast<TextAnchor>(l->choice));
        if (const LayoutLine* l = plan[K::ChildControl]; need(l, line, "row or column group")) {
            line->SetChildControlWidth(on(l, 0));
            line->SetChildControlHeight(on(l, 1));
        }
        if (const LayoutLine* l = plan[K::ChildExpand]; need(l, line, "row or column group")) {
            line->SetChildForceExpandWidth(on(l, 0));
            line->SetChildForceExpandHeight(on(l, 1));
        }
        if (const LayoutLine* l = plan[K::Reverse]; need(l, line, "row or column group")) line->SetReverseArrangement(on(l));
        if (const LayoutLine* l = plan[K::CellSize]; need(l, grid, "grid group")) grid->SetCellSize({l->num[0], l->num[1]});
        if (const LayoutLine* l = plan[K::CellSpacing]; need(l, grid, "grid group")) grid->SetSpacing({l->num[0], l->num[1]});
        if (const LayoutLine* l = plan[K::Constraint]; need(l, grid, "grid group")) {
            grid->SetConstraint(static_cast<GridLayoutGroup::Constraint>(l->choice));
            if (l->choice != 0) grid->SetConstraintCount(static_cast<int>(l->num[0]));
        }
    }

    // A caption: the phrase in a look-only text of its own.
    if (const LayoutLine* l = plan[K::Caption]) {
        GameObject* caption = CaptionOf(go);
        if (const auto& show = book_.Phrases()) show(caption, l->text);
        else caption->GetComponent<Text>()->SetText(l->text);
    }

    // The picture: the layout's sprite (or the code's) with the layout's borders and type.
    Image* image = go->GetComponent<Image>();
    if (plan.Any({K::Sprite, K::Slice, K::ImageType, K::NativeSize}) && !image) {
        for (K k : {K::Sprite, K::Slice, K::ImageType, K::NativeSize})
            if (const LayoutLine* l = plan[k]) Report(l->line, "'" + go->Path() + "' has no image");
    } else if (image) {
        if (const LayoutLine* l = plan[K::Sprite]) {
            if (SpritePtr s = book_.FindSprite(l->text)) {
                LayoutLook& look = LayoutLook::On(*go);
                look.SetPicture(*image, std::move(s));
                look.marks.picture = true;
            } else {
                Report(l->line, "no sprite '" + l->text + "'");
            }
        }
        if (const LayoutLine* l = plan[K::Slice]) {
            if (const SpritePtr& shown = LayoutLook::ShownSpriteOf(*image)) {
                auto sliced = std::make_shared<Sprite>(*shown);
                sliced->border = {l->num[0], l->num[1], l->num[2], l->num[3]};
                LayoutLook& look = LayoutLook::On(*go);
                look.SetPicture(*image, std::move(sliced));
                look.marks.picture = true;
            } else {
                Report(l->line, "'" + go->Path() + "' has no sprite to slice");
            }
        }
        if (const LayoutLine* l = plan[K::ImageType]) LayoutLook::On(*go).SetType(*image, static_cast<Image::Type>(l->choice));
    }

    // The rectangle, in one order: anchors, pivot, size, then the anchored position (the one the
    // object had when no "pos" line gives one). What lies below keeps its anchored positions.
    Transform* t = go->GetTransform();
    const LayoutLine* native = plan[K::NativeSize];
    const SpritePtr nativeSprite = image ? LayoutLook::ShownSpriteOf(*image) : nullptr;
    if (native && image && !nativeSprite) {
        Report(native->line, "'" + go->Path() + "' has no sprite to take its size from");
        native = nullptr;
    } else if (!image) {
        native = nullptr;
    }
    if (plan.Any({K::Anchors, K::Pivot, K::Size, K::Pos}) || native) {
        std::vector<std::pair<Transform*, Vector2>> below;
        const bool rectChanges = plan.Any({K::Anchors, K::Pivot, K::Size}) || native;
        if (rectChanges) SaveAnchored(go, below);
        const Vector2 was = t->AnchoredPosition();
        if (const LayoutLine* l = plan[K::Anchors]) t->SetAnchors({l->num[0], l->num[1]}, {l->num[2], l->num[3]});
        if (const LayoutLine* l = plan[K::Pivot]) t->SetPivot({l->num[0], l->num[1]});
        const LayoutLine* size = plan[K::Size];
        if (size && (!native || size->line > native->line)) t->SetSizeDelta({size->num[0], size->num[1]});
        else if (native) {  // the shown picture's own size
            t->SetSizeWithCurrentAnchors(0, nativeSprite->size.x);
            t->SetSizeWithCurrentAnchors(1, nativeSprite->size.y);
        }
        const LayoutLine* pos = plan[K::Pos];
        t->SetAnchoredPosition(pos ? Vector2{pos->num[0], pos->num[1]} : was);
        for (auto& [child, anchored] : below) child->SetAnchoredPosition(anchored);
        LayoutLook::MarksOn(*go).geometry = true;
    }
    if (const LayoutLine* l = plan[K::Rotation]) {
        Vector3 e = t->LocalEulerAngles();
        t->SetLocalEulerAngles({e.x, e.y, l->num[0]});
    }
    if (const LayoutLine* l = plan[K::Scale]) t->SetLocalScale({l->num[0], l->num[1], t->LocalScale().z});

    // Colour and raycast on the object's graphic.
    Graphic* graphic = go->GetComponent<Graphic>();
    if (plan.Any({K::Color, K::Alpha, K::Raycast}) && !graphic) {
        for (K k : {K::Color, K::Alpha, K::Raycast})
            if (const LayoutLine* l = plan[k]) Report(l->line, "'" + go->Path() + "' has no graphic");
    } else if (graphic) {
        if (plan.Any({K::Color, K::Alpha})) {
            LayoutLook& look = LayoutLook::On(*go);
            Color c = look.Shown(*graphic);
            if (const LayoutLine* l = plan[K::Color]) c = l->color;
            if (const LayoutLine* l = plan[K::Alpha]) c.a = l->num[0];
            look.SetColor(*graphic, c);
            look.marks.color = true;
        }
        if (const LayoutLine* l = plan[K::Raycast]) graphic->SetRaycastTarget(on(l));
    }

    // Looks by state, on a control: every line counts, a later one of a state and kind wins. An
    // object that is no control passes over them, so that a style can carry them to both.
    for (const LayoutLine& k : keys) {
        if ((k.key != K::StateSprite && k.key != K::StateTint) || !go->GetComponent<Selectable>()) continue;
        LayoutLook::StateLook& look = LayoutLook::On(*go).StateOf(static_cast<Selectable::State>(k.choice));
        if (k.key == K::StateTint) {
            look.tinted = true;
            look.tint = k.color;
        } else if (SpritePtr s = book_.FindSprite(k.text)) {
            look.sprite = s;
        } else {
            Report(k.line, "no sprite '" + k.text + "'");
        }
    }

    // Text settings are set on the text itself: dumps print only its content and colour.
    const std::initializer_list<K> textKeys = {K::FontSize, K::FontStyle, K::LineSpacing, K::Align,
                                               K::Wrap,     K::Overflow,  K::Ellipsis};
    if (plan.Any(textKeys)) {
        Text* text = go->GetComponent<Text>();
        if (!text) {
            for (K k : textKeys)
                if (const LayoutLine* l = plan[k]) Report(l->line, "'" + go->Path() + "' has no text");
        } else {
            if (const LayoutLine* l = plan[K::FontSize]) text->SetFontSize(static_cast<int>(l->num[0]));
            if (const LayoutLine* l = plan[K::FontStyle]) text->SetFontStyle(static_cast<Text::FontStyle>(l->choice));
            if (const LayoutLine* l = plan[K::LineSpacing]) text->SetLineSpacing(l->num[0]);
            if (const LayoutLine* l = plan[K::Align]) text->SetAlignment(static_cast<TextAnchor>(l->choice));
            if (const LayoutLine* l = plan[K::Wrap])
                text->SetHorizontalOverflow(on(l) ? Text::Overflow::Wrap : Text::Overflow::Overflow);
            if (const LayoutLine* l = plan[K::Overflow]) text->SetVerticalOverflow(on(l));
            if (const LayoutLine* l = plan[K::Ellipsis]) text->SetEllipsis(on(l));
            LayoutLook::MarksOn(*go).text = true;
        }
    }
}

}  // namespace Platform
