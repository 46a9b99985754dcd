#pragma once
// RichText: a label's content as runs of one style. The tags the labels use are understood:
// <color=#RRGGBB[AA]> or <color=name>, <b>, <i>, <size=N> and their closing forms, nested; an
// unknown or malformed tag stays as text, as the engine shows it.

#include <string>
#include <vector>

#include "platform/engine/core/Math.h"

namespace Platform::Render {

struct TextRun {
    std::string text;
    Color color;
    bool bold = false;
    float size = 14;
    bool italic = false;
    bool operator==(const TextRun&) const = default;
};

class RichText {
public:
    // The runs of `text`; with `rich` off the whole text is one run of the base style.
    static std::vector<TextRun> Parse(const std::string& text, bool rich, Color color, bool bold, float size,
                                      bool italic = false);
};

}  // namespace Platform::Render
