#pragma once
// Text: a label. The content is kept exactly as written, rich-text markup included (<color=...>,
// <b>, <size=...>); only measuring skips the tags. Preferred width and height come from a simple
// line model so that code sizing rows by their text works headless: each character is half the
// font size wide, a line is the font size times the line spacing times 1.15 high, and lines wrap
// at word boundaries when the text is wider than its rectangle. A front end with real fonts
// installs its own measure through SetMeasureHook.

#include <functional>
#include <string>

#include "platform/engine/ui/Graphic.h"

namespace Platform {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class Text : public Graphic {
public:
    enum class Overflow { Wrap, Overflow };
    enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

    Text() : Graphic(DefaultColor()) {}
    static constexpr Color DefaultColor() { return {0.19607843f, 0.19607843f, 0.19607843f, 1}; }

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    int FontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size > 0 ? size : 1; }
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float s) { lineSpacing_ = s; }
    FontStyle GetFontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle s) { fontStyle_ = s; }
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a) { alignment_ = a; }
    bool SupportRichText() const { return richText_; }
    void SetSupportRichText(bool on) { richText_ = on; }
    Overflow HorizontalOverflow() const { return hOverflow_; }
    void SetHorizontalOverflow(Overflow o) { hOverflow_ = o; }
    // A text allowed to run past its rectangle (the layout check does not measure it).
    bool VerticalOverflow() const { return vOverflow_; }
    void SetVerticalOverflow(bool on) { vOverflow_ = on; }
    // A single line too long for its rectangle ends with an ellipsis when drawn.
    bool Ellipsis() const { return ellipsis_; }
    void SetEllipsis(bool on) { ellipsis_ = on; }
    const std::string& FontName() const { return font_; }
    void SetFontName(std::string name) { font_ = std::move(name); }

    // Size the text needs: the width unwrapped, the height wrapped at the rectangle's width.
    float PreferredWidth() const;
    float PreferredHeight() const;
    // Number of lines at the current rectangle width.
    int LineCount() const;
    // The text without rich-text tags (when rich text is on).
    std::string PlainText() const;

    using MeasureHook = std::function<Vector2(const Text&, float wrapWidth)>;
    // Replaces the line model for every text (an empty hook restores it).
    static void SetMeasureHook(MeasureHook hook);

    std::string Describe() const override;

private:
    float LineHeight() const { return static_cast<float>(fontSize_) * lineSpacing_ * 1.15f; }
    Vector2 Measure(float wrapWidth) const;

    std::string text_;
    int fontSize_ = 14;
    float lineSpacing_ = 1;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool richText_ = true;
    Overflow hOverflow_ = Overflow::Wrap;
    bool vOverflow_ = false;
    bool ellipsis_ = false;
    std::string font_ = "Arial";
};

// Code points of a UTF-8 text (malformed bytes count one each).
size_t Utf8Length(const std::string& text);
// The first `count` code points of a UTF-8 text.
std::string Utf8Prefix(const std::string& text, size_t count);

}  // namespace Platform
