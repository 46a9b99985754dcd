// Every phrase key the program can show has a text in both shipped languages. The keys are
// collected from the sources under src/: the literal keys handed to the phrase lookup and its
// wrappers, the keys of the switch tables that map games, results and gates to phrases, and the
// fish games' tables that map server codes, commands and kicks to phrases. A key missing at run
// time is reported once in the log.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PhraseFixture.h"
#include "core/AssetPaths.h"
#include "core/VerrinLocalizationLoader.h"
#include "platform/engine/core/Log.h"

namespace {

namespace fs = std::filesystem;

const char* const kLanguages[] = {"English", "Vietnamese"};

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// A string literal of the sources and what stands round it.
struct Literal {
    std::string text;
    std::string where;   // file:line
    std::string callee;  // the function whose first argument it is, if any
    std::string before;  // the code just before it (comments and other literals left out)
    char next = 0;       // the first character after it
    std::string after;   // the code just after it
    bool joined = false; // a "+" on either side: a piece of a key built at run time
};

bool IsIdent(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The string literals of one C++ source, comments and character literals skipped.
std::vector<Literal> Literals(const std::string& src, const std::string& file) {
    std::vector<Literal> out;
    std::string code;  // the source without comments and literals, for the context
    int line = 1;
    for (size_t i = 0; i < src.size();) {
        const char c = src[i];
        if (c == '\n') ++line;
        if (c == '/' && i + 1 < src.size() && src[i + 1] == '/') {
            while (i < src.size() && src[i] != '\n') ++i;
            continue;
        }
        if (c == '/' && i + 1 < src.size() && src[i + 1] == '*') {
            const size_t end = src.find("*/", i + 2);
            const size_t stop = end == std::string::npos ? src.size() : end + 2;
            line += static_cast<int>(std::count(src.begin() + static_cast<long>(i), src.begin() + static_cast<long>(stop), '\n'));
            i = stop;
            continue;
        }
        if (c == '\'' && !(i > 0 && IsIdent(src[i - 1]) && std::isdigit(static_cast<unsigned char>(src[i - 1])))) {
            ++i;
            while (i < src.size() && src[i] != '\'') i += src[i] == '\\' ? 2 : 1;
            ++i;
            code += "' '";
            continue;
        }
        if (c == 'R' && i + 1 < src.size() && src[i + 1] == '"' && !(i > 0 && IsIdent(src[i - 1]))) {
            const size_t open = src.find('(', i + 2);
            const std::string close = ")" + src.substr(i + 2, open - i - 2) + "\"";
            const size_t end = src.find(close, open);
            const size_t stop = end == std::string::npos ? src.size() : end + close.size();
            line += static_cast<int>(std::count(src.begin() + static_cast<long>(i), src.begin() + static_cast<long>(stop), '\n'));
            i = stop;
            code += "\"\"";
            continue;
        }
        if (c != '"') {
            code += c;
            ++i;
            continue;
        }
        Literal lit;
        lit.where = file + ":" + std::to_string(line);
        ++i;
        while (i < src.size() && src[i] != '"' && src[i] != '\n') {
            if (src[i] == '\\' && i + 1 < src.size()) lit.text += src[i++];
            lit.text += src[i++];
        }
        ++i;
        size_t k = code.size();
        while (k > 0 && IsSpace(code[k - 1])) --k;
        lit.before = code.substr(k > 40 ? k - 40 : 0, k - (k > 40 ? k - 40 : 0));
        if (k > 0 && code[k - 1] == '(') {
            size_t e = k - 1;
            while (e > 0 && IsSpace(code[e - 1])) --e;
            size_t b = e;
            while (b > 0 && IsIdent(code[b - 1])) --b;
            lit.callee = code.substr(b, e - b);
        }
        size_t n = i;
        while (n < src.size() && IsSpace(src[n])) ++n;
        lit.next = n < src.size() ? src[n] : 0;
        lit.after = src.substr(n, 16);
        lit.joined = lit.next == '+' || (k > 0 && code[k - 1] == '+');
        code += "\"\"";
        out.push_back(std::move(lit));
    }
    return out;
}

// "app001", "me-1005", "base_code_6", "me-214hl": the family ("me") and the shape.
std::optional<std::string> ShortKeyFamily(const std::string& s) {
    size_t i = 0;
    while (i < s.size() && (std::islower(static_cast<unsigned char>(s[i])) || (s[i] == '_' && i + 1 < s.size() && std::islower(static_cast<unsigned char>(s[i + 1]))))) ++i;
    if (i == 0) return std::nullopt;
    const std::string family = s.substr(0, i);
    if (i < s.size() && (s[i] == '-' || s[i] == '_')) ++i;
    const size_t digits = i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
    if (i == digits) return std::nullopt;
    while (i < s.size() && std::islower(static_cast<unsigned char>(s[i]))) ++i;
    return i == s.size() ? std::optional<std::string>(family) : std::nullopt;
}

bool IsUpperName(const std::string& s) {
    if (s.size() < 2 || !std::isupper(static_cast<unsigned char>(s[0]))) return false;
    return std::all_of(s.begin(), s.end(), [](char c) { return std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) || c == '_'; });
}

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The code just before a literal is "{ <code>," (a row of a code-to-key table).
bool AfterRowCode(const std::string& before) {
    size_t k = before.size();
    while (k > 0 && IsSpace(before[k - 1])) --k;
    if (k == 0 || before[k - 1] != ',') return false;
    --k;
    while (k > 0 && IsSpace(before[k - 1])) --k;
    if (k > 1 && before[k - 1] == '"' && before[k - 2] == '"') k -= 2;  // a quoted code ("3")
    else {
        const size_t end = k;
        while (k > 0 && std::isdigit(static_cast<unsigned char>(before[k - 1]))) --k;
        if (k == end) return false;
        if (k > 0 && before[k - 1] == '-') --k;
    }
    while (k > 0 && IsSpace(before[k - 1])) --k;
    return k > 0 && before[k - 1] == '{';
}

// The lookup itself and the helpers that pass their first argument to it as a key.
const std::set<std::string> kWrappers = {"GetTranslationText", "Phrase", "Text", "T", "Tr", "tr", "translate",
                                         "Command", "command", "ShowConfirmPopup", "ShowToastPopup",
                                         "ShowDisconnectPopup", "InboxPhrase", "ChatPhrase"};

// Name tables of the first fish game that are never shown: sprite names, screen names for the
// log, and the error names of a table nothing displays.
bool FishNameNotShown(const Literal& lit) {
    return lit.text.rfind("LV_IMG_", 0) == 0 || EndsWith(lit.text, "_SCREEN") ||
           lit.where.find("ErrorCodeManager.cpp") != std::string::npos;
}

struct Table {
    std::set<std::string> keys;
    std::map<std::string, int> lines;  // how often a key is written in the file
};

Table ReadTable(const std::string& language) {
    Table t;
    std::istringstream in(ReadAll(std::string(PORTAL_SOURCE_DIR) + "/assets/localization/" + language + ".txt"));
    for (std::string line; std::getline(in, line);) {
        const size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        std::string name = line.substr(0, eq);
        while (!name.empty() && IsSpace(name.back())) name.pop_back();
        while (!name.empty() && IsSpace(name.front())) name.erase(0, 1);
        t.keys.insert(name);
        ++t.lines[name];
    }
    return t;
}

// Every key the sources use, with the first place that uses it.
std::map<std::string, std::string> KeysTheCodeUses(const std::set<std::string>& families) {
    std::map<std::string, std::string> keys;
    const fs::path root = fs::path(PORTAL_SOURCE_DIR) / "src";
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h" && ext != ".inc")) continue;
        const std::string file = fs::relative(entry.path(), root).string();
        const bool fishA = file.rfind("fish_a/", 0) == 0, fishB = file.rfind("fish_b/", 0) == 0;
        for (Literal& lit : Literals(ReadAll(entry.path()), file)) {
            auto add = [&](const std::string& key) { keys.emplace(key, lit.where); };
            if (lit.joined) continue;
            if (auto family = ShortKeyFamily(lit.text)) {
                if (families.count(*family)) add(lit.text);
                continue;
            }
            if (!IsUpperName(lit.text)) continue;
            if (kWrappers.count(lit.callee)) add(lit.text);
            else if (lit.text.rfind("VTR_", 0) == 0 && lit.text.size() > 4) add(lit.text);  // the second fish game's keys
            else if (fishA && FishNameNotShown(lit)) continue;
            else if (fishA && lit.text.find('_') != std::string::npos) add(lit.text);
            else if ((fishA || fishB) && AfterRowCode(lit.before)) {
                if (lit.next == '}') add(lit.text);  // {code, "KEY"}
                // {code, "NAME", nullptr}: the key is "VTR_" + the name ({code, "NAME", "KEY"} names its key)
                else if (fishB && lit.after.rfind(", nullptr", 0) == 0) add("VTR_" + lit.text);
            }
        }
    }
    return keys;
}

