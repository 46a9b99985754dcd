#pragma once
// TextPainter: lays a label out with the real fonts (rich-text runs, word wrap at the box width,
// explicit line breaks, line spacing) and paints it into a transparent picture, each line aligned
// in the box. Lines below the box are cut, except the first. It also measures texts, which the
// window installs as the labels' measure so that layout code sizes rows as they are drawn.

#include <string>
#include <vector>

#include "platform/engine/core/Math.h"
#include "platform/engine/ui/Text.h"
#include "platform/render/RichText.h"

struct SDL_Surface;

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

    struct Painted {
        SDL_Surface* surface = nullptr;  // the caller frees it; null when nothing is drawn
        float x = 0, y = 0;              // where it goes, from the box's upper-left corner
    };
    // `runs` painted into a box of `width` x `height` pixels.
    Painted Paint(const std::vector<TextRun>& runs, float lineSpacing, bool wrap, TextAnchor alignment, float width,
                  float height);

    // Largest picture a label paints, on each side.
    static constexpr int MaxSide = 4096;

private:
    FontSet& fonts_;
};

}  // namespace Platform::Render
