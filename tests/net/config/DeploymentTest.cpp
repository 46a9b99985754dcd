// The deployment file: what it holds, how it is read, and that its errors never quote it.

#include <gtest/gtest.h>

#include "net/NetFixtures.h"
#include "net/config/Deployment.h"

namespace {

TEST(DeploymentTest, FixtureFileReadsWithEveryAddress) {
    const Deployment d = NetTest::FixtureDeployment();
    EXPECT_EQ(d.BaseAddresses.PortalWeb, "https://web.portal.test");
    EXPECT_EQ(d.BaseAddresses.VoiceApi, "https://voice.portal.test") << "trailing slash dropped";
    ASSERT_EQ(d.ConfigBaseAddresses.size(), 4u);
    EXPECT_EQ(d.ConfigBaseAddresses[3], "https://config4.portal.test");
    EXPECT_EQ(d.SupportEmail, "support@portal.test");
    EXPECT_EQ(d.VoiceHost, "voice-chat.portal.test");
    EXPECT_TRUE(d.MissingSettings().empty());
}

TEST(DeploymentTest, KeysIgnoreLetterCaseAndMissingOnesAreNamed) {
    std::string error;
    auto d = Deployment::Parse(R"({"baseaddresses":{"identityapi":"https://id.test//"},"configkey":"k"})", &error);
    ASSERT_TRUE(d) << error;
    EXPECT_EQ(d->BaseAddresses.IdentityApi, "https://id.test");
    EXPECT_EQ(d->ConfigKey, "k");
    const auto missing = d->MissingSettings();
    EXPECT_EQ(missing.size(), 18u) << "17 base addresses and the configuration addresses";
    EXPECT_NE(std::find(missing.begin(), missing.end(), "BaseAddresses.PortalWeb"), missing.end());
    EXPECT_NE(std::find(missing.begin(), missing.end(), "ConfigBaseAddresses"), missing.end());
}

TEST(DeploymentTest, UnreadableFilesGiveAnErrorWithoutTheirValues) {
    for (const char* text : {"", "[1]", R"({"ConfigKey": 12, "VoiceHost": {"secret-value": 1}})",
                             R"({"ConfigKey": "secret-value",)"}) {
        std::string error;
        EXPECT_FALSE(Deployment::Parse(text, &error)) << text;
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(error.find("secret-value"), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(Deployment::LoadFile("/nonexistent/deployment.json", &error));
    EXPECT_NE(error.find("cannot be opened"), std::string::npos);
}

TEST(DeploymentTest, HostOfDropsTheScheme) {
    EXPECT_EQ(DeploymentBaseAddresses::HostOf("https://mini.portal.test"), "mini.portal.test");
    EXPECT_EQ(DeploymentBaseAddresses::HostOf("http://127.0.0.1:8080"), "127.0.0.1:8080");
    EXPECT_EQ(DeploymentBaseAddresses::HostOf("plain.host"), "plain.host");
    EXPECT_EQ(DeploymentBaseAddresses::HostOf(""), "");
}

}  // namespace
