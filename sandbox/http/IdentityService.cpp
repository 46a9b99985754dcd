#include "sandbox/http/IdentityService.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <random>

#include "platform/crypto/Digest.h"

namespace Sandbox {

using json = nlohmann::json;

namespace {

// What the captcha endpoint shows: an 86 x 30 picture of the demo's captcha text "4821" in
// coloured digits on a speckled light ground, crossed by two lines, as a player sees one.
constexpr const char* kCaptchaPng =
    "iVBORw0KGgoAAAANSUhEUgAAAFYAAAAeCAIAAAA5P36hAAAQ9klEQVR42pWZPYsuW7X9+5Pc+H4I43+sYCCCigbHQBBM5AgKRgZyFUU5"
    "giYKmqhgpomRiH6Jen9Za8653l+rwjue/zm3n75764HbFHvT3dVVtcaac47fqOelXkqH+Qc/+EGileOkmy15oLQEOoJdsx+ztXwp6qyr"
    "1WXqRVVvQjGmrNlOTKa6nfrZwhysGDMkI9GN6lJVTL5Vb8rmSbFqxHSdXsQXUpabM7FOyp+KtyyU743dqoPVfnPWGMctjIy78OHdooPi"
    "64hGeqUkhs0okdhraw9xa2xHSYO7xflRyWKChHszYTa0Zz/rsNsyxm5Cl3Yvtp5NJKdRmeGb3/ymr/xiig5iSprjZVM89M2BiBPkUKUN"
    "Dk98rYnO3KjLQmxrPSweOqlsN+OOGJSh08Td9Kk8br+KVfpaSmRHh3hKaVdM3ioqNtOQi3HV9rgw5Etz8sJhh6bKKWyGS0OKo46UeIld"
    "//GPf8xkxRt/n0zKRFxlTG3xiZwzUkdO3NPo3OEzd2t8Vp6Iimk0MnThXUhTs8nNhbjRrC+pVXPcv/a1r6m6Y1NV3F+6DFi2ufde8Dem"
    "56VVpWUIbfCi9U3Onjmt1tvK/POf/9y2U8lenOld6U6dptw34wcXTL3X73//++Ya//KXv+i8cxPXVuLNJuK8oCJUFkPMmfnWTVaqh8pU"
    "45rvo/oVqmk+pK41TS0MymLboZQou7GZxO6RzxwXaG385JIu9vT5yHEO/TQorHuMYfNOpzBoGr2xcm06z7la3048lQuDhMmY3aXZCbdL"
    "rJ1I5MWaKUGFOqZMLR+uChSyYS5W53v+8Y9/LNfcHFczajd6Fifnf/6/j7785S/jX1eOZCdpUzO2G0kFl7b5HqrfokgxlGklUi7Pgc5S"
    "JZhZlzGFWee1VfP3v/+9pLOIsbdJdaK0NiZdlv/45mf+3SHWaLvpvigzOT6pUMmTJ+GLa9Oh2Bhna1aLu5a1+F1hJ1D2944LNxZKyoap"
    "RNP8kaL54IMPTKeX5FS4DibyeddRp8ukS3/44YfhPnXS5I242V9oAdF2wSBwlbD4jw+xpPoEdXDv7FfUs/Qzxo0f/TaoeqRkHQYH+jyf"
    "oZGS+ac//WkrnIO1dtWoBWwpb1wmU87OYsIZ6v4pEiRa0KS24EnWSmu6ja9j5kP7yQrmlVSahMl6zLQxxikX7eXQGf2ooztYZsF54dRl"
    "5rK7Nth7e3F2CwUjYKxF6N7+/Oc/19u6PlayptvstGOqyZp0qHsslrRsrxJkXEhm42wniZF8o2gPb7d4b9Q2bbg0SxkKDp4g0OTyEUSV"
    "i2qdo7fQvT+6Y/GyhNtg/0PHvs2fJoHj3kWHM/FueGQao2MVj2j3Hiepxz/+8Q9Kg+rGd875bAWz/EBnoeIkrYIudhNhcNBm0mM5JOcL"
    "8cJxRDObKvEefV6rzLGuVESzpbhhWNakMeFfV/56UNfoNOaDZEp9ZKMlS/KzSWKL+eg/P/PvDlQmebFdebiIo3pTCPK6zhBHVwfJs8Pw"
    "46NZIwwLOLXXr+eo29o8JI+G3zPN8CY4S3F74z2Z88PP/NfHR06wGGP6lklbv3DTqIpmhi/+z5d2y4vjJdkdLuB5wmyHH8R4lht1oXxS"
    "NUztZl83Cfv7EhR/9rxaPq3FmjELVCkWlqfrlO7jUySgawjO6HRWY5rRIYwoh9flWdoFgiaqcIO8xDiEsHa/J3lKEJ2UNokfIy/BnfbC"
    "iN0aD57n5LZXCVyY4Sme7Bf/95eSwaGJZTJheSlGpabYrN7oX3/4mY+PSmOA8cNC8q6qrWmtvL0vgb5hFCiBkTu2i1ybqh2NsRZjs+5f"
    "+cpX/p0E6t7lhpuaVtBoujRO8SmBoAfrRn7o9dGezR24bHSwYXo9p6LsO4d7slWVirE4s7HJbqnhkR4SvLNmZzCn4eWnClquIbVDV9i8"
    "jZd5qbhNW1Tj4mdfFucelvuqBY7XBWOuGG+AN68/cW32Gf48AzP8xdIOTP7XdTYvJk4lU5BFSKXr8LKDLFSY35TD3KxEhsTKlRMs8JOf"
    "/EQymnJjO3TZxejmdJcxyJri0yxQJg5A0ebGpvTJX/s7a/64CkLW8EsFxxWw0BTgW551U+0Cy0y5osbHlz/84Q+Z99/85jclSS+j8pza"
    "ENOO9lNGGZG3cvRrdbI8Z8FlS+DOZ2y7izBGFdr6ujwGVj5c4OxyGq9DVFKWmPDvc0wkN+V4yL24WxMBqyYNNLwJS8LDaRQXJkI7UVCl"
    "rIHWVwm++N4X+uW1/l+PEI7Ytu6m2K0Dm7gh+913qRhG4ewgN7EvMMZ0z92vsey+YQ176uwuWMhsb/7d73737PxreSsHDpOW/GjUDWUf"
    "+gqaYm9fl4eFwSB/9rOfZcOwS4qivMQssS7Pc8KJ6ZShYB19NalP+sY8popHtxtVJTRx3Eqe31kwSNrV3fnDlQ11BOZRt3pfgk4wjs1Y"
    "FO+g+dQAJ2Co2GoNg9Pa0gy/tKo1eMbPGS4fRjyxrYaCcv6524EBPwtGnYoDpnctn/zqrRyOTu9X/7YRrCl+a7eYPrt7KRaGPWWHBT8l"
    "QOv5S3u39biLzOmaHqNBTqjwzpqfUyCNXVRkCvbktpg8qjjruBSDpACRR3fxqwRf/epXOy5OxmXVvfn1r3+t62Yb20swyBqc+1Iv8Sbr"
    "ZlyL0CEgZA+YPtNtVXkiUA7D17/+dX9Zm3TKY03y+qvajbpn2OdbOT5eHliD7/NPf/oTIsbnPve5DDdyK6Y6wOY5C9zYDNj/JNbvrDmn"
    "LV4jBoHzp6QnLMAvddr9g0FJrtOasxHBNi16B30bHr3zKgHYo4UNm+5QNV4Zf7Y+K/cA355ZrjHa9QVZzciihShgQh/gPMsjEptv83Od"
    "hHobcjvRnNLWUD9hhF/96lfOAuzG1gXPpOPgy8ML3+mXb3zjG0hIyeGa1Mpk2yfN8m5t06jsQHzYpkui7LbWN1+RkuaUp1cJmh3KPaCf"
    "JT5mlhFt7J7AJOC/bFRWX/jCF14lIDpA6SabXBfdBsQfjhT6puqpEeRQbnF4UbeOF2BuBj/ZBBXBDyt6B6P+fRf8lAOwB/IL0fi2fOlL"
    "XwpOS/lk8qMaX+V4XTCmzGPYokYJlLZ3eAqZCIDNI4CSK8bYot0TliGfdaqzceWxDbDJhD7GT8D8PBB6FJV7rVGW7s6WzHMciKSA/I4a"
    "38G4f/vb31o6jEFsB1ODBraXlI5WH3cNaS5tDtcCsAe6RRr+TxK0y+h7s3Hr+ZQLpsvFne/s8zsF0tHxZdZ2sAi2Zu1pgMMhs9V7bGWu"
    "IF96uiCYB4moic6RMbmCG2y0McDYx5x2uleArLnV45JtLvVJR8HBmk5Eg1iWhlbmR3awfkdOtX4Afb0o/DIIzMv2w+Q1I1oDV65ReP+/"
    "SdC2LOv7a/53R+nnx0L8/ve//4TH2ilxagAgPkuUcO+6mCcI5Id94jnJGczzXnSqgHcEnAHxWUeb2qhRVvBgP7b0NMh2TwJwuncbyHtd"
    "+laghRzuOmuQ733vey8EPjcn+pyzjn2ga3wwFi9kVOwY45oqGcTFrGA8DiwYdwDMx8t+35xR1vmi13U63qKdEZxjWGFy2CPmXeEIb84x"
    "W4PFdX5bIE8Q9rj/lB9ANdiCKYCoc9CtxR29zQQ07hSvFQPbWEFDkQFfUTbrk5G7TgloIC3tIQy1wUpstzN66lvf+pYWDVPEgJ2sObo9"
    "beHIo72Rc9B1K90HtyFb0BX4bIvm3cJ+MHJklTjTYVn5Mpcu3J5o4Ipi7F6CL7Im8XSg5tB6uT8l0Ohe1GdFvKF4Lz6Mnse3cqhrCQme"
    "g/iHwIpAqfy1BT/2OuS+xSAuArGBx2zMWsucy+n4eJpCE5XWckEhBD7UP2ObS9yhXQqYCPNL4aXRGdhyxMlDogGmEJpBR/VreWfNPh4O"
    "0CDT85XBPX/nO9/BgEGNtDy6zEzqmQgvVTxQTGqfyKDFJJEEmvW9v8kLWzEYojYYRmxXdql9e5sX3srx3e9+V2FWE+CeTR3Q1VJGSwPL"
    "GtEgZYH5SwT26DezAPLZmhdGpTw8Gd+tti8OThGEL4Rlu2BN6MxQYa3vJiq5wDNzQUyyyGHGXoe6JBlRZJ9TIGrpB8Ocrjm0CSq8Ls/c"
    "OvPwi1/8IiWNcV/RTUYJ2OaNTMUeHY+SsZ9TsP/ilRG84+23/6tA4pHvobUJaeevf/0rglBLM5mp8fKUoGjNi8EWF3DEJnHveQ+sWkYs"
    "OUm2FzCZr+ppzsG6YnLUKF5Hc2CSeqq6t2Cyh/Eglu+1AyX1qwQ9G+MmmEirsB9s0Pi6vHCDsMbSB0uW/d6SshbB44xvzvE0eVQHbhQ0"
    "ZfmU9yXvH2/lEL+5AkZcE43JP6ughcFd9vEK6+G1Y2EiNymgcZnatVq/vEC2Dgq4rYZb0An+cyQOsHEh/BqLNV9cwF88kqCdjxD0L3/5"
    "Sx3kTWRGVjUxzAKfrlsJ5re//e0nywsK/P54q51FCiWa6PG6dcjyDIs4x9cJo6ReG4fzUxb8wx/+8J2f9Gh6HPq9Vaff4bE3EpiKQe4m"
    "zAstjDSlgwJxUFbBDtLGF4NGtVME/7EyeQkes2qtILO4RqOxN5E2W2bHpC2lyxLW6U+2M92bJ528dYBCenxY4DqyDdKH7Wkx9+jvMZbh"
    "85///L/zRUAOXwcCkrGzhD34jWUoCN95LVF99NFH9Z5cWCLvzU/IcimyyAhAUsUott0s1c/dLqYyW+N47UhE//O+5F/KUfpRwNRl02GK"
    "EVFwgRu8SN9VNK0b7LSzS7kfr2I4wDakw2ntbgVB7eioEbckP4VKj7CE2onY0uHxToU3hCift5SPStjJTTXQxugxX9P2KWiASEYNhke4"
    "eEJn2qVnVYTNfWj0jj2dlceHK1gzDbqfURiPB78QOkD+P/rRjxCQvEFla0bEMqq0jd3yfl58K4dGkAgGK4p1M5d4P79wxsYpuY5sd8kw"
    "jpHaYBhZCLNN1bJnt0Y/8GNeI24IGJ7aAdKssFaP2+4p7OYeYMquzIbUhx9+qEVlRGCSHB4G+dnPfvZfSmDbTt3oC+Wlfdzchc1fO1Fu"
    "j8+dxCq+9oKQ7Y8HufPKnUMHDqiULZyrpg0TS9wgdghZa7uAzSqf70vwZAR6vv7AjOwZfswv6T5iN7XrykuCzqz9dRSEUCATWK0KTMhU"
    "8AZXM1ezCmEcUo4AEjTOnvICg9FZl4sRVerFuSIRbtofPVqUg3ZDvZbednF7T3vmLdjHXYyZ4COmbwlRh0QIwHcY+E59vK17vNWI4wcf"
    "fFBFchwdiqI/PmLSlynpDBfg/gx5Mm5B0M4ysUyQoFyLcnMsu6sGdGAdNmxNmZxnGJ9heMFSo0Wit+0MYc91KpFejFPYARRTNDsjPzuO"
    "4M2KuWpr2R7vLc1JeaHrMHjuZiGVQS9hw+OpzOJkUMFEMtoACoYUT0jZ3F4eHwTttXLxIJAluBWrYlD/re09psdL6klZqsUiC3JZWyYM"
    "rZxXnwcE1oR4TwwO0hYVqnRBoELJQMETT1vi0f1s2uNjkhLE/n/CIUDn400sEHBV9ihBKbuBILsbQQ0ofptH0GHrShBJ0/Htb3+7Y9cr"
    "TBFoGNZAi5jVC/ZjKY8QCpY+030iZnp0+zVj2cxCXuWbezfQ29GjGnt/oETHIgsVM8V7r22o3UaEWE+ubAB7/FWAZG7OZlEdEGlAEOQO"
    "JGvyVByphqC3WD9COCRC9holwKjSYEuZhScAtZcl9hn/+a4Vrb3AYnHCZuHQaXKNzIVnRr9uxdngBwTNiAnqt3yNHumzLwDTf/7zn9y0"
    "dSvU7NfDEUDL/w1m3I29YYjgqAAAAABJRU5ErkJggg==";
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
    if (post && path == "/sandbox/books") return KeepBooks(request);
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

SandboxAnswer IdentityService::KeepBooks(const SandboxRequest& request) {
    const json books = json::parse(request.body, nullptr, false);
    if (!books.is_object() || !books.contains("AccountID")) return Code(kInvalidData, "no account named");
    for (auto& [name, user] : users_) {
        if (user.account.value("AccountID", json()) != books["AccountID"]) continue;
        for (const char* balance : {"GoldBalance", "CoinBalance"}) {
            const auto change = books.find(balance);
            if (change == books.end() || !change->is_number_integer()) continue;
            user.account[balance] = user.account.value(balance, int64_t{0}) + change->get<int64_t>();
        }
        return Code(kDone);
    }
    return Code(kAccountNotFound, "no such account");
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
