/*
 * Turns Set-Cookie values into stored entries and picks the ones that go with a request.
 * SetFromHeader reads the whole line into a new entry before it touches the list, so a refused
 * line changes nothing. The list is kept in the order the cookies were last set, which decides
 * both what is dropped when it is full and the order among cookies with equally long paths.
 * Expired entries stay in the list until the next accepted line, and the reading methods skip
 * them.
 */
#include "platform/webview/WebCookieJar.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "platform/engine/core/Engine.h"
#include "platform/webview/WebAddress.h"

namespace Platform {

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string LowerCase(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool SendableName(std::string_view name) {
    if (name.empty()) return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f || c == '=' || c == ';';
    });
}

// Unlike in a name, spaces and '=' are allowed inside a value.
bool SendableValue(std::string_view value) {
    return std::none_of(value.begin(), value.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7f || c == ';';
    });
}

// The dot test stops a match in the middle of a label: "badexample.com" ends with "example.com",
// but the character before that is 'd'.
bool DomainMatches(std::string_view host, std::string_view domain) {
    if (host == domain) return true;
    return host.size() > domain.size() && host.ends_with(domain) && host[host.size() - domain.size() - 1] == '.';
}

bool PathMatches(std::string_view requestPath, std::string_view cookiePath) {
    if (requestPath == cookiePath) return true;
    if (!requestPath.starts_with(cookiePath)) return false;
    // The paths differ and one starts with the other, so the request path is longer and the index
    // is in range. The slash test keeps a cookie for "/acc" away from "/account".
    return cookiePath.ends_with('/') || requestPath[cookiePath.size()] == '/';
}

// The directory of a request path, the default path of a cookie without one.
std::string DefaultPath(std::string_view path) {
    if (path.empty() || path[0] != '/') return "/";
    auto last = path.rfind('/');
    // "/a/b" gives "/a", and "/a" gives "/".
    return last == 0 ? "/" : std::string(path.substr(0, last));
}

}  // namespace

WebCookieJar::WebCookieJar(Engine& engine) : engine_(engine) {}

// A cookie is dead from the very instant of its expiry. One without an expiry lives until it is
// replaced, pushed out or cleared.
bool WebCookieJar::Live(const Entry& e) const { return !e.expires || engine_.RealNanos() < e.expiry; }

bool WebCookieJar::SetFromHeader(const WebAddress& address, std::string_view header) {
    if (header.size() > MaxCookieBytes || !address.IsHttp()) return false;
    std::string_view rest = header;
    auto semi = rest.find(';');
    std::string_view pair = Trim(rest.substr(0, semi));
    rest = semi == std::string_view::npos ? std::string_view() : rest.substr(semi + 1);
    // The first '=' splits the pair, so "a=b=c" is the name "a" with the value "b=c".
    auto eq = pair.find('=');
    if (eq == std::string_view::npos) return false;
    Entry e;
    e.name = std::string(Trim(pair.substr(0, eq)));
    e.value = std::string(Trim(pair.substr(eq + 1)));
    if (!SendableName(e.name) || !SendableValue(e.value)) return false;

    std::string host = address.Host();
    e.domain = host;
    e.path = DefaultPath(address.path);
    bool remove = false;
    while (!rest.empty()) {
        semi = rest.find(';');
        std::string_view attr = Trim(rest.substr(0, semi));
        // `rest` moves on before the attribute is examined, so the `continue` below cannot loop on
        // the same one.
        rest = semi == std::string_view::npos ? std::string_view() : rest.substr(semi + 1);
        auto aeq = attr.find('=');
        std::string_view key = Trim(attr.substr(0, aeq));
        std::string_view val = aeq == std::string_view::npos ? std::string_view() : Trim(attr.substr(aeq + 1));
        if (EqualsNoCase(key, "domain") && !val.empty()) {
            if (val.front() == '.') val.remove_prefix(1);
            std::string domain = LowerCase(val);
            if (!DomainMatches(host, domain)) return false;  // a page may not set another site's cookie
            e.domain = domain;
            // Naming a domain, even the host itself, opens the cookie to subdomains.
            e.hostOnly = false;
        } else if (EqualsNoCase(key, "path") && !val.empty() && val.front() == '/') {
            e.path = std::string(val);
        } else if (EqualsNoCase(key, "secure")) {
            e.secure = true;
        } else if (EqualsNoCase(key, "max-age")) {
            long long seconds = 0;
            auto [p, ec] = std::from_chars(val.data(), val.data() + val.size(), seconds);
            // The whole value must be a number that fits. "12x", an empty value or one too large
            // is ignored, as if the attribute were absent.
            if (ec != std::errc() || p != val.data() + val.size()) continue;
            if (seconds <= 0) {
                remove = true;
            } else {
                // Ten years is 315,360,000 seconds, about 3.2e17 nanoseconds, which leaves ample
                // room in 64 bits when the present time is added.
                constexpr long long cap = 10ll * 365 * 24 * 3600;
                e.expires = true;
                e.expiry = engine_.RealNanos() + SecondsToNanos(static_cast<double>(std::min(seconds, cap)));
            }
        }
    }
    // Tested after the loop because Secure may stand anywhere among the attributes. A deletion
    // marked Secure is refused over plain http as well.
    if (e.secure && !address.IsSecure()) return false;

    // Name, domain and path together identify a cookie, so a deletion has to repeat the domain and
    // path it was set with. Expired entries go in the same pass, so that they do not count towards
    // the limit below.
    std::erase_if(cookies_, [&](const Entry& o) {
        return !Live(o) || (o.name == e.name && o.domain == e.domain && o.path == e.path);
    });
    // True even when there was nothing to delete: the line was understood.
    if (remove) return true;
    // The front entry is the one set longest ago, since setting a cookie again moves it to the
    // back. At 300 entries one goes and one comes, so the limit holds.
    if (cookies_.size() >= MaxCookies) cookies_.erase(cookies_.begin());
    cookies_.push_back(std::move(e));
    return true;
}

std::vector<Http::Cookie> WebCookieJar::CookiesFor(const WebAddress& address) const {
    // Pointers into `cookies_` stay valid because nothing here changes the list.
    std::vector<const Entry*> hits;
    std::string host = address.Host();
    for (const auto& e : cookies_) {
        if (!Live(e)) continue;
        if (e.hostOnly ? host != e.domain : !DomainMatches(host, e.domain)) continue;
        if (!PathMatches(address.path, e.path)) continue;
        if (e.secure && !address.IsSecure()) continue;
        hits.push_back(&e);
    }
    // The stable sort keeps cookies with equally long paths in the order they were set.
    std::stable_sort(hits.begin(), hits.end(), [](const Entry* a, const Entry* b) { return a->path.size() > b->path.size(); });
    std::vector<Http::Cookie> out;
    for (const Entry* e : hits) out.push_back({e->name, e->value});
    return out;
}

size_t WebCookieJar::Count() const {
    return static_cast<size_t>(std::count_if(cookies_.begin(), cookies_.end(), [&](const Entry& e) { return Live(e); }));
}

}  // namespace Platform
