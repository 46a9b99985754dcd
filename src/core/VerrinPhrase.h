#pragma once
// VerrinPhrase: one phrase (its key) in all languages, at most one translation a language when
// built through AddTranslation. Translations are shared records: the phrase table refers to them
// and the English fallback is written into them.

#include <memory>
#include <string>
#include <vector>

#include "core/VerrinTranslation.h"

class VerrinPhrase {
public:
    VerrinPhrase() = default;
    explicit VerrinPhrase(std::string name) : Name(std::move(name)) {}

    // The first translation of exactly that language, or none.
    std::shared_ptr<VerrinTranslation> FindTranslation(const std::string& language) const;
    // That translation, or a new one with that language and no text appended.
    std::shared_ptr<VerrinTranslation> AddTranslation(const std::string& language);
    // Turns every newline marker (backslash, n) of the texts into a line break.
    void ConvertNewLine();

    std::string Name;
    std::vector<std::shared_ptr<VerrinTranslation>> Translations;
};

using VerrinPhrasePtr = std::shared_ptr<VerrinPhrase>;

// Replaces every two-character marker "\n" with a line break.
std::string ReplaceNewLineMarkers(std::string text);
