/*
 * Finds or creates the record of a language by a linear search, and turns written newline markers
 * into real line breaks.
 */
#include "core/VerrinPhrase.h"

std::shared_ptr<VerrinTranslation> VerrinPhrase::FindTranslation(const std::string& language) const {
    for (auto& t : Translations)
        if (t && t->Language == language) return t;
    return nullptr;
}

std::shared_ptr<VerrinTranslation> VerrinPhrase::AddTranslation(const std::string& language) {
    // An existing record is returned as it is, so its text and asset survive a repeated add.
    if (auto t = FindTranslation(language)) return t;
    auto t = std::make_shared<VerrinTranslation>();
    t->Language = language;
    Translations.push_back(t);
    return t;
}

void VerrinPhrase::ConvertNewLine() {
    for (auto& t : Translations)
        if (t && t->Text) *t->Text = ReplaceNewLineMarkers(std::move(*t->Text));
}

std::string ReplaceNewLineMarkers(std::string text) {
    size_t at = 0;
    while ((at = text.find("\\n", at)) != std::string::npos) {
        text.replace(at, 2, "\n");
        // Continue after the inserted break: a marker found at 1 resumes the search at 2.
        at += 1;
    }
    return text;
}
