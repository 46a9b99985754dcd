/*
 * Looks up headers and query values in a received request and builds simple answers. Header names
 * are compared without regard to case, while query keys must match exactly after decoding. The
 * query is split and decoded anew on each lookup, so QueryValue and HasQueryKey keep no state
 * between calls.
 */
#include "sandbox/http/SandboxRequest.h"

#include <cctype>

namespace Sandbox {

namespace {
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The cast matters: tolower on a negative char is undefined behaviour.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::string PercentDecode(std::string_view text, bool plusIsSpace) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // i + 2 must still be an index of the text, so a cut-off or malformed escape such as "%4"
        // or "%zz" is copied as it stands; "%4a" gives 4 * 16 + 10 = 74, 'J'.
        if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else if (c == '+' && plusIsSpace) {
            out += ' ';
        } else {
            out += c;
        }
    }
    return out;
}

std::string SandboxRequest::Header(std::string_view name) const {
    for (const auto& [n, v] : headers)
        if (SameName(n, name)) return v;
    return {};
}

bool SandboxRequest::HasHeader(std::string_view name) const {
    for (const auto& [n, v] : headers)
        if (SameName(n, name)) return true;
    return false;
}

std::vector<std::pair<std::string, std::string>> SandboxRequest::QueryPairs() const {
    std::vector<std::pair<std::string, std::string>> out;
    std::string_view q = query;
    while (!q.empty()) {
        // Splitting comes before decoding, so an encoded %26 or %3D stays inside its key or value.
        // "a=1&&b" gives (a, 1) and (b, empty).
        auto amp = q.find('&');
        std::string_view part = q.substr(0, amp);
        q = amp == q.npos ? std::string_view() : q.substr(amp + 1);
        if (part.empty()) continue;
        auto eq = part.find('=');
        out.emplace_back(PercentDecode(part.substr(0, eq), true),
                         eq == part.npos ? std::string() : PercentDecode(part.substr(eq + 1), true));
    }
    return out;
}

std::string SandboxRequest::QueryValue(std::string_view key) const {
    for (auto& [k, v] : QueryPairs())
        if (k == key) return v;
    return {};
}

bool SandboxRequest::HasQueryKey(std::string_view key) const {
    for (auto& [k, v] : QueryPairs())
        if (k == key) return true;
    return false;
}

SandboxAnswer SandboxAnswer::Text(int status, std::string body, std::string contentType) {
    SandboxAnswer a;
    a.status = status;
    a.body = std::move(body);
    a.headers.emplace_back("Content-Type", std::move(contentType));
    return a;
}

}  // namespace Sandbox
