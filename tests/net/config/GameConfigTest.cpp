// Reading the server configuration: defaults, letter case, merged chip tables, enum-keyed maps,
// the built-in chat settings, documents that cannot be read and members of the wrong kind.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "net/NetFixtures.h"
#include "net/config/GameConfig.h"

namespace {

using NetTest::NetFixture;

class GameConfigTest : public NetFixture {};

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST_F(GameConfigTest, EmptyDocumentKeepsTheConstructorDefaults) {
    auto c = GameConfig::FromJson("{}");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->LogClientLevel, 5);
    EXPECT_EQ(c->Status, 0) << "start-up continues";
    EXPECT_EQ(c->SpinTimeout, 10);
    EXPECT_EQ(c->InReview, 0);
    EXPECT_FALSE(c->IsInReview());
    EXPECT_EQ(c->UserAgent, "Mozilla/5.0 (Windows NT 10.0; WOW64; Trident/7.0; rv:11.0) like Gecko");
    EXPECT_FALSE(c->Token);
    EXPECT_FALSE(c->UseAppOTP);
    EXPECT_FALSE(c->DomainConfig);
    EXPECT_FALSE(c->GamesAvaiable);
    EXPECT_FALSE(c->ButtonConfig);
    ASSERT_TRUE(c->CasinoNormalConfig && c->CasinoVipConfig);
    EXPECT_EQ(c->CasinoNormalConfig->size(), 12u);
    EXPECT_EQ(c->CasinoVipConfig->size(), 12u);
    ASSERT_TRUE(c->ChatConfig) << "the built-in chat settings are put in place";
    EXPECT_EQ(c->ChatConfig->MinMoxAllowChat, 10000);
}

TEST_F(GameConfigTest, SandboxDocumentReadsWithItsRules) {
    std::string error;
    auto c = GameConfig::FromJson(ReadText(NetTest::SourcePath("sandbox/scenarios/config-good/config.json")), &error);
    ASSERT_TRUE(c) << error;
    EXPECT_EQ(c->LogClientLevel, 4);
    EXPECT_EQ(c->SpinTimeout, 12);
    EXPECT_EQ(c->Token, "sandbox-client-token");
    EXPECT_EQ(c->ServerMessage, "");
    EXPECT_TRUE(c->UseAppOTP);

    // The address table: no "type", so the built-in set with the document's members over it.
    ASSERT_TRUE(c->DomainConfig);
    EXPECT_EQ(c->DomainConfig->LoginUrl, "https://id.portal.test/api/account/authenticate2");
    EXPECT_EQ(c->DomainConfig->LogUrl, "https://log.portal.test/api/log?text=");
    EXPECT_EQ(c->DomainConfig->ChatHubUrl, "https://chathub.portal.test/chatHub");

    // Enum-keyed maps by name and by number.
    ASSERT_TRUE(c->GamesPosition);
    ASSERT_NE(c->GamesPosition->Find(EGameType::AllGame), nullptr);
    EXPECT_EQ(c->GamesPosition->Find(EGameType::AllGame)->size(), 2u);
    ASSERT_NE(c->GamesPosition->Find(EGameType::CasinoGame), nullptr);
    ASSERT_TRUE(c->ButtonConfig);
    EXPECT_TRUE(c->ButtonConfig->IsEnabled(EButtonConfig::TheNap));
    EXPECT_TRUE(c->ButtonConfig->IsEnabled(EButtonConfig::ButtonGiftCode));
    EXPECT_FALSE(c->ButtonConfig->IsEnabled(EButtonConfig::ButtonVip));
    EXPECT_FALSE(c->ButtonConfig->IsEnabled(EButtonConfig::ButtonNap)) << "a key the map lacks is off";

    // A room without "IsLock" is locked.
    ASSERT_TRUE(c->ListRoomVip);
    const auto* rooms = c->ListRoomVip->Find(43);
    ASSERT_TRUE(rooms && rooms->size() == 2);
    EXPECT_FALSE((*rooms)[0].IsLock);
    EXPECT_TRUE((*rooms)[1].IsLock);
    EXPECT_EQ((*rooms)[1].Value, 500);

    // The chip table merges key by key: 1000 replaced, the eleven other rows as built in.
    ASSERT_TRUE(c->CasinoNormalConfig);
    EXPECT_EQ(c->CasinoNormalConfig->size(), 12u);
    EXPECT_EQ((*c->CasinoNormalConfig->Find(1000))[1].Number, "2K");
    EXPECT_EQ((*c->CasinoNormalConfig->Find(2000))[1].Number, "10K");
    EXPECT_EQ(c->CasinoVipConfig->size(), 12u);

    // The document's chat thresholds give way to the built-in ones.
    EXPECT_EQ(c->ChatConfig->MinMoxAllowChat, 10000);
    EXPECT_EQ(c->ChatConfig->MinVippointAllowChat, 1);
    EXPECT_EQ(c->ChatConfig->MinLevelAllowChat, 0);
    EXPECT_EQ(c->ChatConfig->ChatInGameContent.size(), 20u);

    EXPECT_EQ(c->ChatVoiceConfig->Port, 3002);
    EXPECT_EQ(c->ConditionConfig->GoldBalance, 50000);
    EXPECT_TRUE(c->EventConfig->EventTaiXiu);
    EXPECT_FALSE(c->EventConfig->EventHiLo);
    EXPECT_EQ(c->NapConfig->link, "https://www.portal.test/topup");
    EXPECT_FALSE(c->NapConfig->contend);
}

