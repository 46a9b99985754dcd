#include "sandbox/http/IdentityService.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <random>

#include "platform/crypto/Digest.h"

namespace Sandbox {

using json = nlohmann::json;

namespace {

// An 8 x 4 white picture: what the captcha endpoint shows.
constexpr const char* kCaptchaPng =
    "iVBORw0KGgoAAAANSUhEUgAAAAgAAAAECAYAAACzzX7wAAAAD0lEQVR4nGP4TwAw0F4BAOFkf4EPmMbcAAAAAElFTkSuQmCC";
constexpr const char* kCookieName = "ASP.NET_SessionId";

constexpr int kDone = 0, kOtpRequired = 2, kNicknameRequired = 3, kOtpInvalid = -7, kAccountExisted = -46,
              kCaptchaRequired = -1005, kLoginFailed = -1006, kCaptchaInvalid = -1012, kNotAuthorize = -1023,
              kInvalidData = -1004, kAccountNotFound = -50;

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

SandboxAnswer Envelope(json envelope) {
    SandboxAnswer a;
    a.status = 200;
    a.headers.emplace_back("Content-Type", "application/json; charset=utf-8");
    a.body = envelope.dump();
    return a;
}

SandboxAnswer Code(int code, std::string message = {}) {
    json e = {{"c", code}};
    if (!message.empty()) e["m"] = message;
    return Envelope(std::move(e));
}

// The current UTC time as the servers write dates ("yyyy-MM-ddTHH:mm:ss").
std::string NowText() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    return text;
}

// A text member of a JSON body, whatever the letter case of its key; empty when absent.
std::string Field(const json& body, std::string_view key) {
    if (!body.is_object()) return {};
    for (auto it = body.begin(); it != body.end(); ++it)
        if (Lower(it.key()) == Lower(key) && it->is_string()) return it->get<std::string>();
    return {};
}

}  // namespace

std::shared_ptr<IdentityService> IdentityService::FromJson(const json& config, std::string& error) {
    if (!config.is_object()) {
        error = "must be an object";
        return nullptr;
    }
    auto service = std::make_shared<IdentityService>();
    if (config.contains("captcha")) {
        if (!config["captcha"].is_string()) {
            error = "\"captcha\" must be a text";
            return nullptr;
        }
        service->SetCaptchaText(config["captcha"].get<std::string>());
    }
    if (config.contains("refusedAvatar")) {
        if (!config["refusedAvatar"].is_string()) {
            error = "\"refusedAvatar\" must be a text";
            return nullptr;
        }
        service->SetRefusedAvatar(config["refusedAvatar"].get<std::string>());
    }
    if (config.contains("users")) {
        if (!config["users"].is_array()) {
            error = "\"users\" must be a list";
            return nullptr;
        }
        for (const json& u : config["users"]) {
            if (!u.is_object() || !u.contains("username") || !u["username"].is_string() || !u.contains("password") ||
                !u["password"].is_string()) {
                error = "every user needs a \"username\" and a \"password\" text";
                return nullptr;
            }
            User user;
            user.password = u["password"].get<std::string>();
            user.captcha = u.value("captcha", false);
            if (u.contains("otp") && u["otp"].is_string()) user.otp = u["otp"].get<std::string>();
            if (u.contains("account")) {
                if (!u["account"].is_object()) {
                    error = "\"account\" must be an object";
                    return nullptr;
                }
                user.account = u["account"];
            }
            service->AddUser(u["username"].get<std::string>(), std::move(user));
        }
    }
    return service;
}

void IdentityService::AddUser(const std::string& username, User user) {
    std::lock_guard lock(mutex_);
    if (!user.account.contains("Username")) user.account["Username"] = username;
    if (!user.account.contains("AccountID")) user.account["AccountID"] = nextAccountId_++;
    users_[Lower(username)] = std::move(user);
}

void IdentityService::SetCaptchaText(std::string text) {
    std::lock_guard lock(mutex_);
    captchaText_ = std::move(text);
}

void IdentityService::SetRefusedAvatar(std::optional<std::string> avatar) {
    std::lock_guard lock(mutex_);
    refusedAvatar_ = std::move(avatar);
}

bool IdentityService::TokenValid(const std::string& token) const {
    std::lock_guard lock(mutex_);
    return tokens_.count(token) > 0;
}

int IdentityService::TokensIssued() const {
    std::lock_guard lock(mutex_);
    return tokensIssued_;
}

std::string IdentityService::LastCaptchaToken() const {
    std::lock_guard lock(mutex_);
    return lastCaptcha_;
}

std::vector<std::string> IdentityService::CodesSent() const {
    std::lock_guard lock(mutex_);
    return codesSent_;
}

