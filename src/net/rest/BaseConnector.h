#pragma once
// BaseConnector: the base component of the portal's REST clients. It sends every HTTP request of
// the client: adds the common headers that identify the app, the device and the signed-in player,
// replays the session cookie, writes POST bodies as JSON and hands the finished answer to a
// success callback or reports a failed request to a failure callback. It knows no endpoints or
// answer formats: operations pick the address from the endpoint table and read the answer
// (RestAnswer, RestRow).
//
// Requests go out on the frame after the call (the headers are prepared, then one frame passes)
// through the engine's HTTP client; any number may be in flight and they finish in any order. A
// request routine belongs to the component that started it: when that object is destroyed first,
// neither callback runs. There is no retry and no time-out of the connector's own.
//
// Success: a GET that finished with a non-empty body (whatever its status); a POST that finished
// with an answer (even an empty one). Then the first Set-Cookie of the answer, if any, becomes the
// kept session cookie, which every later request replays. Anything else calls the failure
// callback and logs "Request Error:<state> - <address> ", followed by the HTTP status and the
// transport's own reason when there are any.
//
// The bearer token and the cookie are secrets: nothing here logs or shows them. The remote log
// (SendLog) is sent without either.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/IRemoteLogSink.h"
#include "net/rest/RestAnswer.h"
#include "net/rest/RestRow.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Routine.h"
#include "platform/http/Request.h"
#include "platform/http/Response.h"

namespace Platform::Http {
class HttpClient;
}

class BaseConnector : public Platform::Component, public IRemoteLogSink {
public:
    using SuccessCallback = std::function<void(const Platform::Http::Response&)>;
    using FailCallback = std::function<void()>;
    // A POST body table: an ordered JSON object (keys in the order added); null sends "null".
    // Put ids and amounts in as integers: they are written exactly.
    using Table = nlohmann::ordered_json;

    // Writes a body table as one pure-ASCII JSON text.
    static std::string DefaultEncoder(const Table& table);

    // The player is signed in (set by sign-in completion, cleared by logout and failed sign-ins).
    bool IsLogin = false;
    // The bearer token; absent until sign-in, the empty text after logout.
    std::optional<std::string> AuthenToken;

    // Start the request routines on this component. `isUseCookie` takes no part: a kept cookie is
    // always replayed.
    void GET(std::string url, bool isUseCookie, SuccessCallback callbackOk = {}, FailCallback callbackFail = {});
    void POST(std::string url, Table data, bool isUseCookie, SuccessCallback callbackOk = {},
              FailCallback callbackFail = {});
    // The routines themselves, for callers that start them on a component of their own. The
    // flags take no part (the address's scheme alone decides between plain and secure HTTP).
    Platform::Routine IEGet(std::string url, bool isUseCookie, bool isUseSSL, SuccessCallback callbackOk,
                            FailCallback callbackFail);
    Platform::Routine IEPost(std::string url, Table data, bool isUseCookie, bool isUseSSL, SuccessCallback callbackOk,
                             FailCallback callbackFail);
    // What one GET may take: how long the server may stay silent, and how big its answer may be
    // (unset: the HTTP client's own limits).
    struct Limits {
        std::optional<double> silenceSeconds;
        std::optional<int64_t> maxBodyBytes;
    };
    // IEGet within limits of its own.
    Platform::Routine IEGet(std::string url, Limits limits, SuccessCallback callbackOk, FailCallback callbackFail);
    // Sets the common headers and the cookie, then waits one frame.
    Platform::Routine PrepareRequestHeader(Platform::Http::Request& request, bool isUseCookie);

    // AuthenToken := token, unless it is absent or empty.
    void SetToken(const std::optional<std::string>& token);
    // Keeps the first Set-Cookie value of the answer; an answer without one changes nothing.
    void SetCookiesSession(const Platform::Http::Response& response);
    // The kept session cookie (the whole Set-Cookie value), absent until an answer brings one.
    const std::optional<std::string>& CookiesSession() const { return _cookiesSession; }
    // Forgets the kept session cookie (sign-out); later requests carry none until an answer
    // brings a new one.
    void ClearCookiesSession() { _cookiesSession.reset(); }

    // One REST operation: the row's endpoint from the loaded address table, then `urlSuffix`
    // (a query the operation built); a POST sends `body`. The answer goes to `onAnswer` (a
    // RestAnswer variant), a transport failure to the row's action with `onFailure`. Both belong
    // to the account session the request was sent in: after a sign-out neither runs.
    void Send(const RestRow& row, std::string urlSuffix, Table body, RestAnswer::Handler onAnswer,
              RestAnswer::FailText onFailure);
    // The same to an address the operation built itself (not from the address table).
    void SendTo(const RestRow& row, std::string url, Table body, RestAnswer::Handler onAnswer,
                RestAnswer::FailText onFailure);

    // The remote log: a GET of `url` without cookie, token or callbacks; its address (which holds
    // the logged text) is never logged.
    void SendLog(const std::string& url) override;

    // The address with the cache-busting key: "&_t=" or "?_t=" and the ticks.
    static std::string AppendCacheBuster(std::string_view url, int64_t ticks);
    // The local wall-clock time in 100-ns ticks since 0001-01-01T00:00:00.
    static int64_t LocalTicksNow();

    std::string Describe() const override;
    std::string TypeName() const override { return "BaseConnector"; }

private:
    struct GetOptions {
        bool withCredentials = true;  // cookie and bearer token
        bool logAddress = true;       // the failure line names the address
        bool deliverEmpty = false;    // a finished answer with an empty body is a success
        Limits limits;
    };
    Platform::Routine RunGet(std::string url, GetOptions options, SuccessCallback callbackOk, FailCallback callbackFail);
    void SetHeaders(Platform::Http::Request& request, bool withCredentials) const;
    // Keeps the answer's session cookie when the answer came from one of the portal's services.
    void KeepCookieFrom(const std::string& address, const Platform::Http::Response& answer);

public:
    // Whether `address` is one of the portal's own services: a base address of the deployment, a
    // configuration address, or any address of the loaded address table (same scheme, host and
    // port). The bearer token and the session cookie go only there, and only answers from there
    // may replace the kept cookie; a partner site or any other host gets neither.
    static bool IsOwnService(std::string_view address);
    // Addresses that one of the portal's services handed over as its own (fish game B's endpoint
    // table): they count as the portal's services from now on.
    static void TrustServiceAddress(std::string_view address);
    static void ForgetTrustedAddresses();
    // "scheme://host:port" in lower case with the scheme's default port written out; empty when
    // `address` has no scheme or host.
    static std::string OriginOf(std::string_view address);

private:
    Platform::Http::HttpClient& Http() const;

    std::optional<std::string> _cookiesSession;
};
