/*
 * Splits web addresses into components, resolves references against a base and writes addresses
 * back as text. Parse and Resolve both go through Split, which keeps a missing component apart
 * from an empty one; Resolve needs that difference to decide what to inherit from the base.
 * Resolve builds its result with Join and passes it through Parse, so it gives back text that
 * Parse accepts.
 */
#include "platform/webview/WebAddress.h"

#include <algorithm>
#include <cctype>

namespace Platform {

namespace {

// An empty optional means the delimiter was absent, while an empty string means it stood there
// with nothing after it: "a?" has an empty query, "a" has none. Join relies on this to write the
// delimiters back.
struct Parts {
    std::optional<std::string> scheme;
    std::optional<std::string> authority;
    std::string path;
    std::optional<std::string> query;
    std::optional<std::string> fragment;
};

bool IsSchemeChar(char c, bool first) {
    if (std::isalpha(static_cast<unsigned char>(c))) return true;
    return !first && (std::isdigit(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.');
}

// The cast matters: where char is signed, UTF-8 bytes would be negative and count as control
// characters. As it is, bytes from 0x80 up pass.
bool HasForbidden(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Splits a reference into its five components (RFC 3986 appendix B).
Parts Split(std::string_view text) {
    Parts p;
    size_t colon = text.find(':');
    if (colon != std::string_view::npos && colon > 0) {
        bool ok = true;
        for (size_t i = 0; i < colon && ok; ++i) ok = IsSchemeChar(text[i], i == 0);
        size_t firstDelim = text.find_first_of("/?#");
        // A colon makes a scheme when valid scheme characters alone precede it: "a/b:c" is a plain
        // path, while "localhost:8080" reads as the scheme "localhost" with the path "8080".
        if (ok && (firstDelim == std::string_view::npos || colon < firstDelim)) {
            p.scheme = Lower(text.substr(0, colon));
            text.remove_prefix(colon + 1);
        }
    }
    // The order of the cuts matters. The fragment goes before the query because it may hold a '?':
    // "a#b?c" has the fragment "b?c" and no query. Both go before the authority, so a '/' inside
    // them cannot end it.
    if (auto hash = text.find('#'); hash != std::string_view::npos) {
        p.fragment = std::string(text.substr(hash + 1));
        text = text.substr(0, hash);
    }
    if (auto q = text.find('?'); q != std::string_view::npos) {
        p.query = std::string(text.substr(q + 1));
        text = text.substr(0, q);
    }
    if (text.starts_with("//")) {
        text.remove_prefix(2);
        size_t slash = text.find('/');
        p.authority = std::string(text.substr(0, slash));
        text = slash == std::string_view::npos ? std::string_view() : text.substr(slash);
    }
    p.path = std::string(text);
    return p;
}

// Moves the path from `input` to `out` one segment at a time; a ".." takes the last segment off
// `out` again. For "/a/b/../c", `out` grows to "/a/b", shrinks to "/a" and ends as "/a/c". Each
// branch shortens `input`, so the loop ends.
std::string RemoveDotSegments(std::string_view in) {
    std::string input(in);
    std::string out;
    while (!input.empty()) {
        if (input.starts_with("../")) {
            input.erase(0, 3);
        } else if (input.starts_with("./")) {
            input.erase(0, 2);
        } else if (input.starts_with("/./")) {
            input.erase(0, 2);
        } else if (input == "/.") {
            input = "/";
        } else if (input.starts_with("/../") || input == "/..") {
            input = input == "/.." ? "/" : input.substr(3);
            auto last = out.rfind('/');
            // With nothing left to take off, the ".." is dropped, so "/../../x" gives "/x".
            out.erase(last == std::string::npos ? 0 : last);
        } else if (input == "." || input == "..") {
            input.clear();
        } else {
            // The search starts after a leading slash, so the segment moves together with the
            // slash before it and stops short of the next.
            size_t start = input[0] == '/' ? 1 : 0;
            size_t next = input.find('/', start);
            out += input.substr(0, next);
            input.erase(0, next == std::string::npos ? input.size() : next);
        }
    }
    return out;
}

std::string Join(const Parts& p) {
    std::string out;
    if (p.scheme) out += *p.scheme + ":";
    if (p.authority) out += "//" + *p.authority;
    out += p.path;
    if (p.query) out += "?" + *p.query;
    if (p.fragment) out += "#" + *p.fragment;
    return out;
}

}  // namespace

std::optional<WebAddress> WebAddress::Parse(std::string_view text) {
    if (text.empty() || HasForbidden(text)) return std::nullopt;
    Parts p = Split(text);
    if (!p.scheme) return std::nullopt;
    WebAddress a;
    a.scheme = *p.scheme;
    a.authority = p.authority.value_or("");
    a.path = p.path;
    a.query = p.query;
    a.fragment = p.fragment;
    // An http address needs a host, so ":80" or "user@" as the authority is refused. Other schemes
    // may do without an authority.
    if (a.IsHttp()) {
        if (!p.authority || a.Host().empty()) return std::nullopt;
        if (a.path.empty()) a.path = "/";
    }
    return a;
}

std::optional<std::string> WebAddress::Resolve(std::string_view base, std::string_view reference) {
    // An empty reference is allowed here, unlike in Parse: it stands for the base without its
    // fragment.
    if (HasForbidden(reference)) return std::nullopt;
    Parts r = Split(reference);
    if (r.scheme) {
        r.path = RemoveDotSegments(r.path);
        std::string joined = Join(r);
        return Parse(joined) ? std::optional(joined) : std::nullopt;
    }
    if (!Parse(base)) return std::nullopt;
    // Split again instead of using the parsed address, which has lost whether the authority was
    // absent and may have had its empty path filled in.
    Parts b = Split(base);
    Parts t;
    t.scheme = b.scheme;
    if (r.authority) {
        t.authority = r.authority;
        t.path = RemoveDotSegments(r.path);
        t.query = r.query;
    } else {
        t.authority = b.authority;
        // With the base path "/a/b" and query "x=1", the reference "?y=2" keeps the path and
        // replaces the query, while "#f" keeps both.
        if (r.path.empty()) {
            t.path = b.path;
            t.query = r.query ? r.query : b.query;
        } else {
            if (r.path[0] == '/') {
                t.path = RemoveDotSegments(r.path);
            } else {
                std::string merged;
                // Without the added slash, the reference "c" would run into the host: "//h" and
                // "c" would join as "//hc".
                if (b.authority && b.path.empty()) {
                    merged = "/" + r.path;
                } else {
                    auto slash = b.path.rfind('/');
                    // The base path is kept up to its last slash, so "/a/b" with the reference "c"
                    // gives "/a/c".
                    merged = (slash == std::string::npos ? std::string() : b.path.substr(0, slash + 1)) + r.path;
                }
                t.path = RemoveDotSegments(merged);
            }
            t.query = r.query;
        }
    }
    t.fragment = r.fragment;
    std::string joined = Join(t);
    return Parse(joined) ? std::optional(joined) : std::nullopt;
}

// Looks for the last '@', since the user part may hold one itself. An IPv6 host keeps its
// brackets: "[::1]:8080" gives "[::1]".
std::string WebAddress::Host() const {
    std::string_view a = authority;
    if (auto at = a.rfind('@'); at != std::string_view::npos) a.remove_prefix(at + 1);
    if (a.starts_with('[')) {
        auto close = a.find(']');
        return Lower(a.substr(0, close == std::string_view::npos ? a.size() : close + 1));
    }
    return Lower(a.substr(0, a.find(':')));
}

std::string WebAddress::ToString() const {
    std::string out = scheme + ":";
    if (!authority.empty() || IsHttp()) out += "//" + authority;
    out += path;
    if (query) out += "?" + *query;
    if (fragment) out += "#" + *fragment;
    return out;
}

// The user part is left out too, as it may hold a password: the authority "user:pw@h" is written
// as "h".
std::string WebAddress::ForLog() const {
    std::string_view a = authority;
    if (auto at = a.rfind('@'); at != std::string_view::npos) a.remove_prefix(at + 1);
    std::string out = scheme + ":";
    if (!a.empty() || IsHttp()) out += "//" + std::string(a);
    return out + path;
}

}  // namespace Platform
