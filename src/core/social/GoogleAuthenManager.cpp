/*
 * Takes a sign-in attempt from its random secrets to the raised login event. LoginGoogle stores
 * the verifier and the state and opens the web view, whose page-started and page-finished events
 * both lead to HandleAddress. That method is the gate: it checks the address, uses up the stored
 * secrets and starts ExchangeCode, which hands the access token on to FetchUserId. The two
 * requests are coroutines that share one HTTP client. CloseWebView is the common way out and may
 * run more than once in an attempt.
 */
#include "core/social/GoogleAuthenManager.h"

#include <cctype>

#include "core/social/AccessTokenGGModel.h"
#include "core/social/GoogleUserInfo.h"
#include "core/social/UriEscape.h"
#include "net/config/LoadedConfig.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Digest.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/ui/Screen.h"
#include "platform/http/HttpClient.h"
#include "platform/json/Json.h"
#include "platform/webview/WebView.h"

using namespace Platform;

namespace {

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// a plain char can hold for bytes from 0x80 up.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The address's query without "?" (and without a fragment); nothing when it has none.
std::optional<std::string_view> QueryOf(std::string_view address) {
    // For "cb?code=4#top" the result is "code=4". Without "#", find gives npos and substr keeps
    // the whole rest. The view points into the caller's text, so that text must outlive it.
    auto q = address.find('?');
    if (q == std::string_view::npos) return std::nullopt;
    std::string_view query = address.substr(q + 1);
    return query.substr(0, query.find('#'));
}

// The pieces of a query split at every "&".
std::vector<std::string_view> Pieces(std::string_view query) {
    // There is at least one piece: an empty query gives one empty piece, and "a&&b" gives "a", ""
    // and "b".
    std::vector<std::string_view> out;
    while (true) {
        auto amp = query.find('&');
        out.push_back(query.substr(0, amp));
        if (amp == std::string_view::npos) break;
        query.remove_prefix(amp + 1);
    }
    return out;
}

// The texts begin with a space so that they can be appended directly: 404 becomes "HTTP/1.1 404
// Not Found", while an unlisted 418 ends cleanly as "HTTP/1.1 418".
const char* Reason(long status) {
    switch (status) {
        case 400: return " Bad Request";
        case 401: return " Unauthorized";
        case 403: return " Forbidden";
        case 404: return " Not Found";
        case 405: return " Method Not Allowed";
        case 429: return " Too Many Requests";
        case 500: return " Internal Server Error";
        case 502: return " Bad Gateway";
        case 503: return " Service Unavailable";
        case 504: return " Gateway Timeout";
        default: return "";
    }
}

// What went wrong with a request (a transport failure or an error status); nothing when it worked.
std::optional<std::string> RequestError(const Http::Response& r) {
    // The transfer state comes first, since the status is only judged for a finished request. Any
    // finished answer below 400 counts as success.
    if (r.state != Http::RequestState::Finished)
        return r.error.empty() ? std::string(Http::StateName(r.state)) : r.error;
    if (r.status >= 400) return "HTTP/1.1 " + std::to_string(r.status) + Reason(r.status);
    return std::nullopt;
}

}  // namespace

// ---- RoutineEvent ----

SubscriptionId GoogleAuthenManager::RoutineEvent::Subscribe(Handler fn) {
    // Ids count up from 1 and are not handed out again after an Unsubscribe, so an old id cannot
    // remove a newer handler.
    handlers_.emplace_back(++next_, std::move(fn));
    return next_;
}

void GoogleAuthenManager::RoutineEvent::Unsubscribe(SubscriptionId id) {
    std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
}

Routine GoogleAuthenManager::RoutineEvent::Raise(float seconds) const {
    Routine last;
    // Iterating over a copy lets a handler subscribe or unsubscribe while it runs without
    // invalidating the loop. A handler removed during the raise is still called this time.
    auto copy = handlers_;
    for (auto& [id, fn] : copy)
        if (fn) last = fn(seconds);
    // Still a default Routine when no handler ran, which is why LoginGoogle asks Valid() before
    // starting it.
    return last;
}

// ---- GoogleAuthenManager ----

GoogleAuthenManager::GoogleAuthenManager() = default;
// Defined here, where HttpClient is a complete type; the header only declares it, and unique_ptr
// cannot delete an incomplete type.
GoogleAuthenManager::~GoogleAuthenManager() = default;

void GoogleAuthenManager::Awake() { Inst = Handle<GoogleAuthenManager>(this); }