class PhraseCoverage : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        for (const char* language : kLanguages) tables[language] = ReadTable(language);
        std::set<std::string> families;
        for (const auto& key : tables["English"].keys)
            if (auto f = ShortKeyFamily(key)) families.insert(*f);
        used = KeysTheCodeUses(families);
    }
    static inline std::map<std::string, Table> tables;
    static inline std::map<std::string, std::string> used;
};

TEST_F(PhraseCoverage, EveryKeyTheCodeUsesHasATextInBothLanguages) {
    // The collection sees the families it must: literal keys, switch tables, the fish tables.
    for (const char* known : {"ca250", "ca144", "tx40", "sl52", "VTR_TIMEOUT_DISCONNECT", "VTR_SUCCESS",
                              "CONTENT_DISCONNECT", "KICK_PLAYER", "SYSTEMERROR", "GAME_ROOM_NOT_EXIST",
                              "LV_HISTORY_SHOT", "BUTTON_ACCEPT"})
        EXPECT_TRUE(used.count(known)) << known << " was not collected";
    for (const char* notKey : {"fish0", "int16", "LOGIN_SCREEN", "VTR_", "pr1", "ACCOUNT_NOTEXISTED"})
        EXPECT_FALSE(used.count(notKey)) << notKey << " taken for a phrase key";
    for (const char* language : kLanguages) {
        std::string missing;
        for (const auto& [key, where] : used)
            if (!tables[language].keys.count(key)) missing += "\n  " + key + "  (" + where + ")";
        EXPECT_TRUE(missing.empty()) << language << " has no text for:" << missing;
    }
}

