#pragma once
// WebCookieJar: the cookies that pages set in the web view, shared by every web view of one engine
// (as a device's web views share one store), so a later page or a later web view is still signed
// in to a site until the cookies are cleared.
//
// It keeps what a sign-in page needs of RFC 6265: host-only and domain cookies, path matching,
// Secure, Max-Age (on the engine's real time) and deletion by an expired Max-Age. Expires dates are
// not read: such cookies last for the run. Set-Cookie lines come from outside, so values that the
// HTTP client would refuse to send back (line breaks, ";") and oversized or excess cookies are
// dropped.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/Clock.h"
#include "platform/http/Request.h"

namespace Platform {

class Engine;
struct WebAddress;

class WebCookieJar {
public:
    static constexpr size_t MaxCookies = 300;
    static constexpr size_t MaxCookieBytes = 4096;

    explicit WebCookieJar(Engine& engine);

    // Takes one Set-Cookie value received from `address`; false when it was dropped.
    bool SetFromHeader(const WebAddress& address, std::string_view header);
    // The cookies to send to `address`, longest path first.
    std::vector<Http::Cookie> CookiesFor(const WebAddress& address) const;
    void Clear() { cookies_.clear(); }
    size_t Count() const;

private:
    struct Entry {
        std::string name, value, domain, path;
        bool hostOnly = true;
        bool secure = false;
        bool expires = false;
        Nanos expiry = 0;
    };
    bool Live(const Entry& e) const;

    Engine& engine_;
    std::vector<Entry> cookies_;
};

}  // namespace Platform
