/*
 * Gives access to an answer's headers and text. When a transfer ends, the client calls SealText,
 * which checks the body as UTF-8 and stores a repaired copy only if it is needed; Text then picks
 * between the two. Checking and repair share SequenceLength, so they agree on what is well formed.
 */
#include "platform/http/Response.h"

#include <cctype>

namespace Platform::Http {

const char* StateName(RequestState state) {
    switch (state) {
        case RequestState::InProgress: return "InProgress";
        case RequestState::Finished: return "Finished";
        case RequestState::Error: return "Error";
        case RequestState::Aborted: return "Aborted";
        case RequestState::ConnectionTimedOut: return "ConnectionTimedOut";
        case RequestState::TimedOut: return "TimedOut";
    }
    // Reached only by a value outside the enumeration.
    return "Error";
}

namespace {
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Length of the well-formed UTF-8 sequence at text[i], or 0 when it is not one.
size_t SequenceLength(std::string_view text, size_t i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char c = byte(i);
    if (c < 0x80) return 1;
    size_t n;
    // Limits for the second byte, narrowed below for some first bytes: E0 and F0 would otherwise
    // allow overlong forms, and F4 code points above U+10FFFF.
    unsigned char lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) n = 2;
    else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;  // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
    } else
        return 0;
    // A sequence cut off by the end counts as malformed: E2 82 AC gives 3, E2 82 alone gives 0.
    if (i + n > text.size()) return 0;
    if (byte(i + 1) < lo || byte(i + 1) > hi) return 0;
    for (size_t k = 2; k < n; ++k)
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
    return n;
}
}  // namespace

bool IsValidUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        size_t n = SequenceLength(text, i);
        if (!n) return false;
        i += n;
    }
    return true;
}

std::string RepairUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        size_t n = SequenceLength(text, i);
        if (n) {
            out.append(text.substr(i, n));
            i += n;
        } else {
            // One replacement character for each bad byte, then a new try at the next: a trailing
            // E2 82 becomes two of them.
            out += "\xEF\xBF\xBD";
            ++i;
        }
    }
    return out;
}

// Returns the first match, or null. The pointer goes into `headers` and is valid only while that
// list is unchanged.
const std::string* Response::GetHeader(std::string_view name) const {
    for (const auto& h : headers)
        if (SameName(h.name, name)) return &h.value;
    return nullptr;
}

std::vector<std::string> Response::GetHeaders(std::string_view name) const {
    std::vector<std::string> out;
    for (const auto& h : headers)
        if (SameName(h.name, name)) out.push_back(h.value);
    return out;
}

// Must run again if the body changes, or Text would return a result for the old one.
void Response::SealText() {
    textRepaired_ = !IsValidUtf8(body);
    repairedText_ = textRepaired_ ? RepairUtf8(body) : std::string();
}

const std::string& Response::Text() const { return textRepaired_ ? repairedText_ : body; }

}  // namespace Platform::Http
