// The app core's social wiring against the sandbox: Google sign-in ends in the portal's Google
// sign-in request, the Facebook SDK is initialised with the configuration and its login ends in
// the portal's Facebook sign-in, and a win photo is uploaded, offered and removed when not shared.

#include "core/appcore/AppCoreFixture.h"

#include <nlohmann/json.hpp>

#include "core/LoadingManager.h"
#include "core/social/FacebookManager.h"
#include "core/social/FacebookShare.h"
#include "core/social/GoogleAuthenManager.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/assets/Picture.h"
#include "platform/social/SocialSdk.h"
#include "platform/webview/WebView.h"
#include "sandbox/auth/AuthorizationServer.h"

namespace {

// The deployment and the sandbox authorization server are both given this id and secret, so the
// two sides agree during the Google flow.
constexpr const char* kClientId = "123456789012-portal.apps.googleusercontent.com";
constexpr const char* kClientSecret = "GOCSPX-portal_Secret-24x";

class AppCoreSocialTest : public AppCoreFixture {
protected:
    // Prepares everything the social tests need, then opens the menu. Google's endpoints and the
    // portal routes are pointed at the sandbox server, and the configuration is put in place
    // directly instead of being served. All of it must happen before StartMenu, so that the app
    // core starts with the final addresses.
    GameManager* Started() {
        InstallDeployment({});
        Deployment d = Deployment::Current();
        d.GoogleClientId = kClientId;
        d.GoogleClientSecret = kClientSecret;
        d.GoogleRedirectUri = server.BaseUrl() + "/api/openid/googlelogincallbackmobile";
        d.GoogleAuthorizationEndpoint = server.BaseUrl() + Sandbox::AuthorizationServer::AuthorizePath;
        d.GoogleTokenEndpoint = server.BaseUrl() + Sandbox::AuthorizationServer::TokenPath;
        d.GoogleUserInfoEndpoint = server.BaseUrl() + Sandbox::AuthorizationServer::UserInfoPath;
        d.FacebookAppId = "987654321";
        Deployment::Install(d);
        provider = std::make_unique<Sandbox::AuthorizationServer>(kClientId, kClientSecret, d.GoogleRedirectUri);
        provider->Install(server);
        // Both portal sign-ins answer HTTP 200 with code -1 in the body. The tests look at the
        // request that reached the portal, so no session has to be opened.
        for (const char* path : {"/api/mobile/googlelogin", "/api/mobile/facebooklogin"})
            server.AddRoute("POST", path, [](const Sandbox::SandboxRequest&) {
                return Sandbox::SandboxAnswer::Text(200, R"({"c":-1,"m":"sandbox refuses"})", "application/json");
            });
        // These answer values come back later in the photo test: Name appears in the share
        // question, and ImgeUrl is sent as ImageUrl when the photo is removed.
        server.AddRoute("POST", "/appmobile/api/Ultilities/saveimage", [](const Sandbox::SandboxRequest&) {
            return Sandbox::SandboxAnswer::Text(
                200, R"({"ErrorCode":0,"ImgeUrl":"https://photo.portal.test/w/1.jpg","Name":"Thắng Lớn"})",
                "application/json");
        });
        server.AddRoute("POST", "/photo/remove", [](const Sandbox::SandboxRequest&) {
            return Sandbox::SandboxAnswer::Text(200, R"({"c":0})", "application/json");
        });

        auto config = std::make_shared<::GameConfig>(::GameConfig::GetConfigAlpha());
        // Pointing the removal address at the sandbox lets the test count removals with
        // RequestsFor.
        config->DomainConfig->RemoveFileUrl = server.BaseUrl() + "/photo/remove";
        LoadedConfig::Set(config);
        GameManager::IsGetConfig = true;
        return StartMenu();
    }
    // Searches from the newest request backwards and returns the body of the latest one for the
    // path. A path never requested gives JSON null. A malformed body gives a discarded value
    // instead of an exception, so is_object() is false in both cases.
    nlohmann::json LastBody(const std::string& path) const {
        auto all = server.Requests();
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if (it->path == path) return nlohmann::json::parse(it->body, nullptr, false);
        return nullptr;
    }
    bool LoadingShown(GameManager* gm) const { return gm->Loading && gm->Loading->ActiveSelf(); }

