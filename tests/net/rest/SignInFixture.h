#pragma once
// The sign-in tests' fixture: a Connector on the app core's object next to a recording stand-in of
// the app core, stand-ins of the sign-in forms in the scene, a sandbox HTTP server with the
// identity service, and a loaded configuration whose endpoints point at that server.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "net/NetFixtures.h"
#include "net/rest/Connector.h"
#include "net/config/LoadedConfig.h"
#include "net/rest/SignInScreens.h"
#include "platform/engine/core/AppInfo.h"
#include "platform/engine/core/GameObject.h"
#include "sandbox/http/HttpSandbox.h"
#include "sandbox/http/IdentityService.h"
#include "platform/http/HttpClient.h"
#include "support/EngineTest.h"
#include "support/SandboxSeen.h"

namespace NetTest {

// Records what the connector asks of the app core, one line a call.
class RecordingHost : public Platform::Component, public IConnectorHost {
public:
    std::vector<std::string> calls;
    std::optional<AccountModel> account;

    void SetAccountInfo(std::optional<AccountModel> a) override {
        account = std::move(a);
        calls.push_back("account");
    }
    void UpdateAccountInfo() override { calls.push_back("update"); }
    void LoginOK(bool isRegister) override { calls.push_back(isRegister ? "loginok:register" : "loginok"); }
    void LoginOTP(const std::string& user) override { calls.push_back("otp:" + user); }
    void ShowLoginFail(const std::string& m) override { calls.push_back("fail:" + m); }
    void OnLogout() override { calls.push_back("logout"); }
    void ShowMessage(const std::string& m, float) override { calls.push_back("toast:" + m); }
    void ShowLoading() override { calls.push_back("loading"); }
    void HideLoading() override { calls.push_back("hide"); }
};

// The login form, the profile window and the voice manager, recording into one list.
class RecordingScreens : public Platform::Component,
                         public ILoginForm,
                         public IProfilePanel,
                         public IVoiceTokenHolder {
public:
    std::vector<std::string> calls;
    std::optional<Platform::Picture> captcha;

    void SetMessage(const std::string& m) override { calls.push_back("form:" + m); }
    void setCaptchaTexture(const Platform::Picture& p) override {
        captcha = p;
        calls.push_back("captcha");
    }
    void ShowUpdateProfile() override { calls.push_back("nickname"); }
    void SetVoiceToken(const std::string& t) override { calls.push_back("voice:" + t); }
};
// The registration form.
class RecordingRegisterForm : public Platform::Component, public IRegisterForm {
public:
    std::vector<std::string> messages;
    void SetMessage(const std::string& m) override { messages.push_back(m); }
};

class SignInFixture : public Platform::Testing::EngineTest {
protected:
    void SetUp() override {
        SetUpNet();
        savedApp_ = Platform::AppInfo::Get();
        Platform::AppInfo app;
        app.deviceId = "device-1";
        Platform::AppInfo::Set(app);
        identity = std::make_shared<Sandbox::IdentityService>();
        ASSERT_TRUE(server.Start());
        auto* core = Platform::GameObject::Create("GameManager");
        host = core->AddComponent<RecordingHost>();
        connector = core->AddComponent<Connector>();
        screens = Platform::GameObject::Create("Forms")->AddComponent<RecordingScreens>();
        registerForm = Platform::GameObject::Create("Register")->AddComponent<RecordingRegisterForm>();
        LoadConfig();
    }
    void TearDown() override {
        server.Stop();
        Platform::AppInfo::Set(savedApp_);
        TearDownNet();
    }

    // The identity service after the test's own routes (add those first).
    void ServeIdentity() { server.AddHandler(identity); }

    void LoadConfig() {
        auto config = std::make_shared<GameConfig>();
        config->DomainConfig = DomainConfig(DomainType::PUBLIC);
        DomainConfig& d = *config->DomainConfig;
        const std::pair<std::optional<std::string> DomainConfig::*, const char*> endpoints[] = {
            {&DomainConfig::LoginUrl, "/api/account/authenticate"},
            {&DomainConfig::AuthenOtpUrl, "/api/account/AuthenOTP"},
            {&DomainConfig::LoginFB, "/api/mobile/facebooklogin"},
            {&DomainConfig::LoginGoogle, "/api/mobile/googlelogin"},
            {&DomainConfig::LogoutUrl, "/api/Account/logout"},
            {&DomainConfig::CheckAuthenUrl, "/api/account/CheckAuthen"},
            {&DomainConfig::RegisterUrl, "/api/Account/register"},
            {&DomainConfig::UpdateNicknameUrl, "/api/Account/UpdateNickName"},
            {&DomainConfig::UpdateAccountUrl, "/api/Profile/UpdateSecurityInfo"},
            {&DomainConfig::GetAccountInfoUrl, "/api/Account/GetAccountInfo"},
            {&DomainConfig::TranferAccountConfirm, "/api/Payment/TransferAccoutConfirm"},
            {&DomainConfig::UpdateAvatar, "/api/Account/UpdateAvatar"},
            {&DomainConfig::GetCaptchaUrl, "/api/Captcha/Get?length=4&height=30&width=86"},
            {&DomainConfig::GetAccountCaptcha, "/api/Captcha/Get?length=4&width=80&height=26"},
            {&DomainConfig::GetCaptchaGame, "/api/Captcha/Get?length=4&height=30&width=86"},
            {&DomainConfig::IapGetListProduct, "/api/Payment/GetListIapItem"},
            {&DomainConfig::IapCreateOrder, "/api/Payment/CreateIapOrder"},
        };
        for (const auto& [member, path] : endpoints) d.*member = server.BaseUrl() + path;
        LoadedConfig::Set(config);
    }

    // Answers `method` `path` with the JSON text `body` (after `delay` seconds).
    void Answer(const std::string& method, const std::string& path, std::string body, double delay = 0) {
        server.AddRoute(method, path, [body, delay](const Sandbox::SandboxRequest&) {
            auto a = Sandbox::SandboxAnswer::Text(200, body, "application/json");
            a.delaySeconds = delay;
            return a;
        });
    }

    // Frames until the server has received `count` requests and the client has nothing in flight
    // (every answer's handler has run), then a few more for what the handlers start.
    bool WaitForRequests(size_t count) {
        auto& http = engine.Service<Platform::Http::HttpClient>();
        if (!RunUntilReal([&] { return server.RequestCount() >= count && http.InFlight() == 0; })) return false;
        for (int i = 0; i < 20; ++i) Step(0);
        return true;
    }
    // The body of the last request to `path` as JSON, members in the order sent (null when none).
    nlohmann::ordered_json LastBody(const std::string& path) const {
        auto all = server.Requests();
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if (it->path == path) return nlohmann::ordered_json::parse(it->body, nullptr, false);
        return nullptr;
    }

    std::string WhatWasSeen() const override { return Platform::Testing::RequestsSeen(server); }
    Sandbox::HttpSandbox server;
    std::shared_ptr<Sandbox::IdentityService> identity;
    RecordingHost* host = nullptr;
    Connector* connector = nullptr;
    RecordingScreens* screens = nullptr;
    RecordingRegisterForm* registerForm = nullptr;

private:
    Platform::AppInfo savedApp_;
};

}  // namespace NetTest
