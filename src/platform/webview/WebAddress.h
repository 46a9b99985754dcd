#pragma once
// WebAddress: an absolute web address taken apart (scheme, authority, path, query, fragment), and
// the resolution of a reference (a redirect's "location") against the address it came from, as
// RFC 3986 section 5 describes it. Used by the web view, which follows redirects itself.

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

struct WebAddress {
    std::string scheme;     // lower case
    std::string authority;  // "host[:port]" (with any user part) as written
    std::string path;       // as written; "/" when the address has none
    std::optional<std::string> query;     // without '?'
    std::optional<std::string> fragment;  // without '#'

    // An absolute address ("scheme:..." with an authority or not); std::nullopt when `text` has no
    // scheme or holds control characters or spaces.
    static std::optional<WebAddress> Parse(std::string_view text);
    // `reference` resolved against `base`; std::nullopt when neither gives an absolute address.
    static std::optional<std::string> Resolve(std::string_view base, std::string_view reference);

    // The host without port and user part, in lower case.
    std::string Host() const;
    bool IsHttp() const { return scheme == "http" || scheme == "https"; }
    bool IsSecure() const { return scheme == "https"; }
    std::string ToString() const;
    // Scheme, authority and path only: what a log may show (the query may carry codes or tokens).
    std::string ForLog() const;
};

}  // namespace Platform
