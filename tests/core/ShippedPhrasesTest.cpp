// The phrase files shipped under assets/localization: read through the real loaders, complete in
// English for the keys the shared helpers and overlays use, and every formatted phrase fills.
#include <fstream>
#include <regex>
#include <sstream>

#include <gtest/gtest.h>

#include "PhraseFixture.h"
#include "core/AssetPaths.h"
#include "core/Utils.h"
#include "core/VerrinLocalizationLoader.h"

namespace {

// Loads the real phrase files into a fresh table before each test, then checks the table itself
// and the helpers that read it. The loaders do their work in the constructor's one frame step, so
// the phrases are in place when a test starts. Has() takes the language as an argument, while the
// placeholder test has to set it on the table first, because the helpers take none.
class ShippedPhrases : public PhraseFixture {
protected:
    ShippedPhrases() {
        LoadShippedPhrases();
    }
    // A translation that exists but is empty counts as missing, the same as an absent one.
    bool Has(const std::string& language, const std::string& key) const {
        for (auto& p : table->Phrases)
            if (p->Name == key && p->FindTranslation(language) && !p->FindTranslation(language)->Text->empty()) return true;
        return false;
    }
};

TEST_F(ShippedPhrases, BothSourcesLoadAndEveryLineIsAPhraseKey) {
    EXPECT_TRUE(VerrinLocalization::IsLoadedText);
    EXPECT_EQ(table->Languages, (std::vector<std::string>{"English", "Vietnamese"}));
    // The portal's keys ("app001", "me-1005", the shop's "base_code_6", Hi-Lo's "me-214hl") and the
    // fish games' own ones ("ERROR_UNKNOW", "UserJoinRoom").
    const std::regex key("[a-z]+(_[a-z]+)*[-_]?[0-9]+[a-z]*|[A-Z][A-Za-z0-9_]*");
    for (auto& p : table->Phrases) {
        // The whole name has to match: "me-1005" passes as letters, one separator and digits,
        // while "me_1_a" fails because only lower-case letters may follow the digits.
        EXPECT_TRUE(std::regex_match(p->Name, key)) << "not a phrase key: " << p->Name;
        EXPECT_TRUE(Has("English", p->Name)) << p->Name << " has no English text";
    }
}

TEST_F(ShippedPhrases, EnglishCoversTheKeysOfTheHelpersAndOverlays) {
    std::vector<std::string> keys = {"app004", "mn1", "me11", "me8", "me9", "me9999", "ca-20023"};
    for (int level = 11; level <= 16; ++level) keys.push_back("pr" + std::to_string(level));
    // The minus sign of a negative code doubles as the separator: -1001 gives "me-1001", 11002
    // gives "me11002".
    for (int code : {11002, 11004, 11007, 11014, 11015, 111002, 112002, -1001, -1003, -1007, -1016, -1017})
        keys.push_back("me" + std::to_string(code));
    // rfind from position 0 looks only at the start, so 0 means a name beginning with "na".
    for (int game : {1, 7, 9, 13, 15, 25, 27, 33, 35, 43, 45, 47, 49, 51, 53, 55, 101, 103, 105, 115, 201, 203, 205})
        EXPECT_NE(Utils::MapGameNameById(game).rfind("na", 0), 0u) << "game " << game << " has no name";
    for (auto& k : keys) EXPECT_TRUE(Has("English", k)) << k;
}

TEST_F(ShippedPhrases, FormattedPhrasesFillEveryPlaceholderInEachLanguage) {
    using nlohmann::json;
    for (const char* language : {"English", "Vietnamese"}) {
        table->SetLanguage(language);
        for (int code : {11002, 11004, 11007, 11014, 11015, 111002, 112002, -1001, -1003, -1007, -1016, -1017}) {
            const std::string text = Utils::MappingMessage(code, json::array({12345, 1}));
            // A '{' left over is a placeholder that neither argument filled.
            EXPECT_EQ(text.find('{'), std::string::npos) << language << " " << code << ": " << text;
        }
        auto casino = Utils::ConvertCasinoError(-20023, json::array({5000, "Zul"}));
        EXPECT_NE(casino->find("5.000"), std::string::npos) << *casino;
    }
    table->SetLanguage("Vietnamese");
    // Exact wording: a change to these texts in the phrase file has to be made here too.
    EXPECT_EQ(VerrinLocalization::GetTranslationText("mn1"), "Mất kết nối. Đang kết nối lại...");
    EXPECT_EQ(VerrinLocalization::GetTranslationText("app001"), "Trò chơi hiện chưa mở.");  // no phrase falls back to English
}

}  // namespace
