/*
 * Turns label text into runs that each have one style. Parse looks for `<`, hands the text up to
 * the next `>` to ApplyTag with a copy of the style stack, and adopts that copy only if the tag
 * was understood. Text before a tag is emitted first, under the stack still in force. The bottom
 * stack entry is the caller's base style and stays there, so `stack.back()` is valid throughout.
 */
#include "platform/render/RichText.h"

#include <cstdlib>

namespace Platform::Render {

namespace {

bool NamedColor(const std::string& name, Color* out) {
    static const struct { const char* name; Color color; } names[] = {
        {"black", {0, 0, 0, 1}},       {"white", {1, 1, 1, 1}},         {"red", {1, 0, 0, 1}},
        {"green", {0, 0.5f, 0, 1}},    {"lime", {0, 1, 0, 1}},          {"blue", {0, 0, 1, 1}},
        {"yellow", {1, 1, 0, 1}},      {"orange", {1, 0.647f, 0, 1}},   {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"cyan", {0, 1, 1, 1}},        {"magenta", {1, 0, 1, 1}},
        {"purple", {0.5f, 0, 0.5f, 1}}, {"brown", {0.647f, 0.165f, 0.165f, 1}},
    };
    // The match is exact and case-sensitive; `*out` is left untouched when no name fits.
    for (auto& n : names)
        if (name == n.name) {
            *out = n.color;
            return true;
        }
    return false;
}

struct Style {
    Color color;
    bool bold;
    float size;
    bool italic;
    std::string tag;  // the tag that opened it
};

// Applies the tag between `<` and `>` to the style stack; false when it is not a tag we know.
bool ApplyTag(const std::string& tag, std::vector<Style>& stack) {
    if (tag.empty()) return false;
    if (tag[0] == '/') {
        const std::string name = tag.substr(1);
        if (name != "b" && name != "i" && name != "color" && name != "size") return false;
        // Closes the innermost open tag of that name; a stray closing tag is dropped.
        for (size_t i = stack.size(); i-- > 1;)
            if (stack[i].tag == name) {
                stack.erase(stack.begin() + static_cast<long>(i));
                break;
            }
        return true;
    }
    // Starting from a copy of the innermost style lets a tag change one property and inherit the
    // others.
    Style next = stack.back();
    const size_t eq = tag.find('=');
    const std::string name = tag.substr(0, eq);
    std::string value = eq == std::string::npos ? std::string() : tag.substr(eq + 1);
    // Quotes come off only as a matching pair; the length check keeps a lone quote from being
    // counted as both ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    if (name == "b" && eq == std::string::npos) {
        next.bold = true;
    } else if (name == "i" && eq == std::string::npos) {
        next.italic = true;
    } else if (name == "color" && !value.empty()) {
        Color c;
        if (!Color::ParseHtml(value, &c) && !NamedColor(value, &c)) return false;
        next.color = c;
    } else if (name == "size" && !value.empty()) {
        char* end = nullptr;
        const double v = std::strtod(value.c_str(), &end);
        // The whole value must be a number, so "12px" fails at the 'p'. Writing the range as a
        // negated test also turns away NaN.
        if (end == value.c_str() || *end != '\0' || !(v > 0 && v < 1000)) return false;
        next.size = static_cast<float>(v);
    } else {
        return false;
    }
    next.tag = name;
    stack.push_back(next);
    return true;
}

}  // namespace

std::vector<TextRun> RichText::Parse(const std::string& text, bool rich, Color color, bool bold, float size, bool italic) {
    std::vector<TextRun> runs;
    std::vector<Style> stack{{color, bold, size, italic, {}}};
    auto append = [&](const std::string& piece) {
        if (piece.empty()) return;
        const Style& s = stack.back();
        // Equal neighbours are merged, so "a<b></b>b" gives the single run "ab": the empty piece
        // between the tags is dropped and the style is back to the base.
        if (!runs.empty() && runs.back().color == s.color && runs.back().bold == s.bold && runs.back().size == s.size &&
            runs.back().italic == s.italic)
            runs.back().text += piece;
        else
            runs.push_back({piece, s.color, s.bold, s.size, s.italic});
    };
    if (!rich) {
        append(text);
        return runs;
    }
    size_t plainFrom = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '<') continue;
        const size_t close = text.find('>', i);
        // With no `>` left in the text no later tag can close either, so the rest is plain.
        if (close == std::string::npos) break;
        std::vector<Style> trial = stack;
        // After a failed tag the scan resumes at the next character, not after `>`. In "1 < 2
        // <b>x</b>" the first try is " 2 <b", which fails, and the real `<b>` is still found.
        if (!ApplyTag(text.substr(i + 1, close - i - 1), trial)) continue;
        append(text.substr(plainFrom, i - plainFrom));
        stack = std::move(trial);
        plainFrom = close + 1;
        i = close;
    }
    append(text.substr(plainFrom));
    return runs;
}

}  // namespace Platform::Render
