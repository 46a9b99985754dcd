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
//     fades work (`Graphic::AlphaWrites`);
//   - the picture and image type the layout gave the object's image, kept and shown the same way
//     until the code sets a sprite or a type (`Image::SpriteWrites`, `TypeWrites`);
//   - the looks the layout gives a control by state (highlighted, pressed, selected, disabled): for
//     each, a picture that replaces its target graphic's and a tint that multiplies the graphic's
//     colour, as the tint transition does. The window draws the look of the control's current
//     state (`Drawn`); a picture the code gives a state (the control's sprite state: the casino
//     gates pick their pressed picture by currency) wins over the layout's for that state. In the
//     normal state a control is drawn with its own look;
//   - whether the object was made only for the look (a field's caption, a help page's picture): no
//     code reads it, so a screen dump leaves out the object and everything below it.

#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Selectable.h"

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

    // Marks `go` as made only for the look: dumps leave it out with everything below it.
    static void MakeLookOnly(GameObject& go) { On(go).lookOnly_ = true; }
    static bool IsLookOnly(const GameObject& go) {
        const LayoutLook* l = Of(go);
        return l && l->lookOnly_;
    }
    bool HidesObjectFromDump() const override { return lookOnly_; }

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
        const LayoutLook* l = OfGraphic(graphic);
        return l && l->Colors(graphic);
    }
    static Color ShownColor(const Graphic& graphic) {
        const LayoutLook* l = OfGraphic(graphic);
        return l ? l->Shown(graphic) : graphic.GetColor();
    }

    // The layout's picture for `image` (a sprite of its book, or the shown one with the layout's
    // borders; null gives the code's back) and the layout's type for it.
    void SetPicture(const Image& image, SpritePtr sprite) {
        Dress(image);
        picture_ = std::move(sprite);
        spriteWrites_ = image.SpriteWrites();
    }
    void SetType(const Image& image, Image::Type type) {
        Dress(image);
        typed_ = true;
        type_ = type;
        typeWrites_ = image.TypeWrites();
    }
    // Whether the layout's picture is what `image` shows: the code set no sprite since.
    bool Pictures(const Image& image) const {
        return picture_ && imaged_ == &image && image.SpriteWrites() == spriteWrites_;
    }
    // What `image` is drawn with: the layout's picture and type unless the code set its own since.
    const SpritePtr& ShownSprite(const Image& image) const { return Pictures(image) ? picture_ : image.GetSprite(); }
    Image::Type ShownType(const Image& image) const {
        return typed_ && imaged_ == &image && image.TypeWrites() == typeWrites_ ? type_ : image.GetType();
    }
    // The same for an image, looking up its object's record.
    static bool HasPicture(const Image& image) {
        const LayoutLook* l = OfGraphic(image);
        return l && l->Pictures(image);
    }
    static const SpritePtr& ShownSpriteOf(const Image& image) {
        const LayoutLook* l = OfGraphic(image);
        return l ? l->ShownSprite(image) : image.GetSprite();
    }
    static Image::Type ShownTypeOf(const Image& image) {
        const LayoutLook* l = OfGraphic(image);
        return l ? l->ShownType(image) : image.GetType();
    }

    // A control's look in one state.
    struct StateLook {
        SpritePtr sprite;
        bool tinted = false;
        Color tint = Color::White();
    };
    StateLook& StateOf(Selectable::State state) {
        if (states_.empty()) states_.resize(kStates);
        return states_[static_cast<size_t>(state)];
    }
    // Whether a layout gave this object looks by state.
    bool HasStateLooks() const { return !states_.empty(); }
    // Whether the control shows its disabled state by a look of its own (a picture or a tint).
    static bool ShowsDisabled(const Selectable& control);

    // What a graphic is drawn with, `laid` being its object's record (null when it has none): the
    // layout's picture and colour unless the code set its own, in the look of the current state of
    // the control on its object whose target it is.
    struct Drawn {
        SpritePtr sprite;
        Color color;
    };
    static Drawn DrawnImage(const LayoutLook* laid, const Image& image);
    static Color DrawnColor(const LayoutLook* laid, const Graphic& graphic);
    // The same, looking up the image's record.
    static Drawn DrawnImage(const Image& image) { return DrawnImage(OfGraphic(image), image); }

    Marks marks;

    std::string Describe() const override { return {}; }
    // A copy dresses the copy of the graphic.
    void OnCloned(const CloneMap& map) override {
        map.Remap(colored_);
        map.Remap(imaged_);
    }

private:
    static constexpr size_t kStates = 5;  // by Selectable::State

    static const LayoutLook* OfGraphic(const Graphic& graphic) {
        return graphic.GetGameObject() ? Of(*graphic.GetGameObject()) : nullptr;
    }
    // A picture or type for another image than the one dressed so far starts afresh.
    void Dress(const Image& image) {
        if (imaged_ == &image) return;
        imaged_ = &image;
        picture_.reset();
        typed_ = false;
    }
    // The look of the state of the control `graphic` is the target of, if any, and that control.
    const StateLook* StateLookOf(const Graphic& graphic, const Selectable*& control) const;

    std::string screen_;
    Handle<const Graphic> colored_;
    Color color_;
    uint32_t colorWrites_ = 0;
    uint32_t alphaWrites_ = 0;
    Handle<const Image> imaged_;
    SpritePtr picture_;
    uint32_t spriteWrites_ = 0;
    uint32_t typeWrites_ = 0;
    Image::Type type_ = Image::Type::Simple;
    bool typed_ = false;
    bool lookOnly_ = false;
    std::vector<StateLook> states_;  // empty, or one a state
};

}  // namespace Platform
