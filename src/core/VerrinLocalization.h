#pragma once
// VerrinLocalization: the phrase table of the whole run, an app-lifetime singleton. It holds every
// phrase in every language (Phrases), the known languages and the current one, and builds from
// them the table of the current language (Translations) in which every lookup is a single map
// access. A phrase that the current language lacks (or whose text or asset is empty there) falls
// back to English; a key without any phrase comes back unchanged, so a missing phrase shows its
// key instead of failing.
//
// Language sources (VerrinLocalizationLoader) add their phrases on their first frame and count
// themselves; once the count equals the number of known languages the table is rebuilt and
// OnLocalizationTextLoaded fires. The chosen language lives in the stored setting "UserLanguage".

#include <any>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/BDontDestroySingleton.h"
#include "core/VerrinPhrase.h"
#include "platform/engine/core/Event.h"

class VerrinLocalization : public BDontDestroySingleton<VerrinLocalization> {
public:
    static constexpr const char* DefaultLanguage = "English";
    static constexpr const char* LanguageSetting = "UserLanguage";

    // ---- the current language's table (works before any instance exists) ----
    // The record of a phrase, or none; a probe, never reported.
    static std::shared_ptr<VerrinTranslation> GetTranslation(const std::string& name);
    // The same for a phrase about to be shown: once the sources have loaded, a key that a known
    // language has no text for is logged the first time it is looked up.
    static std::shared_ptr<VerrinTranslation> LookUp(const std::string& name);
    static std::string GetTranslationText(const std::string& name);
    static std::any GetTranslationObject(const std::string& name);
    static void UpdateTranslations();

    static inline std::unordered_map<std::string, std::shared_ptr<VerrinTranslation>> Translations;
    static inline Platform::Event<> OnLocalizationChanged;
    static inline Platform::Event<> OnLocalizationTextLoaded;
    static inline bool IsLoadedText = false;
    // Forgets the table, the loaded state and every subscriber (a fresh run; tests).
    static void ResetTable();

    // ---- the phrase list ----
    void SetLanguage(const std::string& language);
    void AddLanguage(const std::string& language);
    VerrinPhrasePtr AddPhrase(const std::string& name);
    std::shared_ptr<VerrinTranslation> AddTranslation(const std::string& language, const std::string& name);
    // Merges phrases carried by a scene or bundle: a phrase of the same name is replaced, others
    // are appended; then the table is rebuilt.
    void AddRangePhrases(const std::vector<VerrinPhrasePtr>& list);
    // Counts a language source that finished loading.
    void OnLoadLocalizedText();

    std::vector<std::string> Languages;
    std::vector<VerrinPhrasePtr> Phrases;
    std::string CurrentLanguage = DefaultLanguage;
    int32_t _textNumberLoaded = 0;

    std::string Describe() const override;

protected:
    void OnEnable() override;
};
