#pragma once
// A hub address taken apart: scheme, host, port and the request target (path and query). Only
// the schemes the hub clients speak are accepted: http, https, ws and wss. Addresses that carry
// credentials ("user:pass@host") are refused so that nothing secret ends up in logs.

#include <optional>
#include <string>
#include <string_view>

namespace Platform::SignalR {

struct Url {
    std::string scheme;  // lower case: http, https, ws, wss
    std::string host;    // without brackets for an IPv6 literal
    std::string port;    // always set (defaults 80 / 443)
    std::string path;    // starts with '/'
    std::string query;   // without the '?', may be empty

    static std::optional<Url> Parse(std::string_view text, std::string* error = nullptr);

    bool Secure() const { return scheme == "https" || scheme == "wss"; }
    bool DefaultPort() const { return port == (Secure() ? "443" : "80"); }
    // "host" or "host:port" as the Host header wants it.
    std::string HostHeader() const;
    // Path and query as the request line wants it.
    std::string Target() const;
    // The same address with the web scheme (http/https) or the socket scheme (ws/wss).
    Url WithWebScheme() const;
    Url WithSocketScheme() const;
    // Appends "/segment" to the path (one slash between them).
    Url WithPathSegment(std::string_view segment) const;
    // Appends "name=value" to the query, the value percent-encoded.
    Url WithQuery(std::string_view name, std::string_view value) const;
    // scheme://host[:port]path?query
    std::string ToString() const;
    // scheme://host[:port]path: what is safe to show in a log (no query, which may hold tokens).
    std::string ForLog() const;
};

// Percent-encodes everything but unreserved characters (RFC 3986).
std::string PercentEncode(std::string_view text);

}  // namespace Platform::SignalR
