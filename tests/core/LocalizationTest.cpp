// The phrase table: fallback to English, the source format, the loaded event, the stored
// language, phrase loaders and the refresh of display components.
#include <cstdio>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "PhraseFixture.h"
#include "core/VerrinLocalizationLoader.h"
#include "core/VerrinLocalizedBehaviour.h"
#include "core/VerrinPhraseLoader.h"

namespace {

using Platform::GameObject;

// Fills one phrase table, by hand or through source loaders, and checks what the static lookups of
// VerrinLocalization then return. Phrases and their translations are plain records; lookups see
// edits to them once the table is rebuilt, which SetLanguage, UpdateTranslations, AddRangePhrases
// and re-enabling the table all do, so the tests edit first, rebuild, then look up. Loader
// components read their sources during Step() and count themselves on the table; when enough have
// counted, the loaded event lets waiting phrase loaders merge their own phrases. Source files are
// written to the build folder and deleted with the fixture.
class Localization : public PhraseFixture {
protected:
    // Fills the record of one phrase in one language and returns it for later comparison. A
    // nullopt text means the translation has none at all, which is a different case from an empty
    // string. Nothing is rebuilt here, so the caller still has to do that before a lookup.
    std::shared_ptr<VerrinTranslation> Add(const char* language, const char* name, std::optional<std::string> text) {
        auto t = table->AddTranslation(language, name);
        t->Text = std::move(text);
        return t;
    }
    // A source file in the test's build folder.
    std::string WriteSource(const std::string& name, const std::string& text) {
        std::string path = std::string(PORTAL_BINARY_DIR) + "/" + name;
        // Binary mode keeps line ends and BOM bytes exactly as given. The stream is a temporary,
        // closed at the end of this statement, so the file is complete before its path is handed
        // to a loader.
        std::ofstream(path, std::ios::binary) << text;
        written.push_back(path);
        return path;
    }
    ~Localization() override {
        for (auto& p : written) std::remove(p.c_str());
    }
    std::vector<std::string> written;
};

TEST_F(Localization, FallbackRulesOfTheCurrentLanguage) {
    Add("English", "onlyEnglish", "Gold");
    Add("English", "emptyVi", "Coin");
    Add("Vietnamese", "emptyVi", "");
    Add("Vietnamese", "both", "Vàng");
    Add("English", "both", "Gold");
    Add("Vietnamese", "onlyVi", "Xu");
    auto picture = std::make_shared<const std::string>("rank_en.png");  // any asset
    auto en = Add("English", "picture", "Rank");
    en->Object = picture;
    // The Vietnamese record exists but holds neither text nor picture, so the lookup has to return
    // this same record with only the English picture filled in.
    auto vi = Add("Vietnamese", "picture", std::nullopt);

    // Switching the language also rebuilds the table, so the records added above need no separate
    // UpdateTranslations.
    table->SetLanguage("Vietnamese");
    EXPECT_EQ(VerrinLocalization::GetTranslationText("unknown key"), "unknown key");
    EXPECT_EQ(VerrinLocalization::GetTranslationText("onlyEnglish"), "Gold");
    EXPECT_EQ(VerrinLocalization::GetTranslationText("emptyVi"), "Coin");
    EXPECT_EQ(table->AddPhrase("emptyVi")->FindTranslation("Vietnamese")->Text, "Coin");  // written into the record
    EXPECT_EQ(VerrinLocalization::GetTranslationText("both"), "Vàng");
    // Neither text nor picture: only the picture is copied, the text stays empty.
    EXPECT_EQ(VerrinLocalization::GetTranslation("picture"), vi);
    // The any must hold exactly this shared_ptr type, const included, or the cast throws.
    // Comparing pointers shows that the asset itself is shared and not copied.
    EXPECT_EQ(std::any_cast<std::shared_ptr<const std::string>>(VerrinLocalization::GetTranslationObject("picture")), picture);
    EXPECT_EQ(VerrinLocalization::GetTranslationText("picture"), "");

    table->SetLanguage("English");
    EXPECT_EQ(VerrinLocalization::GetTranslationText("onlyVi"), "onlyVi");  // no English: the key
    EXPECT_EQ(VerrinLocalization::GetTranslation("onlyVi"), nullptr);
    EXPECT_FALSE(VerrinLocalization::GetTranslationObject("onlyEnglish").has_value());

    table->SetLanguage("Cambodian");  // a language without phrases: everything in English
    EXPECT_EQ(VerrinLocalization::GetTranslationText("both"), "Gold");
}

TEST_F(Localization, LaterPhraseOfTheSameNameWinsAndRangeMergeReplaces) {
    auto first = std::make_shared<VerrinPhrase>("dup");
    first->AddTranslation("English")->Text = "first";
    auto second = std::make_shared<VerrinPhrase>("dup");
    second->AddTranslation("English")->Text = "second";
    // Assigning the list directly puts two phrases of one name side by side; AddPhrase would not,
    // since it hands back the existing phrase of that name.
    table->Phrases = {first, second};
    VerrinLocalization::UpdateTranslations();
    EXPECT_EQ(VerrinLocalization::GetTranslationText("dup"), "second");

    auto merged = std::make_shared<VerrinPhrase>("dup");
    // The doubled backslash puts a literal backslash and an n into the text, as a source would
    // carry them; the merge turns the pair into a real line break.
    merged->AddTranslation("English")->Text = "line1\\nline2";
    auto added = std::make_shared<VerrinPhrase>("new");
    added->AddTranslation("English")->Text = "fresh";
    // The merge replaces the first phrase of the same name and appends unknown ones, so {first,
    // second} becomes {merged, second, added}. It also rebuilds the table, as "new" is found
    // without a further call.
    table->AddRangePhrases({merged, added});
    EXPECT_EQ(table->Phrases.front(), merged);  // replaced in place
    EXPECT_EQ(table->Phrases.back(), added);
    EXPECT_EQ(VerrinLocalization::GetTranslationText("new"), "fresh");
    EXPECT_EQ(VerrinLocalization::GetTranslationText("dup"), "second");  // the later entry still wins
    EXPECT_EQ(*merged->FindTranslation("English")->Text, "line1\nline2");
}

TEST_F(Localization, SourceLinesAreTrimmedCommentedAndSplit) {
    // The first line is cut at the slashes, split at the equals sign and trimmed on both sides,
    // giving "title" and "Hello there". The lone \r after "empty =" must end its line too, or the
    // "multi" line would become part of that value.
    VerrinLocalizationLoader::LoadText(
        "  title   =  Hello there   // a comment\r\n"
        "no equals sign here\n"
        "\n"
        "empty =\r"
        "multi = one\\ntwo\n"
        "twice = old\n"
        "twice = new\n"
        "url = see http://x // cut at the first two slashes\n",
        "English");
    VerrinLocalization::UpdateTranslations();
    EXPECT_EQ(VerrinLocalization::GetTranslationText("title"), "Hello there");
    EXPECT_EQ(VerrinLocalization::GetTranslationText("no equals sign here"), "no equals sign here");
    // The text lookup returns the key for an unknown phrase, which here looks the same as a loaded
    // text, so only the null record proves that the line was skipped.
    EXPECT_EQ(VerrinLocalization::GetTranslation("no equals sign here"), nullptr);
    EXPECT_EQ(VerrinLocalization::GetTranslationText("empty"), "");
    // A name with nothing after the equals sign still makes a record, so its text is empty instead
    // of falling back to the key.
    ASSERT_NE(VerrinLocalization::GetTranslation("empty"), nullptr);
    EXPECT_EQ(VerrinLocalization::GetTranslationText("multi"), "one\ntwo");
    EXPECT_EQ(VerrinLocalization::GetTranslationText("twice"), "new");
    EXPECT_EQ(VerrinLocalization::GetTranslationText("url"), "see http:");
}

TEST_F(Localization, LoadedEventFiresWhenEverySourceHasCounted) {
    int loaded = 0, changed = 0;
    VerrinLocalization::OnLocalizationTextLoaded.Subscribe([&] { ++loaded; });
    VerrinLocalization::OnLocalizationChanged.Subscribe([&] { ++changed; });
    // Two preset languages mean that two sources must count before the loaded event fires.
    table->Languages = {"English", "Vietnamese"};
    // The hex escape ends at the h because that is no hex digit; a name starting with a to f would
    // be swallowed by the last escape.
    const std::string en = WriteSource("en.txt", "\xEF\xBB\xBFhello = Hello\n");
    const std::string vi = WriteSource("vi.txt", "hello = Xin chào\n");

    GameObject::Create("LoaderEn")->AddComponent<VerrinLocalizationLoader>("English", en);
    // Neither a loader without a source nor one with an unreadable path may count. If either did,
    // it would make 2 of 2 together with the English one and fire the event too early.
    GameObject::Create("LoaderNone")->AddComponent<VerrinLocalizationLoader>("Chinese", std::nullopt);
    GameObject::Create("LoaderBad")->AddComponent<VerrinLocalizationLoader>("Chinese", WriteSource("x", "") + ".missing");
    Platform::LogCapture log;
    Step();
    EXPECT_TRUE(log.Contains("cannot be read"));
    EXPECT_EQ(loaded, 0);
    EXPECT_FALSE(VerrinLocalization::IsLoadedText);
    EXPECT_EQ(VerrinLocalization::GetTranslationText("hello"), "hello");  // in Phrases, not yet in the table

    // Earlier steps may already have raised the changed event, so the count is taken here to show
    // that the last source causes exactly one more.
    const int changedBefore = changed;
    GameObject::Create("LoaderVi")->AddComponent<VerrinLocalizationLoader>("Vietnamese", vi);
    Step();
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(VerrinLocalization::IsLoadedText);
    EXPECT_EQ(changed, changedBefore + 1);
    EXPECT_EQ(VerrinLocalization::GetTranslationText("hello"), "Hello");  // the BOM is not part of the name
}

TEST_F(Localization, WithoutPresetLanguagesEverySourceCountsAsLoaded) {
    int loaded = 0;
    VerrinLocalization::OnLocalizationTextLoaded.Subscribe([&] { ++loaded; });
    // No languages are preset, so the table learns them from the sources, and the event depends on
    // the number of sources counted equalling the number of languages known so far.
    GameObject::Create("A")->AddComponent<VerrinLocalizationLoader>("English", WriteSource("a.txt", "a = A"));
    Step();
    EXPECT_EQ(loaded, 1);  // 1 = 1
    GameObject::Create("B")->AddComponent<VerrinLocalizationLoader>("Vietnamese", WriteSource("b.txt", "b = B"));
    Step();
    EXPECT_EQ(loaded, 2);  // 2 = 2
    // A source without a usable line counts but adds no language: 3 sources, 2 languages.
    GameObject::Create("C")->AddComponent<VerrinLocalizationLoader>("Chinese", WriteSource("c.txt", "junk"));
    Step();
    EXPECT_EQ(table->_textNumberLoaded, 3);
    EXPECT_EQ(loaded, 2);
}

TEST_F(Localization, StoredLanguageIsAppliedWhenTheTableIsEnabled) {
    Platform::Settings::Shared().SetString("UserLanguage", "Vietnamese");
    Add("English", "gold", "Gold");
    Add("Vietnamese", "gold", "Vàng");
    // The stored setting is read when the table is enabled, so it is switched off and on to run
    // that step again; this rebuilds the lookups as well.
    table->GetGameObject()->SetActive(false);
    table->GetGameObject()->SetActive(true);
    EXPECT_EQ(table->CurrentLanguage, "Vietnamese");
    EXPECT_EQ(VerrinLocalization::GetTranslationText("gold"), "Vàng");

    Platform::Settings::Shared().DeleteKey("UserLanguage");
    table->GetGameObject()->SetActive(false);
    table->GetGameObject()->SetActive(true);
    EXPECT_EQ(table->CurrentLanguage, "English");

    table->SetLanguage("Vietnamese");  // does not store the setting
    EXPECT_FALSE(Platform::Settings::Shared().HasKey("UserLanguage"));
}

TEST_F(Localization, DuplicateTableFromAReloadedSceneRemovesItselfAndLeavesTheLanguage) {
    table->SetLanguage("Vietnamese");
    // The stored language differs from the current one on purpose: a duplicate that applied the
    // setting would turn the table to Chinese.
    Platform::Settings::Shared().SetString("UserLanguage", "Chinese");
    auto* copy = GameObject::Create("Localization")->AddComponent<VerrinLocalization>();
    // The handle can still be asked after the object is destroyed, whereas the raw `copy` pointer
    // must not be used once Step() has run.
    Platform::Handle<GameObject> copyObject(copy->GetGameObject());
    EXPECT_EQ(VerrinLocalization::Instance().Get(), table);
    EXPECT_EQ(table->CurrentLanguage, "Vietnamese");
    Step();
    EXPECT_FALSE(copyObject.IsAlive());
}

// A display component that records what it was asked to show.
class Shown : public VerrinLocalizedBehaviour {
public:
    void UpdateTranslation(const std::shared_ptr<VerrinTranslation>& t) override {
        ++updates;
        text = t && t->Text ? *t->Text : "<none>";
    }
    int updates = 0;
    std::string text;
};

TEST_F(Localization, DisplayComponentsFollowTheTableWhileEnabled) {
    Add("English", "a", "Alpha");
    Add("English", "b", "Beta");
    Add("Vietnamese", "a", "Anpha");
    VerrinLocalization::UpdateTranslations();
    // Created inactive, so that PhraseName is set before enabling triggers the first refresh.
    auto* go = GameObject::Create("Label", nullptr, false);
    auto* shown = go->AddComponent<Shown>();
    shown->PhraseName = "a";
    go->SetActive(true);
    EXPECT_EQ(shown->text, "Alpha");

    // The text would be "Alpha" with or without a refresh, so only the counter can show that none
    // took place.
    const int before = shown->updates;
    shown->SetPhraseName("a");
    EXPECT_EQ(shown->updates, before);  // the same name does not refresh
    shown->SetPhraseName("b");
    EXPECT_EQ(shown->text, "Beta");
    shown->SetPhraseName("a");

    table->SetLanguage("Vietnamese");
    EXPECT_EQ(shown->text, "Anpha");
    go->SetActive(false);
    table->SetLanguage("English");
    EXPECT_EQ(shown->text, "Anpha");  // hidden: not refreshed...
    go->SetActive(true);
    EXPECT_EQ(shown->text, "Alpha");  // ...until shown again
}

TEST_F(Localization, PhraseLoaderMergesOnceTheSourcesHaveLoadedAndRemovesItself) {
    table->Languages = {"English"};
    auto phrase = std::make_shared<VerrinPhrase>("bundle1");
    phrase->AddTranslation("English")->Text = "From the bundle";
    auto* go = GameObject::Create("Phrases");
    auto* loader = go->AddComponent<VerrinPhraseLoader>();
    loader->Phrases = {phrase};
    // The object was already active when the loader was added, before it had its Phrases;
    // switching it off and on enables it again with the list in place.
    go->SetActive(false);
    go->SetActive(true);  // enabled before the sources loaded: waits
    Platform::Handle<GameObject> handle(go);
    EXPECT_EQ(VerrinLocalization::GetTranslationText("bundle1"), "bundle1");

    // One source for the one preset language completes loading, so within this single step the
    // event fires, the waiting loader merges and its object is destroyed.
    GameObject::Create("Source")->AddComponent<VerrinLocalizationLoader>("English", WriteSource("e.txt", "x = y"));
    Step();
    EXPECT_EQ(VerrinLocalization::GetTranslationText("bundle1"), "From the bundle");
    EXPECT_FALSE(handle.IsAlive());

    // A loader enabled after the sources loaded merges at once.
    auto later = std::make_shared<VerrinPhrase>("bundle2");
    later->AddTranslation("English")->Text = "Later";
    auto* go2 = GameObject::Create("Phrases2", nullptr, false);
    go2->AddComponent<VerrinPhraseLoader>()->Phrases = {later};
    // Loading is already complete, so the merge happens inside this call and no Step() is needed
    // before the lookup.
    go2->SetActive(true);
    EXPECT_EQ(VerrinLocalization::GetTranslationText("bundle2"), "Later");
}

}  // namespace
