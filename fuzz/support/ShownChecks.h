#pragma once
// What a screen shows after a hostile script, checked once the script has played: every text on
// screen is read as the player reads it (rich-text tags taken out where the label reads them).
//   - no phrase key shown raw: a word of a shown text is a key of the shipped phrase table, or a
//     key the code asked for that has no phrase, and the server never sent that word;
//   - no markup tag shown as text: a rich-text tag the engine understands is left in what the
//     player reads (a label that does not read tags, or a tag cut in two), and the server never
//     sent that tag;
//   - the shown balance is one the server sent or the code computes from it: each label the
//     target names as a balance shows, as a grouped number, a balance the app core holds, the
//     starting balance, or a number the input carries (a label that counts passes on the number
//     it counts to).
// A broken rule prints what was shown where and aborts, so that libFuzzer reports the input.

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/AssetPaths.h"
#include "core/TextNumberHelper.h"
#include "core/VerrinLocalization.h"
#include "core/VerrinLocalizationLoader.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/ui/Text.h"

namespace HostilePushes {

using PhraseTable = std::unordered_map<std::string, std::shared_ptr<VerrinTranslation>>;

// The English phrase table the program ships, read once a process (inside the first input's
// engine, whose phrase object it then removes).
inline const PhraseTable& ShippedPhrases() {
    static const PhraseTable table = [] {
        AssetPaths::SetRoot(PORTAL_SOURCE_DIR "/assets");
        auto* holder = Platform::GameObject::Create("PhraseTable");
        holder->AddComponent<VerrinLocalization>();
        std::string text;
        if (FILE* f = std::fopen(VerrinLocalizationLoader::DefaultSourcePath(VerrinLocalization::DefaultLanguage).c_str(), "rb")) {
            char buffer[65536];
            for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) text.append(buffer, n);
            std::fclose(f);
        }
        VerrinLocalizationLoader::LoadText(text, VerrinLocalization::DefaultLanguage);
        VerrinLocalization::UpdateTranslations();
        PhraseTable copy = VerrinLocalization::Translations;
        Platform::Destroy(holder);
        Platform::Engine::Current().ProcessDestroys();
        if (copy.empty()) {
            std::fprintf(stderr, "fuzz set-up: the shipped phrase table did not load\n");
            std::abort();
        }
        return copy;
    }();
    return table;
}

// Puts the shipped phrases in force for one input, as the program has them once loaded.
inline void UseShippedPhrases() { VerrinLocalization::Translations = ShippedPhrases(); }

class ShownChecks {
public:
    // Notes the keys the code asks for that have no phrase (the phrase table logs each once).
    ShownChecks() {
        sink_ = Platform::Log::AddSink([this](Platform::LogLevel, std::string_view line) {
            constexpr std::string_view mark = "no phrase for the key \"";
            const size_t at = line.find(mark);
            if (at == std::string_view::npos) return;
            const size_t start = at + mark.size();
            const size_t end = line.find('"', start);
            if (end != std::string_view::npos) missing_.insert(std::string(line.substr(start, end - start)));
        });
    }
    ~ShownChecks() { Platform::Log::RemoveSink(sink_); }
    ShownChecks(const ShownChecks&) = delete;
    ShownChecks& operator=(const ShownChecks&) = delete;

    // The labels that show the player's balance (the ends of their object paths, such as
    // "TextBalance/Text"), and the balances the code may show there besides those the input
    // carries.
    std::vector<std::string> balanceLabels;
    std::set<int64_t> balances;

    void Check(Platform::Engine& engine, std::string_view input) const {
        const std::set<int64_t> sent = Numbers(input);
        for (auto& root : engine.Roots()) {
            if (root->IsDestroying() || !root->ActiveInHierarchy()) continue;
            for (Platform::Text* text : root->GetComponentsInChildren<Platform::Text>()) {
                if (!text->IsActiveAndEnabled()) continue;
                const std::string shown = text->PlainText();
                if (shown.empty()) continue;
                CheckKeys(*text, shown, input);
                CheckTags(*text, shown, input);
                if (IsBalance(*text)) CheckBalance(*text, shown, sent);
            }
        }
    }

private:
    [[noreturn]] static void Fail(const char* rule, const Platform::Text& text, const std::string& shown, std::string_view what) {
        std::fprintf(stderr, "\n==== shown-text check failed: %s\n  label: %s\n  shown: \"%s\"\n  found: \"%.*s\"\n", rule,
                     text.GetGameObject()->Path().c_str(), shown.substr(0, 400).c_str(), int(what.size()), what.data());
        std::abort();
    }

    static bool Sent(std::string_view input, std::string_view what) { return input.find(what) != std::string_view::npos; }

