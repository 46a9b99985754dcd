// The game's helpers: the answer check row by row, error texts, the feature gate and formats.
#include "fish_b/logic/AppUtils.h"

#include <gtest/gtest.h>

#include "FakeViews.h"
#include "core/AssetPaths.h"
#include "core/VerrinLocalization.h"
#include "core/VerrinLocalizationLoader.h"
#include "fish_b/logic/CONFIG.h"
#include "fish_b/logic/Darorud2ApiConfig.h"
#include "platform/engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace Vantora {
namespace {

using Testing::FakeViews;

// Builds a server answer; rows that leave out the body or the time-out flag get an empty body and
// no time-out.
ResponseData Answer(int32_t error, int32_t status, std::string body = "", bool timeOut = false) {
    ResponseData r;
    r.errorCode = error;
    r.statusCodeSardane = status;
    r.data = std::move(body);
    r.isTimeOut = timeOut;
    return r;
}

class AppUtilsTest : public Platform::Testing::EngineTest {
protected:
    // The holder is created once per test and stepped so that it can start. Later calls only empty
    // its data and, for yes, fill in a default feature set, so no row inherits the state of the
    // one before.
    void Configured(bool yes) {
        if (!holder) {
            auto* go = Platform::GameObject::Create("Config");
            holder = go->AddComponent<Darorud2ApiConfig>();
            Step();
        }
        holder->GameData.reset();
        if (yes) {
            holder->GameData.emplace();
            holder->GameData->GameFeature.emplace();
        }
    }
    FakeViews views;
    // Null until the first call of Configured; its game object is made there.
    Darorud2ApiConfig* holder = nullptr;
};

TEST_F(AppUtilsTest, AnswerCheckTable) {
    struct Row {
        const char* name;
        ResponseData answer;
        bool configured;
        bool result;
        std::string popup;  // empty: none
        COMMAND_SERVER command;
    };
    // Makes the JSON body of a refusal: refusal(5) gives {"ErrorCode":5,"Description":"d"}.
    const auto refusal = [](int code) { return "{\"ErrorCode\":" + std::to_string(code) + ",\"Description\":\"d\"}"; };
    // The rows also fix the order of the checks. A time-out fails even with status 200 or with the
    // no-data code, which passes by itself. Statuses 0 and 200 pass with the body "x", so the body
    // is not parsed there. Under status 303 the code inside the body decides, and for a positive
    // code the outcome also depends on whether the configuration is loaded.
    const Row rows[] = {
        {"time-out", Answer(0, 200, "{}", true), false, false, "VTR_SERVER_ERROR", COMMAND_SERVER::KICK_PLAYER},
        {"time-out beats no data", Answer(-99999, 0, "", true), false, false, "VTR_SERVER_ERROR",
         COMMAND_SERVER::KICK_PLAYER},
        {"no data passes", Answer(-99999, 0), false, true, "", COMMAND_SERVER::NONE},
        {"other error code", Answer(-5, 200, "{}"), false, false, "VTR_SERVER_ERROR", COMMAND_SERVER::KICK_PLAYER},
        {"status 0", Answer(0, 0, "x"), false, true, "", COMMAND_SERVER::NONE},
        {"status 200", Answer(0, 200, "x"), false, true, "", COMMAND_SERVER::NONE},
        {"303 blocked is silent", Answer(0, 303, refusal(26)), false, false, "", COMMAND_SERVER::NONE},
        {"303 authentication", Answer(0, 303, refusal(-10001)), false, false, "VTR_AUTHENICAL", COMMAND_SERVER::NONE},
        {"303 positive before config", Answer(0, 303, refusal(5)), false, false, "VTR_LOG_SHOOTING",
         COMMAND_SERVER::LOGIN_ERROR},
        {"303 positive after config", Answer(0, 303, refusal(5)), true, false, "", COMMAND_SERVER::NONE},
        {"303 negative after config", Answer(0, 303, refusal(-48)), true, false, "VTR_USERBLOCK", COMMAND_SERVER::NONE},
        {"303 unreadable", Answer(0, 303, "<html>"), false, false, "VTR_NOT_CONNECT_TO_SERVER",
         COMMAND_SERVER::KICK_PLAYER},
        {"other status", Answer(0, 500, "oops"), false, false, "VTR_SERVER_ERROR", COMMAND_SERVER::KICK_PLAYER},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Configured(row.configured);
        views.popups.clear();
        // Every row passes LOGIN_ERROR as the caller's command, yet only the positive refusal
        // before the configuration expects it back; the other popups carry a command of their own.
        EXPECT_EQ(AppUtils::CheckErrorFromServerApi(row.answer, COMMAND_SERVER::LOGIN_ERROR, true), row.result);
        if (row.popup.empty()) {
            EXPECT_TRUE(views.popups.empty());
        } else {
            // Stops the test on a wrong count, since the lines below index the first popup.
            ASSERT_EQ(views.popups.size(), 1u);
            EXPECT_EQ(views.popups[0].text, row.popup);
            EXPECT_EQ(views.popups[0].command, row.command);
            EXPECT_EQ(views.popups[0].priority, POPUP_LEVEL_PRIORITY::NONE);
        }
        // Without showError the same result and never a popup.
        views.popups.clear();
        EXPECT_EQ(AppUtils::CheckErrorFromServerApi(row.answer, COMMAND_SERVER::LOGIN_ERROR, false), row.result);
        EXPECT_TRUE(views.popups.empty());
    }
}

TEST_F(AppUtilsTest, ErrorTextsFeatureGateAndVipNames) {
    EXPECT_EQ(AppUtils::GetErrorMessage(21), AppUtils::GetErrorMessage(20));
    // No phrase file is loaded by this test, so the expected texts are the phrase keys themselves.
    EXPECT_EQ(AppUtils::GetErrorMessage(1), "VTR_TIMEOUT_DISCONNECT");
    EXPECT_EQ(AppUtils::GetErrorMessage(-99999), "NO_DATA");
    // A code without a message comes back as its number.
    EXPECT_EQ(AppUtils::GetErrorMessage(4242), "4242");

    // A null popup means that the gate must stay silent. The last row uses 9, which is none of the
    // four values above it: closed, but without a popup.
    struct Gate {
        EGameFeatureClient value;
        bool open;
        const char* popup;
        COMMAND_SERVER command;
    };
    for (const Gate& g : {Gate{EGameFeatureClient::OPEN, true, nullptr, COMMAND_SERVER::NONE},
                          Gate{EGameFeatureClient::NONE, false, "VTR_NOT_GET_INFO", COMMAND_SERVER::KICK_PLAYER},
                          Gate{EGameFeatureClient::CLOSE, false, "VTR_LOCK_FUNTION", COMMAND_SERVER::NONE},
                          Gate{EGameFeatureClient::COMING_SOON, false, "VTR_COMMING_SOON", COMMAND_SERVER::NONE},
                          Gate{static_cast<EGameFeatureClient>(9), false, nullptr, COMMAND_SERVER::NONE}}) {
        views.popups.clear();
        EXPECT_EQ(AppUtils::CheckFunction(g.value), g.open);
        ASSERT_EQ(views.popups.size(), g.popup ? 1u : 0u);
        if (g.popup) {
            EXPECT_EQ(views.popups[0].text, g.popup);
            EXPECT_EQ(views.popups[0].command, g.command);
        }
    }
    // Not a plain clamp: level 9 still gets the name of level 6, while 10 falls back to the first
    // one, as do 0 and -1.
    for (auto [level, key] : {std::pair{0, "pr11"}, {1, "pr11"}, {2, "pr12"}, {5, "pr15"}, {6, "pr16"}, {9, "pr16"},
                              {10, "pr11"}, {-1, "pr11"}})
        EXPECT_EQ(AppUtils::GetVipName(level), key) << level;
}

// The shipped phrase files hold a text, in both languages, for every message the game shows: each
// server error code's and the connection and start-up popups'.
TEST_F(AppUtilsTest, EveryMessageTheGameShowsHasAShippedText) {
    // The phrase table is shared between tests, so it is emptied here and again at the end;
    // otherwise tests that expect bare keys could see translated texts.
    VerrinLocalization::ResetTable();
    auto* table = Platform::GameObject::Create("Localization")->AddComponent<VerrinLocalization>();
    // The root must be set before the loaders are made, because their default paths are asked for
    // in the same loop.
    AssetPaths::SetRoot(std::string(PORTAL_SOURCE_DIR) + "/assets");
    for (const char* language : {"English", "Vietnamese"})
        Platform::GameObject::Create(language)->AddComponent<VerrinLocalizationLoader>(
            language, VerrinLocalizationLoader::DefaultSourcePath(language));
    Step();
    // Without loaded phrases all the comparisons below would be meaningless, so the test stops
    // here.
    ASSERT_TRUE(VerrinLocalization::IsLoadedText);
    std::vector<int64_t> codes;
    for (int64_t code = 0; code <= 27; ++code) codes.push_back(code);
    for (int64_t code : {-48, -50, -51, -99, -215, -232, -603, -999, -10001, -10008, -19925, -19926, -19927})
        codes.push_back(code);
    const char* keys[] = {"VTR_DISCONNECT",   "VTR_TIMEOUT_DISCONNECT",    "VTR_SERVER_DISCONNECT",
                          "VTR_SERVER_ERROR", "VTR_NOT_CONNECT_TO_SERVER", "VTR_NOT_LOAD_CONFIG",
                          "VTR_NOT_GET_INFO", "VTR_LOCK_FUNTION",          "VTR_COMMING_SOON",
                          "VTR_ONLINE_CONFIRM"};
    // Reads the texts in the language set at the time of the call, so SetLanguage has to come
    // first. Both calls use the same order, which lets the last loop compare by index.
    const auto texts = [&] {
        std::vector<std::string> all;
        for (int64_t code : codes) all.push_back(AppUtils::GetErrorMessage(code));
        for (const char* key : keys) all.push_back(VerrinLocalization::GetTranslationText(key));
        return all;
    };
    table->SetLanguage("English");
    const std::vector<std::string> english = texts();
    // rfind with position 0 matches only at the start, so this fails for a key that came back
    // untranslated. A code returned as its bare number would get past this check, but it would be
    // equal in both languages and fail in the last loop.
    for (const std::string& text : english) EXPECT_NE(text.rfind("VTR_", 0), 0u) << text;
    // Vietnamese has its own texts: a missing one would fall back to the English.
    table->SetLanguage("Vietnamese");
    const std::vector<std::string> vietnamese = texts();
    for (size_t i = 0; i < english.size(); ++i) EXPECT_NE(vietnamese[i], english[i]) << english[i];
    VerrinLocalization::ResetTable();
}

TEST(AppUtilsFormats, NamesMoneyAndTimes) {
    // The limit itself is already too long: with 10, nine letters stay, while ten become seven
    // plus three dots, which is ten characters again.
    EXPECT_EQ(AppUtils::FormatUsername("abcdefghi", 10), "abcdefghi");
    EXPECT_EQ(AppUtils::FormatUsername("abcdefghij", 10), "abcdefg...");
    // Code points, not bytes: nine letters with marks stay whole, ten are cut after the seventh.
    EXPECT_EQ(AppUtils::FormatUsername("\xC4\x90\xC3\xA0o Tr\xE1\xBB\x8Dng", 10), "\xC4\x90\xC3\xA0o Tr\xE1\xBB\x8Dng");
    EXPECT_EQ(AppUtils::FormatUsername("\xC4\x90\xC3\xA0o Tr\xE1\xBB\x8Dngx", 10), "\xC4\x90\xC3\xA0o Tr\xE1\xBB\x8D...");

    EXPECT_EQ(AppUtils::FormatMoney4(999), "999");
    EXPECT_EQ(AppUtils::FormatMoney4(1000), "1.000");
    EXPECT_EQ(AppUtils::FormatMoney4(-1000000), "-1.000.000");
    EXPECT_EQ(AppUtils::FormatMoney4(0), "0");
    // The last flag turns a negative amount into 0; without it the sign is kept.
    EXPECT_EQ(AppUtils::FormatMoney(-5000, false, true), "0 $");
    EXPECT_EQ(AppUtils::FormatMoney(-5000, false, false), "-5,000 $");
    // The short form cuts to one decimal instead of rounding and uses a comma for it: 1.25 million
    // gives 1,2M. For 1.05 million the decimal is 0 and is left out. The middle flag asks for the
    // full number.
    EXPECT_EQ(AppUtils::FormatMoney(1250000, false, false), "1,2M $");
    EXPECT_EQ(AppUtils::FormatMoney(1050000, false, false), "1M $");
    EXPECT_EQ(AppUtils::FormatMoney(1250000, true, false), "1,250,000 $");
    EXPECT_EQ(AppUtils::FormatMoney2(0, false, false), "");
    // This variant puts a sign and a space before the amount, for gains as well as losses.
    EXPECT_EQ(AppUtils::FormatMoney3(-5000, false, false), "- 5,000 $");
    EXPECT_EQ(AppUtils::FormatMoney3(2000000, false, false), "+ 2M $");
    // Same cutting with thousands: 12.345 gives 12,3K and 12.05 gives 12K, while 9999 is still
    // written out.
    EXPECT_EQ(AppUtils::FormatMoneyEffect(12345, false, false), "12,3K");
    EXPECT_EQ(AppUtils::FormatMoneyEffect(12050, false, false), "12K");
    EXPECT_EQ(AppUtils::FormatMoneyEffect(9999, false, false), "9,999");
    // Experience above the limit is shown as the limit.
    EXPECT_EQ(AppUtils::FormatExp(12, 10), "10/10");
    // The spacing is part of the result: 5 seconds get a leading zero and one space after the
    // colon, 15 seconds get two spaces.
    EXPECT_EQ(AppUtils::FormatTime(65), "1  : 05");
    EXPECT_EQ(AppUtils::FormatTime(75), "1  :  15");
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds; minutes and seconds are padded to two
    // digits.
    EXPECT_EQ(AppUtils::FormatTime_1(3725), "1:02:05");
    // Zero stands for the first day of year 1, not of 1970.
    EXPECT_EQ(AppUtils::GetFormatTime(0), "01/01/0001 00:00:00.0000");
}

TEST(AppUtilsTables, SeatsFallBackAndFishTables) {
    CONFIG::ConfigSetting.reset();
    // Starts from a fresh configuration with seat ids 11 to 14, so a lookup that assumed the ids 1
    // to 4 would not find the seats.
    CONFIG::ConfigSetting.emplace();
    CONFIG::ConfigSetting->sitting_1_id = 11;
    CONFIG::ConfigSetting->sitting_2_id = 12;
    CONFIG::ConfigSetting->sitting_3_id = 13;
    CONFIG::ConfigSetting->sitting_4_id = 14;
    EXPECT_EQ(AppUtils::GetGunLocalPositionBySittingId(12), (Platform::Vector3{235, -300}));
    EXPECT_EQ(AppUtils::GetActorInfoLocalScaleBySittingId(13), (Platform::Vector3{-1, -1, 1}));
    // 99 matches none of the four configured ids, so this is the fallback position.
    EXPECT_EQ(AppUtils::GetActorInfoLocalPositionBySittingId(99), (Platform::Vector3{300, 375}));
    EXPECT_EQ(AppUtils::GetFishPrefabByFishType(101), 17);
    EXPECT_EQ(AppUtils::BaseSpeedAnimationFish(102).size(), 3u);
    EXPECT_EQ(AppUtils::BaseSpeedAnimationFishDie(8), (std::vector<float>{15, 30}));
    // For type 555 the lock icon is expected without an offset.
    EXPECT_EQ(AppUtils::GetPositionLockIconByFishType(555), (Platform::Vector3{0, 0}));
    // The setting is global and would otherwise carry these seat ids into later tests.
    CONFIG::ConfigSetting.reset();
}

}  // namespace
}  // namespace Vantora
