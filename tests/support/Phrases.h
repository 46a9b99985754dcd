#pragma once
// Sets localisation phrases for a test: each key's English text, in the table lookups read; or
// the shipped phrase files, read in one language; and finds the lines a panel shows in Vietnamese.

#include <fstream>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/VerrinLocalization.h"
#include "core/VerrinLocalizationLoader.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Settings.h"
#include "platform/engine/ui/Text.h"

namespace Platform::Testing {

inline void SetPhrases(std::initializer_list<std::pair<std::string, std::string>> phrases) {
    for (const auto& [key, text] : phrases) {
        auto t = std::make_shared<VerrinTranslation>();
        t->Language = "English";
        t->Text = text;
        VerrinLocalization::Translations[key] = t;
    }
}

// The shipped phrase files of both languages on a phrase table, read in `language`, which is
// also the player's stored choice (so a screen that applies it keeps it). Phrases the test set
// before that the files do not hold stay.
inline void UseShippedPhrases(const std::string& language) {
    Platform::Settings::Shared().SetString(VerrinLocalization::LanguageSetting, language);
    const auto kept = VerrinLocalization::Translations;
    VerrinLocalization* table = VerrinLocalization::Instance().Get();
    if (!table) table = Platform::GameObject::Create("Localization")->AddComponent<VerrinLocalization>();
    for (const char* source : {"English", "Vietnamese"}) {
        std::ifstream file(std::string(PORTAL_SOURCE_DIR) + "/assets/localization/" + source + ".txt");
        std::stringstream text;
        text << file.rdbuf();
        VerrinLocalizationLoader::LoadText(text.str(), source);
    }
    table->SetLanguage(language);
    for (const auto& [key, phrase] : kept)
        if (!VerrinLocalization::Translations.count(key)) VerrinLocalization::Translations[key] = phrase;
}

// Whether `text` holds a letter written only in Vietnamese (or another language with marks):
// a Latin letter beyond ASCII, as the accented vowels and the crossed d are.
inline bool HasVietnameseLetter(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const size_t length = byte < 0x80 ? 1 : byte >> 5 == 0x6 ? 2 : byte >> 4 == 0xE ? 3 : 4;
        char32_t point = length == 1 ? byte : byte & (0x7F >> length);
        for (size_t k = 1; k < length && i + k < text.size(); ++k)
            point = point << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        if ((point >= 0xC0 && point <= 0x24F && point != 0xD7 && point != 0xF7) || (point >= 0x1E00 && point <= 0x1EFF))
            return true;
        i += length;
    }
    return false;
}

// The texts shown under `root` (itself included; with `hiddenToo` the hidden ones as well) that
// hold such a letter.
inline std::vector<std::string> VietnameseLines(const Platform::GameObject* root, bool hiddenToo = false) {
    std::vector<std::string> lines;
    if (!root || (!hiddenToo && !root->ActiveInHierarchy())) return lines;
    for (auto* text : root->GetComponentsInChildren<Platform::Text>(hiddenToo))
        if (HasVietnameseLetter(text->GetText())) lines.push_back(text->GetText());
    return lines;
}

}  // namespace Platform::Testing
