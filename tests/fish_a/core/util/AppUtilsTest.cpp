// Fish game A's helpers: money, name and time texts, seat positions, room names, the name and
// password rules and the REST answer check.
#include <gtest/gtest.h>

#include "core/VerrinLocalization.h"
#include "fish_a/core/model/Config.h"
#include "fish_a/core/model/RivuDazaruApiConfig.h"
#include "fish_a/support/HeadlessScreenManager.h"
#include "fish_a/core/util/AppUtils.h"
#include "platform/engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace {

using namespace Vurev;

TEST(AppUtilsMoney, TextsFollowTheExamples) {
    // One amount, three styles. money4 groups with dots and is not shortened; info groups with
    // commas, ends in a space and shortens from 1,000,000; effect already shortens from 10,000.
    struct Row {
        int64_t money;
        const char* money4;
        const char* info;
        const char* effect;
    };
    // Shortened amounts are cut, not rounded, to one decimal: 12345 gives "12,3K" and 999999 stays
    // "999,9K" instead of becoming "1M". A decimal of 0 is dropped, so 12045 gives "12K". In these
    // short forms the comma is the decimal mark; in the full forms it separates thousands.
    const Row rows[] = {
        {0, "0", "0 ", "0"},
        {100, "100", "100 ", "100"},
        {999, "999", "999 ", "999"},
        {1000, "1.000", "1,000 ", "1,000"},
        {1500, "1.500", "1,500 ", "1,500"},
        {-1500, "-1.500", "-1,500 ", "-1,500"},
        {9999, "9.999", "9,999 ", "9,999"},
        {10000, "10.000", "10,000 ", "10K"},
        {12045, "12.045", "12,045 ", "12K"},
        {12345, "12.345", "12,345 ", "12,3K"},
        {999999, "999.999", "999,999 ", "999,9K"},
        {1000000, "1.000.000", "1M ", "1M"},
        {1099999, "1.099.999", "1M ", "1M"},
        {1100000, "1.100.000", "1,1M ", "1,1M"},
        {1234567, "1.234.567", "1,2M ", "1,2M"},
        {1250000, "1.250.000", "1,2M ", "1,2M"},
        {2099999, "2.099.999", "2M ", "2M"},
        {2350000, "2.350.000", "2,3M ", "2,3M"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.money);
        EXPECT_EQ(AppUtils::FormatMoney4(r.money), r.money4);
        EXPECT_EQ(AppUtils::FormatMoneyInfo(r.money, false, false), r.info);
        EXPECT_EQ(AppUtils::FormatMoneyEffect(r.money, false, false), r.effect);
    }
    // The lowest int64_t has no positive counterpart, so a formatter that simply negated the
    // amount before grouping would overflow here.
    EXPECT_EQ(AppUtils::FormatMoney4(INT64_MIN), "-9.223.372.036.854.775.808");
    // The flags.
    EXPECT_EQ(AppUtils::FormatMoneyInfo(-5, false, true), "0 ");
    // The last flag turns a negative amount into zero; with it off the sign stays.
    EXPECT_EQ(AppUtils::FormatMoneyInfo(-5, false, false), "-5 ");
    // The middle flag keeps every digit: without it 2350000 would read "2,3M ".
    EXPECT_EQ(AppUtils::FormatMoneyInfo(2350000, true, false), "2,350,000 ");
    EXPECT_EQ(AppUtils::FormatMoneyEffect(-20000, false, true), "0");
    EXPECT_EQ(AppUtils::FormatMoneyEffect(12345, true, false), "12,345");
}

