// The endpoint table: its members, the built-in address set on a deployment, and how a
// configuration document's "DomainConfig" object is laid over it.

#include <gtest/gtest.h>

#include <set>

#include "net/NetFixtures.h"
#include "net/config/DomainConfig.h"
#include "net/config/GameConfig.h"

namespace {

using NetTest::NetFixture;

class DomainConfigTest : public NetFixture {};

TEST_F(DomainConfigTest, TableHas292MembersOf8FieldsAnd272BuiltIns) {
    const auto& members = DomainConfig::Members();
    ASSERT_EQ(members.size(), 292u);
    std::set<std::string_view> names;
    int fields = 0, builtIn = 0;
    for (size_t i = 0; i < members.size(); ++i) {
        EXPECT_EQ(members[i].number, static_cast<int>(i) + 1);
        names.insert(members[i].name);
        fields += members[i].isField;
        builtIn += members[i].hasBuiltIn;
    }
    EXPECT_EQ(names.size(), 292u) << "member names are unique";
    EXPECT_EQ(fields, 8);
    EXPECT_EQ(builtIn, 272);
    EXPECT_EQ(members.front().name, "PrefabsPath");
    EXPECT_EQ(members[153].name, "ChatHubUrl");
    EXPECT_EQ(members.back().name, "TopupMyCard");

    // Exactly the members without a built-in value keep the constructor's state under ALPHA.
    DomainConfig alpha(DomainType::ALPHA);
    DomainConfig bare;
    for (const auto& m : members) {
        if (m.hasBuiltIn) continue;
        EXPECT_EQ(alpha.Get(m.name), bare.Get(m.name)) << m.name;
    }
}

TEST_F(DomainConfigTest, BuiltInSetIsMadeOfTheDeploymentsAddresses) {
    DomainConfig d(DomainType::ALPHA);
    struct Case {
        const char* member;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"PrefabsPath", "Assets/Resources2d/Prefabs/NapTieu"},
        {"EventContentUrl", std::nullopt},
        {"AssetPrefabsNapPath", "Prefabs/NapTieu/NapThe"},
        {"LogUrl", ""},
        {"Fanpage", ""},
        {"Email", "support@portal.test"},
        {"GetSevAndroidUrl", ""},
        {"GetPlusWpUrl", "Coming soon!"},
        {"AssetBundleUrl", "https://web.portal.test/download/bundle/"},
        {"RemoveFileUrl", std::nullopt},
        {"WebsiteUrl", "portal.test"},
        {"ChatVoiceApiUrl", "https://voice.portal.test/communication/api/Communication/"},  // trailing "/" dropped
        {"JsonConfigURL", "https://web.portal.test/download/bundle/JSON"},
        {"GetCaptchaPayment", "https://profile.portal.test/api/Captcha/get?length=4&width=60&height=26"},
        {"LoginUrl", "https://id.portal.test/api/account/authenticate"},
        {"TopupTelco", "https://profile2.portal.test/api/Payment/TopupTelco"},
        {"GetListJackpot", "https://gameapi.portal.test/api/GameAPI/GetListJackpot"},
        {"Serverdarorud2Url", "https://fishconfig.portal.test/torlune/api/config/GetSardaneConfig"},
        {"GetEventRankCrabFish", "https://mini.portal.test/server2/api/CrabFish/EventType=1&EventDate="},
        {"BaCayHubUrl", "https://cardhub.portal.test/bacay/hub"},
        {"ChatHubUrl", "https://chathub.portal.test/chatHub"},
        {"OttHubUrl", "mini.portal.test/server2"},
        {"CrabFishHub", "casinohub.portal.test/crabfish"},
        {"BaccaratHubUrl", "https://casinohub.portal.test/baccarat/hub"},
        {"Ocean_Notify_Bigwin", "https://slotnotice.portal.test/handler/Slots/BigWin_GetAPIApp/?top=15"},
        {"Kingdom_Notify_Bigwin", "https://event.portal.test/kmx/handler/Slots/BigWin_GetAPIApp/?top=15"},
        {"EventURL", ""},
        {"VipVqmmGetSpinUrl", "https://club.portal.test/api/spinvip/Spin"},
        {"LotteryBetTypeUrl", "https://mini.portal.test/api/Lottery/GetBetTypes?AreaID"},
        {"PowerBallSetBet", std::nullopt},
        {"Diro_Statistics_GetAPI", "https://slot.portal.test/predict//handler/DaoMo/AccountHistory_GetAPI"},
        {"TourKmxHubUrl", "slottour.portal.test/kmx1/"},
        {"TourPokerHub500KUrl", "pokertour.portal.test/s5"},
        {"TourChatHubUrl", "chathub.portal.test"},
        {"UploadFileUrl", "https://fishing.portal.test/appmobile/api/Ultilities/saveimage"},
        {"TopupMyCard", "https://profile.portal.test/api/MyCard/PaymentTransaction"},
    };
    for (const auto& c : cases) EXPECT_EQ(d.Get(c.member), c.expected) << c.member;
    EXPECT_EQ(d.Type(), DomainType::ALPHA);

    // A member the deployment cannot fill stays a bare path rather than inventing a host.
    Deployment::Reset();
    EXPECT_EQ(DomainConfig(DomainType::ALPHA).LoginUrl, "/api/account/authenticate");
}

TEST_F(DomainConfigTest, PublicTypeAndDefaultGiveOnlyTheConstructorsFields) {
    for (const DomainConfig& d : {DomainConfig(DomainType::PUBLIC), DomainConfig()}) {
        for (const auto& m : DomainConfig::Members()) {
            if (m.name == "PrefabsPath") {
                EXPECT_EQ(d.Get(m.name), "Assets/Resources2d/Prefabs/NapTieu");
            } else if (m.isField) {
                EXPECT_EQ(d.Get(m.name), "") << m.name;
            } else {
                EXPECT_EQ(d.Get(m.name), std::nullopt) << m.name;
            }
        }
    }
}

