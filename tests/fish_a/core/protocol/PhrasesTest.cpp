// The shipped phrase files hold, in English and in Vietnamese, every text fish game A looks up by
// a key the server or the connection chooses: the game server's message codes, the names of the
// server commands a kick or command popup shows, and the connection's popups.
#include <gtest/gtest.h>

#include <map>
#include <regex>

#include "core/AssetPaths.h"
#include "core/PhraseFixture.h"
#include "core/VerrinLocalizationLoader.h"
#include "fish_a/core/protocol/Codes.h"
#include "fish_a/core/protocol/ServerMessageAdapter.h"
#include "platform/engine/core/GameObject.h"

namespace {

using namespace Vurev;

class FishPhrases : public PhraseFixture {
protected:
    FishPhrases() {
        LoadShippedPhrases();
    }
    // The texts as a player sees them, each beside the key or code it came from.
    static std::vector<std::pair<std::string, std::string>> Shown() {
        std::vector<std::pair<std::string, std::string>> shown;
        for (int code = 1; code <= 24; ++code) {
            const Platform::Realtime::ParameterValue amount{int64_t{50000}};
            shown.emplace_back("server message " + std::to_string(code),
                               ServerMessageAdapter::GetMessageServerLogic(code, code == 7 ? &amount : nullptr).value_or(""));
        }
        for (int command = 0; command <= 14; ++command) {
            // NONE is a command without a message of its own.
            if (command == static_cast<int>(COMMAND_SERVER::NONE)) continue;
            const std::string name = CommandServerName(static_cast<COMMAND_SERVER>(command));
            shown.emplace_back(name, VerrinLocalization::GetTranslationText(name));
        }
        for (const char* key : {"ARE_YOU_ONLINE", "EXCEPTION_ON_RECEIVE", "CONTENT_NOT_DOWNLOAD", "BUTTON_YES",
                                "BUTTON_ACCEPT_DISCONNECT"})
            shown.emplace_back(key, VerrinLocalization::GetTranslationText(key));
        return shown;
    }
};

TEST_F(FishPhrases, ServerMessagesCommandsAndConnectionPopupsReadInBothLanguages) {
    // A raw key (upper case and underscores) or a bare code number is a phrase missing.
    const std::regex raw("[A-Z0-9_]+|-?[0-9]+");
    std::map<std::string, std::string> english;
    table->SetLanguage("English");
    for (const auto& [key, text] : Shown()) {
        EXPECT_FALSE(text.empty() || std::regex_match(text, raw)) << "English " << key << ": " << text;
        english[key] = text;
    }
    table->SetLanguage("Vietnamese");
    for (const auto& [key, text] : Shown()) {
        EXPECT_FALSE(text.empty() || std::regex_match(text, raw)) << "Vietnamese " << key << ": " << text;
        // Not the English fallback.
        EXPECT_NE(text, english[key]) << "Vietnamese " << key << " is missing";
        EXPECT_EQ(text.find('{'), std::string::npos) << key << ": " << text;
    }
}

}  // namespace
