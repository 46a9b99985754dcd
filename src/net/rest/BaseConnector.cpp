/*
 * Sends the REST client's GET and POST requests as coroutines and hands the answers to callbacks.
 * A RestRow call goes from Send, which builds the address, to SendTo, which ties both callbacks to
 * the current session, and on to RunGet or IEPost. Both set headers, wait one frame, send, and
 * keep an own service's cookie before the success callback runs. IsOwnService compares normalised
 * origins to decide who receives the token and cookie and whose cookie is kept.
 */
#include "net/rest/BaseConnector.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ctime>
#include <type_traits>

#include "core/MessageContext.h"
#include "net/config/Deployment.h"
#include "net/config/LoadedConfig.h"
#include "platform/crypto/Digest.h"
#include "platform/engine/core/AppInfo.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/http/HttpClient.h"
#include "platform/json/RestBody.h"

using Platform::Handle;
using Platform::NextFrame;
using Platform::Routine;
namespace Http = Platform::Http;

namespace {

// The result is a view into the argument, so the caller's text must outlive it; text of nothing
// but white space gives an empty view. For " ab " first is 1 and last is 2, so the length is 2 - 1
// + 1 = 2.
std::string_view Trim(std::string_view s) {
    constexpr std::string_view space = " \t\r\n\v\f";
    size_t first = s.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    size_t last = s.find_last_not_of(space);
    return s.substr(first, last - first + 1);
}

// The session cookie as the request's one cookie: name before the first "=", value after it
// (attributes such as "; path=/" stay in the value). Nothing for a value that cannot be split
// into a usable name and value.
void AddSessionCookie(Http::Request& request, const std::string& kept) {
    // Only the first "=" splits, so "sid=a=b" keeps "a=b" as its value.
    size_t eq = kept.find('=');
    if (eq == std::string::npos) return;
    std::string name(Trim(std::string_view(kept).substr(0, eq)));
    std::string value(Trim(std::string_view(kept).substr(eq + 1)));
    // A separator or blank in the name would change how the cookie is split, and a line break in
    // the value would end the header early.
    if (name.empty() || name.find_first_of("=; \t\r\n") != std::string::npos ||
        value.find_first_of("\r\n") != std::string::npos) {
        Platform::Log::Warning("the kept session cookie has no usable name; the request goes without it");
        return;
    }
    request.AddCookie(std::move(name), std::move(value));
}

// The end of a failed request as the logs show it: the state's name, then the HTTP status and
// the transport's own reason when there are any.
std::string Failure(const Http::Response& answer, const std::string& address) {
    std::string line = std::string(Http::StateName(answer.state)) + " - " + address + " ";
    // Status 0 counts as no status. With status 503 and the reason "reset" the line ends in "(HTTP
    // 503, reset)"; with neither, the brackets are left out.
    std::string detail;
    if (answer.status != 0) detail = "HTTP " + std::to_string(answer.status);
    if (!answer.error.empty()) detail += (detail.empty() ? "" : ", ") + answer.error;
    if (!detail.empty()) line += "(" + detail + ")";
    return line;
}

}  // namespace

std::string BaseConnector::DefaultEncoder(const Table& table) { return Platform::Json::WriteRestBody(table); }

Http::HttpClient& BaseConnector::Http() const { return GetEngine().Service<Http::HttpClient>(); }

void BaseConnector::GET(std::string url, bool isUseCookie, SuccessCallback callbackOk, FailCallback callbackFail) {
    StartCoroutine(IEGet(std::move(url), isUseCookie, false, std::move(callbackOk), std::move(callbackFail)));
}

void BaseConnector::POST(std::string url, Table data, bool isUseCookie, SuccessCallback callbackOk,
                         FailCallback callbackFail) {
    StartCoroutine(
        IEPost(std::move(url), std::move(data), isUseCookie, false, std::move(callbackOk), std::move(callbackFail)));
}

// Both flags are ignored: RunGet decides on credentials by the address.
Routine BaseConnector::IEGet(std::string url, bool /*isUseCookie*/, bool /*isUseSSL*/, SuccessCallback callbackOk,
                             FailCallback callbackFail) {
    return RunGet(std::move(url), GetOptions{}, std::move(callbackOk), std::move(callbackFail));
}

Routine BaseConnector::IEGet(std::string url, Limits limits, SuccessCallback callbackOk, FailCallback callbackFail) {
    return RunGet(std::move(url), GetOptions{.limits = limits}, std::move(callbackOk), std::move(callbackFail));
}

