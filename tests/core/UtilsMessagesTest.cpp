// Server codes to texts, the remote log, the chat filter, names and encodings.
#include <gtest/gtest.h>

#include "PhraseFixture.h"
#include "core/Utils.h"
#include "platform/engine/core/Log.h"

namespace {

using nlohmann::json;

// Checks how server codes, levels, games and currencies become texts, and how log lines, chat
// lines, names and encoded texts are transformed. The constructor loads a small phrase table
// before every test; the helpers build a phrase name from a prefix and a number, look it up there
// and fill in its placeholders. Some tests add phrases with a further call, which leaves the
// earlier ones in place. The log and nickname tests work through the shared app object instead,
// setting its log address or account id and reading what it sent.
class UtilsMessages : public PhraseFixture {
protected:
    // What is absent matters as much as what is listed: the tests count on there being no phrase
    // for me-51, me11003, pr13 or na13. me-99 is the generic failure text that replaces a missing
    // message.
    UtilsMessages() {
        English({{"me11014", "Need {0} {1}"},
                 {"me11015", "Gift {0} from {1}"},
                 {"me11002", "Account {0} is locked"},
                 {"me-1016", "Level {0} of {1}"},
                 {"me111002", "Won {0}"},
                 {"me9999", "Notice"},
                 {"me9", "Leave cancelled"},
                 {"me8", "Leave registered"},
                 {"me-99", "The request failed."},
                 {"ca-20023", "Bet at most {0} in {1}"},
                 {"pr11", "Bronze"},
                 {"pr16", "Diamond"},
                 {"na3", "Tien Len"}});
    }
};

TEST_F(UtilsMessages, MappingMessageFormatsTheCodesThatTakeArguments) {
    struct Case {
        int32_t code;
        json args;
        const char* content;
        const char* text;
    } cases[] = {
        {9999, nullptr, "Server maintenance", "Server maintenance"},
        {9999, nullptr, "", "Notice"},
        {-51, nullptr, "", "The request failed."},  // no phrase of that name: the generic failure, never the key
        {11014, json::array({5000000, 1}), "", "Need 5.000.000 ZUL"},
        {11014, json::array({5000000, 0}), "", "Need 5.000.000 XU"},
        {11014, json::array({7, 5}), "", "Need 7 5"},  // a money type without a name shows its number
        {11015, json::array({1500, "bob"}), "", "Gift 1.500 from bob"},
        {11002, json::array({"zoz"}), "", "Account zoz is locked"},
        {-1016, json::array({3, 10}), "", "Level 3 of 10"},
        {-1016, json::array({"3", "10000"}), "", "Level 3 of 10000"},  // numeric texts are numbers
        {111002, json::array({-5}), "", "Won 0"},
        {11003, json::array({1}), "", "The request failed."},  // between the listed codes, no phrase
    };
    // Content sent by the server wins over the phrase for code 9999, and the phrase is used when
    // the content is empty. For 11014 the second argument is a money type: 1 reads ZUL and 0 reads
    // XU. Amounts are grouped, as in 5.000.000, but the numbers of -1016 are not, so "10000" stays
    // as it is. A negative win is shown as 0.
    for (const Case& c : cases) EXPECT_EQ(Utils::MappingMessage(c.code, c.args, c.content), c.text) << c.code;
}

TEST_F(UtilsMessages, MappingMessageWithMissingOrNonNumericArgumentsShowsThemAsNothing) {
    // A player never sees a placeholder: arguments that are missing or of another kind are empty.
    struct Case {
        int32_t code;
        json args;
        const char* text;
    } cases[] = {
        {11014, nullptr, "Need  "},                          // no arguments at all
        {11014, json::array({5000}), "Need  "},              // too few
        {11014, json::array({"lots", 1}), "Need  "},         // not a number
        {11014, json::array({5000000000LL, 1}), "Need  "},   // beyond 32 bits
        {11014, json::object({{"a", 1}}), "Need  "},         // not a list
        {-1016, json::array({json::array(), 2}), "Level  of "},
        {11002, json::array(), "Account  is locked"},
    };
    // One bad argument blanks them all: {"lots", 1} does not show ZUL either. The phrase's own
    // spaces stay, which explains the two blanks after "Need". The arguments are part of the
    // failure message because several rows share a code.
    for (const Case& c : cases) EXPECT_EQ(Utils::MappingMessage(c.code, c.args), c.text) << c.code << " " << c.args.dump();

    // A phrase asking for more arguments than the code has shows the missing ones as nothing.
    English({{"me112002", "{0} and {3}"}});
    EXPECT_EQ(Utils::MappingMessage(112002, json::array({1})), "1 and ");
    EXPECT_EQ(Utils::FormatPhrase("me112002", {}), " and ");
}

TEST_F(UtilsMessages, SixtyFourBitCodesKeepTheirLowThirtyTwoBits) {
    English({{"me1", "One"}, {"me-51", "Minus fifty-one"}});
    // 2^32 + 1 has the low half 1 and so finds me1. The cut must keep the sign as well, as -51
    // shows on the next line.
    EXPECT_EQ(Utils::MappingMessage(int64_t{(1LL << 32) + 1}), "One");
    EXPECT_EQ(Utils::MappingMessage(int64_t{-51}), "Minus fifty-one");
    EXPECT_EQ(Utils::MappingMessage(int64_t{(1LL << 32) + 11014}, json::array({10, 1})), "Need 10 ZUL");
}

TEST_F(UtilsMessages, CasinoErrors) {
    // Zero means no error, so there is no text at all, not even the generic one.
    EXPECT_EQ(Utils::ConvertCasinoError(0), std::nullopt);
    // These two codes have fixed phrases, me9 and me8, and do not use their own number as the
    // name.
    EXPECT_EQ(Utils::ConvertCasinoError(-20022), "Leave cancelled");
    EXPECT_EQ(Utils::ConvertCasinoError(-20021), "Leave registered");
    // A code without a phrase shows the generic failure text, never its key.
    EXPECT_EQ(Utils::ConvertCasinoError(-5), "The request failed.");
    // The smallest 32-bit value has no positive counterpart in 32 bits, so it is the edge for code
    // that negates; it must end in the generic text like other unknown codes.
    EXPECT_EQ(Utils::ConvertCasinoError(int64_t{-2147483648}), "The request failed.");
    EXPECT_EQ(Utils::ConvertCasinoError(-20023, json::array({2500000, "Zul"})), "Bet at most 2.500.000 in Zul");
    // With one of its two arguments missing, the amount that did arrive is left out too.
    EXPECT_EQ(Utils::ConvertCasinoError(-20023, json::array({2500000})), "Bet at most  in ");
    EXPECT_EQ(Utils::ConvertCasinoError(-20023), "Bet at most  in ");
}

TEST_F(UtilsMessages, NamesOfLevelsGamesAndCurrencies) {
    // Level 0 shares the phrase of level 1; the others add the level to 10, so 6 reads pr16.
    EXPECT_EQ(Utils::MapLevelName(0), "Bronze");
    EXPECT_EQ(Utils::MapLevelName(1), "Bronze");
    EXPECT_EQ(Utils::MapLevelName(6), "Diamond");
    // Unlike messages, a level in range without a phrase shows the phrase name. Levels outside the
    // range give nullopt.
    EXPECT_EQ(Utils::MapLevelName(3), "pr13");
    EXPECT_EQ(Utils::MapLevelName(7), std::nullopt);
    EXPECT_EQ(Utils::MapLevelName(-1), std::nullopt);

    // Different game ids can lead to the same phrase: 27 and 7 both read na3.
    EXPECT_EQ(Utils::MapGameNameById(27), "Tien Len");
    EXPECT_EQ(Utils::MapGameNameById(7), "Tien Len");
    EXPECT_EQ(Utils::MapGameNameById(302), "");
    EXPECT_EQ(Utils::MapGameNameById(3), "");  // the empty phrase name
    EXPECT_EQ(Utils::MapGameNameById(47), "na13");

    EXPECT_EQ(Utils::GetCurrencyName(1), "VND Zul");
    EXPECT_EQ(Utils::GetCurrencyName(6), "AUD Zul");
    // An unknown currency falls back to a text of its own, which differs from the name of currency
    // 1 in letter case.
    EXPECT_EQ(Utils::GetCurrencyName(9), "VND ZUL");
}

TEST_F(UtilsMessages, LogBelowTheClientLevelStaysLocalAndAboveGoesToTheLogAddressOnly) {
    app.logUrl = "https://log.example.test/log?m=";
    // Local lines are written only in a development build, as the end of this test shows. The flag
    // is static and outlives the test, so it is set back to true there.
    Utils::SetDevelopmentBuild(true);
    Platform::LogCapture local;

    Utils::Log("bet placed", 1);
    EXPECT_TRUE(app.sent.empty());
    EXPECT_TRUE(local.Contains("bet placed"));

    local.Clear();
    // The message is escaped byte by byte: é becomes %C3%A9. Without escaping, the & would end the
    // m parameter and cut the message short.
    Utils::Log("spin failed: a&b c/é", 7);
    ASSERT_EQ(app.sent.size(), 1u);
    EXPECT_EQ(app.sent[0], "https://log.example.test/log?m=spin%20failed%3A%20a%26b%20c%2F%C3%A9");
    EXPECT_EQ(local.Count(), 0u);  // nothing written locally

    // A line that mentions the log address is not sent. Otherwise a failed log request would be
    // logged by another request, which could fail in the same way without end. Only the 12345
    // below raises the count to 2.
    Utils::LogWarning("request to https://log.example.test/log?m=x failed", 9);  // about the log itself
    Utils::Log(12345, 5);
    ASSERT_EQ(app.sent.size(), 2u);
    EXPECT_EQ(app.sent[1], "https://log.example.test/log?m=12345");

    app.logUrl.clear();
    // Without an address the line is dropped, whatever its level.
    Utils::Log("nowhere to send", 9);
    EXPECT_EQ(app.sent.size(), 2u);

    Utils::SetDevelopmentBuild(false);
    Utils::Log("release build", 1);
    EXPECT_FALSE(local.Contains("release build"));
    Utils::SetDevelopmentBuild(true);
}

TEST_F(UtilsMessages, ChatFilterLowerCasesAndStripsTaggedLinesBelowLevelFour) {
    struct Case {
        int level;
        const char* in;
        const char* out;
    } cases[] = {
        {4, "<font color=red>Hi</font>", "<color=red>Hi</color>"},
        {6, "<b>Bold</b>", "<b>Bold</b>"},
        {3, "Hello World", "Hello World"},
        {0, "<B>Big</B> Deal", "big deal"},
        {2, "<color=#ff0000>hi</color>", "#ff0000>hi"},
        {1, "<co<b>lor=red>Xin CHÀO</color>", "red>xin chào"},        // nested: cannot reassemble
        {1, "<<b>b>>Đẹp<</b>/b>", ">đẹp"},
        {3, "<SiZe=99>Big</SIZE>", "99>big"},
        {0, "<<<b>b>b>x", "x"},
        {3, "a < b and c > d", "a < b and c > d"},
        {1, "Tôi THẮNG <3 Ván", "Tôi THẮNG <3 Ván"},  // no tag: unchanged, letter case too
        {2, "Đi <size> thôi", "đi  thôi"},
    };
    // From level 4 on, tags stay and font becomes color. Below that, a line with a tag is
    // lower-cased and stripped until none is left: "<<<b>b>b>x" becomes "<<b>b>x", then "<b>x",
    // then "x". A single pass would leave a working tag behind. Only the opening part of a tag
    // with a value goes, so "99>" stays visible.
    for (const Case& c : cases) EXPECT_EQ(Utils::ReplaceMessage(c.level, c.in), c.out) << c.in;
}

TEST_F(UtilsMessages, NicknameColours) {
    app.accountId = 42;
    // For 2 and 9 the first argument alone decides the colour. For 0 and below it depends on
    // whether the id in the last argument is the player's own.
    EXPECT_EQ(Utils::MakeNickNameColor(2, "zoz", 1), "<b><color=#ed9c03>zoz: </color></b>");
    EXPECT_EQ(Utils::MakeNickNameColor(9, "zoz", 1), "<b><color=#ff1762>zoz: </color></b>");
    EXPECT_EQ(Utils::MakeNickNameColor(0, "me", 42), "<b><color=#FFFF00FF>me: </color></b>");
    EXPECT_EQ(Utils::MakeNickNameColor(0, "you", 7), "<b><color=#00AAFFFF>you: </color></b>");
    // Without an account id nobody counts as the player, so even 42 gets the colour for others.
    app.accountId.reset();
    EXPECT_EQ(Utils::MakeNickNameColor(-1, "you", 42), "<b><color=#00AAFFFF>you: </color></b>");
    // A chat line's name shows as typed: its own tags are plain characters inside the line's colour.
    EXPECT_EQ(Utils::MakeNickNameColor(2, "<size=80>Bo</color>", 1),
              "<b><color=#ed9c03><\u200Bsize=80>Bo<\u200B/color>: </color></b>");
}

TEST_F(UtilsMessages, Encodings) {
    EXPECT_EQ(Utils::MD5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Utils::MD5("Tiến lên"), Utils::MD5("Tiến lên"));
    EXPECT_EQ(Utils::MD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // The text is encoded as UTF-8: à takes two bytes, so nine bytes give twelve characters
    // without padding.
    EXPECT_EQ(Utils::Base64Encode("Xin chào"), "WGluIGNow6Bv");
    EXPECT_EQ(Utils::Base64Decode("WGluIGNow6Bv"), "Xin chào");
    // A byte that is not valid UTF-8 becomes the replacement character U+FFFD, while text that is
    // not Base64 gives nullopt.
    EXPECT_EQ(Utils::Base64Decode("/w=="), "\xEF\xBF\xBD");  // 0xFF is not UTF-8
    EXPECT_EQ(Utils::Base64Decode("not base64!"), std::nullopt);

    EXPECT_EQ(Utils::ToUpperFirstChar("hELLO"), "Hello");
    EXPECT_EQ(Utils::ToUpperFirstChar(""), "");
    // The first character is two bytes long, so changing case byte by byte would not turn đ into
    // Đ.
    EXPECT_EQ(Utils::ToUpperFirstChar("đÀO TẠO"), "Đào tạo");
}

}  // namespace