    // Held by the fixture so that it outlives Started, and the tests can still read the tokens it
    // issued.
    std::unique_ptr<Sandbox::AuthorizationServer> provider;
};

// Runs the whole Google flow against the sandbox. The last request must carry the token the
// provider issued and its account's id, which shows that the pieces were passed along and not made
// up on the way.
TEST_F(AppCoreSocialTest, GoogleSignInEndsInThePortalSignIn) {
    GameManager* gm = Started();
    ASSERT_TRUE(gm);
    auto google = GoogleAuthenManager::Inst;
    ASSERT_TRUE(google.IsAlive());
    EXPECT_EQ(google->GetGameObject(), gm->GetGameObject()) << "carried by the app core's object";

    google->LoginGoogle();
    EXPECT_TRUE(LoadingShown(gm)) << "the spinner shows while the first page loads";
    ASSERT_TRUE(RunUntilReal([&] { return RequestsFor("/api/mobile/googlelogin") == 1; }));
    auto body = LastBody("/api/mobile/googlelogin");
    ASSERT_TRUE(body.is_object());
    // Exactly one token must have been issued. The assertion also guards the index 0 read on the
    // next line.
    ASSERT_EQ(provider->IssuedTokens().size(), 1u);
    EXPECT_EQ(body["accesstoken"], provider->IssuedTokens()[0]);
    EXPECT_EQ(body["googleId"], Sandbox::AuthorizationServer::Account().sub);
    EXPECT_EQ(body["serviceId"], 100000);
    EXPECT_EQ(body["sourceId"], 1);
    EXPECT_FALSE(google->IsInitWebview);
}

TEST_F(AppCoreSocialTest, FacebookSdkIsInitialisedOnceTheConfigurationLoads) {
    // The flag is static and Started sets it to true, so it is cleared here to keep an earlier
    // test from making the configuration look loaded already. This test skips Started for the same
    // reason and serves the configuration over HTTP.
    GameManager::IsGetConfig = false;
    InstallDeployment({"/cfg"});
    Deployment d = Deployment::Current();
    d.FacebookAppId = "987654321";
    Deployment::Install(d);
    ServeConfig("/cfg", Sealed(R"({"Status":0})"));
    ASSERT_TRUE(StartMenu());
    auto* facebook = Platform::GameObject::Create("FacebookManager")->AddComponent<FacebookManager>();
    Platform::SocialSdk& sdk = facebook->Sdk();
    // Creating the component alone must not initialise the SDK. The check runs before the engine
    // has had a chance to bring in the configuration, and the wait below covers the later change.
    EXPECT_FALSE(sdk.IsInitialized());
    ASSERT_TRUE(RunUntilReal([&] { return sdk.IsInitialized(); })) << "initialised once the configuration loaded";
    EXPECT_EQ(sdk.AppId(), "987654321");
}

TEST_F(AppCoreSocialTest, FacebookLoginAnswers) {
    GameManager* gm = Started();
    ASSERT_TRUE(gm);
    auto* facebook = Platform::GameObject::Create("FacebookManager")->AddComponent<FacebookManager>();
    Platform::SocialSdk& sdk = facebook->Sdk();
    facebook->Init();

    // An SDK error: its text as a toast, the spinner hidden, no portal call.
    gm->ShowLoading();
    // The answer is queued before CallFBLogin, so the login finds it waiting. The cases below
    // follow the same pattern, one queued answer for each call.
    sdk.QueueLoginAnswer(Platform::SocialLoginResult::Failure("Facebook không phản hồi"));
    facebook->CallFBLogin();
    RunFor(0.1);
    EXPECT_FALSE(LoadingShown(gm));
    ASSERT_TRUE(gm->Message && gm->Message->Content);
    EXPECT_EQ(gm->Message->Content->GetText(), "Facebook không phản hồi");
    EXPECT_EQ(sdk.LoginRequests().back(), FacebookManager::ReadPermissions());

    // Cancelled: only the spinner goes.
    gm->ShowLoading();
    sdk.QueueLoginAnswer(Platform::SocialLoginResult::Cancel());
    facebook->CallFBLogin();
    RunFor(0.1);
    EXPECT_FALSE(LoadingShown(gm));
    // The count is cumulative, so zero here covers the failed attempt above as well as the
    // cancelled one.
    EXPECT_EQ(RequestsFor("/api/mobile/facebooklogin"), 0u);

    // Signed in: the token and user id go to the portal.
    sdk.QueueLoginAnswer(Platform::SocialLoginResult::Success("10001", "EAAB-token", {"public_profile"}));
    facebook->CallFBLogin();
    ASSERT_TRUE(RunUntilReal([&] { return RequestsFor("/api/mobile/facebooklogin") == 1; }));
    auto body = LastBody("/api/mobile/facebooklogin");
    EXPECT_EQ(body["accesstoken"], "EAAB-token");
    EXPECT_EQ(body["fbId"], "10001");
    // This is the SDK's own login state, which holds although the portal route refuses the
    // sign-in. CallFBLogout is what ends it.
    EXPECT_TRUE(sdk.IsLoggedIn());
    facebook->CallFBLogout();
    EXPECT_FALSE(sdk.IsLoggedIn());
}

TEST_F(AppCoreSocialTest, AWinPhotoIsUploadedOfferedAndRemovedWhenNotShared) {
    GameManager* gm = Started();
    ASSERT_TRUE(gm && gm->MessageYesNoConfirmer);
    // The chosen game must be set before the upload, as its number is expected as GameID in the
    // request.
    gm->SetCurGame(GameManager::EGame::Dizuzad);

    // Empty until the callback runs, which lets the wait below tell "not answered yet" from any
    // answer. The callback captures it by reference, so it has to stay in scope until then.
    std::optional<ResponseImage> uploaded;
    gm->StartCoroutine(gm->UploadPhoto(2, 1500000, [&](const ResponseImage& r) { uploaded = r; }));
    RunFor(0.6);  // the picture is taken after the frame and goes half a second later
    ASSERT_TRUE(RunUntilReal([&] { return uploaded.has_value(); }));
    auto body = LastBody("/appmobile/api/Ultilities/saveimage");
    EXPECT_EQ(body["Type"], 2);
    EXPECT_EQ(body["PrizeAmount"], 1500000);
    EXPECT_EQ(body["GameID"], static_cast<int>(GameManager::EGame::Dizuzad));
    // The picture travels as a JSON array of byte values, so it is read back into a byte vector
    // before decoding.
    std::vector<uint8_t> jpeg = body["ImageBytes"].get<std::vector<uint8_t>>();
    EXPECT_TRUE(Platform::Picture::DecodeJpeg(jpeg.data(), jpeg.size())) << "the screenshot travels as JPEG bytes";

    gm->StartCoroutine(gm->UploadCallback(2, *uploaded));
    // No frame is run between starting the coroutine and this check, so the question has to appear
    // in the coroutine's first stretch.
    EXPECT_TRUE(Shown(gm->MessageYesNoConfirmer));
    EXPECT_EQ(TextOf(gm->MessageYesNoConfirmer), "Bạn vừa Thắng Lớn, bạn có muốn chia sẻ lên Facebook?");
    // The two runs bracket a five-second limit: after 4.9 seconds nothing has been removed, and
    // after 5.1 the dialog is gone and the removal follows.
    RunFor(4.9, 0.1);
    EXPECT_EQ(RequestsFor("/photo/remove"), 0u);
    RunFor(0.2, 0.1);
    EXPECT_FALSE(Shown(gm->MessageYesNoConfirmer));
    ASSERT_TRUE(RunUntilReal([&] { return RequestsFor("/photo/remove") == 1; }));
    EXPECT_EQ(LastBody("/photo/remove")["ImageUrl"], "https://photo.portal.test/w/1.jpg");

    // "Yes" shares the picture and keeps it.
    gm->StartCoroutine(gm->UploadCallback(5, *uploaded));
    gm->MessageYesNoConfirmer->BtnOK->Press();
    // Six seconds is longer than the limit used above, so a removal still pending would have shown
    // up by now. The count stays at 1, left from the unanswered question.
    RunFor(6, 0.1);
    ASSERT_FALSE(opener->Opened().empty());
    EXPECT_EQ(opener->Opened().back(), FacebookShare::ShareAddress(*uploaded));
    EXPECT_EQ(RequestsFor("/photo/remove"), 1u);

    // The slot themes' entry point does nothing but wait a frame.
    const size_t requests = server.RequestCount();
    // The coroutine must still be running right after the start and finished after one step.
    // Comparing the total request count rules out traffic to any path, not just the photo ones.
    auto handle = gm->StartCoroutine(gm->SharePhotoOnFaceBook(4, 1000));
    EXPECT_TRUE(engine.Routines().IsRunning(handle));
    Step();
    EXPECT_FALSE(engine.Routines().IsRunning(handle));
    EXPECT_FALSE(Shown(gm->MessageYesNoConfirmer));
    EXPECT_EQ(server.RequestCount(), requests);
}

}  // namespace
