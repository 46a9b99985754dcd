#include "core/RichTextMarkup.h"

#include <string_view>

namespace {

// The tag starting at `open` ('<') is one the engine's rich text reads; `close` is its '>'.
bool IsRichTag(const std::string& text, size_t open, size_t close) {
    std::string_view tag(text.data() + open + 1, close - open - 1);
    if (!tag.empty() && tag.front() == '/') tag.remove_prefix(1);
    const std::string_view name = tag.substr(0, tag.find('='));
    for (std::string_view known : {"b", "i", "color", "size", "material", "quad"})
        if (name == known) return true;
    return false;
}

}  // namespace

std::string RichTextMarkup::Strip(std::string text) {
    // Removing a tag can join the text around it into a new one ("<<b>b>"): again until none.
    for (bool removed = true; removed;) {
        removed = false;
        for (size_t open = text.find('<'); open != std::string::npos;) {
            const size_t close = text.find('>', open + 1);
            if (close == std::string::npos) break;
            // The last '<' before the '>' opens the candidate ("a < b <b>" keeps "a < b ").
            const size_t last = text.rfind('<', close);
            if (IsRichTag(text, last, close)) {
                text.erase(last, close - last + 1);
                removed = true;
                open = text.find('<', last);
            } else {
                open = text.find('<', close + 1);
            }
        }
    }
    return text;
}
