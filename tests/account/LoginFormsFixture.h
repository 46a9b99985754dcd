#pragma once
// The lobby scene with the account screens' sign-in forms, against the sandbox identity service
// on a loopback port: a captcha player, a second-factor player and a plain one. Tests may answer
// a path themselves before the identity service does (Answer).

#include <functional>
#include <map>
#include <set>
#include <memory>
#include <mutex>
#include <string>

#include "account/LoginForms.h"
#include "core/Utils.h"
#include "account/LoginManager.h"
#include "account/LoginOTP.h"
#include "lobby/LobbyFixture.h"
#include "platform/http/HttpClient.h"
#include "sandbox/http/HttpSandbox.h"
#include "sandbox/http/IdentityService.h"

class LoginFormsFixture : public LobbyFixture {
protected:
    static constexpr const char* kCaptchaText = "4821";
    static constexpr const char* kCode = "246810";

    LoginFormsFixture() {
        LoginForms::Install();
        identity = std::make_shared<Sandbox::IdentityService>();
        identity->SetCaptchaText(kCaptchaText);
        Sandbox::IdentityService::User careful{.password = "pw-careful", .captcha = true};
        careful.account = {{"Nickname", "Careful"}, {"CurrencyID", 1}};
        identity->AddUser("careful", careful);
        Sandbox::IdentityService::User guarded{.password = "pw-guarded", .otp = std::string(kCode)};
        guarded.account = {{"Nickname", "Guarded"}, {"CurrencyID", 1}};
        identity->AddUser("guarded", guarded);
        server.AddRoute("*", "/test/*", [this](const Sandbox::SandboxRequest& r) { return Scripted(r); });
        server.AddHandler(identity);
        EXPECT_TRUE(server.Start());
    }
    ~LoginFormsFixture() override { server.Stop(); }

    // The configuration: every sign-in endpoint on the sandbox (`overrides` below /test/ instead).
    std::shared_ptr<GameConfig> Config(bool useAppOtp = false, int inReview = 0) {
        auto config = EveryGame();
        config->UseAppOTP = useAppOtp;
        config->InReview = inReview;
        config->DomainConfig = DomainConfig(DomainType::PUBLIC);
        DomainConfig& d = *config->DomainConfig;
        const std::string base = server.BaseUrl();
        d.LoginUrl = base + "/api/account/authenticate";
        d.AuthenOtpUrl = base + "/api/account/AuthenOTP";
        d.GetAccountInfoUrl = base + "/api/Account/GetAccountInfo";
        d.CheckAuthenUrl = base + "/api/account/CheckAuthen";
        d.LogoutUrl = base + "/api/Account/logout";
        d.GetCaptchaUrl = base + "/api/Captcha/Get?length=4&height=30&width=86";
        d.GetAccountCaptcha = base + "/api/Captcha/Get?length=4&width=80&height=26";
        d.GetSmsOtpNotLogin = base + "/api/Account/SendSMS";
        d.GetTavloOtpNotLogin = base + "/api/Account/SendTavlo";
        return config;
    }

    // Answers the scripted path `/test/<name>` with `body` (status 200); the endpoint `member`
    // is pointed at it.
    void Answer(std::optional<std::string> DomainConfig::*member, const std::string& name, std::string body) {
        {
            std::lock_guard lock(mutex_);
            scripted_["/test/" + name] = std::move(body);
        }
        (*GameManager::GameConfig()->DomainConfig).*member = server.BaseUrl() + "/test/" + name;
    }

    // The next request to `/test/<name>` is answered only when Release(name) is called: an answer
    // that arrives after a later request's.
    void HoldNext(const std::string& name) {
        std::lock_guard lock(mutex_);
        holdNext_.insert("/test/" + name);
    }
    void Release(const std::string& name) {
        std::function<void()> release;
        {
            std::lock_guard lock(mutex_);
            auto it = held_.find("/test/" + name);
            if (it == held_.end()) return;
            release = std::move(it->second);
            held_.erase(it);
        }
        release();
    }
    bool Held(const std::string& name) {
        std::lock_guard lock(mutex_);
        return held_.count("/test/" + name) > 0;
    }
    size_t HeldCount() {
        std::lock_guard lock(mutex_);
        return held_.size();
    }

