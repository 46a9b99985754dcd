#pragma once
// The engine's rich-text tags in texts that come from outside (players' names and lines).

#include <string>

class RichTextMarkup {
public:
    // `text` without the rich-text tags the engine would read (b, i, color, size, material,
    // quad, opening or closing), everything else kept as it stands: a name or line from outside
    // shows its letters, never its markup, and styles nothing.
    static std::string Strip(std::string text);
};
