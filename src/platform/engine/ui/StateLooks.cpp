#include "platform/engine/ui/StateLooks.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Graphic.h"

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

}  // namespace

StateLooks::Drawn StateLooks::Of(const Graphic& graphic, SpritePtr sprite, Color color) {
    Drawn drawn{std::move(sprite), color};
    const Selectable* control = ControlOf(graphic);
    if (!control) return drawn;
    const Selectable::State state = control->CurrentState();
    const StateLooks* looks = control->GetGameObject()->GetComponent<StateLooks>();
    if (SpritePtr code = CodeSprite(*control, state)) drawn.sprite = std::move(code);
    else if (looks && looks->Of(state).sprite) drawn.sprite = looks->Of(state).sprite;
    if (looks && looks->Of(state).tinted) {
        const Color& t = looks->Of(state).tint;
        drawn.color = {color.r * t.r, color.g * t.g, color.b * t.b, color.a * t.a};
    }
    return drawn;
}

bool StateLooks::ShowsDisabled(const Selectable& control) {
    if (CodeSprite(control, Selectable::State::Disabled)) return true;
    const auto* looks = control.GetGameObject() ? control.GetGameObject()->GetComponent<StateLooks>() : nullptr;
    return looks && (looks->Of(Selectable::State::Disabled).sprite || looks->Of(Selectable::State::Disabled).tinted);
}

}  // namespace Platform