    LoginManager& Form() { return *Find("Canvas/PanelLogin")->GetComponent<LoginManager>(); }
    LoginOTP& OtpForm() { return *Find("Canvas/PanelLoginOTP")->GetComponent<LoginOTP>(); }
    Platform::InputField* Field(const std::string& path) { return Find(path)->GetComponent<Platform::InputField>(); }
    std::string Message() { return Form().txtLoginMessage->GetText(); }
    bool MessageShown() { return Form().txtLoginMessage->GetGameObject()->ActiveInHierarchy(); }
    bool CaptchaShown() { return Shown("Canvas/PanelLogin/InputCaptcha") && Shown("Canvas/PanelLogin/ImgCaptcha"); }
    std::string Toast() { return Core()->Message ? Core()->Message->Content->GetText() : std::string(); }
    static std::string Phrase(const char* key) { return VerrinLocalization::GetTranslationText(key); }
    // What a server code's key shows ("me-46": the code's text, or the generic failure text when
    // the tables have none).
    static std::string CodeText(const char* key) {
        const std::string k(key);
        if (k.rfind("me", 0) == 0 && k.size() > 2 && k.find_first_not_of("-0123456789", 2) == std::string::npos)
            return Utils::MappingMessage(static_cast<int32_t>(std::stol(k.substr(2))));
        return Phrase(key);
    }

    // Frames (real time for the sandbox) until `done` holds.
    bool Until(const std::function<bool()>& done) { return RunUntilReal(done, 15); }
    // Frames until the sandbox has `count` requests to paths containing `part` and a few more.
    // The answers are waited for: every request in flight but a held one has ended (what an answer
    // asks next, a new captcha, included), then a few frames for what they start.
    bool UntilRequests(const std::string& part, size_t count) {
        if (!Until([&] { return Requests(part) >= count; })) return false;
        auto& http = engine.Service<Platform::Http::HttpClient>();
        if (!Until([&] { return http.InFlight() <= HeldCount(); })) return false;
        int frames = 0;
        RunUntilReal([&] { return ++frames > 20; });
        return true;
    }
    size_t Requests(const std::string& part) const {
        size_t n = 0;
        for (auto& r : server.Requests()) n += r.path.find(part) != std::string::npos;
        return n;
    }
    nlohmann::json LastBody(const std::string& part) const {
        auto all = server.Requests();
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if (it->path.find(part) != std::string::npos) return nlohmann::json::parse(it->body, nullptr, false);
        return nullptr;
    }
    bool SignedIn() { return Core()->Connector->IsLogin; }
    bool LoadingShown() { return Core()->Loading && Core()->Loading->ActiveInHierarchy(); }

    // The header's small form.
    void HeaderLogin(const std::string& user, const std::string& password) {
        Field("Canvas/Header/Frame/HeaderBeforeLogin/InputUserName")->SetText(user);
        Field("Canvas/Header/Frame/HeaderBeforeLogin/InputPassword")->SetText(password);
        HeaderManager::Instance()->Login();
    }

    Sandbox::HttpSandbox server;
    std::shared_ptr<Sandbox::IdentityService> identity;

private:
    Sandbox::SandboxAnswer Scripted(const Sandbox::SandboxRequest& r) {
        std::lock_guard lock(mutex_);
        auto it = scripted_.find(r.path);
        if (it == scripted_.end()) return Sandbox::SandboxAnswer::Text(404, "");
        auto answer = Sandbox::SandboxAnswer::Text(200, it->second, "application/json");
        if (holdNext_.erase(r.path)) {
            const std::string path = r.path;
            answer.hold = [this, path](std::function<void()> release) {
                std::lock_guard lock(mutex_);
                held_[path] = std::move(release);
            };
        }
        return answer;
    }
    std::mutex mutex_;
    std::map<std::string, std::string> scripted_;
    std::set<std::string> holdNext_;
    std::map<std::string, std::function<void()>> held_;
};