void GoogleAuthenManager::OnDestroy() {
    if (WebView* view = _webView.Get()) {
        if (GameObject* go = view->GetGameObject()) Platform::Destroy(go);
    }
    _webView = {};
    IsInitWebview = false;
    // Another instance may have taken over Inst in its Awake, and that handle must survive this
    // object's end.
    if (Inst.Get() == this) Inst = {};
}

// Returns a copy, looked up at each call, so a SetConfig in the middle of an attempt affects the
// steps that follow.
GoogleAppConfig GoogleAuthenManager::Config() const { return config_ ? *config_ : GoogleAppConfig::Current(); }

Http::HttpClient& GoogleAuthenManager::Client() {
    if (!client_) client_ = std::make_unique<Http::HttpClient>(GetEngine());
    return *client_;
}

std::string GoogleAuthenManager::RandomDataBase64Url(uint32_t length) {
    std::vector<uint8_t> bytes = Crypto::SecureRandom::Bytes(length);
    // A short read counts as failure, and LoginGoogle starts nothing on an empty result. Its 32
    // bytes become 43 characters, the shortest verifier PKCE allows.
    if (bytes.size() != length) return {};
    return Base64UrlencodeNoPadding(bytes);
}

std::string GoogleAuthenManager::Base64UrlencodeNoPadding(std::span<const uint8_t> bytes) {
    return Crypto::Base64UrlEncode(bytes);
}

std::vector<uint8_t> GoogleAuthenManager::Sha256(std::string_view text) {
    std::string ascii;
    ascii.reserve(text.size());
    for (unsigned char c : text) {
        // In UTF-8 the lead byte gives the "?" and the continuation bytes (10xxxxxx) are dropped:
        // C3 A9 becomes one "?". The verifier is Base64url, so it is hashed unchanged.
        if (c < 0x80) ascii += static_cast<char>(c);
        else if ((c & 0xC0) != 0x80) ascii += '?';  // a character outside ASCII, once per character
    }
    auto digest = Crypto::Sha256(std::string_view(ascii));
    if (!digest) return {};
    return std::vector<uint8_t>(digest->begin(), digest->end());
}

// Only the challenge, a hash of the verifier, travels here; the verifier itself follows in the
// token request, which ties the two requests together. State and challenge are Base64url and need
// no escaping.
std::string GoogleAuthenManager::AuthorizationAddress(const GoogleAppConfig& config, const std::string& state,
                                                      const std::string& codeChallenge) {
    return config.GG_AuthorizationEndpoint + "?response_type=code&scope=openid%20profile%20email&redirect_uri=" +
           config.GG_RedirectUri + "&client_id=" + config.GG_ClientId + "&state=" + state +
           "&code_challenge=" + codeChallenge + "&code_challenge_method=" + CodeChallengeMethod;
}

// The first "error" or "code" key decides, in any letter case, and later pieces are not read.
// "state=s&code=4%2Fx" gives SUCCESS with "4%2Fx"; "code=" or a bare "code" stays FAILSE.
GoogleAuthenCode GoogleAuthenManager::GetAuthenGoogleCode(std::string_view address) {
    GoogleAuthenCode result;
    auto query = QueryOf(address);
    if (!query) return result;
    for (std::string_view piece : Pieces(*query)) {
        auto eq = piece.find('=');
        std::string key = Lower(piece.substr(0, eq));
        if (key == "error") {
            result.Status = StatusAuthen::CANCEL;
            return result;
        }
        if (key == "code") {
            if (eq == std::string_view::npos) return result;
            result.AuthenCode = std::string(piece.substr(eq + 1));
            if (!result.AuthenCode.empty()) result.Status = StatusAuthen::SUCCESS;
            return result;
        }
    }
    return result;
}

bool GoogleAuthenManager::IsRedirectUri(std::string_view address) const {
    std::string redirect = Config().GG_RedirectUri;
    // Without a configured address nothing is the redirect (every address would begin with "").
    if (redirect.empty() || !address.starts_with(redirect)) return false;
    // A matching prefix is not enough: with "cb" configured, "cb" and "cb?code=4" pass, but "cbx"
    // and "cb/x" do not.
    if (address.size() == redirect.size()) return true;
    char next = address[redirect.size()];
    return next == '?' || next == '#';
}

bool GoogleAuthenManager::StateMatches(std::string_view address) const {
    // An empty _state means no attempt is waiting for a code, so nothing may match, not even an
    // address with an empty state.
    if (_state.empty()) return false;
    auto query = QueryOf(address);
    if (!query) return false;
    for (std::string_view piece : Pieces(*query)) {
        auto eq = piece.find('=');
        if (eq == std::string_view::npos || Lower(piece.substr(0, eq)) != "state") continue;
        // The first "state" piece decides. It is unescaped because the provider may return the
        // value percent-escaped.
        return UnescapeDataString(piece.substr(eq + 1)) == _state;
    }
    return false;
}