    // Words: runs of letters, digits, '_' and '-'.
    static std::vector<std::string_view> Words(std::string_view s) {
        std::vector<std::string_view> out;
        size_t i = 0;
        while (i < s.size()) {
            auto word = [&](size_t k) { return std::isalnum(static_cast<unsigned char>(s[k])) || s[k] == '_' || s[k] == '-'; };
            while (i < s.size() && !word(i)) ++i;
            const size_t start = i;
            while (i < s.size() && word(i)) ++i;
            if (i > start) out.push_back(s.substr(start, i - start));
        }
        return out;
    }

    // A phrase key looks like one: letters, then digits or an underscore somewhere.
    static bool KeyShaped(std::string_view w) {
        if (w.size() < 3 || !std::isalpha(static_cast<unsigned char>(w[0]))) return false;
        return w.find_first_of("0123456789_") != std::string_view::npos;
    }

    void CheckKeys(const Platform::Text& text, const std::string& shown, std::string_view input) const {
        const PhraseTable& table = ShippedPhrases();
        for (std::string_view w : Words(shown)) {
            if (!KeyShaped(w) || Sent(input, w)) continue;
            const std::string word(w);
            if (table.count(word)) Fail("a phrase key is shown instead of its phrase", text, shown, w);
            if (missing_.count(word)) Fail("a key without a phrase is shown", text, shown, w);
        }
    }

    static void CheckTags(const Platform::Text& text, const std::string& shown, std::string_view input) {
        static const char* tags[] = {"b", "i", "color", "size", "material", "quad"};
        for (size_t at = shown.find('<'); at != std::string::npos; at = shown.find('<', at + 1)) {
            size_t name = at + 1 + (at + 1 < shown.size() && shown[at + 1] == '/');
            const size_t close = shown.find('>', name);
            if (close == std::string::npos) break;
            std::string_view tag(shown.data() + name, close - name);
            tag = tag.substr(0, tag.find('='));
            bool known = false;
            for (const char* t : tags) known |= tag == t;
            if (!known) continue;
            const std::string_view whole(shown.data() + at, close - at + 1);
            if (!Sent(input, whole)) Fail("a markup tag is shown as text", text, shown, whole);
        }
    }

    // The integers of the input (a server's numbers as the script wrote them).
    static std::set<int64_t> Numbers(std::string_view input) {
        std::set<int64_t> out;
        for (size_t i = 0; i < input.size();) {
            if (!std::isdigit(static_cast<unsigned char>(input[i]))) {
                ++i;
                continue;
            }
            const bool negative = i > 0 && input[i - 1] == '-';
            int64_t v = 0;
            while (i < input.size() && std::isdigit(static_cast<unsigned char>(input[i]))) {
                if (v < (int64_t(1) << 58)) v = v * 10 + (input[i] - '0');
                ++i;
            }
            out.insert(negative ? -v : v);
        }
        return out;
    }

    bool IsBalance(const Platform::Text& text) const {
        if (balanceLabels.empty()) return false;
        const std::string path = text.GetGameObject()->Path();
        for (const std::string& end : balanceLabels)
            if (path.size() >= end.size() && path.compare(path.size() - end.size(), end.size(), end) == 0 &&
                (path.size() == end.size() || path[path.size() - end.size() - 1] == '/'))
                return true;
        return false;
    }

    void CheckBalance(const Platform::Text& text, const std::string& shown, const std::set<int64_t>& sent) const {
        // A counting label may be on its way to its number.
        int64_t countingTo = 0;
        bool counting = false;
        Platform::GameObject* go = text.GetGameObject();
        for (Platform::GameObject* at : {go, go->Parent()}) {
            auto* counter = at ? at->GetComponent<TextNumberHelper>() : nullptr;
            if (counter && counter->number.Get() == &text) {
                counting = true;
                countingTo = counter->targetNum;
            }
        }
        if (counting && (balances.count(countingTo) || sent.count(countingTo))) return;
        // A grouped number ("1.234.567", "-50.000"); short forms and captions are not read.
        std::string digits;
        bool negative = false;
        for (size_t i = 0; i < shown.size(); ++i) {
            const char c = shown[i];
            if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
            else if (c == '-' && i == 0) negative = true;
            else if (c != '.' && c != ',' && c != ' ') return;
        }
        if (digits.empty() || digits.size() > 18) return;
        const int64_t value = (negative ? -1 : 1) * std::stoll(digits);
        if (balances.count(value) || sent.count(value)) return;
        Fail("the shown balance is none the server sent or the code holds", text, shown, digits);
    }

    int sink_ = 0;
    std::set<std::string> missing_;
};

}  // namespace HostilePushes