std::optional<SandboxAnswer> IdentityService::Handle(const SandboxRequest& request) {
    const std::string path = Lower(request.path);
    const bool get = request.method == "GET", post = request.method == "POST";
    std::lock_guard lock(mutex_);
    if (post && path == "/api/account/authenticate") return Authenticate(request);
    if (post && path == "/api/account/authenotp") return AuthenOtp(request);
    if (post && path == "/api/account/sendsms") return SendCode(request, true);
    if (post && path == "/api/account/sendtavlo") return SendCode(request, false);
    if (get && path == "/api/account/getaccountinfo") return AccountInfo(request);
    if (get && path == "/api/account/checkauthen") return CheckAuthen(request);
    if (get && path == "/api/account/logout") return Logout(request);
    if (post && path == "/api/account/register") return Register(request);
    if (post && path == "/api/account/updatenickname") return UpdateNickname(request);
    if (post && path == "/api/account/updateavatar") return UpdateAvatar(request);
    if (get && (path == "/api/captcha/get" || path == "/api/profilecaptcha/get")) return Captcha();
    return std::nullopt;
}

std::string IdentityService::NewId(const char* prefix) {
    static thread_local std::mt19937_64 random{std::random_device{}()};
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(random()));
    return std::string(prefix) + "-" + std::to_string(nextId_++) + "-" + hex;
}

int IdentityService::CheckCaptcha(const json& body) {
    const std::string token = Field(body, "Verify");
    if (token.empty()) return kCaptchaRequired;
    auto it = captchas_.find(token);
    const bool known = it != captchas_.end() && it->second;
    if (it != captchas_.end()) it->second = false;  // a captcha answers once
    if (!known || Field(body, "Captcha") != captchaText_) return kCaptchaInvalid;
    return kDone;
}

std::string IdentityService::OpenSession(const std::string& username, Session::Stage stage, SandboxAnswer& answer) {
    const std::string id = NewId("session");
    sessions_[id] = Session{username, stage};
    answer.headers.emplace_back("Set-Cookie", std::string(kCookieName) + "=" + id + "; path=/; HttpOnly");
    return id;
}

SandboxAnswer IdentityService::SignedIn(const std::string& sessionId, SandboxAnswer answer) {
    Session& session = sessions_[sessionId];
    session.stage = Session::Stage::SignedIn;
    const std::string token = NewId("bearer");
    tokens_[token] = sessionId;
    ++tokensIssued_;
    answer.body =
        json{{"c", kDone}, {"m", token}, {"p", {NewId("voice")}}, {"d", users_[session.username].account}}.dump();
    return answer;
}

std::optional<std::string> IdentityService::SessionOf(const SandboxRequest& request) const {
    const std::string cookies = request.Header("Cookie");
    const std::string key = std::string(kCookieName) + "=";
    size_t at = cookies.find(key);
    if (at == std::string::npos) return std::nullopt;
    at += key.size();
    const size_t end = cookies.find(';', at);
    const std::string id = cookies.substr(at, end == std::string::npos ? std::string::npos : end - at);
    if (!sessions_.count(id)) return std::nullopt;
    return id;
}

std::optional<std::string> IdentityService::BearerUser(const SandboxRequest& request) const {
    const std::string header = request.Header("Authorization");
    const std::string scheme = "Bearer ";
    if (header.rfind(scheme, 0) != 0) return std::nullopt;
    auto it = tokens_.find(header.substr(scheme.size()));
    if (it == tokens_.end()) return std::nullopt;
    auto session = sessions_.find(it->second);
    if (session == sessions_.end()) return std::nullopt;
    return session->second.username;
}

SandboxAnswer IdentityService::Authenticate(const SandboxRequest& request) {
    const json body = json::parse(request.body, nullptr, false);
    const std::string username = Lower(Field(body, "Username"));
    auto it = users_.find(username);
    const std::string password = Field(body, "Password");
    if (it == users_.end() || password != it->second.password ||
        Field(body, "Md5Password") != Platform::Crypto::Md5Hex(password))
        return Code(kLoginFailed);
    User& user = it->second;
    if (user.captcha) {
        if (int code = CheckCaptcha(body); code != kDone) return Code(code);
    }
    if (user.otp) {
        SandboxAnswer answer = Envelope({{"c", kOtpRequired}, {"p", {Field(body, "Username")}}});
        OpenSession(username, Session::Stage::AwaitingOtp, answer);
        return answer;
    }
    if (!user.account.contains("Nickname") || !user.account["Nickname"].is_string() ||
        user.account["Nickname"].get<std::string>().empty()) {
        SandboxAnswer answer = Code(kNicknameRequired);
        OpenSession(username, Session::Stage::AwaitingNickname, answer);
        return answer;
    }
    SandboxAnswer answer = Code(kDone);
    const std::string id = OpenSession(username, Session::Stage::SignedIn, answer);
    return SignedIn(id, std::move(answer));
}