Routine BaseConnector::RunGet(std::string url, GetOptions options, SuccessCallback callbackOk,
                              FailCallback callbackFail) {
    // The coroutine owns address and callbacks, so after the waits only keeping the cookie needs
    // the component, which may be gone by then; hence the handle.
    Handle<BaseConnector> self(this);
    Http::HttpClient& http = Http();
    // Trimmed before the key is appended too, so that white space after the caller's address
    // cannot end up inside the request's address.
    const std::string address(Trim(AppendCacheBuster(Trim(url), LocalTicksNow())));
    Http::Request request = Http::Request::Get(address);
    // Set before the frame wait, so a token or cookie that changes during it does not reach this
    // request.
    SetHeaders(request, options.withCredentials && IsOwnService(address));
    request.responseTimeout = options.limits.silenceSeconds;
    request.maxBodyBytes = options.limits.maxBodyBytes;
    co_await NextFrame();

    auto transfer = http.Send(std::move(request));
    const Http::Response& answer = co_await transfer->Wait();
    // Success means that an HTTP answer came, not that its status is good: a 404 with a body
    // reaches callbackOk. An empty body, such as a 204 has, goes to callbackFail unless
    // deliverEmpty is set.
    if (answer.IsFinished() && answer.status != 0 && (options.deliverEmpty || !answer.Text().empty())) {
        // Kept before the callback runs, so a request made from the callback can already carry the
        // new cookie.
        if (BaseConnector* c = self.Get()) c->KeepCookieFrom(address, answer);
        if (callbackOk) callbackOk(answer);
        co_return;
    }
    if (callbackFail) callbackFail();
    // With logAddress off, both the address and the transport's own reason stay out of the log;
    // only state and status remain.
    if (options.logAddress) {
        Platform::Log::Error("Request Error:" + Failure(answer, address));
    } else {
        Platform::Log::Error(std::string("Remote log request failed:") + Http::StateName(answer.state) +
                             (answer.status ? " (HTTP " + std::to_string(answer.status) + ")" : std::string()));
    }
}

Routine BaseConnector::IEPost(std::string url, Table data, bool isUseCookie, bool /*isUseSSL*/,
                              SuccessCallback callbackOk, FailCallback callbackFail) {
    Handle<BaseConnector> self(this);
    Http::HttpClient& http = Http();
    const std::string address(Trim(url));
    Http::Request request = Http::Request::Post(address, {});
    // The request is passed by reference across a frame wait. That holds because it lives in this
    // coroutine, which resumes only when the helper has finished.
    co_await PrepareRequestHeader(request, isUseCookie);

    request.body = DefaultEncoder(data);
    auto transfer = http.Send(std::move(request));
    const Http::Response& answer = co_await transfer->Wait();
    // Unlike RunGet by default, an empty body is delivered as an answer here.
    if (answer.IsFinished() && answer.status != 0) {
        if (BaseConnector* c = self.Get()) c->KeepCookieFrom(address, answer);
        if (callbackOk) callbackOk(answer);
        co_return;
    }
    if (callbackFail) callbackFail();
    Platform::Log::Error("Request Error:" + Failure(answer, url));
}

Routine BaseConnector::PrepareRequestHeader(Http::Request& request, bool /*isUseCookie*/) {
    SetHeaders(request, IsOwnService(request.url));
    co_await NextFrame();
}

void BaseConnector::SetHeaders(Http::Request& request, bool withCredentials) const {
    const Platform::AppInfo& app = Platform::AppInfo::Get();
    request.AddHeader("Content-type", "application/json");
    request.AddHeader("Client-Version", app.version);
    request.AddHeader("Client-Model", app.deviceModel);
    request.AddHeader("Client-Name", app.deviceName);
    request.AddHeader("Client-DeviceID", app.deviceId);
    // Without a loaded config the header is left out; a config without Token still gives one,
    // hashed from the device id alone.
    if (const GameConfig* config = LoadedConfig::Get())
        request.AddHeader("Client-Token", Platform::Crypto::Md5Hex(config->Token.value_or("") + app.deviceId));
    request.AddHeader("Client-OSType", "ANDROID");
    // The headers above go to every address; the token and cookie below only where the caller
    // allows them.
    if (!withCredentials) return;
    if (AuthenToken && !AuthenToken->empty()) request.AddHeader("Authorization", "Bearer " + *AuthenToken);
    if (_cookiesSession) AddSessionCookie(request, *_cookiesSession);
}

