// The phrases of the slot family: every phrase key named in the slot code (src/slots: the
// themes, the multi-slot screen and Predict, literal keys and the keys of their code tables) has
// an English and a Vietnamese text in the shipped tables, so no player sees a raw key.

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "PredictFixture.h"
#include "slots/engine/predict/DiroHistory.h"

namespace PredictTest {
namespace {

class PhrasesTest : public PredictFixture {
protected:
    void SetUp() override {
        PredictFixture::SetUp();
        phrases = LoadShippedPhrases();
    }
    bool Has(const std::string& language, const std::string& key) const {
        for (auto& p : phrases->Phrases) {
            if (p->Name != key) continue;
            auto translation = p->FindTranslation(language);
            return translation && translation->Text && !translation->Text->empty() && *translation->Text != key;
        }
        return false;
    }
    // The phrase keys written as string literals in the sources under `folder`.
    static std::set<std::string> KeysIn(const std::filesystem::path& folder) {
        const std::regex key("\"((?:ca|sl|me|app|mn|pr)-?[0-9]+[a-z]*)\"");
        std::set<std::string> keys;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h" && ext != ".inc")) continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string source = text.str();
            for (std::sregex_iterator it(source.begin(), source.end(), key), end; it != end; ++it) keys.insert((*it)[1]);
        }
        return keys;
    }

    VerrinLocalization* phrases = nullptr;
};

TEST_F(PhrasesTest, EveryKeyTheSlotCodeNamesHasAnEnglishAndAVietnameseText) {
    const std::set<std::string> keys = KeysIn(std::filesystem::path(PORTAL_SOURCE_DIR) / "src" / "slots");
    // Predict's own keys are among them (the table's toasts, gates, bet types and room refusals).
    for (int n = 170; n <= 185; ++n) EXPECT_TRUE(keys.count("ca" + std::to_string(n))) << "ca" << n;
    EXPECT_TRUE(keys.count("sl52"));
    for (const std::string& key : keys) {
        EXPECT_TRUE(Has("English", key)) << key << " has no English text";
        EXPECT_TRUE(Has("Vietnamese", key)) << key << " has no Vietnamese text";
    }
}

TEST_F(PhrasesTest, PredictShowsItsTextsInTheChosenLanguage) {
    BuildTable();
    Step();
    EXPECT_EQ(DiroHistory::ConvertGate(6), "Red Up");
    phrases->SetLanguage("Vietnamese");
    EXPECT_EQ(DiroHistory::ConvertGate(6), "Đỏ Lên");
    EXPECT_EQ(VerrinLocalization::GetTranslationText("sl52"), "Bạn thắng");
}

}  // namespace
}  // namespace PredictTest
