#pragma once
// Outside text (another player's words or name) for a rich-text widget: written without the tags
// that widget would read as markup, so it cannot restyle the screen.

#include <string>

#include "platform/engine/ui/Text.h"

namespace OttPlainText {

inline void Set(const Platform::Handle<Platform::Text>& h, const std::string& text) {
    if (auto* t = h.Get()) {
        t->SetText(text);
        t->SetText(t->PlainText());
    }
}

}  // namespace OttPlainText