// A missing or empty token leaves the earlier one in place, so this cannot clear it.
void BaseConnector::SetToken(const std::optional<std::string>& token) {
    if (token && !token->empty()) AuthenToken = token;
}

// Stores the header's whole value, which is split only when a request is built; an answer without
// the header leaves the former cookie.
void BaseConnector::SetCookiesSession(const Http::Response& response) {
    if (const std::string* cookie = response.GetHeader("set-cookie")) _cookiesSession = *cookie;
}

void BaseConnector::KeepCookieFrom(const std::string& address, const Http::Response& answer) {
    if (IsOwnService(address)) SetCookiesSession(answer);
}

// Reduces an address to scheme, host and port so that different spellings of one service compare
// equal. Scheme "WSS" with host "Game" and no port becomes https, game and 443; path, query and
// fragment are cut off. Without a scheme or host the result is empty, which IsOwnService takes as
// not own.
std::string BaseConnector::OriginOf(std::string_view address) {
    address = Trim(address);
    const size_t sep = address.find("://");
    if (sep == std::string_view::npos || sep == 0) return {};
    std::string scheme(address.substr(0, sep));
    std::string_view rest = address.substr(sep + 3);
    std::string authority(rest.substr(0, rest.find_first_of("/?#")));
    if (authority.empty()) return {};
    auto lower = [](std::string& s) {
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    };
    lower(scheme);
    lower(authority);
    // Gives a socket address the same origin as the REST address of that host and port.
    if (scheme == "ws") scheme = "http";
    if (scheme == "wss") scheme = "https";
    // Without a port after the host (an IPv6 literal ends in "]"), the scheme's own.
    const size_t colon = authority.rfind(':');
    // In "[::1]" a "]" follows the last colon, so that colon belongs to the host and a port is
    // added; in "[::1]:90" none follows and the port stays.
    if (colon == std::string::npos || authority.find(']', colon) != std::string::npos)
        authority += scheme == "https" ? ":443" : ":80";
    return scheme + "://" + authority;
}

namespace {
// Holds results of OriginOf, not raw addresses, so plain equality is enough to compare them.
std::vector<std::string>& TrustedOrigins() {
    static std::vector<std::string> origins;  // main thread only
    return origins;
}
}  // namespace

void BaseConnector::TrustServiceAddress(std::string_view address) {
    std::string origin = OriginOf(address);
    auto& trusted = TrustedOrigins();
    if (!origin.empty() && std::find(trusted.begin(), trusted.end(), origin) == trusted.end())
        trusted.push_back(std::move(origin));
}

// Drops only the origins added through TrustServiceAddress; those of the deployment and the domain
// config still count as own.
void BaseConnector::ForgetTrustedAddresses() { TrustedOrigins().clear(); }

bool BaseConnector::IsOwnService(std::string_view address) {
    const std::string origin = OriginOf(address);
    // Refused first, since two unreadable addresses would both give an empty origin and compare
    // equal.
    if (origin.empty()) return false;
    for (const std::string& trusted : TrustedOrigins())
        if (trusted == origin) return true;
    auto same = [&origin](std::string_view other) { return !other.empty() && OriginOf(other) == origin; };
    const Deployment& deployment = Deployment::Current();
    bool own = false;
    // The visitor cannot stop the walk early; `own ||` keeps an earlier match and skips further
    // comparing.
    DeploymentBaseAddresses::PortalJsonFields(deployment.BaseAddresses, [&](auto&&, const std::string& base) {
        own = own || same(base);
    });
    for (const std::string& base : deployment.ConfigBaseAddresses) own = own || same(base);
    if (own) return true;
    if (const DomainConfig* domain = LoadedConfig::Domain()) {
        // Members differ in type, so the check is picked at compile time: strings and filled
        // optional strings are compared, other types are passed over.
        DomainConfig::PortalJsonFields(*domain, [&](auto&&, const auto& member) {
            using Member = std::decay_t<decltype(member)>;
            if constexpr (std::is_same_v<Member, std::string>) {
                own = own || same(member);
            } else if constexpr (std::is_same_v<Member, std::optional<std::string>>) {
                own = own || (member && same(*member));
            }
        });
    }
    return own;
}

