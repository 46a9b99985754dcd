#pragma once
// AuthorizationServer: a local OAuth 2.0 provider for the Google sign-in's tests and the demo,
// installed as routes on a sandbox HTTP server. It checks what a real provider checks and answers
// in the provider's shapes:
//   GET  /o/oauth2/v2/auth     response_type "code", the registered client id and redirect address,
//                              a S256 code challenge; sets a session cookie and redirects to its
//                              consent step, which redirects to the redirect address with
//                              "state", "code" and "scope" (or "error" when the player refuses).
//                              A request it cannot accept gets a 400 page and no redirect.
//   POST /oauth2/v4/token      form fields code, redirect_uri, client_id, code_verifier,
//                              client_secret, grant_type; a code is good once, for the verifier
//                              whose SHA-256 matches its challenge; answers the token JSON or 400
//                              {"error":"invalid_grant"}.
//   GET  /oauth2/v3/userinfo   "Authorization: Bearer <access token>"; the account's JSON or 401.
//   GET  /accounts/Logout      a plain page.
// The Behaviour says how the consent step ends, so tests can play a refusing player, a provider
// answer with a wrong state, a redirect to a look-alike of the redirect address, or a code on a
// page that is not the redirect address.
//
// Handlers run on the server's thread; every member is safe to call from any thread.

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "sandbox/http/HttpSandbox.h"

namespace Sandbox {

class AuthorizationServer {
public:
    enum class Behaviour {
        Approve,           // the player signs in and agrees
        Refuse,            // the player declines: error=access_denied
        WrongState,        // the redirect carries a state other than the one asked with
        LookAlikeRedirect, // the code goes to the redirect address with extra characters after it
        CodeOnOtherPage,   // the code and state appear on a page of the provider, not the redirect
    };

    struct Account {
        std::string sub = "108204268033311374519";
        std::string name = "Nguyen Van An";
        std::string email = "an.nguyen@example.test";
    };

    struct Attempt {
        std::string state;
        std::string challenge;
        std::string code;  // empty until a code was issued
    };

    struct TokenRequest {
        std::vector<std::pair<std::string, std::string>> fields;  // decoded, in the order sent
        std::string contentType;
        bool granted = false;
        std::string Field(const std::string& name) const;
    };

    // `redirectUri`: the registered redirect address (often a path of the same sandbox).
    AuthorizationServer(std::string clientId, std::string clientSecret, std::string redirectUri);

    // Adds the routes (and a plain page at the redirect address's path when the address is served
    // by `server` itself, as the portal identity server's callback page).
    void Install(HttpSandbox& server);

    void SetBehaviour(Behaviour b);
    void SetAccount(Account account);

    std::vector<Attempt> Attempts() const;
    std::vector<TokenRequest> TokenRequests() const;
    // Access tokens the token endpoint handed out.
    std::vector<std::string> IssuedTokens() const;
    size_t UserInfoRequests() const;

    static constexpr const char* AuthorizePath = "/o/oauth2/v2/auth";
    static constexpr const char* ConsentPath = "/signin/consent";
    static constexpr const char* TokenPath = "/oauth2/v4/token";
    static constexpr const char* UserInfoPath = "/oauth2/v3/userinfo";
    static constexpr const char* LogoutPath = "/accounts/Logout";

private:
    SandboxAnswer Authorize(const SandboxRequest& r);
    SandboxAnswer Consent(const SandboxRequest& r);
    SandboxAnswer Token(const SandboxRequest& r);
    SandboxAnswer UserInfo(const SandboxRequest& r);

    std::string clientId_, clientSecret_, redirectUri_;
    mutable std::mutex mutex_;
    Behaviour behaviour_ = Behaviour::Approve;
    Account account_;
    struct Pending {
        std::string ticket;
        std::string state;
        std::string challenge;
    };
    std::vector<Pending> pending_;
    std::vector<Attempt> attempts_;
    std::vector<TokenRequest> tokenRequests_;
    std::vector<std::string> usedCodes_;
    std::vector<std::string> tokens_;
    size_t userInfoRequests_ = 0;
    int serial_ = 0;
};

}  // namespace Sandbox