TEST(AppUtilsText, NamesCountersAndTimes) {
    struct Cut {
        const char* name;
        const char* shown;
    };
    const Cut cuts[] = {
        {"abcdefghij", "abcdefghij"},        // 10 units: whole
        {"abcdefghijk", "abcdefgh..."},      // 11 units
        {"\xC4\x91\xC3\xA2y", "\xC4\x91\xC3\xA2y"},  // three characters, six bytes: whole
        {"\xC4\x91\xC4\x91\xC4\x91\xC4\x91\xC4\x91\xC4\x91\xC4\x91\xC4\x91\xC4\x91\xC4\x91\xC4\x91",
         "\xC4\x91\xC4\x91\xC4\x91\xC4\x91\xC4\x91\xC4\x91\xC4\x91\xC4\x91..."},  // 11 letters "đ"
    };
    // The limit of 11 is exclusive: a name of 11 units keeps its first eight and gets three dots,
    // which makes 11 again. Counting goes by character units, not bytes; cutting the row of "đ"
    // after eight bytes would leave only four letters.
    for (const Cut& c : cuts) EXPECT_EQ(AppUtils::FormatUsername(c.name, 11), c.shown) << c.name;
    EXPECT_EQ(AppUtils::FormatTurn(3, 10), "3/10");
    // Progress beyond the goal is held at the goal, so 12 of 10 shows as full.
    EXPECT_EQ(AppUtils::formatExp(12, 10), "10/10");
    EXPECT_EQ(AppUtils::formatNumberDate(7), "07");
    EXPECT_EQ(AppUtils::formatNumberDate(12), "12");
    EXPECT_EQ(AppUtils::formatNumberDate(0), "00");
    // The leading "0" depends on the value being below ten, not on the text's width, so a negative
    // number gets it too.
    EXPECT_EQ(AppUtils::formatNumberDate(-5), "0-5");
    EXPECT_EQ(AppUtils::formatTimeFromSecond(3725), "01:02:05");
    // Hours don't roll over into days: 90061 is 25 * 3600 + 61, hence "25:01:01". From 100 hours
    // on, the field simply grows to three digits.
    EXPECT_EQ(AppUtils::formatTimeFromSecond(90061), "25:01:01");
    EXPECT_EQ(AppUtils::formatTimeFromSecond(360000), "100:00:00");
    EXPECT_EQ(AppUtils::FormatTime(65), "1  : 05");
    // The spacing after the colon differs between padded and unpadded seconds, and the comparison
    // is exact, blanks included.
    EXPECT_EQ(AppUtils::FormatTime(75), "1  :  15");
    EXPECT_EQ(AppUtils::FormatTime_1(3725), "1:02:05");
    // Zero is the first moment of year 1, not the Unix epoch of 1970.
    EXPECT_EQ(AppUtils::GetFormatTime(0), "01/01/0001 00:00:00.0000");
    // Empty pieces are kept, also the one after a trailing separator, so three commas give four
    // entries.
    EXPECT_EQ(AppUtils::ConvertStringToArray2("a,,b,", ','), (std::vector<std::string>{"a", "", "b", ""}));
}

// Each text goes through both rules, since they differ: a name needs 3 to 15 letters and a fitting
// first one, while a password may be as short as two, may start with a digit and may hold "^". A
// blank fails both.
TEST(AppUtilsRules, UserNamesAndPasswords) {
    struct Row {
        const char* text;
        bool name, password;
    };
    const Row rows[] = {
        {"_abc", true, true},
        {"abc", true, true},
        {"ab", false, true},
        {"1abc", false, true},
        {"abcfb_x", false, true},
        {"abcdefghijklmnop", false, true},  // 16 letters
        {"abcdefghijklmno", true, true},    // 15
        {"an\xE1\xBB\x85nh", true, true},   // "anễnh": a Vietnamese letter is a word letter
        {"\xC3\xA1" "bc", false, true},     // but the first must be an ASCII letter or "_"
        {"ab c", false, false},
        {"a", false, false},
        {"abcdefghijklmnopqrstu", false, false},  // 21
        {"a^bc", false, true},  // "^" lies between "Z" and "a" but is no word letter
    };
    for (const Row& r : rows) {
        EXPECT_EQ(AppUtils::ValidateUsername(r.text), r.name) << r.text;
        EXPECT_EQ(AppUtils::ValidatePassword(r.text), r.password) << r.text;
    }
}

// Fixture for helpers that read Config or show popups. Both are shared by the whole process, so
// each test starts from the values set here and not from what an earlier test left.
class AppUtilsScene : public Platform::Testing::EngineTest {
protected:
    AppUtilsScene() {
        // A default config has no function switches loaded, which the refusal texts in the answer
        // test depend on.
        RivuDazaruApiConfig::Instance() = RivuDazaruApiConfig{};
        screens = HeadlessScreenManager::Build(Platform::GameObject::Create("FishCanvas"));
        ConfigSetting setting;
        setting.sitting_1_id = 1, setting.sitting_2_id = 2, setting.sitting_3_id = 3, setting.sitting_4_id = 4;
        // The position in these arrays is the room number the tests expect: 10000 is entry 2 here,
        // and 100000 is entry 4 of the battle bets.
        setting.baseMoneyArray = {100, 1000, 10000};
        setting.battleBetArray = {1000, 5000, 10000, 50000, 100000};
        Config::GetInstance(setting);
        Step();
    }
    // Being in the destructor, the reset also runs after a failed ASSERT has left the test body
    // early.
    ~AppUtilsScene() override { Config::Reset(); }
    HeadlessScreenManager* screens = nullptr;
};

