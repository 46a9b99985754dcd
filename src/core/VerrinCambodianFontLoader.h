#pragma once
// VerrinCambodianFontLoader: switches the UI text of its object to a Khmer font while the
// language is "Cambodian" (bold when the text's own font is a bold one), with the text box 6 units
// taller for the script's taller letters, and back to the text's own font and size otherwise. The
// size always comes from the one remembered at creation, so switching back and forth never grows
// the box. Texts with a fixed bitmap font (one named in StaticFonts) keep their font.

#include <optional>
#include <set>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Event.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/ui/Text.h"

class VerrinCambodianFontLoader : public Platform::Component {
public:
    void UpdateLocalization();

    // Fonts drawn from fixed bitmaps rather than scalable outlines; scene builders register them.
    static inline std::set<std::string> StaticFonts;

    std::string Describe() const override { return _text ? "font=" + _text->FontName() : ""; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<std::string> _currentFont;
    Platform::Handle<Platform::Text> _text;
    Platform::Vector2 _sizeDelta;
    Platform::SubscriptionId changed_ = 0;
};
