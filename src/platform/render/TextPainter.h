#pragma once
// TextPainter: lays a label out with the real fonts (rich-text runs, word wrap at the box width,
// explicit line breaks, line spacing) and paints it into a transparent picture, each line aligned
// in the box. Lines below the box are cut, except the first (all are drawn for a label set to
// overflow); a label set to ellipsis ends a line cut
// at the box's edge (or the last line shown when lines below were cut) with "…". It also measures
// texts, which the window installs as the labels' measure so that layout code sizes rows as they
// are drawn, and tells whether a text fits its box (the layout check asks).

#include <string>
#include <vector>

#include "platform/engine/core/Math.h"
#include "platform/engine/ui/Text.h"
#include "platform/render/RichText.h"

struct SDL_Surface;
struct _TTF_Font;

namespace Platform::Render {

class FontSet;

struct TextLayout {
    struct Piece {
        std::string text;
        size_t run = 0;
        float x = 0;      // from the line's start
        float width = 0;
    };
    struct Line {
        std::vector<Piece> pieces;
        float width = 0, height = 0, ascent = 0;
    };
    std::vector<TextRun> runs;
    std::vector<Line> lines;
    float width = 0, height = 0;  // the widest line; all lines
};

class TextPainter {
public:
    explicit TextPainter(FontSet& fonts) : fonts_(fonts) {}

    // Lines of at most `wrapWidth` pixels (0: no wrapping). Nothing when the font is missing.
    TextLayout Layout(const std::vector<TextRun>& runs, float lineSpacing, float wrapWidth);
    // The size a text needs (for Text::SetMeasureHook).
    Vector2 Measure(const Text& text, float wrapWidth);

    // Whether `text` (rich-text markup read when `richText`) at `fontSize` pixels in `style` fits a
    // box of `width` x `height` pixels: wrapped at the width when `wrap` is on (else one line per
    // explicit line), every line within the width and all lines within the height. A text set to
    // `ellipsis` is cut to the width when drawn, so only its height counts. False without the font.
    bool Fits(const std::string& text, float fontSize, Text::FontStyle style, float width, float height, bool wrap = true,
              float lineSpacing = 1, bool richText = true, bool ellipsis = false);
    // The same for a label at its own size, style, wrap, line spacing and markup, with its own
    // ellipsis setting or the one given.
    bool Fits(const Text& text, float width, float height) { return Fits(text, width, height, text.Ellipsis()); }
    bool Fits(const Text& text, float width, float height, bool ellipsis);

    struct Painted {
        SDL_Surface* surface = nullptr;  // the caller frees it; null when nothing is drawn
        float x = 0, y = 0;              // where it goes, from the box's upper-left corner
    };
    // `runs` painted into a box of `width` x `height` pixels.
    Painted Paint(const std::vector<TextRun>& runs, float lineSpacing, bool wrap, TextAnchor alignment, float width,
                  float height, bool ellipsis = false, bool overflow = false);

    // Largest picture a label paints, on each side.
    static constexpr int MaxSide = 4096;

    static constexpr const char* Ellipsis = "\xE2\x80\xA6";  // "…"

private:
    _TTF_Font* Font(const TextRun& run);
    float Width(const std::string& s, const TextRun& run);
    // Cuts the line so that it and a closing "…" fit `maxWidth`.
    void Ellipsize(TextLayout::Line& line, const std::vector<TextRun>& runs, float maxWidth);

    FontSet& fonts_;
};

}  // namespace Platform::Render
