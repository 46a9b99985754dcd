#pragma once
// Graphic: the base of everything a canvas draws (texts, images, raw images). It has a colour with
// alpha, a raycast-target flag that decides whether the pointer can land on it, and a material
// (shader) name. The pointer hits a graphic when it is active, enabled, a raycast target, not under
// a canvas group that lets rays through, and the point lies inside its world rectangle.

#include <cstdint>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/DumpText.h"
#include "platform/engine/core/Math.h"

namespace Platform {

class Canvas;
class Selectable;

class Graphic : public Component {
public:
    // The code's colour: what Describe prints.
    Color GetColor() const { return color_; }
    void SetColor(Color c) {
        color_ = c;
        ++colorWrites_;
    }
    float Alpha() const { return color_.a; }
    void SetAlpha(float a) {
        color_.a = a;
        ++alphaWrites_;
    }
    // How many times the code set the colour, and the alpha alone: a layer that dresses graphics
    // with colours of its own tells from them whether the code has set one since it did.
    uint32_t ColorWrites() const { return colorWrites_; }
    uint32_t AlphaWrites() const { return alphaWrites_; }

    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    const std::string& MaterialName() const { return material_; }
    void SetMaterialName(std::string name) { material_ = std::move(name); }

    // The nearest canvas at or above this object, or null.
    Canvas* GetCanvas() const;
    // Whether the pointer at this world point lands on the graphic (see the class comment).
    virtual bool Raycast(Vector2 worldPoint) const;

    // The control of this object that last took this graphic as its target (it may have taken
    // another since, or be gone): the drawing asks it which state to show without searching.
    Selectable* ClaimedBy() const { return claimedBy_.Get(); }

protected:
    explicit Graphic(Color defaultColor = Color::White()) : color_(defaultColor), defaultColor_(defaultColor) {}
    // " color=#RRGGBBAA" when the colour differs from the class default, for Describe.
    std::string ColorNote() const;

private:
    Color color_;
    Color defaultColor_;
    uint32_t colorWrites_ = 0;
    uint32_t alphaWrites_ = 0;
    bool raycastTarget_ = true;
    std::string material_;
    Handle<Selectable> claimedBy_;
    friend class Selectable;
};


}  // namespace Platform
