/*
 * Plays the provider's side of an OAuth 2.0 authorisation-code sign-in with PKCE, as routes on an
 * HTTP sandbox. The authorisation page records an attempt and sends the browser to the consent
 * page with a ticket. Consent trades that ticket for a code and redirects, correctly or in the
 * wrong way the chosen behaviour asks for. The token endpoint exchanges the code for an access
 * token, which the user info endpoint then accepts. The mutex guards the state these steps share,
 * and the recorded attempts, token requests and tokens can be read back as copies.
 */
#include "sandbox/auth/AuthorizationServer.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "platform/crypto/Base64.h"
#include "platform/crypto/Digest.h"
#include "platform/crypto/SecureRandom.h"

namespace Sandbox {

namespace {

// Percent-encodes byte by byte, so a code starting "4/0A" goes out as "4%2F0A". The loop variable
// is unsigned because a negative char would be undefined for isalnum and would index before the
// hex table.
std::string Escape(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// The argument counts random bytes, not characters: 24 bytes become 32 characters of Base64.
std::string RandomText(size_t bytes) {
    auto raw = Platform::Crypto::SecureRandom::Bytes(bytes);
    return Platform::Crypto::Base64UrlEncode(raw);
}

// Keeps pairs in body order, duplicates included. "a=1&&b" gives ("a", "1") and ("b", ""): empty
// parts are dropped, and a part without "=" is a name with an empty value.
std::vector<std::pair<std::string, std::string>> ParseForm(std::string_view body) {
    std::vector<std::pair<std::string, std::string>> out;
    while (!body.empty()) {
        auto amp = body.find('&');
        std::string_view part = body.substr(0, amp);
        // The last part needs its own case: npos + 1 wraps to 0, so substr would return the whole
        // body again and the loop would not end.
        body = amp == std::string_view::npos ? std::string_view() : body.substr(amp + 1);
        if (part.empty()) continue;
        auto eq = part.find('=');
        out.emplace_back(PercentDecode(part.substr(0, eq), true),
                         eq == std::string_view::npos ? std::string() : PercentDecode(part.substr(eq + 1), true));
    }
    return out;
}

SandboxAnswer Json(int status, const nlohmann::json& body) {
    return SandboxAnswer::Text(status, body.dump(), "application/json; charset=utf-8");
}

SandboxAnswer Page(int status, const std::string& title) {
    return SandboxAnswer::Text(status, "<!DOCTYPE html><html><head><title>" + title + "</title></head><body><p>" +
                                           title + "</p></body></html>",
                               "text/html; charset=utf-8");
}

// The location is sent as given, so callers must escape query values first.
SandboxAnswer Redirect(const std::string& location) {
    SandboxAnswer a = SandboxAnswer::Text(302, "", "text/html; charset=utf-8");
    a.headers.emplace_back("Location", location);
    return a;
}

}  // namespace

// The first field of that name wins. A missing field reads the same as an empty one.
std::string AuthorizationServer::TokenRequest::Field(const std::string& name) const {
    for (const auto& [k, v] : fields)
        if (k == name) return v;
    return {};
}

AuthorizationServer::AuthorizationServer(std::string clientId, std::string clientSecret, std::string redirectUri)
    : clientId_(std::move(clientId)), clientSecret_(std::move(clientSecret)), redirectUri_(std::move(redirectUri)) {}

// The handlers hold this pointer, so the object must outlive the routes.
void AuthorizationServer::Install(HttpSandbox& server) {
    server.AddRoute("GET", AuthorizePath, [this](const SandboxRequest& r) { return Authorize(r); });
    server.AddRoute("GET", ConsentPath, [this](const SandboxRequest& r) { return Consent(r); });
    server.AddRoute("GET", "/signin/approved", [](const SandboxRequest&) { return Page(200, "Signed in"); });
    server.AddRoute("POST", TokenPath, [this](const SandboxRequest& r) { return Token(r); });
    server.AddRoute("GET", UserInfoPath, [this](const SandboxRequest& r) { return UserInfo(r); });
    server.AddRoute("GET", LogoutPath, [](const SandboxRequest&) { return Page(200, "Signed out"); });
    std::string base = server.BaseUrl();
    // The redirect address gets a page only if it lies on this sandbox. The added slash stops a
    // base ending in port 80 from matching an address on port 8080.
    if (redirectUri_.starts_with(base + "/")) {
        std::string path = redirectUri_.substr(base.size());
        server.AddRoute("GET", path, [](const SandboxRequest&) { return Page(200, "Signing in"); });
    }
}

// Read when consent is handled, so a change also affects attempts already waiting there.
void AuthorizationServer::SetBehaviour(Behaviour b) {
    std::lock_guard lock(mutex_);
    behaviour_ = b;
}

void AuthorizationServer::SetAccount(Account account) {
    std::lock_guard lock(mutex_);
    account_ = std::move(account);
}

std::vector<AuthorizationServer::Attempt> AuthorizationServer::Attempts() const {
    std::lock_guard lock(mutex_);
    return attempts_;
}

std::vector<AuthorizationServer::TokenRequest> AuthorizationServer::TokenRequests() const {
    std::lock_guard lock(mutex_);
    return tokenRequests_;
}

std::vector<std::string> AuthorizationServer::IssuedTokens() const {
    std::lock_guard lock(mutex_);
    return tokens_;
}

size_t AuthorizationServer::UserInfoRequests() const {
    std::lock_guard lock(mutex_);
    return userInfoRequests_;
}

// A challenge is the unpadded Base64 of a 32-byte SHA-256 digest: 256 bits at 6 per character
// makes 43. The state must be present but may be empty. A refused request records nothing and is
// answered with a page, not a redirect.
SandboxAnswer AuthorizationServer::Authorize(const SandboxRequest& r) {
    std::lock_guard lock(mutex_);
    std::string challenge = r.QueryValue("code_challenge");
    bool ok = r.QueryValue("response_type") == "code" && r.QueryValue("client_id") == clientId_ &&
              r.QueryValue("redirect_uri") == redirectUri_ && r.QueryValue("code_challenge_method") == "S256" &&
              challenge.size() == 43 && r.HasQueryKey("state");
    if (!ok) return Page(400, "Error 400: invalid_request");
    Pending p;
    p.ticket = "t" + std::to_string(++serial_);
    p.state = r.QueryValue("state");
    p.challenge = challenge;
    pending_.push_back(p);
    // The code stays empty until consent issues one.
    attempts_.push_back({p.state, p.challenge, {}});
    SandboxAnswer a = Redirect(std::string(ConsentPath) + "?ticket=" + p.ticket);
    a.headers.emplace_back("Set-Cookie", "SID=" + RandomText(12) + "; Path=/; HttpOnly");
    return a;
}

SandboxAnswer AuthorizationServer::Consent(const SandboxRequest& r) {
    std::lock_guard lock(mutex_);
    std::string ticket = r.QueryValue("ticket");
    auto it = std::find_if(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.ticket == ticket; });
    // The session cookie set by the authorisation page must come back, as a browser sends it.
    if (it == pending_.end() || r.Header("Cookie").find("SID=") == std::string::npos)
        return Page(400, "Error 400: session expired");
    // Copied before the erase, which invalidates the iterator. Erasing makes the ticket good for
    // one visit, even when the behaviour then refuses.
    Pending p = *it;
    pending_.erase(it);

