/*
 * Assembles the built-in chat thresholds and phrase lists. Each list mixes literal texts with
 * phrase numbers, and Build turns both into plain strings in the order written. Numbers are looked
 * up during the call, so a later change of language does not reach a ChatConfig that already
 * exists; it takes a new GetDefault call.
 */
#include "net/config/ChatConfig.h"

#include <variant>

#include "core/VerrinLocalization.h"

namespace {

// A quick-chat phrase: a text used as it stands, or the number of a "chat" phrase key.
using Phrase = std::variant<const char*, int>;

std::vector<std::string> Build(std::initializer_list<Phrase> phrases) {
    std::vector<std::string> out;
    out.reserve(phrases.size());
    for (const Phrase& p : phrases) {
        if (const char* const* text = std::get_if<const char*>(&p)) {
            out.emplace_back(*text);
        } else {
            // The number 13 becomes the key "chat13". Several lists share numbers, so rewording
            // one key changes the phrase in every game that uses it.
            out.push_back(VerrinLocalization::GetTranslationText("chat" + std::to_string(std::get<int>(p))));
        }
    }
    return out;
}

}  // namespace

ChatConfig ChatConfig::GetDefault() {
    ChatConfig c;
    c.MinMoxAllowChat = 10000;
    c.MinVippointAllowChat = 1;
    c.MinLevelAllowChat = 0;

    // Lists used by more than one game are built once here and copied into the map below, so
    // changing one game's entry later leaves the others as they are.
    const auto poker = Build({"Hellloooooo", "Quit...", "Thank you vinamilk", "Sorry baby", 1, 13, 14, 15, 16, 17, 18,
                              19, "hihi!", "Hazzz!"});
    const auto tlmn = Build({"Hellloooooo", "Quit...", "Thank you vinamilk", "Sorry baby", 1, 20, 21, 15, 16, 17, 18,
                             2, "hihi!", "Hazzz!"});
    // Differs from the tlmn list only in its own numbers: 22, 21, 23 stand where that one has 20,
    // 21, 15.
    const auto samLoc = Build({"Hellloooooo", "Quit...", "Thank you vinamilk", "Sorry baby", 1, 22, 21, 23, 16, 17,
                               18, 2, "hihi!", "Hazzz!"});
    const auto tala = Build({"Hellloooooo", 30, 31, 32, 1, "Thank youuu", 33, 34, 35, 17, 36, "OMG!", "Quit!", "hihi!",
                             "Hazzz!"});

    auto& m = c.ChatInGameContent;
    m[EGame::BaCay] = Build({"Helllooo", "Quit...", "Thank you", "Sorry baby", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    m[EGame::BaiCao] = Build({"Hellloooooo", "Quit...", "Thank you vinamilk", "Sorry baby", 1, 2, 3, 11, 12, 8, 9, 10});
    // Poker, XiTo, Lieng and PokerTournament share this list; an edit to it reaches all four.
    m[EGame::Poker] = poker;
    m[EGame::XiTo] = poker;
    m[EGame::TLMN] = tlmn;
    m[EGame::SamLoc] = samLoc;
    m[EGame::SamLocSolo] = samLoc;
    m[EGame::TLMNSolo] = tlmn;
    m[EGame::Lieng] = poker;
    m[EGame::MauBinh] = Build({"Hellloooooo", 24, 18, 25, 1, 26, 27, 28, 16, 17, "Thank youuu", "OMG!", 29, "hihi!",
                               "Hazzz!"});
    m[EGame::Tala] = tala;
    m[EGame::TalaSolo] = tala;
    m[EGame::PokerTournament] = poker;
    m[EGame::Blackjack] = Build({37, 38, 39, 33, 40, 41, 17, 42, "OMG!", "Quit!", "hihi!", "Hazzz!"});
    m[EGame::NewRoulette] = Build({43, 44, 45, 46, 47, 33, 40, 48, 17, "I'm quit!", "OMG!", "Bye bye!", "hihi!",
                                   "Hazzz!"});
    m[EGame::DragonTiger] = Build({"Helllooo", 48, 49, 50, 51, 33, 45, "Bye bye!!!!!!", 17, "OMG!", "Quit!", "hihi!",
                                   "Hazzz!"});
    m[EGame::Sedie] = Build({"Helllooo", 18, 52, 53, 54, 55, 56, 57, 1, 58, 17, 59, 60, 61, 62});
    m[EGame::Baccarat] = Build({"Helllooo", 48, 63, 39, 64, 65, "Bye bye, I'm quit!", 40});
    m[EGame::NewSicbo] = Build({"Helllooo", "hihi!", "Haizzz!", 67, 68, 69, 70, 71, 33, 17, 45});
    m[EGame::Catte] = Build({"Helllooo", "hihi!", "Haizzz!", 73, 74, 75, 76, 77, 78, 79});
    return c;
}
