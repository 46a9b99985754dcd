/*
 * Lays styled runs out into lines and paints them onto a new SDL surface. Layout cuts the runs
 * into tokens, measures them and gathers them into lines of positioned pieces. Measure and Fits
 * only read the resulting sizes, while Paint also drops lines that don't fit, shortens others
 * through Ellipsize and draws the pieces. Measuring and drawing get their fonts from the same Font
 * call, so they agree. Pieces name their run by index, so a layout must be used with the runs it
 * was made from.
 */
#include "platform/render/TextPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/render/FontSet.h"

namespace Platform::Render {

namespace {

// A stretch of text from a single run, as each piece is measured and drawn with one font. `run` is
// the index into the runs.
struct Token {
    std::string text;
    size_t run;
    enum Kind { Word, Space, Break } kind;
};

// UTF-8 continuation bytes have the form 10xxxxxx; skipping them keeps a cut from landing inside a
// character.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

std::vector<Token> Tokens(const std::vector<TextRun>& runs) {
    std::vector<Token> out;
    for (size_t r = 0; r < runs.size(); ++r) {
        const std::string& t = runs[r].text;
        for (size_t i = 0; i < t.size();) {
            if (t[i] == '\n') {
                // A break holds no text but keeps its run, which gives an otherwise empty line its
                // height.
                out.push_back({"", r, Token::Break});
                ++i;
                continue;
            }
            const bool space = t[i] == ' ';
            size_t j = i;
            while (j < t.size() && t[j] != '\n' && (t[j] == ' ') == space) ++j;
            out.push_back({t.substr(i, j - i), r, space ? Token::Space : Token::Word});
            i = j;
        }
    }
    return out;
}

// Fonts are requested in whole sizes from 1 to 400; 13.5 rounds to 14.
int Px(float size) { return std::clamp(static_cast<int>(std::lround(size)), 1, 400); }

}  // namespace

TTF_Font* TextPainter::Font(const TextRun& run) { return fonts_.Get(Px(run.size), run.bold, run.italic); }

float TextPainter::Width(const std::string& s, const TextRun& run) {
    int w = 0, h = 0;
    TTF_Font* f = Font(run);
    // A missing font, empty text and a failed measurement all count as zero width, so callers can
    // add results without checking.
    if (!f || s.empty() || TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return 0.f;
    return static_cast<float>(w);
}

TextLayout TextPainter::Layout(const std::vector<TextRun>& runs, float lineSpacing, float wrapWidth) {
    TextLayout layout;
    layout.runs = runs;
    if (runs.empty()) return layout;
    auto font = [&](size_t run) { return Font(runs[run]); };
    auto width = [&](const std::string& s, size_t run) { return Width(s, runs[run]); };
    // No font for the first run leaves the layout without lines, which Fits and Paint take as
    // their sign to give up.
    if (!font(0)) return layout;
    TextLayout::Line line;
    // Closes the current line, adds it to the totals and starts an empty one. It doesn't touch
    // `x`, so callers that go on placing text must reset it.
    auto finish = [&](size_t run) {
        // Trailing spaces do not count towards the width the alignment sees.
        while (!line.pieces.empty() && line.pieces.back().text.find_first_not_of(' ') == std::string::npos) {
            line.pieces.pop_back();
        }
        line.width = line.pieces.empty() ? 0 : line.pieces.back().x + line.pieces.back().width;
        float skip = 0, ascent = 0;
        auto note = [&](size_t r) {
            if (TTF_Font* f = font(r)) {
                skip = std::max(skip, static_cast<float>(TTF_FontLineSkip(f)));
                ascent = std::max(ascent, static_cast<float>(TTF_FontAscent(f)));
            }
        };
        // An empty line has no pieces to take a font from, so the given run supplies its height.
        // Otherwise the tallest font on the line decides.
        if (line.pieces.empty()) note(run);
        for (auto& p : line.pieces) note(p.run);
        line.height = skip * (lineSpacing > 0 ? lineSpacing : 1);
        line.ascent = ascent;
        layout.width = std::max(layout.width, line.width);
        layout.height += line.height;
        layout.lines.push_back(std::move(line));
        line = {};
    };
    float x = 0;
    size_t lastRun = 0;
    for (const Token& tok : Tokens(runs)) {
        lastRun = tok.run;
        if (tok.kind == Token::Break) {
            finish(tok.run);
            x = 0;
            continue;
        }
        // When wrapping, spaces at the start of any line but the first are dropped, including
        // after an explicit newline.
        if (tok.kind == Token::Space && line.pieces.empty() && !layout.lines.empty() && wrapWidth > 0) continue;
        float w = width(tok.text, tok.run);
        // Only words cause a wrap; spaces may pass the edge because finish trims them. At wrap
        // width 100, a 60-wide word, a 10-wide space and a 50-wide word reach 120, so the second
        // word moves down and the first line is 60 wide.
        if (wrapWidth > 0 && x + w > wrapWidth && tok.kind == Token::Word) {
            // Skipped when nothing has been placed yet, or an overlong word would leave a blank
            // line above itself.
            if (!line.pieces.empty()) {
                finish(tok.run);
                x = 0;
            }
            // A word longer than the line is broken between characters.
            std::string rest = tok.text;
            while (w > wrapWidth && rest.size() > 1) {
                size_t cut = 0, best = 0;
                while (cut < rest.size()) {
                    size_t next = cut + 1;
                    while (next < rest.size() && IsContinuation(static_cast<unsigned char>(rest[next]))) ++next;
                    // The whole head is measured each time rather than adding up characters, since
                    // kerning can make the two differ.
                    if (width(rest.substr(0, next), tok.run) > wrapWidth) break;
                    best = next;
                    cut = next;
                }
                if (best == 0) {  // not even one character fits: it goes alone on its line
                    // Taking at least one character guarantees that `rest` shrinks on each pass
                    // and the loop ends even in a very narrow box.
                    best = 1;
                    while (best < rest.size() && IsContinuation(static_cast<unsigned char>(rest[best]))) ++best;
                }
                const std::string head = rest.substr(0, best);
                line.pieces.push_back({head, tok.run, 0, width(head, tok.run)});
                finish(tok.run);
                rest = rest.substr(best);
                w = width(rest, tok.run);
            }
            // What is left of the word opens the next line, and later tokens continue from its
            // end.
            line.pieces.push_back({rest, tok.run, 0, w});
            x = w;
            continue;
        }
        line.pieces.push_back({tok.text, tok.run, x, w});
        x += w;
    }
    // The last line has no break after it and is closed here. Text ending in a newline therefore
    // gets a blank final line: "a\n" makes two.
    finish(lastRun);
    return layout;
}

namespace {

bool IsBold(Text::FontStyle s) { return s == Text::FontStyle::Bold || s == Text::FontStyle::BoldAndItalic; }
bool IsItalic(Text::FontStyle s) { return s == Text::FontStyle::Italic || s == Text::FontStyle::BoldAndItalic; }

}  // namespace

Vector2 TextPainter::Measure(const Text& text, float wrapWidth) {
    // The colour doesn't affect the size; it is only there because Parse needs a base style.
    const auto runs = RichText::Parse(text.GetText(), text.SupportRichText(), Color::White(), IsBold(text.GetFontStyle()),
                                      static_cast<float>(text.FontSize()), IsItalic(text.GetFontStyle()));
    const TextLayout l = Layout(runs, text.LineSpacing(), wrapWidth);
    return {l.width, l.height};
}

bool TextPainter::Fits(const std::string& text, float fontSize, Text::FontStyle style, float width, float height, bool wrap,
                       float lineSpacing, bool richText, bool ellipsis) {
    constexpr float slack = 0.5f;  // rounding of the box's edges
    const auto runs = RichText::Parse(text, richText, Color::White(), IsBold(style), fontSize, IsItalic(style));
    if (runs.empty()) return true;
    // Layout reads a wrap width of 0 as no wrapping, so a box without width is raised to 1 to keep
    // wrapping on.
    const TextLayout l = Layout(runs, lineSpacing, wrap ? std::max(width, 1.f) : 0);
    if (l.lines.empty()) return false;  // no font
    // With an ellipsis the width and later lines can be cut to fit, which leaves the first line's
    // height as the only thing that matters.
    if (ellipsis) return l.lines.front().height <= height + slack;
    return l.width <= width + slack && l.height <= height + slack;
}

bool TextPainter::Fits(const Text& text, float width, float height, bool ellipsis) {
    return Fits(text.GetText(), static_cast<float>(text.FontSize()), text.GetFontStyle(), width, height,
                text.HorizontalOverflow() == Text::Overflow::Wrap, text.LineSpacing(), text.SupportRichText(), ellipsis);
}

void TextPainter::Ellipsize(TextLayout::Line& line, const std::vector<TextRun>& runs, float maxWidth) {
    if (runs.empty()) return;
    const size_t closing = line.pieces.empty() ? 0 : line.pieces.back().run;
    const float mark = Width(Ellipsis, runs[closing]);
    // Room for the text once the mark is reserved: 100 less a 12-wide mark leaves 88. It may be
    // negative in a narrow box, and then the mark alone remains.
    const float budget = maxWidth - mark;
    std::vector<TextLayout::Piece> kept;
    for (const TextLayout::Piece& p : line.pieces) {
        if (p.x + p.width <= budget) {
            kept.push_back(p);
            continue;
        }
        // The longest head of this piece that still fits, cut between characters.
        std::string head;
        for (size_t i = 0; i < p.text.size();) {
            size_t next = i + 1;
            while (next < p.text.size() && IsContinuation(static_cast<unsigned char>(p.text[next]))) ++next;
            const std::string longer = p.text.substr(0, next);
            if (p.x + Width(longer, runs[p.run]) > budget) break;
            head = longer;
            i = next;
        }
        if (!head.empty()) kept.push_back({head, p.run, p.x, Width(head, runs[p.run])});
        // Pieces run left to right, so nothing after the first one that doesn't fit can be kept.
        break;
    }
    while (!kept.empty() && kept.back().text.find_first_not_of(' ') == std::string::npos) kept.pop_back();
    if (!kept.empty()) {
        std::string& t = kept.back().text;
        // Trailing spaces go so that the mark follows the last visible character. The loop above
        // has removed pieces made only of spaces, so a character is always found here.
        t.erase(t.find_last_not_of(' ') + 1);
        kept.back().width = Width(t, runs[kept.back().run]);
    }
    const float end = kept.empty() ? 0 : kept.back().x + kept.back().width;
    const size_t run = kept.empty() ? closing : kept.back().run;
    // Measured again because the last kept piece may have a different style from the one used for
    // the budget.
    kept.push_back({Ellipsis, run, end, Width(Ellipsis, runs[run])});
    line.pieces = std::move(kept);
    line.width = end + line.pieces.back().width;
}

TextPainter::Painted TextPainter::Paint(const std::vector<TextRun>& runs, float lineSpacing, bool wrap,
                                        TextAnchor alignment, float width, float height, bool ellipsis, bool overflow) {
    Painted out;
    TextLayout layout = Layout(runs, lineSpacing, wrap ? width : 0);
    if (layout.lines.empty()) return out;
    // Lines below the box are cut unless the label overflows; the first one always shows.
    float used = 0;
    size_t shown = 0;
    for (; shown < layout.lines.size(); ++shown) {
        if (!overflow && shown > 0 && used + layout.lines[shown].height > height + 0.5f) break;
        used += layout.lines[shown].height;
    }
    if (ellipsis) {
        // A line wider than the box, or the last one shown when lines below it were cut, ends in "…".
        layout.width = 0;
        for (size_t i = 0; i < shown; ++i) {
            TextLayout::Line& line = layout.lines[i];
            const bool cutBelow = i + 1 == shown && shown < layout.lines.size();
            if (line.width > width + 0.5f || cutBelow) Ellipsize(line, layout.runs, width);
            layout.width = std::max(layout.width, line.width);
        }
    }
    const int a = static_cast<int>(alignment);
    // The alignment value is read as a 3 by 3 grid, row by row: 5 is column 2 of row 1, giving hx
    // = 1 (right) and vy = 0.5 (middle).
    const float hx = (a % 3) * 0.5f, vy = (a / 3) * 0.5f;
    const float surfaceW = std::max(width, layout.width);
    // At least one pixel a side and at most MaxSide; anything beyond the surface is clipped when
    // the glyphs are copied.
    const int w = std::clamp(static_cast<int>(std::ceil(surfaceW)), 1, MaxSide);
    const int h = std::clamp(static_cast<int>(std::ceil(used)), 1, MaxSide);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!target) return out;
    SDL_FillRect(target, nullptr, 0);
    float y = 0;
    for (size_t i = 0; i < shown; ++i) {
        const TextLayout::Line& line = layout.lines[i];
        const float lineX = (surfaceW - line.width) * hx;
        for (const auto& piece : line.pieces) {
            if (piece.text.find_first_not_of(' ') == std::string::npos) continue;
            const TextRun& run = layout.runs[piece.run];
            TTF_Font* f = Font(run);
            if (!f) continue;
            auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
            SDL_Color c{byte(run.color.r), byte(run.color.g), byte(run.color.b), byte(run.color.a)};
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(f, piece.text.c_str(), c);
            if (!glyphs) continue;
            // Glyph pixels are copied with their own alpha. Blending them onto the transparent
            // black surface would darken their soft edges.
            SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
            // Each piece is lowered by the difference between the line's ascent and its own, so
            // mixed sizes share a baseline: 20 against 12 moves it down by 8.
            SDL_Rect at{static_cast<int>(std::lround(lineX + piece.x)),
                        static_cast<int>(std::lround(y + line.ascent - static_cast<float>(TTF_FontAscent(f)))), 0, 0};
            SDL_BlitSurface(glyphs, nullptr, target, &at);
            SDL_FreeSurface(glyphs);
        }
        y += line.height;
    }
    // The surface isn't freed here; it is handed on in the result.
    out.surface = target;
    // Offsets of the surface from the box. Text wider than the box gives a negative one: width
    // 100, surface 140 and hx 0.5 make -20, spilling evenly on both sides.
    out.x = (width - surfaceW) * hx;
    out.y = (height - used) * vy;
    return out;
}

}  // namespace Platform::Render