void BaseConnector::Send(const RestRow& row, std::string urlSuffix, Table body, RestAnswer::Handler onAnswer,
                         RestAnswer::FailText onFailure) {
    // The base address comes from the config member that row.endpoint points to, and no slash is
    // put between it and the suffix. Without a config, endpoint or value, the suffix alone is
    // passed on.
    std::string url;
    if (const DomainConfig* domain = LoadedConfig::Domain(); domain && row.endpoint) {
        if (const auto& member = domain->*row.endpoint) url = *member;
    }
    SendTo(row, url + urlSuffix, std::move(body), std::move(onAnswer), std::move(onFailure));
}

void BaseConnector::SendTo(const RestRow& row, std::string url, Table body, RestAnswer::Handler onAnswer,
                           RestAnswer::FailText onFailure) {
    // The answer belongs to the account session it was asked in: after a sign-out (and perhaps
    // another player's sign-in) neither it nor its failure changes anything. While its handler
    // runs it is the answer being handled, so a value many answers carry takes the newest.
    const RequestGate::Ticket ticket = RequestGate::Issue();
    // Only the pointer is copied into the lambdas, so the name's text must outlive the request.
    const char* name = row.name;
    auto inSession = [ticket, name]() {
        if (RequestGate::SameSession(ticket)) return true;
        Platform::Log::Debug(std::string(name) + ": the answer of an earlier session is dropped");
        return false;
    };
    // The caller's handler moves into a wrapper that takes its place; the session is compared when
    // the answer arrives, not when the request is sent.
    onAnswer = [inSession, ticket, onAnswer = std::move(onAnswer)](const Http::Response& answer) {
        if (!inSession()) return;
        RequestGate::Answering now(ticket);
        if (onAnswer) onAnswer(answer);
    };
    auto onTransport = [inSession, ticket,
                        failed = RestAnswer::Transport(row.transport, std::move(onFailure), row.name)]() {
        if (!inSession()) return;
        RequestGate::Answering now(ticket);
        if (failed) failed();
    };
    // GET has no parameter for deliverEmpty, so such rows start RunGet directly. For either kind
    // of Get row the body is not sent.
    if (row.verb == HttpVerb::Get && row.deliverEmptyAnswer) {
        StartCoroutine(RunGet(std::move(url), GetOptions{.deliverEmpty = true}, std::move(onAnswer),
                              std::move(onTransport)));
    } else if (row.verb == HttpVerb::Get) {
        GET(std::move(url), row.isUseCookie, std::move(onAnswer), std::move(onTransport));
    } else {
        POST(std::move(url), std::move(body), row.isUseCookie, std::move(onAnswer), std::move(onTransport));
    }
}

// Runs without callbacks, so the caller never learns the outcome; neither token nor cookie goes
// along.
void BaseConnector::SendLog(const std::string& url) {
    // The answer is not read: a small cap is plenty.
    StartCoroutine(RunGet(url, GetOptions{.withCredentials = false, .logAddress = false, .limits = {.maxBodyBytes = 64 * 1024}},
                          {}, {}));
}

// With ticks 5, "a?x=1" becomes "a?x=1&_t=5" and "a" becomes "a?_t=5".
std::string BaseConnector::AppendCacheBuster(std::string_view url, int64_t ticks) {
    std::string out(url);
    out += url.find('?') != std::string_view::npos ? "&_t=" : "?_t=";
    out += std::to_string(ticks);
    return out;
}

// Local wall-clock time in ticks of 100 ns, so nanoseconds are divided by 100 and the offset's
// seconds multiplied by 10,000,000. At UTC+7 tm_gmtoff is 25,200, which adds 252,000,000,000
// ticks. The value can fall when the clock or the offset is set back.
int64_t BaseConnector::LocalTicksNow() {
    using namespace std::chrono;
    constexpr int64_t kTicksAtUnixEpoch = 621355968000000000;  // 1970-01-01 in ticks since year 1
    const auto now = system_clock::now();
    const int64_t nanos = duration_cast<nanoseconds>(now.time_since_epoch()).count();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    return kTicksAtUnixEpoch + nanos / 100 + static_cast<int64_t>(local.tm_gmtoff) * 10'000'000;
}

// Tells whether a token and a cookie are present but not their values, which keeps both out of
// wherever this text is printed.
std::string BaseConnector::Describe() const {
    std::string d = IsLogin ? "signed in" : "signed out";
    d += AuthenToken && !AuthenToken->empty() ? ", token set" : ", no token";
    d += _cookiesSession ? ", session cookie kept" : ", no session cookie";
    return d;
}
