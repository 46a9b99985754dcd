#pragma once
// IdentityService: a stand-in of the portal's identity and account service for tests and the
// demo. It keeps players, sessions and bearer tokens in memory and answers the sign-in road in
// the servers' envelope ({"c": code, "m": text, "p": [...], "d": data}):
//
//   POST /api/account/authenticate     user name, password and its MD5, captcha token and text;
//                                      0 with the account, a bearer token ("m") and a voice token
//                                      ("p"[0]); or 2 (one-time password, "p"[0] the user name),
//                                      3 (nickname needed), -1005 / -1012 (captcha), -1006
//   POST /api/account/AuthenOTP        the one-time password of the session that got 2
//   POST /api/Account/SendSMS          not signed in: texts the code of "Username" (service id
//   POST /api/Account/SendTavlo        "ServiceID") or pushes it to the authenticator; 0 for a
//                                      player with a second factor, -50 for anyone else
//   GET  /api/Account/GetAccountInfo   the account of the bearer token (-1023 without one)
//   GET  /api/account/CheckAuthen      a fresh bearer token for the bearer or the session
//   GET  /api/Account/logout           ends the session and its tokens
//   POST /api/Account/register         a new player (captcha checked, joined now); 3: a nickname
//                                      is needed
//   POST /api/Account/UpdateNickName   the nickname of the session's new player; 0 with a token
//   POST /api/Account/UpdateAvatar     the bearer's avatar number ("Avatar", decimal text); 0 with
//                                      a fresh bearer token ("m"), -1004 for the refused number
//   GET  /api/Captcha/Get, /api/profileCaptcha/Get   a captcha token and a small PNG (Base64)
//   POST /sandbox/books                the game servers' books (the hub sandbox's "books"):
//                                      {"AccountID": 1001, "GoldBalance": -20000, "CoinBalance": 0}
//                                      adds the amounts to that account's balances, so its
//                                      account answer gives what the games staked and paid
//
// Every answer that opens a session sets the cookie "ASP.NET_SessionId". Paths are matched
// without regard to letter case. Scenario files configure it under "identity":
//
//   "identity": { "captcha": "4821", "refusedAvatar": "9",
//                 "users": [ { "username": "tester", "password": "secret",
//                              "captcha": false, "otp": "123456",
//                              "account": { "AccountID": 1001, "Nickname": "Tester", ... } } ] }
//
// A player whose account has no Nickname is asked for one after signing in. Thread-safe: the
// server's thread serves, tests read the state.

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sandbox/http/RouteHandler.h"

namespace Sandbox {

class IdentityService : public RouteHandler {
public:
    struct User {
        std::string password;
        bool captcha = false;             // sign-in needs a captcha
        std::optional<std::string> otp;   // sign-in needs this one-time password
        nlohmann::json account = nlohmann::json::object();
    };

    // Reads the "identity" object of a scenario; nullptr with `error` for a malformed one.
    static std::shared_ptr<IdentityService> FromJson(const nlohmann::json& config, std::string& error);

    void AddUser(const std::string& username, User user);
    void SetCaptchaText(std::string text);
    // The avatar number the avatar update refuses (none: every number is taken).
    void SetRefusedAvatar(std::optional<std::string> avatar);

    std::optional<SandboxAnswer> Handle(const SandboxRequest& request) override;

    // For tests: whether `token` is a bearer token in force, and how many were issued.
    bool TokenValid(const std::string& token) const;
    int TokensIssued() const;
    // The captcha token issued last (empty before the first).
    std::string LastCaptchaToken() const;
    // The codes delivered so far, in order: "sms:<user name>:<service id>" or "tavlo:<user name>".
    std::vector<std::string> CodesSent() const;

private:
    struct Session {
        std::string username;
        enum class Stage { AwaitingOtp, AwaitingNickname, SignedIn } stage = Stage::SignedIn;
    };

    SandboxAnswer Authenticate(const SandboxRequest& request);
    SandboxAnswer AuthenOtp(const SandboxRequest& request);
    SandboxAnswer SendCode(const SandboxRequest& request, bool sms);
    SandboxAnswer AccountInfo(const SandboxRequest& request);
    SandboxAnswer CheckAuthen(const SandboxRequest& request);
    SandboxAnswer Logout(const SandboxRequest& request);
    SandboxAnswer Register(const SandboxRequest& request);
    SandboxAnswer UpdateNickname(const SandboxRequest& request);
    SandboxAnswer UpdateAvatar(const SandboxRequest& request);
    SandboxAnswer Captcha();
    SandboxAnswer KeepBooks(const SandboxRequest& request);

    // Checks the captcha token and text of a form: 0, -1005 (none given) or -1012 (wrong).
    int CheckCaptcha(const nlohmann::json& body);
    // A session for `username` at `stage`, with its cookie on `answer`; returns its id.
    std::string OpenSession(const std::string& username, Session::Stage stage, SandboxAnswer& answer);
    // The signed-in answer: the account, a new bearer token and a voice token.
    SandboxAnswer SignedIn(const std::string& sessionId, SandboxAnswer answer);
    std::optional<std::string> SessionOf(const SandboxRequest& request) const;
    std::optional<std::string> BearerUser(const SandboxRequest& request) const;
    std::string NewId(const char* prefix);

    mutable std::mutex mutex_;
    std::map<std::string, User> users_;          // by lower-case user name
    std::map<std::string, Session> sessions_;    // by session id
    std::map<std::string, std::string> tokens_;  // bearer token -> session id
    std::map<std::string, bool> captchas_;       // issued captcha tokens (true: still unused)
    std::string captchaText_ = "1234";
    std::optional<std::string> refusedAvatar_;
    std::string lastCaptcha_;
    std::vector<std::string> codesSent_;
    uint64_t nextId_ = 1;
    int32_t nextAccountId_ = 5001;
    int tokensIssued_ = 0;
};

}  // namespace Sandbox
