// The social SDK stand-in: answers arrive on a later frame, the signed-in state follows them, and a
// login before initialisation fails.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/social/SocialSdk.h"
#include "support/EngineTest.h"

using Platform::SocialLoginResult;
using Platform::SocialSdk;

namespace {

// Walks the SDK service through its login answers in one sequence: a failure before Init, a
// scripted success, a cancel when nothing is scripted, and a provider that answers at a time of
// its own. Record gives a callback that appends to answers, and Step delivers what is due, so the
// growing size shows on which frame an answer came. The order matters, since the sign-in state and
// the answer count carry over from one part to the next.
class SocialSdkTest : public Platform::Testing::EngineTest {
protected:
    SocialSdk& sdk = engine.Service<SocialSdk>();
    std::vector<SocialLoginResult> answers;
    SocialSdk::LoginCallback Record() {
        return [this](const SocialLoginResult& r) { answers.push_back(r); };
    }
};

TEST_F(SocialSdkTest, AnswersLaterAndTracksTheSignedInUser) {
    sdk.LogInWithReadPermissions({"public_profile"}, Record());
    Step();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].Error) << "not initialised";

    bool initDone = false;
    // The app id and the initialised flag hold as soon as Init returns, while its callback waits
    // for a frame.
    sdk.Init("987654321", [&] { initDone = true; });
    EXPECT_EQ(sdk.AppId(), "987654321");
    EXPECT_TRUE(sdk.IsInitialized());
    sdk.QueueLoginAnswer(SocialLoginResult::Success("10001", "EAAB-token", {"public_profile", "email"}));
    sdk.LogInWithReadPermissions({"public_profile", "email", "user_friends"}, Record());
    EXPECT_EQ(answers.size(), 1u) << "the answer is not given inside the call";
    Step();
    EXPECT_TRUE(initDone);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_FALSE(answers[1].Error);
    EXPECT_FALSE(answers[1].Cancelled);
    auto raw = nlohmann::json::parse(answers[1].RawResult);
    EXPECT_EQ(raw["user_id"], "10001");
    EXPECT_EQ(raw["access_token"], "EAAB-token");
    EXPECT_EQ(raw["is_logged_in"], true);
    EXPECT_TRUE(sdk.IsLoggedIn());
    EXPECT_EQ(sdk.UserId(), "10001");
    // The request is kept as it was asked, although only two of the three permissions were
    // granted.
    EXPECT_EQ(sdk.LoginRequests().back(), (std::vector<std::string>{"public_profile", "email", "user_friends"}));

    sdk.LogOut();
    EXPECT_FALSE(sdk.IsLoggedIn());
    sdk.LogInWithReadPermissions({"email"}, Record());  // nothing scripted: the player closes the dialog
    Step();
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_TRUE(answers[2].Cancelled);
    EXPECT_FALSE(sdk.IsLoggedIn());

    std::function<void(SocialLoginResult)> later;
    // The provider only stores the answer function, so the login stays pending over the next Step
    // until the test calls it.
    sdk.SetProvider([&](const std::vector<std::string>&, std::function<void(SocialLoginResult)> answer) { later = answer; });
    sdk.LogInWithReadPermissions({"email"}, Record());
    Step();
    EXPECT_EQ(answers.size(), 3u);
    later(SocialLoginResult::Failure("network"));
    later(SocialLoginResult::Cancel());  // only the first answer counts
    Step();
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_EQ(answers[3].Error, "network");
}

}  // namespace