// Reads `domain` as the "DomainConfig" object of a configuration document.
std::optional<DomainConfig> ReadDomain(const std::string& domain, std::string* error = nullptr) {
    auto config = GameConfig::FromJson("{\"DomainConfig\":" + domain + "}", error);
    if (!config) return std::nullopt;
    EXPECT_TRUE(config->DomainConfig.has_value());
    return config->DomainConfig;
}

TEST_F(DomainConfigTest, DocumentWithoutTypeIsLaidOverTheBuiltInSet) {
    auto read = ReadDomain(R"({"LoginUrl":"https://elsewhere.test/login","eventurl":"https://e.test/ev","GetSevIosUrl":null})");
    ASSERT_TRUE(read);
    const DomainConfig alpha(DomainType::ALPHA);
    EXPECT_EQ(read->LoginUrl, "https://elsewhere.test/login");
    EXPECT_EQ(read->EventURL, "https://e.test/ev") << "keys match ignoring letter case";
    EXPECT_EQ(read->GetSevIosUrl, std::nullopt) << "null clears a member";
    int same = 0;
    for (const auto& m : DomainConfig::Members())
        if (m.name != "LoginUrl" && m.name != "EventURL" && m.name != "GetSevIosUrl") {
            EXPECT_EQ(read->Get(m.name), alpha.Get(m.name)) << m.name;
            ++same;
        }
    EXPECT_EQ(same, 289);
}

TEST_F(DomainConfigTest, TypeDecidesTheStartingSet) {
    struct Case {
        const char* type;
        bool builtIn;
    };
    const Case cases[] = {
        {R"("type":0,)", true},      {R"("type":1,)", false},    {R"("Type":1,)", false},
        {R"("TYPE":"PUBLIC",)", false}, {R"("type":"1",)", false}, {R"("type":2,)", false},
        {R"("type":"ALPHA",)", true}, {"", true},
    };
    for (const auto& c : cases) {
        auto read = ReadDomain(std::string("{") + c.type + R"("LoginUrl":"https://elsewhere.test/login"})");
        ASSERT_TRUE(read) << c.type;
        EXPECT_EQ(read->LoginUrl, "https://elsewhere.test/login") << c.type;
        EXPECT_EQ(read->PrefabsPath, "Assets/Resources2d/Prefabs/NapTieu") << c.type;
        if (c.builtIn) {
            EXPECT_EQ(read->ChatHubUrl, "https://chathub.portal.test/chatHub") << c.type;
            EXPECT_EQ(read->AssetPrefabsNapPath, "Prefabs/NapTieu/NapThe") << c.type;
        } else {
            EXPECT_EQ(read->ChatHubUrl, std::nullopt) << c.type;
            EXPECT_EQ(read->AssetPrefabsNapPath, "") << c.type;
            int absent = 0;
            for (const auto& m : DomainConfig::Members())
                absent += !m.isField && m.name != "LoginUrl" && !read->Get(m.name).has_value();
            EXPECT_EQ(absent, 283) << c.type;
        }
    }
    // A table that does not read is left out (the configuration keeps no table, so start-up runs
    // on the built-in one); the rest of the document is used.
    for (const char* bad : {R"({"type":"abc"})", R"({"type":{}})", R"({"type":null})", R"({"LoginUrl":{}})"}) {
        auto config = GameConfig::FromJson(std::string("{\"InReview\":1,\"DomainConfig\":") + bad + "}");
        ASSERT_TRUE(config) << bad;
        EXPECT_FALSE(config->DomainConfig) << bad;
        EXPECT_EQ(config->InReview, 1) << bad;
    }
}

TEST_F(DomainConfigTest, VersionFolderIsAppendedToTheBundleAddressOnly) {
    struct Case {
        const char* version;
        const char* expected;
    };
    for (const Case& c : {Case{"1.0.12", "https://web.portal.test/download/bundle/1.0.12/"},
                          Case{"2.10.345", "https://web.portal.test/download/bundle/2.10.3/"},
                          Case{"1.2", "https://web.portal.test/download/bundle/1.2/"}}) {
        DomainConfig d(DomainType::ALPHA);
        d.AppendVersionFolder(c.version);
        EXPECT_EQ(d.AssetBundleUrl, c.expected);
        EXPECT_EQ(d.JsonConfigURL, "https://web.portal.test/download/bundle/JSON");
    }
}

TEST_F(DomainConfigTest, WritingAndReadingBackKeepsEveryMember) {
    DomainConfig d(DomainType::ALPHA);
    d.LoginUrl = "https://x.test/a?b=\"c\"";
    d.EventContentUrl = "ünïcode";
    d.LogUrl = "https://log.test/";
    const std::string text = Platform::Json::Write(d);
    auto back = ReadDomain(text);
    ASSERT_TRUE(back);
    for (const auto& m : DomainConfig::Members()) EXPECT_EQ(back->Get(m.name), d.Get(m.name)) << m.name;

    DomainConfig pub(DomainType::PUBLIC);
    pub.BaccaratHubUrl = "https://hub.test/b";
    auto pubBack = ReadDomain(Platform::Json::Write(pub));
    ASSERT_TRUE(pubBack);
    EXPECT_EQ(pubBack->Type(), DomainType::PUBLIC);
    EXPECT_EQ(pubBack->LoginUrl, std::nullopt);
    EXPECT_EQ(pubBack->BaccaratHubUrl, "https://hub.test/b");
}

}  // namespace
