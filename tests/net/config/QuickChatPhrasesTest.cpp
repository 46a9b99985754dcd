// The tables' quick-chat lists are built from phrase numbers at run time ("chat" + number), so no
// literal key in the sources names them: built over the shipped phrase files, every entry of every
// game's list reads as a text of its own in both languages, never as its key.
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "core/PhraseFixture.h"
#include "net/config/ChatConfig.h"
#include "platform/engine/core/Log.h"

namespace {

class QuickChatPhrases : public PhraseFixture {
protected:
    QuickChatPhrases() {
        LoadShippedPhrases();
    }
};

TEST_F(QuickChatPhrases, EveryListedPhraseHasItsOwnTextInBothLanguages) {
    ASSERT_TRUE(VerrinLocalization::IsLoadedText);
    Platform::LogCapture log;
    const std::regex key("chat[0-9]+");
    std::string english;
    for (const char* language : {"English", "Vietnamese"}) {
        SCOPED_TRACE(language);
        table->SetLanguage(language);
        const ChatConfig c = ChatConfig::GetDefault();
        ASSERT_FALSE(c.ChatInGameContent.empty());
        size_t numbered = 0;
        for (const auto& [game, phrases] : c.ChatInGameContent)
            for (const std::string& phrase : phrases) {
                EXPECT_FALSE(phrase.empty()) << "game " << static_cast<int>(game);
                EXPECT_FALSE(std::regex_match(phrase, key)) << "game " << static_cast<int>(game) << " shows " << phrase;
                numbered += phrase == VerrinLocalization::GetTranslationText("chat1");
            }
        EXPECT_GT(numbered, 0u) << "the lists hold the numbered phrases";
        // Each language has its own words for them.
        if (english.empty()) english = VerrinLocalization::GetTranslationText("chat1");
        else EXPECT_NE(VerrinLocalization::GetTranslationText("chat1"), english);
    }
    EXPECT_FALSE(log.Contains("no phrase for the key")) << log.Joined();
}

}  // namespace