SandboxAnswer IdentityService::AuthenOtp(const SandboxRequest& request) {
    const auto id = SessionOf(request);
    if (!id || sessions_[*id].stage != Session::Stage::AwaitingOtp) return Code(kNotAuthorize);
    const json body = json::parse(request.body, nullptr, false);
    const User& user = users_[sessions_[*id].username];
    if (!user.otp || Field(body, "Otp") != *user.otp) return Code(kOtpInvalid);
    return SignedIn(*id, Code(kDone));
}

SandboxAnswer IdentityService::SendCode(const SandboxRequest& request, bool sms) {
    const json body = json::parse(request.body, nullptr, false);
    const std::string username = Lower(Field(body, "Username"));
    auto it = users_.find(username);
    if (it == users_.end() || !it->second.otp) return Code(kAccountNotFound);
    std::string record = (sms ? "sms:" : "tavlo:") + username;
    if (sms) {
        const auto service = body.is_object() ? body.find("ServiceID") : body.end();
        record += ":" + (service != body.end() && service->is_number_integer() ? std::to_string(service->get<int64_t>()) : "");
    }
    codesSent_.push_back(std::move(record));
    return Code(kDone);
}

SandboxAnswer IdentityService::AccountInfo(const SandboxRequest& request) {
    const auto user = BearerUser(request);
    if (!user) return Code(kNotAuthorize);
    return Envelope({{"c", kDone}, {"d", users_[*user].account}});
}

SandboxAnswer IdentityService::CheckAuthen(const SandboxRequest& request) {
    std::optional<std::string> sessionId;
    const std::string header = request.Header("Authorization");
    if (header.rfind("Bearer ", 0) == 0) {
        auto it = tokens_.find(header.substr(7));
        if (it != tokens_.end()) sessionId = it->second;
    }
    if (!sessionId) sessionId = SessionOf(request);
    if (!sessionId || sessions_[*sessionId].stage != Session::Stage::SignedIn) return Code(kNotAuthorize, "not signed in");
    const std::string token = NewId("bearer");
    tokens_[token] = *sessionId;
    ++tokensIssued_;
    return Envelope({{"c", kDone}, {"m", token}});
}

SandboxAnswer IdentityService::Logout(const SandboxRequest& request) {
    if (const auto id = SessionOf(request)) {
        std::erase_if(tokens_, [&](const auto& t) { return t.second == *id; });
        sessions_.erase(*id);
    }
    return Code(kDone);
}

SandboxAnswer IdentityService::Register(const SandboxRequest& request) {
    const json body = json::parse(request.body, nullptr, false);
    const std::string name = Field(body, "userName");
    const std::string password = Field(body, "Password");
    if (name.empty() || password.empty()) return Code(kInvalidData);
    if (int code = CheckCaptcha(body); code != kDone) return Code(code);
    if (users_.count(Lower(name))) return Code(kAccountExisted);
    User user;
    user.password = password;
    user.account = {{"AccountID", nextAccountId_++}, {"Username", name}, {"CurrencyID", 1}, {"LastChange", NowText()}};
    users_[Lower(name)] = std::move(user);
    SandboxAnswer answer = Code(kNicknameRequired);
    OpenSession(Lower(name), Session::Stage::AwaitingNickname, answer);
    return answer;
}

SandboxAnswer IdentityService::UpdateNickname(const SandboxRequest& request) {
    const auto id = SessionOf(request);
    if (!id) return Code(kNotAuthorize);
    const json body = json::parse(request.body, nullptr, false);
    const std::string nickname = Field(body, "nickname");
    if (nickname.empty()) return Code(kInvalidData);
    users_[sessions_[*id].username].account["Nickname"] = nickname;
    return SignedIn(*id, Code(kDone));
}

SandboxAnswer IdentityService::UpdateAvatar(const SandboxRequest& request) {
    const std::string header = request.Header("Authorization");
    auto token = header.rfind("Bearer ", 0) == 0 ? tokens_.find(header.substr(7)) : tokens_.end();
    if (token == tokens_.end() || !sessions_.count(token->second)) return Code(kNotAuthorize);
    const json body = json::parse(request.body, nullptr, false);
    const std::string avatar = Field(body, "Avatar");
    const bool number = !avatar.empty() && avatar.size() <= 4 &&
                        std::all_of(avatar.begin(), avatar.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!number || avatar == refusedAvatar_) return Code(kInvalidData);
    const std::string sessionId = token->second;
    users_[sessions_[sessionId].username].account["Avatar"] = avatar;
    const std::string fresh = NewId("bearer");
    tokens_[fresh] = sessionId;
    ++tokensIssued_;
    return Envelope({{"c", kDone}, {"m", fresh}});
}

SandboxAnswer IdentityService::Captcha() {
    const std::string token = NewId("captcha");
    captchas_[token] = true;
    lastCaptcha_ = token;
    return Envelope({{"c", kDone}, {"d", {token, kCaptchaPng}}});
}

}  // namespace Sandbox
