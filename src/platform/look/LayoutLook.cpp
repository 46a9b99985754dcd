/*
 * Works out what a graphic is drawn with by layering three sources: what the code set, what the
 * layout recorded on the object, and the look of the current state of the control targeting it.
 * The drawing functions take the record already looked up and accept null for an object without
 * one. They only read, so a state's picture or tint is never written back to the graphic and ends
 * with the state.
 */
#include "platform/look/LayoutLook.h"

namespace Platform {

namespace {

// The picture the code gave the control for a state, if any.
SpritePtr CodeSprite(const Selectable& control, Selectable::State state) {
    const SpriteState& s = control.GetSpriteState();
    switch (state) {
        case Selectable::State::Highlighted: return s.highlightedSprite;
        case Selectable::State::Pressed: return s.pressedSprite;
        case Selectable::State::Selected: return s.selectedSprite;
        case Selectable::State::Disabled: return s.disabledSprite;
        // Normal has no picture of its own here, so the null result leaves the caller's base
        // picture in place.
        case Selectable::State::Normal: break;
    }
    return nullptr;
}

// The control on the graphic's object that draws its state on it: the one that claimed it, while
// it still targets it (asked for every graphic drawn, each frame, so no search of the components).
const Selectable* ControlOf(const Graphic& graphic) {
    const Selectable* s = graphic.ClaimedBy();
    return s && s->TargetGraphic() == &graphic && s->GetGameObject() == graphic.GetGameObject() ? s : nullptr;
}

// Multiplies alpha too: a graphic at alpha 0.5 under a tint of alpha 0.5 is drawn at 0.25, while a
// white opaque tint changes nothing.
Color Tinted(Color c, const Color& t) { return {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a}; }

}  // namespace

LayoutLook& LayoutLook::On(GameObject& go) {
    // The cast only drops the const that Of adds; the object itself is mutable here.
    if (const LayoutLook* l = Of(go)) return const_cast<LayoutLook&>(*l);
    return *go.AddComponent<LayoutLook>();
}

const std::string& LayoutLook::Screen(const GameObject& go) {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    const LayoutLook* l = Of(go);
    return l ? l->screen_ : none;
}

bool LayoutLook::ShowsDisabled(const Selectable& control) {
    if (CodeSprite(control, Selectable::State::Disabled)) return true;
    const LayoutLook* l = control.GetGameObject() ? Of(*control.GetGameObject()) : nullptr;
    if (!l || !l->HasStateLooks()) return false;
    const StateLook& look = l->states_[static_cast<size_t>(Selectable::State::Disabled)];
    return look.sprite || look.tinted;
}

const LayoutLook::StateLook* LayoutLook::StateLookOf(const Graphic& graphic, const Selectable*& control) const {
    // Set before the early return: DrawnImage still needs the control for the code's state
    // pictures when the layout gave no state looks.
    control = ControlOf(graphic);
    // states_ is either empty or full size, so this test is what makes indexing by state valid.
    if (!control || states_.empty()) return nullptr;
    return &states_[static_cast<size_t>(control->CurrentState())];
}

LayoutLook::Drawn LayoutLook::DrawnImage(const LayoutLook* laid, const Image& image) {
    if (!laid) {
        Drawn drawn{image.GetSprite(), image.GetColor()};
        if (const Selectable* control = ControlOf(image))
            if (SpritePtr code = CodeSprite(*control, control->CurrentState())) drawn.sprite = std::move(code);
        return drawn;
    }
    Drawn drawn{laid->ShownSprite(image), laid->Shown(image)};
    const Selectable* control = nullptr;
    const StateLook* look = laid->StateLookOf(image, control);
    if (!control) return drawn;
    // The code's picture for the state is tried first, then the layout's; with neither, the base
    // picture stays.
    if (SpritePtr code = CodeSprite(*control, control->CurrentState())) drawn.sprite = std::move(code);
    else if (look && look->sprite) drawn.sprite = look->sprite;
    // Applied whichever picture won: a red of 0.8 under a tint of 0.5 is drawn at 0.4.
    if (look && look->tinted) drawn.color = Tinted(drawn.color, look->tint);
    return drawn;
}

Color LayoutLook::DrawnColor(const LayoutLook* laid, const Graphic& graphic) {
    if (!laid) return graphic.GetColor();
    const Selectable* control = nullptr;
    const StateLook* look = laid->StateLookOf(graphic, control);
    const Color shown = laid->Shown(graphic);
    return look && look->tinted ? Tinted(shown, look->tint) : shown;
}

}  // namespace Platform
