#pragma once
// Sets localisation phrases for a test: each key's English text, in the table lookups read.

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "core/VerrinLocalization.h"

namespace Platform::Testing {

inline void SetPhrases(std::initializer_list<std::pair<std::string, std::string>> phrases) {
    for (const auto& [key, text] : phrases) {
        auto t = std::make_shared<VerrinTranslation>();
        t->Language = "English";
        t->Text = text;
        VerrinLocalization::Translations[key] = t;
    }
}

}  // namespace Platform::Testing