TEST_F(AppUtilsScene, SeatsRoomsAndLevels) {
    using V = Platform::Vector2;
    // Exact comparison is enough, because the seats only flip signs and nothing is rounded.
    const auto same = [](V a, V b) { return a.x == b.x && a.y == b.y; };
    EXPECT_TRUE(same(AppUtils::ReCalculatorPositionBySittingId(1, {10, 20}), {10, 20}));
    EXPECT_TRUE(same(AppUtils::ReCalculatorPositionBySittingId(2, {10, 20}), {-10, 20}));
    EXPECT_TRUE(same(AppUtils::ReCalculatorPositionBySittingId(3, {10, 20}), {-10, -20}));
    EXPECT_TRUE(same(AppUtils::ReCalculatorPositionBySittingId(4, {10, 20}), {10, -20}));
    // A viewer has no seat, so the given offset is dropped and the origin comes back.
    EXPECT_TRUE(same(AppUtils::GetPositionBySittingId(Config::Viewer_Sitting_Id, {10, 20}), {0, 0}));
    EXPECT_EQ(AppUtils::GetRoomNameFromMoney(1000), "FISH_TYCOON");
    EXPECT_EQ(AppUtils::GetRoomNameFromMoney(7), "");
    EXPECT_EQ(AppUtils::GetRoomImgFromMoney(10000), "LV_IMG_NGUTHAN");
    EXPECT_EQ(AppUtils::ConvertNumberRoomNormal(10000), 2);
    // An unlisted stake gives 0, which is also the index of the first entry, so the number alone
    // doesn't show that a stake was found.
    EXPECT_EQ(AppUtils::ConvertNumberRoomNormal(7), 0);
    EXPECT_EQ(AppUtils::ConvertNumberRoomBattle(100000), 4);
    EXPECT_EQ(AppUtils::ConvertNumberRoomBattle(3), 0);
    EXPECT_EQ(AppUtils::GetVipName(0), AppUtils::GetVipName(1));
    EXPECT_EQ(AppUtils::GetVipName(7), "");
    EXPECT_EQ(AppUtils::GetVipName(-1), "");
}

// Feeds answers to the check one by one and reads the popup each leaves. A status of 500 is a
// system error, an answer with no body or an unreadable refusal is a connection error, and a
// readable refusal takes its command from its ErrorCode.
TEST_F(AppUtilsScene, TheAnswerCheckPassesOrShowsOnePopup) {
    struct Row {
        ResponseData response;
        bool passes;
        // A null phrase means the popup's text is not compared in the loop.
        const char* phrase;  // the popup's phrase; none when "" 
        COMMAND_SERVER command;
    };
    const Row rows[] = {
        {{0, 200, "[]", false, ""}, true, "", COMMAND_SERVER::NONE},
        {{0, 500, "", false, ""}, false, "SYSTEM_ERROR", COMMAND_SERVER::NONE},
        {{0, 303, "not a refusal", false, ""}, false, "ERROR_CONNECT_SERVER_LOGIC", COMMAND_SERVER::GET_GAME_DATA_FAIL},
        {{ResponseData::kNoBody, 0, "", false, ""}, false, "ERROR_CONNECT_SERVER_LOGIC",
         COMMAND_SERVER::GET_GAME_DATA_FAIL},
        {{0, 303, R"({"ErrorCode":-48,"Description":"blocked here"})", false, ""}, false, nullptr,
         COMMAND_SERVER::BLOCK_USER},
        {{0, 303, R"({"ErrorCode":-10001,"Description":"x"})", false, ""}, false, nullptr, COMMAND_SERVER::BLOCK_USER},
        {{0, 303, R"({"ErrorCode":-5,"Description":"refused text"})", false, ""}, false, nullptr,
         COMMAND_SERVER::KICK_PLAYER},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.response.statusCodeSardane);
        // Closes the popup of the row before, so the idle checks below speak for this row alone.
        screens->OnCommandOk();
        // KICK_PLAYER is the caller's command for a refusal. Code -5 passes it through, while -48
        // and -10001 replace it with BLOCK_USER.
        EXPECT_EQ(AppUtils::CheckErrorFromServerAPI(r.response, COMMAND_SERVER::KICK_PLAYER, true), r.passes);
        if (r.passes) {
            EXPECT_TRUE(screens->IsCommandPopupIdle());
            continue;
        }
        ASSERT_FALSE(screens->IsCommandPopupIdle());
        EXPECT_EQ(screens->Command(), r.command);
        if (r.phrase) EXPECT_EQ(screens->CommandText(), VerrinLocalization::GetTranslationText(r.phrase));
    }
    // Needs the -5 row to stay last in the table, as its popup is still open after the loop.
    EXPECT_EQ(screens->CommandText(), "refused text");  // switches not loaded: the server's own text
    // Not shown when asked not to.
    screens->OnCommandOk();
    // With the last argument false the answer still fails; only the popup is left out.
    EXPECT_FALSE(AppUtils::CheckErrorFromServerAPI({0, 500, "", false, ""}, COMMAND_SERVER::NONE, false));
    EXPECT_TRUE(screens->IsCommandPopupIdle());
}

}  // namespace
