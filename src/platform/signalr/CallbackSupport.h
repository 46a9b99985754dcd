#pragma once
// Small helpers the two connection kinds share: running a program callback so that what it
// throws is logged and goes no further, and wording durations and names in log lines.

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/core/Log.h"

namespace Platform::SignalR::Detail {

template <class F, class... A>
void Guarded(const std::string& what, const F& f, A&&... args) {
    if (!f) return;
    try {
        f(std::forward<A>(args)...);
    } catch (const std::exception& e) {
        Log::Error(what + " failed: " + e.what());
    } catch (...) {
        Log::Error(what + " failed");
    }
}

inline std::string SecondsText(double s) {
    std::string t = std::to_string(s);
    t.erase(t.find_last_not_of('0') + 1);
    if (!t.empty() && t.back() == '.') t.pop_back();
    return t + " s";
}

// ASCII lower case: method and hub names are matched ignoring letter case.
inline std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

}  // namespace Platform::SignalR::Detail
