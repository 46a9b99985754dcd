/*
 * Answers size questions about a text. PlainText drops the markup, Measure lays out what is left,
 * and the preferred width, preferred height and line count are all read from Measure's result, so
 * an installed hook changes all three. Lengths are counted in code points, so multi-byte
 * characters do not make a line wrap early.
 */
#include "platform/engine/ui/Text.h"

#include <vector>

#include "platform/engine/core/Transform.h"

namespace Platform {

namespace {
// Built on first use, so a hook can be installed even during static initialisation of another
// source file.
Text::MeasureHook& Hook() {
    static Text::MeasureHook hook;
    return hook;
}

// Bytes after the first in a UTF-8 sequence have the top bits 10: of C3 A9, only C3 counts as a
// character.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Rich-text tags that the engine understood; anything else is plain text.
bool IsRichTag(const std::string& s, size_t at, size_t* end) {
    size_t close = s.find('>', at);
    if (close == std::string::npos) return false;
    std::string tag = s.substr(at + 1, close - at - 1);
    if (!tag.empty() && tag[0] == '/') tag = tag.substr(1);
    size_t eq = tag.find('=');
    std::string name = tag.substr(0, eq == std::string::npos ? tag.size() : eq);
    static const char* known[] = {"b", "i", "color", "size", "material", "quad"};
    for (const char* k : known) {
        // Both <color=red> and </color> reduce to "color" and match. The comparison is exact, so
        // <Color> stays as text.
        if (name == k) {
            *end = close + 1;
            return true;
        }
    }
    return false;
}
}  // namespace

size_t Utf8Length(const std::string& text) {
    size_t n = 0;
    for (unsigned char c : text) n += !IsContinuation(c);
    return n;
}

std::string Utf8Prefix(const std::string& text, size_t count) {
    size_t seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (!IsContinuation(static_cast<unsigned char>(text[i]))) {
            // The cut falls just before the next character's first byte, so a multi-byte character
            // is not split.
            if (seen == count) return text.substr(0, i);
            ++seen;
        }
    }
    return text;
}

void Text::SetMeasureHook(MeasureHook hook) { Hook() = std::move(hook); }

std::string Text::PlainText() const {
    if (!richText_) return text_;
    std::string out;
    for (size_t i = 0; i < text_.size();) {
        size_t end = 0;
        if (text_[i] == '<' && IsRichTag(text_, i, &end)) {
            i = end;
            continue;
        }
        out += text_[i++];
    }
    return out;
}

Vector2 Text::Measure(float wrapWidth) const {
    if (Hook()) return Hook()(*this, wrapWidth);
    const float charWidth = static_cast<float>(fontSize_) * 0.5f;
    const std::string plain = PlainText();
    // An empty text has no height, whereas a blank line inside a text counts as a line below.
    if (plain.empty()) return {0, 0};
    // Split into paragraphs, then wrap each greedily by words.
    std::vector<std::string> paragraphs(1);
    for (char c : plain) {
        if (c == '\n') paragraphs.emplace_back();
        else paragraphs.back() += c;
    }
    float widest = 0;
    int lines = 0;
    // At font size 14 a character is 7 wide, so a width of 100 holds 14. At least one must fit,
    // because the count is a divisor below; 0 stands for no wrapping.
    const size_t perLine = wrapWidth > 0 ? std::max<size_t>(1, static_cast<size_t>(wrapWidth / charWidth)) : 0;
    for (const std::string& p : paragraphs) {
        const size_t len = Utf8Length(p);
        // The width is that of the longest unwrapped paragraph, even when wrapping is on.
        widest = std::max(widest, static_cast<float>(len) * charWidth);
        if (perLine == 0 || len <= perLine) {
            ++lines;
            continue;
        }
        // Greedy word wrap; a word longer than a line is broken.
        size_t lineLen = 0;
        int count = 1;
        size_t i = 0;
        while (i < p.size()) {
            size_t j = p.find(' ', i);
            if (j == std::string::npos) j = p.size();
            size_t word = Utf8Length(p.substr(i, j - i));
            // The extra 1 is the space joining the word to the line.
            size_t needed = lineLen == 0 ? word : lineLen + 1 + word;
            if (needed <= perLine) {
                lineLen = needed;
            } else if (lineLen == 0) {
                // With 10 per line, a 25-character word adds 24 / 10 = 2 lines and leaves 24 % 10
                // + 1 = 5 on the last. Subtracting one first keeps a 20-character word at exactly
                // two full lines.
                count += static_cast<int>((word - 1) / perLine);
                lineLen = (word - 1) % perLine + 1;
            } else {
                // The word starts a new line and, if still too long, is broken as above.
                ++count;
                count += word > perLine ? static_cast<int>((word - 1) / perLine) : 0;
                lineLen = word > perLine ? (word - 1) % perLine + 1 : word;
            }
            i = j + 1;
        }
        lines += count;
    }
    return {widest, static_cast<float>(lines) * LineHeight()};
}

float Text::PreferredWidth() const { return Measure(0).x; }

float Text::PreferredHeight() const {
    // A width of 0 tells Measure not to wrap.
    float w = hOverflow_ == Overflow::Wrap && GetGameObject() ? GetTransform()->Size().x : 0;
    return Measure(w).y;
}

int Text::LineCount() const {
    const float h = PreferredHeight();
    // Adding a half rounds to the nearest line, so a quotient of 2.9999 still counts as 3.
    return static_cast<int>(h / LineHeight() + 0.5f);
}

std::string Text::Describe() const { return QuoteText(text_) + ColorNote(); }

}  // namespace Platform