TEST_F(PhraseCoverage, BothTablesHoldTheSameKeysEachWrittenOnce) {
    // Server codes reach the tables as "me" + code and "ca" + code; the English table names the
    // codes the servers send, so the Vietnamese one must hold every one of them too.
    const Table& en = tables["English"];
    const Table& vi = tables["Vietnamese"];
    std::string onlyEnglish, onlyVietnamese, twice;
    for (const auto& key : en.keys)
        if (!vi.keys.count(key)) onlyEnglish += " " + key;
    for (const auto& key : vi.keys)
        if (!en.keys.count(key)) onlyVietnamese += " " + key;
    for (const char* language : kLanguages)
        for (const auto& [key, count] : tables[language].lines)
            if (count > 1) twice += std::string(" ") + language + ":" + key;
    EXPECT_TRUE(onlyEnglish.empty()) << "no Vietnamese text:" << onlyEnglish;
    EXPECT_TRUE(onlyVietnamese.empty()) << "no English text:" << onlyVietnamese;
    EXPECT_TRUE(twice.empty()) << "written more than once (the later text wins):" << twice;
}

class MissingPhraseLog : public PhraseFixture {};

TEST_F(MissingPhraseLog, AKeyWithoutAnyPhraseIsLoggedOnceAfterTheSourcesLoad) {
    Platform::LogCapture log;
    English({{"app004", "Loading..."}});
    EXPECT_EQ(VerrinLocalization::GetTranslationText("nx1"), "nx1");
    EXPECT_FALSE(log.Contains("nx1"));  // before the sources have loaded every key is missing
    AssetPaths::SetRoot(std::string(PORTAL_SOURCE_DIR) + "/assets");
    for (const char* language : kLanguages)
        Platform::GameObject::Create(language)->AddComponent<VerrinLocalizationLoader>(
            language, VerrinLocalizationLoader::DefaultSourcePath(language));
    Step();
    ASSERT_TRUE(VerrinLocalization::IsLoadedText);
    table->SetLanguage("Vietnamese");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(VerrinLocalization::GetTranslationText("nx1"), "nx1");
    EXPECT_EQ(VerrinLocalization::GetTranslationText(""), "");
    EXPECT_NE(VerrinLocalization::GetTranslationText("mn1"), "mn1");
    size_t lines = 0;
    for (const auto& line : log.Lines())
        if (line.text.find("no phrase") != std::string::npos) {
            ++lines;
            EXPECT_NE(line.text.find("\"nx1\""), std::string::npos) << line.text;
            EXPECT_EQ(line.level, Platform::LogLevel::Warning);
        }
    EXPECT_EQ(lines, 1u) << log.Joined();
    // A fresh run reports it again.
    VerrinLocalization::ResetTable();
    VerrinLocalization::IsLoadedText = true;
    log.Clear();
    VerrinLocalization::GetTranslationText("nx1");
    EXPECT_TRUE(log.Contains("\"nx1\""));
    VerrinLocalization::IsLoadedText = false;
}