void GoogleAuthenManager::LoginGoogle() {
    if (IsInitWebview || _webView.IsAlive()) {
        // A new attempt replaces one that is still open (its web view would answer with its own state).
        if (WebView* old = _webView.Get(); old && old->GetGameObject()) Platform::Destroy(old->GetGameObject());
        _webView = {};
    }
    std::string verifier = RandomDataBase64Url(32);
    std::string state = RandomDataBase64Url(32);
    std::vector<uint8_t> digest = Sha256(verifier);
    // All three values are checked before the members are set, so an attempt never runs with an
    // empty verifier, state or challenge.
    if (verifier.empty() || state.empty() || digest.empty()) {
        Log::Error("Google sign-in: the secure random source or SHA-256 failed; no attempt started");
        IsInitWebview = false;
        return;
    }
    // Both are kept until HandleAddress needs them: the state to recognise the answer, the
    // verifier for the token request.
    _codeVerifier = verifier;
    _state = state;

    CreateWebView();
    WebView* view = _webView.Get();
    if (!view) {
        Log::Error("Google sign-in: the web view could not be created");
        return;
    }
    view->LoadUrl(AuthorizationAddress(Config(), _state, Base64UrlencodeNoPadding(digest)));
    view->OnPageStarted.Subscribe(this, [this](std::string address) { OnPageStarted(address); });
    view->OnPageFinished.Subscribe(this, [this](int32_t status, std::string address) { OnPageFinished(status, address); });
    view->OnPageError.Subscribe(this, [this](int32_t code, std::string message) { OnPageError(code, message); });
    IsInitWebview = true;
    if (OnShowLoading.HasSubscribers()) {
        Routine spinner = OnShowLoading.Raise(3.0f);
        if (spinner.Valid()) StartCoroutine(std::move(spinner));
    }
}

void GoogleAuthenManager::CreateWebView() {
    GameObject* go = GetEngine().Find(WebViewObjectName);
    if (!go) go = GameObject::Create(WebViewObjectName);
    WebView* view = go->AddComponent<WebView>();
    view->ClearCache();
    view->ClearCookies();
    view->SetBackButtonEnabled(false);
    view->SetFrame(0, 0, Screen::Width(), Screen::Height());
    // The lambda holds a handle, not the raw pointer, so a rotation reported after the web view is
    // destroyed finds null and does nothing.
    Handle<WebView> handle(view);
    view->OnOrientationChanged.Subscribe(this, [handle] {
        if (WebView* v = handle.Get()) v->SetFrame(0, 0, Screen::Width(), Screen::Height());
    });
    if (const GameConfig* config = LoadedConfig::Get(); config && !config->UserAgent.empty())
        view->SetUserAgent(config->UserAgent);
    _webView = handle;
}

void GoogleAuthenManager::OnPageStarted(const std::string& address) { HandleAddress(address); }

// May see the same address twice, from page start and page finish. The checks run from the code to
// the redirect address to the state, and only an address that passes all of them reaches the token
// request.
void GoogleAuthenManager::HandleAddress(const std::string& address) {
    GoogleAuthenCode found = GetAuthenGoogleCode(address);
    switch (found.Status) {
        case StatusAuthen::CANCEL: CloseWebView(); return;
        // The normal case for the provider's own pages, such as its login form: the attempt simply
        // goes on.
        case StatusAuthen::FAILSE: return;
        case StatusAuthen::SUCCESS: break;
    }
    if (!IsRedirectUri(address)) {
        Log::Warning("Google sign-in: a code on a page other than the redirect address was ignored");
        // The web view and the state stay as they are, so the real redirect can still complete the
        // attempt.
        return;
    }
    if (!StateMatches(address)) {
        Log::Warning("Google sign-in: the answer does not carry this attempt's state; the attempt ends");
        _state.clear();
        CloseWebView();
        return;
    }
    // Moved to a local because the member is emptied before the exchange starts. The clear() that
    // follows is needed since a moved-from string has no specified content.
    std::string verifier = std::move(_codeVerifier);
    _codeVerifier.clear();
    // Cleared before CloseWebView and the request, so a second report of this address fails
    // StateMatches instead of sending the code again.
    _state.clear();  // one exchange per attempt
    CloseWebView();
    GetAccessToken(found.AuthenCode, verifier);
}

