/*
 * Builds the lookup table of the current language from the phrase list and reports keys that lack
 * a text. Languages, phrases and the current language belong to the instance, while the table, the
 * events and the loaded flag are static and shared by every caller. Changes to the phrase list
 * reach lookups only through UpdateTranslations, which refills the table and then tells the
 * subscribers. SetLanguage, AddRangePhrases and the last counted source run it themselves; after
 * AddPhrase or AddTranslation alone the table is still the old one.
 */
#include "core/VerrinLocalization.h"

#include <algorithm>
#include <unordered_set>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Settings.h"

namespace {

// Keys already reported (main thread only). Once the sources have loaded, a key looked up that a
// known language has no text for is reported the first time; callers also look up texts that came
// from the server, so the set is capped.
std::unordered_set<std::string>& ReportedMissing() {
    static std::unordered_set<std::string> keys;
    return keys;
}
constexpr size_t MaxReportedMissing = 256;

// The text phrases that some known language has no text for, with those languages ("Vietnamese",
// "English, Vietnamese"); rebuilt with the table.
std::unordered_map<std::string, std::string>& Gaps() {
    static std::unordered_map<std::string, std::string> gaps;
    return gaps;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

void ReportMissing(const std::string& name, bool found) {
    if (!VerrinLocalization::IsLoadedText || name.empty()) return;
    auto gap = Gaps().find(name);
    // The phrase has a text in every known language, or is an asset. A phrase found through the
    // English fallback goes on, since its gap is still worth a line.
    if (found && gap == Gaps().end()) return;
    auto& keys = ReportedMissing();
    // The cap is tested before the insert, so the set stops at 256 keys and later ones go
    // unreported.
    if (keys.size() >= MaxReportedMissing || !keys.insert(name).second) return;
    std::string languages;
    if (gap != Gaps().end()) {
        languages = gap->second;
    } else if (auto instance = VerrinLocalization::Instance()) {
        languages = Joined(instance->Languages);  // no phrase at all
    }
    Platform::Log::Warning("no phrase for the key \"" + name + "\"" + (languages.empty() ? "" : " in " + languages) +
                           (found ? "" : "; the key is shown"));
}

}  // namespace

std::shared_ptr<VerrinTranslation> VerrinLocalization::GetTranslation(const std::string& name) {
    auto it = Translations.find(name);
    return it == Translations.end() ? nullptr : it->second;
}

std::shared_ptr<VerrinTranslation> VerrinLocalization::LookUp(const std::string& name) {
    auto it = Translations.find(name);
    const bool found = it != Translations.end() && it->second;
    ReportMissing(name, found);
    return found ? it->second : nullptr;
}

std::string VerrinLocalization::GetTranslationText(const std::string& name) {
    auto t = LookUp(name);
    // A record without a text gives an empty string; only a key without a record comes back as
    // itself.
    return t ? t->Text.value_or(std::string()) : name;
}

std::any VerrinLocalization::GetTranslationObject(const std::string& name) {
    auto t = GetTranslation(name);
    return t ? t->Object : std::any();
}

void VerrinLocalization::UpdateTranslations() {
    Translations.clear();
    auto& gaps = Gaps();
    // Cleared before the instance is looked for, so without one both tables are left empty and no
    // event is raised.
    gaps.clear();
    auto instance = Instance();
    if (!instance) return;
    const std::string& current = instance->CurrentLanguage;
    const bool english = current == DefaultLanguage;
    auto& phrases = instance->Phrases;
    // Runs from the last phrase to the first, and the first one met keeps the name, so of two
    // phrases with the same name the later one wins. The decrement inside the condition also copes
    // with an empty list, where an unsigned index could not go below 0.
    for (size_t i = phrases.size(); i-- > 0;) {
        const VerrinPhrasePtr& phrase = phrases[i];
        if (!phrase || Translations.count(phrase->Name)) continue;
        // A phrase that is a picture or a sound may be one asset for every language; texts are
        // written for each.
        const bool asset = std::any_of(phrase->Translations.begin(), phrase->Translations.end(),
                                       [](const auto& own) { return own && own->HasOwnObject(); });
        std::vector<std::string> lacking;
        for (const auto& language : instance->Languages)
            if (auto own = phrase->FindTranslation(language); !asset && (!own || !own->HasOwnText())) lacking.push_back(language);
        if (!lacking.empty()) gaps.emplace(phrase->Name, Joined(lacking));
        auto t = phrase->FindTranslation(current);
        if (!english) {
            auto e = phrase->FindTranslation(DefaultLanguage);
            // No entry is made, so a lookup returns the key; the gap was already noted above.
            if (!t && !e) continue;
            if (!t) {
                t = e;
            } else if (e) {
                // The fallback is written into the current language's record itself.
                if (!t->Object.has_value() && e->Object.has_value()) {
                    t->Object = e->Object;
                    t->ObjectBorrowed = true;
                } else if ((!t->Text || t->Text->empty()) && e->Text) {
                    t->Text = e->Text;
                    t->TextBorrowed = true;
                }
            }
        }
        // With English as the current language `t` can be null here. The name then has an entry
        // without a record, which GetTranslation and LookUp both hand out as none.
        Translations.emplace(phrase->Name, t);
    }
    // Raised last, because subscribers look up their texts at once and need the finished table.
    if (OnLocalizationChanged.HasSubscribers()) OnLocalizationChanged.Raise();
}

void VerrinLocalization::ResetTable() {
    Translations.clear();
    OnLocalizationChanged.Clear();
    OnLocalizationTextLoaded.Clear();
    IsLoadedText = false;
    ReportedMissing().clear();
    Gaps().clear();
}

// Rebuilds and notifies even when the language is unchanged. The stored setting is only read, in
// OnEnable, and not written here.
void VerrinLocalization::SetLanguage(const std::string& language) {
    CurrentLanguage = language;
    UpdateTranslations();
}

void VerrinLocalization::AddLanguage(const std::string& language) {
    // Names must stay unique: OnLoadLocalizedText compares its count with the size of this list,
    // and a duplicate would keep the two from meeting.
    for (auto& l : Languages)
        if (l == language) return;
    Languages.push_back(language);
}

VerrinPhrasePtr VerrinLocalization::AddPhrase(const std::string& name) {
    for (auto& p : Phrases)
        if (p && p->Name == name) return p;
    auto p = std::make_shared<VerrinPhrase>(name);
    Phrases.push_back(p);
    return p;
}

std::shared_ptr<VerrinTranslation> VerrinLocalization::AddTranslation(const std::string& language, const std::string& name) {
    AddLanguage(language);
    return AddPhrase(name)->AddTranslation(language);
}

void VerrinLocalization::AddRangePhrases(const std::vector<VerrinPhrasePtr>& list) {
    for (const VerrinPhrasePtr& phrase : list) {
        if (!phrase) continue;
        phrase->ConvertNewLine();
        bool replaced = false;
        for (auto& p : Phrases) {
            if (p && p->Name == phrase->Name) {
                // The list takes over the caller's phrase object, not a copy, so later changes to
                // it show up at the next rebuild.
                p = phrase;
                replaced = true;
                break;
            }
        }
        if (!replaced) Phrases.push_back(phrase);
    }
    // One rebuild for the whole batch, so subscribers are notified once and not per phrase.
    UpdateTranslations();
}

void VerrinLocalization::OnLoadLocalizedText() {
    _textNumberLoaded += 1;
    // Holds exactly once, when the count reaches the number of languages: with two languages, at
    // the second call. A language has to be in the list before the last source is counted.
    if (static_cast<size_t>(_textNumberLoaded) == Languages.size()) {
        // Raised before the flag is set and the table rebuilt: handlers still see the earlier
        // table, their lookups are not reported as missing, and phrases they add are part of the
        // rebuild that follows.
        if (OnLocalizationTextLoaded.HasSubscribers()) OnLocalizationTextLoaded.Raise();
        IsLoadedText = true;
        UpdateTranslations();
    }
}

void VerrinLocalization::OnEnable() {
    if (IsDuplicate()) return;  // a copy that came with a reloaded scene is on its way out
    Platform::Settings& settings = Platform::Settings::Shared();
    SetLanguage(settings.HasKey(LanguageSetting) ? settings.GetString(LanguageSetting) : std::string(DefaultLanguage));
}

std::string VerrinLocalization::Describe() const {
    return "language=" + CurrentLanguage + " phrases=" + std::to_string(Phrases.size());
}