TEST_F(MissingPhraseLog, AKeyOneLanguageHasNoTextForIsLoggedOnceWithThatLanguage) {
    // The English fallback written into a Vietnamese record does not hide the gap, in either
    // language and after switching back and forth.
    struct Case {
        const char* key;
        const char* english;     // nullptr: no record
        const char* vietnamese;  // nullptr: no record
        const char* lacking;     // the languages logged; nullptr: nothing logged
    };
    const Case cases[] = {
        {"both", "Both", "Cả hai", nullptr},
        {"onlyEn", "Only English", nullptr, "in Vietnamese"},
        {"emptyVi", "Empty Vietnamese", "", "in Vietnamese"},
        {"onlyVi", nullptr, "Chỉ tiếng Việt", "in English"},
        {"emptyEn", "", "Tiếng Anh trống", "in English"},
        {"neither", nullptr, nullptr, "in English, Vietnamese"},
    };
    for (const char* language : kLanguages) table->AddLanguage(language);
    for (const Case& c : cases) {
        if (c.english) table->AddTranslation("English", c.key)->Text = c.english;
        if (c.vietnamese) table->AddTranslation("Vietnamese", c.key)->Text = c.vietnamese;
    }
    // A picture phrase is one asset for every language.
    table->AddTranslation("English", "picture")->Object = std::string("the picture");
    VerrinLocalization::IsLoadedText = true;
    Platform::LogCapture log;
    for (const char* language : {"Vietnamese", "English", "Vietnamese", "English"}) {
        table->SetLanguage(language);
        for (const Case& c : cases) {
            VerrinLocalization::GetTranslationText(c.key);
            VerrinLocalization::LookUp(c.key);
        }
        VerrinLocalization::LookUp("picture");
        EXPECT_TRUE(VerrinLocalization::GetTranslation("unprobed") == nullptr);  // a probe is not reported
    }
    std::map<std::string, std::vector<std::string>> logged;
    for (const auto& line : log.Lines())
        for (const Case& c : cases)
            if (line.text.find(std::string("no phrase for the key \"") + c.key + "\"") != std::string::npos)
                logged[c.key].push_back(line.text);
    for (const Case& c : cases) {
        if (!c.lacking) {
            EXPECT_FALSE(logged.count(c.key)) << c.key;
            continue;
        }
        ASSERT_EQ(logged[c.key].size(), 1u) << c.key << "\n" << log.Joined();
        EXPECT_NE(logged[c.key].front().find(c.lacking), std::string::npos) << logged[c.key].front();
    }
    EXPECT_FALSE(log.Contains("picture")) << log.Joined();
    EXPECT_FALSE(log.Contains("unprobed"));
    // The text shown meanwhile: the other language's where there is one.
    table->SetLanguage("Vietnamese");
    EXPECT_EQ(VerrinLocalization::GetTranslationText("onlyEn"), "Only English");
    EXPECT_EQ(VerrinLocalization::GetTranslationText("neither"), "neither");
    VerrinLocalization::IsLoadedText = false;
}

}  // namespace
