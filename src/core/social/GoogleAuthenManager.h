#pragma once
// GoogleAuthenManager: Google sign-in inside the in-app web view, by the OAuth 2.0
// authorisation-code flow with PKCE (S256). One instance, on the app core's object.
//
// An attempt: a fresh code verifier and state; a full-screen web view (cache and cookies cleared,
// its own back button off) loads the provider's authorisation page and stays hidden until a page
// has finished loading. When the provider redirects to the redirect address with a code, the web
// view closes, the code is exchanged for an access token (form POST with the verifier and the
// client secret), the user-info endpoint is asked for the account's subject id, and
// OnLoginByGoogle(subject id, access token) is raised; the app core hands both to the portal's
// sign-in. A redirect with an error closes the web view quietly.
//
// A code is taken only from the redirect address itself (the configured address, followed by
// nothing, "?" or "#") and only with the state this attempt sent; a code anywhere else is ignored,
// and a redirect with another state ends the attempt, so a page cannot slip its own code into the
// sign-in. Each attempt's code is exchanged once.
//
// Codes, tokens, the verifier and the client secret are never logged. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/social/GoogleAppConfig.h"
#include "core/social/GoogleAuthenCode.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Event.h"
#include "platform/engine/core/Routine.h"

namespace Platform {
class WebView;
namespace Http {
class HttpClient;
}
}  // namespace Platform

class GoogleAuthenManager : public Platform::Component {
public:
    static constexpr const char* CodeChallengeMethod = "S256";
    static constexpr const char* WebViewObjectName = "WebView";

    // An event whose subscribers each give a routine; raising it gives the routine of the last
    // subscriber (the one that runs), as a multicast delegate with a result does.
    class RoutineEvent {
    public:
        using Handler = std::function<Platform::Routine(float)>;
        Platform::SubscriptionId Subscribe(Handler fn);
        void Unsubscribe(Platform::SubscriptionId id);
        bool HasSubscribers() const { return !handlers_.empty(); }
        Platform::Routine Raise(float seconds) const;

    private:
        std::vector<std::pair<Platform::SubscriptionId, Handler>> handlers_;
        Platform::SubscriptionId next_ = 0;
    };

    GoogleAuthenManager();
    ~GoogleAuthenManager() override;
    GoogleAuthenManager(const GoogleAuthenManager&) = delete;

    static inline Platform::Handle<GoogleAuthenManager> Inst;
    // The open sign-in web view.
    static inline Platform::Handle<Platform::WebView> _webView;

    bool IsInitWebview = false;

    Platform::Event<std::string, std::string> OnLoginByGoogle;  // user id, access token
    Platform::Event<std::string, float> OnShowMessage;          // text, seconds
    Platform::Event<> OnHideLoading;
    RoutineEvent OnShowLoading;

    // Starts an attempt (ending one that is still open).
    void LoginGoogle();
    void CloseWebView();

    static GoogleAuthenCode GetAuthenGoogleCode(std::string_view address);
    // The address is the configured redirect address, possibly followed by a query or fragment.
    bool IsRedirectUri(std::string_view address) const;
    void GetAccessToken(const std::string& code, const std::string& codeVerifier);
    void GetUserId(const std::string& accessToken);

    // `length` bytes from the secure random source, Base64url without padding; empty when the
    // source failed.
    static std::string RandomDataBase64Url(uint32_t length);
    static std::string Base64UrlencodeNoPadding(std::span<const uint8_t> bytes);
    // SHA-256 of the text's ASCII bytes (a character outside ASCII counts as "?"); empty when the
    // digest failed.
    static std::vector<uint8_t> Sha256(std::string_view text);

    // The provider's authorisation page for one attempt.
    static std::string AuthorizationAddress(const GoogleAppConfig& config, const std::string& state,
                                            const std::string& codeChallenge);

    // The flow's settings; the deployment's unless set.
    void SetConfig(GoogleAppConfig config) { config_ = std::move(config); }
    GoogleAppConfig Config() const;

    std::string Describe() const override;
    std::string TypeName() const override { return "GoogleAuthenManager"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void CreateWebView();
    void OnPageStarted(const std::string& address);
    void OnPageFinished(int32_t status, const std::string& address);
    void OnPageError(int32_t code, const std::string& message);
    void HandleAddress(const std::string& address);
    bool StateMatches(std::string_view address) const;
    Platform::Routine ExchangeCode(std::string body);
    Platform::Routine FetchUserId(std::string accessToken);
    Platform::Http::HttpClient& Client();

    std::string _codeVerifier;
    std::string _state;  // sent with the attempt's authorisation page; empty once a code was taken
    std::optional<GoogleAppConfig> config_;
    std::unique_ptr<Platform::Http::HttpClient> client_;
};
