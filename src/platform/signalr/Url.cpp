/*
 * Takes the text of a hub address apart and puts the pieces together again for the request line,
 * the Host header and logs. Parse works from the left and returns no address at the first piece
 * that fails, with the reason in `error`. The With... methods change a copy, so calls can be
 * chained and the address they start from stays as it was. ToString joins what HostHeader and
 * Target build.
 */
#include "platform/signalr/Url.h"

#include <algorithm>
#include <cctype>

namespace Platform::SignalR {

namespace {
// `error` may be null when the caller wants no reason. Parse leaves it untouched on success.
bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

// The colon is let through for IPv6 literals: by the time Parse calls this it has split off a port
// and refused an unbracketed host that still holds one.
bool ValidHost(std::string_view host) {
    if (host.empty() || host.size() > 253) return false;
    return std::all_of(host.begin(), host.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == ':';
    });
}

// Bytes from 0x7f up fail as well, so UTF-8 text in a path has to arrive percent-encoded. An empty
// target passes.
bool ValidTarget(std::string_view target) {
    // No spaces or control characters: they would break the request line.
    return std::all_of(target.begin(), target.end(), [](unsigned char c) { return c > 0x20 && c < 0x7f; });
}
}  // namespace

std::optional<Url> Url::Parse(std::string_view text, std::string* error) {
    Url url;
    const size_t sep = text.find("://");
    if (sep == std::string_view::npos) {
        Fail(error, "the address has no scheme");
        return std::nullopt;
    }
    url.scheme = std::string(text.substr(0, sep));
    std::transform(url.scheme.begin(), url.scheme.end(), url.scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (url.scheme != "http" && url.scheme != "https" && url.scheme != "ws" && url.scheme != "wss") {
        Fail(error, "unsupported scheme '" + url.scheme + "'");
        return std::nullopt;
    }
    std::string_view rest = text.substr(sep + 3);
    // The fragment is cut first, so that a '/' or '?' inside it cannot be taken for the start of
    // the target.
    const size_t fragment = rest.find('#');
    if (fragment != std::string_view::npos) rest = rest.substr(0, fragment);
    // A query may follow the host directly: "h?x=1" gives the authority "h" and the target "?x=1",
    // and the empty path becomes "/" at the end.
    const size_t authorityEnd = rest.find_first_of("/?");
    std::string_view authority = rest.substr(0, authorityEnd);
    std::string_view target = authorityEnd == std::string_view::npos ? std::string_view() : rest.substr(authorityEnd);
    if (authority.find('@') != std::string_view::npos) {
        Fail(error, "addresses with credentials are not accepted");
        return std::nullopt;
    }
    std::string_view host = authority, port;
    if (!authority.empty() && authority.front() == '[') {
        const size_t close = authority.find(']');
        if (close == std::string_view::npos) {
            Fail(error, "unterminated IPv6 address");
            return std::nullopt;
        }
        host = authority.substr(1, close - 1);
        std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') {
                Fail(error, "bad text after the IPv6 address");
                return std::nullopt;
            }
            port = after.substr(1);
        }
    } else if (const size_t colon = authority.rfind(':'); colon != std::string_view::npos) {
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
        // The last colon was taken as the port separator, so one left in the host means a bare
        // IPv6 literal: "::1" splits into ":" and "1".
        if (host.find(':') != std::string_view::npos) {
            Fail(error, "an IPv6 address needs brackets");
            return std::nullopt;
        }
    }
    if (!ValidHost(host)) {
        Fail(error, "bad host name");
        return std::nullopt;
    }
    url.host = std::string(host);
    // An empty port, as in "host:", gets the scheme's default like a missing one.
    if (!port.empty()) {
        // The length and digit tests come before std::stoi, which then sees at most 99999 and can
        // neither throw nor overflow.
        if (port.size() > 5 || !std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c); }) ||
            std::stoi(std::string(port)) == 0 || std::stoi(std::string(port)) > 65535) {
            Fail(error, "bad port");
            return std::nullopt;
        }
        url.port = std::string(port);
    } else {
        url.port = url.Secure() ? "443" : "80";
    }
    if (!ValidTarget(target)) {
        Fail(error, "the path holds characters that must be encoded");
        return std::nullopt;
    }
    const size_t q = target.find('?');
    url.path = std::string(target.substr(0, q));
    if (q != std::string_view::npos) url.query = std::string(target.substr(q + 1));
    if (url.path.empty()) url.path.push_back('/');
    return url;
}

std::string Url::HostHeader() const {
    std::string h = host.find(':') != std::string::npos ? "[" + host + "]" : host;
    if (!DefaultPort()) h += ":" + port;
    return h;
}

std::string Url::Target() const { return query.empty() ? path : path + "?" + query; }

// ws pairs with http and wss with https, so Secure() answers the same before and after, and a
// default port is still the default.
Url Url::WithWebScheme() const {
    Url u = *this;
    if (u.scheme == "ws") u.scheme = "http";
    else if (u.scheme == "wss") u.scheme = "https";
    return u;
}

Url Url::WithSocketScheme() const {
    Url u = *this;
    if (u.scheme == "http") u.scheme = "ws";
    else if (u.scheme == "https") u.scheme = "wss";
    return u;
}

// The segment is appended without encoding. "/hub" and "/hub/" both give "/hub/negotiate" for
// "negotiate".
Url Url::WithPathSegment(std::string_view segment) const {
    Url u = *this;
    if (u.path.empty() || u.path.back() != '/') u.path += '/';
    u.path += segment;
    return u;
}

// The name goes in unencoded, so it must already be fit for a query.
Url Url::WithQuery(std::string_view name, std::string_view value) const {
    Url u = *this;
    if (!u.query.empty()) u.query += '&';
    u.query += name;
    u.query += '=';
    u.query += PercentEncode(value);
    return u;
}

std::string Url::ToString() const {
    std::string q = Target();
    return scheme + "://" + HostHeader() + q;
}

std::string Url::ForLog() const { return scheme + "://" + HostHeader() + path; }

std::string PercentEncode(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // Works on bytes: 0xC3 gives hex[12] and hex[3], so "%C3". As unsigned char the byte cannot
    // turn into a negative index.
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

}  // namespace Platform::SignalR
