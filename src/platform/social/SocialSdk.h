#pragma once
// SocialSdk: the social network's sign-in SDK as the program uses it: initialise once, log in
// asking for read permissions, log out, and read whether it is initialised and signed in. A login
// answers later on the main loop with a SocialLoginResult: an error text (absent on success), a
// cancelled flag, and the raw result as the SDK's JSON text ("is_logged_in", "user_id",
// "access_token", "granted_permissions", ...).
//
// On this machine there is no social network app to hand the login to, so the SDK is a stand-in
// whose answers are scripted: tests (and the demo's wiring) queue what the next logins answer, or
// install a provider that decides each answer (for instance by asking a sandbox server). A login
// with nothing scripted and no provider answers as if the player closed the dialog. The access
// token in a result is a secret: the SDK never logs it.
//
// One SDK per engine (Engine::Service<SocialSdk>()). Main thread only.

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

class Engine;

struct SocialLoginResult {
    std::optional<std::string> Error;  // absent on success and on cancel
    bool Cancelled = false;
    std::string RawResult;             // the SDK's JSON text; empty on error and cancel

    static SocialLoginResult Success(const std::string& userId, const std::string& accessToken,
                                     const std::vector<std::string>& granted);
    static SocialLoginResult Cancel();
    static SocialLoginResult Failure(std::string error);
};

class SocialSdk {
public:
    using LoginCallback = std::function<void(const SocialLoginResult&)>;
    // Decides the answer of one login; calls `answer` once, now or later.
    using Provider = std::function<void(const std::vector<std::string>& permissions,
                                        std::function<void(SocialLoginResult)> answer)>;

    explicit SocialSdk(Engine& engine);

    // Initialises the SDK for the social network app `appId`; `onInitComplete` (when given) runs
    // on the next frame.
    void Init(std::string appId = {}, std::function<void()> onInitComplete = {});
    bool IsInitialized() const { return initialized_; }
    const std::string& AppId() const { return appId_; }
    bool IsLoggedIn() const { return loggedIn_; }
    // The signed-in user's id; empty while signed out.
    const std::string& UserId() const { return userId_; }

    // Starts a login; the callback runs on a later frame. Before Init it answers with an error.
    void LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginCallback callback);
    void LogOut();

    // ---- the stand-in's controls ----
    // Answers of the next logins, oldest first (used before any provider).
    void QueueLoginAnswer(SocialLoginResult result) { scripted_.push_back(std::move(result)); }
    void SetProvider(Provider provider) { provider_ = std::move(provider); }
    // The permissions of every login asked for so far.
    const std::vector<std::vector<std::string>>& LoginRequests() const { return requests_; }

private:
    void Deliver(SocialLoginResult result, LoginCallback callback);

    Engine& engine_;
    bool initialized_ = false;
    std::string appId_;
    bool loggedIn_ = false;
    std::string userId_;
    std::deque<SocialLoginResult> scripted_;
    Provider provider_;
    std::vector<std::vector<std::string>> requests_;
};

}  // namespace Platform
