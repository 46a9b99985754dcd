#pragma once
// StateLooks: the looks a layout gives a control by state (highlighted, pressed, selected,
// disabled): for each, a picture that replaces its target graphic's and a tint that multiplies
// the graphic's colour, as the tint transition does. The window draws the look of the control's
// current state (Drawn); nothing of the program reads it, and dumps pass over it, since they print
// what the code set and whether the control is interactable. A picture the code gives a state
// (the control's sprite state: the casino gates pick their pressed picture by currency) wins over
// the layout's for that state. In the normal state a control is drawn with its own look.

#include <array>
#include <string>

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/ui/Selectable.h"

namespace Platform {

class Graphic;

class StateLooks : public Component {
public:
    struct Look {
        SpritePtr sprite;
        bool tinted = false;
        Color tint = Color::White();
    };
    Look& Of(Selectable::State state) { return looks_[static_cast<size_t>(state)]; }
    const Look& Of(Selectable::State state) const { return looks_[static_cast<size_t>(state)]; }

    // What `graphic` is drawn with, given the picture and colour it shows of itself: the current
    // state's picture and tint of the control on its object whose target it is.
    struct Drawn {
        SpritePtr sprite;
        Color color;
    };
    static Drawn Of(const Graphic& graphic, SpritePtr sprite, Color color);
    // Whether the control shows its disabled state by a look of its own (a picture or a tint).
    static bool ShowsDisabled(const Selectable& control);

    std::string Describe() const override { return {}; }

private:
    std::array<Look, 5> looks_;  // by Selectable::State
};

}  // namespace Platform
