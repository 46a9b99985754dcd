#pragma once
// VerrinLocalizationLoader: reads one language's phrases from a text file of "name = text" lines
// on its first frame and adds them to the phrase table. In a text the two characters backslash
// and n are a line break and "//" starts a comment; a line without "=" is skipped; a name given
// twice keeps the later text. A loader without a source or a language does nothing and is not
// counted; a source that cannot be read is logged and not counted either.

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/core/Component.h"

class VerrinLocalizationLoader : public Platform::Component {
public:
    VerrinLocalizationLoader() = default;
    VerrinLocalizationLoader(std::string language, std::optional<std::string> sourcePath)
        : SourceLanguage(std::move(language)), Source(std::move(sourcePath)) {}

    std::string SourceLanguage;
    std::optional<std::string> Source;  // path of the source file

    void LoadFromSource();
    // Adds the phrases of source text `text` for `language` (the file's content).
    static void LoadText(std::string_view text, const std::string& language);
    // The shipped source file of a language under the assets folder.
    static std::string DefaultSourcePath(std::string_view language);

    // Sources larger than this are refused as damaged.
    static constexpr size_t MaxSourceBytes = 16u << 20;

    std::string Describe() const override { return SourceLanguage; }

protected:
    void Start() override { LoadFromSource(); }
};
