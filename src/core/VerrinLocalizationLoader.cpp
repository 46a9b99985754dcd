/*
 * Reads a phrase source whole into memory, splits it into lines and stores the name and text of a
 * line in the phrase table under the loader's language. LoadFromSource reports to the table with
 * OnLoadLocalizedText after the last line is in, and not when the read failed or there is no
 * table. LoadText can also be called by itself with text already in memory; it then sends no such
 * report.
 */
#include "core/VerrinLocalizationLoader.h"

#include <fstream>
#include <sstream>

#include "core/AssetPaths.h"
#include "core/VerrinLocalization.h"
#include "platform/engine/core/Log.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n'; }

// Returns a view into the caller's characters, so it must not outlive them. Both kinds of blank
// are tested on every pass, because they can alternate.
std::string_view TrimView(std::string_view s) {
    for (;;) {
        if (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
        else if (s.substr(0, 2) == "\xC2\xA0") s.remove_prefix(2);  // no-break space
        else break;
    }
    for (;;) {
        if (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
        else if (s.size() >= 2 && s.substr(s.size() - 2) == "\xC2\xA0") s.remove_suffix(2);
        else break;
    }
    return s;
}

std::optional<std::string> ReadSource(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    in.seekg(0, std::ios::end);
    const auto size = in.tellg();
    // tellg gives -1 on failure, so the sign is tested before the cast would turn it into a huge
    // size.
    if (size < 0 || static_cast<size_t>(size) > VerrinLocalizationLoader::MaxSourceBytes) return std::nullopt;
    in.seekg(0, std::ios::beg);
    std::string text(static_cast<size_t>(size), '\0');
    if (!in.read(text.data(), size)) return std::nullopt;
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);  // byte-order mark
    return text;
}

}  // namespace

void VerrinLocalizationLoader::LoadFromSource() {
    if (!Source || SourceLanguage.empty()) return;
    auto text = ReadSource(*Source);
    if (!text) {
        Platform::Log::Error("phrase source for " + SourceLanguage + " cannot be read: " + *Source);
        return;
    }
    auto instance = VerrinLocalization::Instance();
    if (!instance) {
        Platform::Log::Error("phrase source for " + SourceLanguage + " loaded without a phrase table");
        return;
    }
    LoadText(*text, SourceLanguage);
    instance->OnLoadLocalizedText();
}

void VerrinLocalizationLoader::LoadText(std::string_view text, const std::string& language) {
    auto instance = VerrinLocalization::Instance();
    if (!instance) return;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // With "\r\n" the next search starts on the "\n" and yields an empty line, which is
        // skipped.
        start = end + 1;
        if (line.empty()) continue;
        // The first "=" splits the line: "a=b=c" gives the name "a" and the text "b=c".
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        const std::string name(TrimView(line.substr(0, eq)));
        std::string value = ReplaceNewLineMarkers(std::string(TrimView(line.substr(eq + 1))));
        if (size_t comment = value.find("//"); comment != std::string::npos) value = std::string(TrimView(std::string_view(value).substr(0, comment)));
        auto translation = instance->AddTranslation(language, name);
        translation->Text = std::move(value);
        // The record may hold a text filled in from the default language; clearing the flag makes
        // HasOwnText count this one.
        translation->TextBorrowed = false;
    }
}

std::string VerrinLocalizationLoader::DefaultSourcePath(std::string_view language) {
    return AssetPaths::Resolve("localization/" + std::string(language) + ".txt");
}
