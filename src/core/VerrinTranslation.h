#pragma once
// VerrinTranslation: one phrase in one language: its text and, for phrases that are pictures or
// sounds, the asset (a Platform::SpritePtr or an audio clip pointer held in a std::any).

#include <any>
#include <optional>
#include <string>

struct VerrinTranslation {
    std::string Language;
    std::optional<std::string> Text;  // absent until a source sets it
    std::any Object;                  // empty when the phrase has no asset
    // Set when the text or the asset was filled in from the default language: the language itself
    // has none.
    bool TextBorrowed = false;
    bool ObjectBorrowed = false;

    bool HasOwnText() const { return Text && !Text->empty() && !TextBorrowed; }
    bool HasOwnObject() const { return Object.has_value() && !ObjectBorrowed; }
};