TEST_F(GameConfigTest, MemberNamesIgnoreLetterCaseAndExactMatchesWin) {
    auto c = GameConfig::FromJson(R"({"status":-11,"INREVIEW":2,"serverMessage":"Update!","spintimeout":"15",
                                      "casinovipconfig":{"100":[{"number":"x","value":"7"}]}})");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Status, -11);
    EXPECT_EQ(c->InReview, 2);
    EXPECT_TRUE(c->IsInReview()) << "2 behaves as 1";
    EXPECT_EQ(c->ServerMessage, "Update!");
    EXPECT_EQ(c->SpinTimeout, 15);
    const auto& row = *c->CasinoVipConfig->Find(100);
    ASSERT_EQ(row.size(), 1u);
    EXPECT_EQ(row[0].Number, "x");
    EXPECT_EQ(row[0].Value, 7);
}

TEST_F(GameConfigTest, TextThatIsNoJsonObjectIsRefused) {
    const char* cases[] = {"", "not json", "[]", "null", R"({"Status":0} trailing)", R"({"Status":)"};
    for (const char* text : cases) {
        std::string error;
        EXPECT_FALSE(GameConfig::FromJson(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

// A switch of a newer server among the known ones is skipped by itself: the others count, in
// any place of the map, by name or number, with a nested value too.
TEST_F(GameConfigTest, AButtonSwitchTheClientDoesNotKnowIsSkippedAndTheOthersCount) {
    const char* cases[] = {
        R"({"ButtonConfig":{"EnableButton":{"NewWallet":true,"ButtonVip":true,"ButtonGiftCode":true,"ButtonBank":true}}})",
        R"({"ButtonConfig":{"EnableButton":{"ButtonVip":true,"NewWallet":{"on":[1,2]},"18":true,"ButtonBank":true}}})",
        R"({"ButtonConfig":{"EnableButton":{"14":true,"ButtonGiftCode":true,"ButtonBank":true,"Later":false}}})",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        std::string error;
        auto c = GameConfig::FromJson(text, &error);
        ASSERT_TRUE(c) << error;
        ASSERT_TRUE(c->ButtonConfig);
        EXPECT_TRUE(c->ButtonConfig->IsEnabled(EButtonConfig::ButtonVip));
        EXPECT_TRUE(c->ButtonConfig->IsEnabled(EButtonConfig::ButtonGiftCode));
        EXPECT_TRUE(c->ButtonConfig->IsEnabled(EButtonConfig::ButtonBank));
        EXPECT_EQ(c->ButtonConfig->EnableButton.size(), 3u);
    }
}

TEST_F(GameConfigTest, AMemberOfTheWrongKindKeepsItsDefaultAndTheRestIsUsed) {
    // Each document has one member that cannot be read, beside good ones.
    const char* cases[] = {
        R"({"Status":"abc","InReview":1,"SpinTimeout":30})",
        R"({"LogClientLevel":300,"InReview":1,"SpinTimeout":30})",
        R"({"Status":1.5,"InReview":1,"SpinTimeout":30})",
        R"({"InReview":1,"GamesPosition":{"NoSuchTab":[]},"SpinTimeout":30})",
        R"({"InReview":1,"ListRoomVip":{"x":[]},"SpinTimeout":30})",
        R"({"InReview":1,"ButtonConfig":{"EnableButton":{"TheNap":"yes"}},"SpinTimeout":30})",
        R"({"InReview":1,"SpinTimeout":30,"DomainConfig":[]})",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        std::string error;
        auto c = GameConfig::FromJson(text, &error);
        ASSERT_TRUE(c);
        EXPECT_EQ(c->InReview, 1);
        EXPECT_EQ(c->SpinTimeout, 30);
        EXPECT_EQ(c->Status, 0);
        EXPECT_EQ(c->LogClientLevel, 5);
        EXPECT_FALSE(c->ButtonConfig);
        EXPECT_FALSE(c->DomainConfig);
        ASSERT_TRUE(c->ChatConfig);
    }
}

}  // namespace