    if (behaviour_ == Behaviour::Refuse) return Redirect(redirectUri_ + "?error=access_denied&state=" + Escape(p.state));

    std::string code = "4/0A" + RandomText(24);
    // Filed under the real state even when a wrong one is about to be sent, so a client that
    // ignores the mismatch can still exchange the code and be seen doing so.
    for (auto& a : attempts_)
        if (a.state == p.state && a.code.empty()) a.code = code;
    std::string state = behaviour_ == Behaviour::WrongState ? RandomText(32) : p.state;
    std::string query = "?state=" + Escape(state) + "&code=" + Escape(code) +
                        "&scope=" + Escape("email profile openid https://www.googleapis.com/auth/userinfo.email");
    switch (behaviour_) {
        // One extra letter on the path: a client comparing only the start of the address would
        // take this for its own redirect.
        case Behaviour::LookAlikeRedirect: return Redirect(redirectUri_ + "x" + query);
        case Behaviour::CodeOnOtherPage: return Redirect("/signin/approved" + query);
        default: return Redirect(redirectUri_ + query);
    }
}

SandboxAnswer AuthorizationServer::Token(const SandboxRequest& r) {
    std::lock_guard lock(mutex_);
    TokenRequest t;
    t.fields = ParseForm(r.body);
    t.contentType = r.Header("Content-Type");
    std::string code = t.Field("code");
    // Attempts still awaiting consent hold an empty code, so a request without a code must not
    // match them.
    auto attempt = std::find_if(attempts_.begin(), attempts_.end(), [&](const Attempt& a) { return !code.empty() && a.code == code; });
    bool fresh = std::find(usedCodes_.begin(), usedCodes_.end(), code) == usedCodes_.end();
    std::string verifier = t.Field("code_verifier");
    auto digest = Platform::Crypto::Sha256(std::string_view(verifier));
    // The attempt is tested first because its challenge is read through the iterator. Hashing the
    // verifier must reproduce the challenge sent at the start.
    bool pkce = attempt != attempts_.end() && digest &&
                Platform::Crypto::Base64UrlEncode(*digest) == attempt->challenge;
    t.granted = t.contentType.starts_with("application/x-www-form-urlencoded") && attempt != attempts_.end() &&
                fresh && pkce && t.Field("client_id") == clientId_ && t.Field("client_secret") == clientSecret_ &&
                t.Field("redirect_uri") == redirectUri_ && t.Field("grant_type") == "authorization_code";
    // Stored after the verdict is set and before the refusal returns, so refused requests are
    // listed too. The client sees the same error for every failed check.
    tokenRequests_.push_back(t);
    if (!t.granted) return Json(400, {{"error", "invalid_grant"}, {"error_description", "Bad Request"}});
    // Only a granted request spends the code; after a failed one it can be tried again.
    usedCodes_.push_back(code);
    std::string token = "ya29." + RandomText(48);
    tokens_.push_back(token);
    nlohmann::ordered_json body;
    body["access_token"] = token;
    body["expires_in"] = 3599;
    body["scope"] = "openid https://www.googleapis.com/auth/userinfo.email";
    body["token_type"] = "Bearer";
    // Three dot-separated parts like a signed token, but the last two are random, so there are no
    // claims or signature to check.
    body["id_token"] = "eyJhbGciOiJSUzI1NiJ9." + RandomText(32) + "." + RandomText(32);
    return Json(200, body);
}

SandboxAnswer AuthorizationServer::UserInfo(const SandboxRequest& r) {
    std::lock_guard lock(mutex_);
    // Counts refused requests as well.
    ++userInfoRequests_;
    std::string auth = r.Header("Authorization");
    bool ok = auth.starts_with("Bearer ") && auth.size() > 7 &&
              std::find(tokens_.begin(), tokens_.end(), auth.substr(7)) != tokens_.end();
    if (!ok) {
        SandboxAnswer a = Json(401, {{"error", "invalid_request"}, {"error_description", "Invalid Credentials"}});
        a.headers.emplace_back("WWW-Authenticate", "Bearer realm=\"sandbox\", error=\"invalid_token\"");
        return a;
    }
    nlohmann::ordered_json body;
    body["sub"] = account_.sub;
    body["name"] = account_.name;
    // Family name comes first: "A B C" gives given name "C" and family name "A". With no space,
    // npos + 1 wraps to 0 and both become the whole name.
    body["given_name"] = account_.name.substr(account_.name.rfind(' ') + 1);
    body["family_name"] = account_.name.substr(0, account_.name.find(' '));
    body["picture"] = "https://example.test/photo.jpg";
    body["email"] = account_.email;
    body["email_verified"] = true;
    body["locale"] = "vi";
    return Json(200, body);
}

}  // namespace Sandbox