void GoogleAuthenManager::OnPageFinished(int32_t status, const std::string&) {
    Log::Info("WV Loaded: " + std::to_string(status));
    WebView* view = _webView.Get();
    // The page-started event may already have closed the web view for this same page.
    if (!view) return;
    std::string current = view->GetUrl();
    if (IsRedirectUri(current)) {
        Log::Info("Success authen GG");
        // The redirect page itself is handled and not shown; any other finished page makes the web
        // view visible below.
        HandleAddress(current);
        return;
    }
    view->Show(false, false, 0.4f);
}

void GoogleAuthenManager::OnPageError(int32_t, const std::string& message) {
    Log::Warning("Something wrong in webview loading: " + message);
    // Only hides the view. The attempt stays open, and a page that finishes later shows it again.
    if (WebView* view = _webView.Get()) view->Hide(false, false, 0.4f);
}

// Safe to repeat in the sense that a dead handle is skipped, but OnHideLoading is raised on each
// call: a successful sign-in raises it in HandleAddress and again at the end of FetchUserId, so
// its subscribers must accept repeats.
void GoogleAuthenManager::CloseWebView() {
    if (OnHideLoading.HasSubscribers()) OnHideLoading.Raise();
    IsInitWebview = false;
    if (WebView* view = _webView.Get()) {
        view->StopLoading();
        if (GameObject* go = view->GetGameObject()) Platform::Destroy(go);
    }
    _webView = {};
}

void GoogleAuthenManager::GetAccessToken(const std::string& code, const std::string& codeVerifier) {
    GoogleAppConfig c = Config();
    // The code goes in as it stood in the address, still escaped: escaping "4%2Fx" again would
    // send "4%252Fx". The verifier is Base64url and needs none. OAuth requires the same redirect
    // address here as in the authorisation request.
    std::string body = "code=" + code + "&redirect_uri=" + EscapeDataString(c.GG_RedirectUri) +
                       "&client_id=" + EscapeDataString(c.GG_ClientId) + "&code_verifier=" + codeVerifier +
                       "&client_secret=" + EscapeDataString(c.GG_ClientSecret) + "&scope=" + c.GG_ExtendedPermission +
                       "&grant_type=" + c.GG_GrantType;
    StartCoroutine(ExchangeCode(std::move(body)));
}

// `body` is taken by value because a coroutine can outlive its caller's variables.
Routine GoogleAuthenManager::ExchangeCode(std::string body) {
    Http::Request request = Http::Request::Post(Config().GG_TokenEndpoint, std::move(body));
    request.AddHeader("Content-Type", "application/x-www-form-urlencoded");
    auto transfer = Client().Send(std::move(request));
    const Http::Response& r = co_await transfer->Wait();
    if (auto error = RequestError(r)) {
        Log::Warning("Google sign-in: the token request failed: " + *error);
        if (OnShowMessage.HasSubscribers()) OnShowMessage.Raise("Error:" + *error, 3.0f);
        CloseWebView();
        co_return;
    }
    std::string readError;
    auto token = Json::Read<AccessTokenGGModel>(r.Text(), &readError);
    if (!token) {
        Log::Error("Google sign-in: the token answer is not readable: " + readError);
        CloseWebView();
        co_return;
    }
    // The loading display is not ended here; FetchUserId does that on each of its paths.
    GetUserId(token->access_token);
}

void GoogleAuthenManager::GetUserId(const std::string& accessToken) { StartCoroutine(FetchUserId(accessToken)); }

// The token is a by-value copy since it is used again after the wait, when the event is raised.
Routine GoogleAuthenManager::FetchUserId(std::string accessToken) {
    Http::Request request = Http::Request::Get(Config().GG_UserInfoEndpoint);
    request.AddHeader("Authorization", "Bearer " + accessToken);
    auto transfer = Client().Send(std::move(request));
    const Http::Response& r = co_await transfer->Wait();
    if (auto error = RequestError(r)) {
        Log::Warning("Google sign-in: the user-info request failed: " + *error);
        if (OnShowMessage.HasSubscribers()) OnShowMessage.Raise("Có lỗi xảy ra :" + *error, 3.0f);
    } else {
        std::string readError;
        auto info = Json::Read<GoogleUserInfo>(r.Text(), &readError);
        if (!info) Log::Error("Google sign-in: the user-info answer is not readable: " + readError);
        else if (OnLoginByGoogle.HasSubscribers()) OnLoginByGoogle.Raise(info->sub, accessToken);
    }
    // Reached after success, a failed request and an unreadable answer alike, so the loading
    // display ends in each case.
    CloseWebView();
}

std::string GoogleAuthenManager::Describe() const { return IsInitWebview ? "signing in" : ""; }
