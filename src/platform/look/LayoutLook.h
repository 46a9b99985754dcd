#pragma once
// LayoutLook: what a layout asset set on an object, kept on the object by the look layer as a
// look-only component (dumps pass over it, copies of the object keep it). The engine knows nothing
// of it:
//   - the marks the layout check reads to tell laid-out objects from ones still on the builder's
//     defaults (`Marks`);
//   - the name of the layout applied to the screen the object is the root of (`Screen`);
//   - the colour the layout gave the object's graphic. It is kept apart from the graphic's own, so
//     that what the code set stays what dumps print, and it is what is drawn until the code sets
//     a colour (`Graphic::ColorWrites`); an alpha the code sets since keeps the layout's hue, so
//     fades work (`Graphic::AlphaWrites`).

#include <cstdint>
#include <string>
#include <typeinfo>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/ui/Graphic.h"

namespace Platform {

class LayoutLook final : public Component {
public:
    struct Marks {
        bool geometry = false;  // rect (anchors, pivot, position or size) from a layout
        bool picture = false;   // sprite from a layout
        bool color = false;     // colour or alpha from a layout
        bool text = false;      // text settings from a layout
    };

    // The record on `go`, or null when no layout set anything on it.
    static const LayoutLook* Of(const GameObject& go) {
        for (auto& c : go.Components())
            if (typeid(*c) == typeid(LayoutLook) && !c->IsDestroying()) return static_cast<const LayoutLook*>(c.get());
        return nullptr;
    }
    // The record on `go`, made on the first call.
    static LayoutLook& On(GameObject& go);

    static Marks MarksOf(const GameObject& go) {
        const LayoutLook* l = Of(go);
        return l ? l->marks : Marks{};
    }
    static Marks& MarksOn(GameObject& go) { return On(go).marks; }
    // The layout applied to the screen `go` is the root of ("" when none was).
    static const std::string& Screen(const GameObject& go);
    static void SetScreen(GameObject& go, std::string name) { On(go).screen_ = std::move(name); }

    // The layout's colour for `graphic` (the graphic of this object the record coloured).
    void SetColor(const Graphic& graphic, Color c) {
        colored_ = &graphic;
        color_ = c;
        colorWrites_ = graphic.ColorWrites();
        alphaWrites_ = graphic.AlphaWrites();
    }
    // Whether the layout's colour is what `graphic` shows: the code set none since.
    bool Colors(const Graphic& graphic) const {
        return colored_ == &graphic && graphic.ColorWrites() == colorWrites_;
    }
    // What `graphic` is drawn with: the layout's colour unless the code set one since.
    Color Shown(const Graphic& graphic) const {
        if (!Colors(graphic)) return graphic.GetColor();
        Color c = color_;
        if (graphic.AlphaWrites() != alphaWrites_) c.a = graphic.Alpha();
        return c;
    }
    // The same for a graphic, looking up its object's record.
    static bool HasColor(const Graphic& graphic) {
        const LayoutLook* l = graphic.GetGameObject() ? Of(*graphic.GetGameObject()) : nullptr;
        return l && l->Colors(graphic);
    }
    static Color ShownColor(const Graphic& graphic) {
        const LayoutLook* l = graphic.GetGameObject() ? Of(*graphic.GetGameObject()) : nullptr;
        return l ? l->Shown(graphic) : graphic.GetColor();
    }

    Marks marks;

    std::string Describe() const override { return {}; }
    // A copy colours the copy of the graphic.
    void OnCloned(const CloneMap& map) override { map.Remap(colored_); }

private:
    std::string screen_;
    Handle<const Graphic> colored_;
    Color color_;
    uint32_t colorWrites_ = 0;
    uint32_t alphaWrites_ = 0;
};

}  // namespace Platform
