#pragma once
// The hostile server of the screen fuzz targets: the fuzz input is a short script of pushes and
// answers that the in-memory hub peer (or a fish link) delivers to one screen on the manual clock.
//
// One step a line:
//   !NAME               the screen to open (first line only; else the first byte picks one)
//   TARGET [ARGS]       a push of TARGET with ARGS (a JSON array; another value is one argument)
//   =METHOD RESULT      answers the open calls of METHOD with RESULT, and every later one at once;
//                       a METHOD that begins with '/' is a REST path, answered with RESULT's text
//                       from then on (RestAnswers.h)
//   &RECORD             the screen's own entry step with RECORD (a room, a table), where it has
//                       one; elsewhere a text RECORD presses the shown button of that name
//   +MS                 the frame clock moves MS milliseconds (at most ten seconds a step)
//   *KEY                the next push or answer has its values twisted to extremes (see Twist)
//   @N                  later pushes go on socket N (modulo the sockets open)
//   ~                   the connection drops
// Lines that do not read are skipped, as a peer that sends nonsense is part of the game.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace HostilePushes {

using Json = nlohmann::json;

struct Step {
    enum class Kind { Push, Answer, Enter, Wait, Twist, Socket, Drop } kind = Kind::Push;
    std::string name;
    Json value;
    double seconds = 0;
    uint64_t key = 0;
};

struct Script {
    std::string screen;  // "" when the script names none
    std::vector<Step> steps;
};

// At most this many steps a run, so that one input stays quick.
constexpr size_t kMaxSteps = 96;

inline std::optional<Json> ReadJson(std::string_view text) {
    Json value = Json::parse(text.begin(), text.end(), nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

inline uint64_t Number(std::string_view text) {
    uint64_t n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        n = n * 10 + uint64_t(c - '0');
        if (n > (uint64_t(1) << 40)) break;
    }
    return n;
}

// The next line of `text` that is a step (not empty, not a "#" comment), taken off `text`; nullopt
// at the end.
inline std::optional<std::string_view> NextLine(std::string_view& text) {
    while (!text.empty()) {
        const size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty() && line[0] != '#') return line;
    }
    return std::nullopt;
}

// The screen the script names on its first line, "" when it names none; the rest is not read.
inline std::string ScreenName(std::string_view text) {
    const auto line = NextLine(text);
    return line && (*line)[0] == '!' ? std::string(line->substr(1)) : std::string();
}

inline Script Parse(std::string_view text) {
    Script script;
    bool first = true;
    while (script.steps.size() < kMaxSteps) {
        const auto next = NextLine(text);
        if (!next) break;
        std::string_view line = *next;
        const bool wasFirst = std::exchange(first, false);
        Step step;
        const char lead = line[0];
        std::string_view rest = line.substr(1);
        switch (lead) {
            case '!':
                if (wasFirst) script.screen = std::string(rest);
                continue;
            case '+':
                step.kind = Step::Kind::Wait;
                step.seconds = std::min<double>(double(Number(rest)) / 1000.0, 10.0);
                break;
            case '*':
                step.kind = Step::Kind::Twist;
                step.key = Number(rest);
                break;
            case '@':
                step.kind = Step::Kind::Socket;
                step.key = Number(rest);
                break;
            case '~': step.kind = Step::Kind::Drop; break;
            case '&': {
                auto value = ReadJson(rest);
                if (!value) continue;
                step.kind = Step::Kind::Enter;
                step.value = std::move(*value);
                break;
            }
            default: {
                const bool answer = lead == '=';
                if (answer) line.remove_prefix(1);
                const size_t space = std::min(line.find(' '), line.size());
                step.kind = answer ? Step::Kind::Answer : Step::Kind::Push;
                step.name = std::string(line.substr(0, space));
                if (step.name.empty()) continue;
                if (space < line.size()) {
                    auto value = ReadJson(line.substr(space + 1));
                    if (!value) continue;
                    step.value = std::move(*value);
                } else {
                    step.value = answer ? Json(nullptr) : Json::array();
                }
                if (!answer && !step.value.is_array()) step.value = Json::array({std::move(step.value)});
                break;
            }
        }
        script.steps.push_back(std::move(step));
    }
    return script;
}

// Stands for bytes that are not UTF-8 in a twisted text; Write puts the raw bytes in its place.
constexpr std::string_view kBadBytesMark = "@@not-utf8@@";
constexpr std::string_view kBadBytes = "\xff\xfe\xc3(\xed\xa0\x80";

inline uint64_t Mix(uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

// Twists the values of `value` with `key`: about one node in three becomes an extreme of its kind
// (numbers negative, zero, huge, just outside a small table; arrays empty, cut short or
// doubled; texts empty, markup, long, not UTF-8; members dropped).
inline void Twist(Json& value, uint64_t key, uint64_t& counter) {
    const uint64_t h = Mix(key ^ Mix(++counter));
    const bool change = h % 3 == 0;
    const uint64_t pick = h >> 8;
    if (value.is_number()) {
        if (!change) return;
        static const Json extremes[] = {0, -1, 1, -2, 7, 8, 10, 11, 13, 52, 53, 99, 100, 101, 255, 256, 1000, 65536,
                                        std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min(),
                                        std::numeric_limits<uint32_t>::max(), std::numeric_limits<int64_t>::max(),
                                        std::numeric_limits<int64_t>::min(), std::numeric_limits<uint64_t>::max(),
                                        1e300, -1e300, 0.5, -0.5};
        if (pick % 5 == 0 && value.is_number_integer()) {
            value = value.get<int64_t>() + ((pick >> 3) % 2 ? 1 : -1);  // just beside
        } else {
            value = extremes[pick % std::size(extremes)];
        }
    } else if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        // Records inside texts (JSON, or comma-separated fields) are twisted inside.
        if (!change && !text.empty() && (text[0] == '{' || text[0] == '[')) {
            if (auto inner = ReadJson(text)) {
                Twist(*inner, key, counter);
                value = inner->dump(-1, ' ', false, Json::error_handler_t::replace);
            }
            return;
        }
        if (!change && text.find(',') != std::string::npos && text.size() < 4096) {
            std::string out;
            size_t start = 0;
            while (start <= text.size()) {
                const size_t end = std::min(text.find(',', start), text.size());
                Json field = text.substr(start, end - start);
                if (auto number = ReadJson(field.get_ref<const std::string&>()); number && number->is_number()) {
                    Twist(*number, key, counter);
                    field = number->dump();
                }
                out += (start ? "," : "") + field.get<std::string>();
                start = end + 1;
            }
            value = out;
            return;
        }
        if (!change) return;
        static const char* texts[] = {"", "<color=#ff0000>x</color>", "<b><i>", "{0}{1}{99}", "-1", "99999999999999999999",
                                      "1e400", "null", ":", "\xc3\xa0\xcc\x81\xe2\x80\xae"};
        switch (pick % 12) {
            case 10: value = std::string(4096, 'W'); break;
            case 11: value = value.get<std::string>() + std::string(kBadBytesMark); break;
            default: value = texts[pick % 10];
        }
    } else if (value.is_array()) {
        if (change) {
            switch (pick % 4) {
                case 0: value = Json::array(); return;
                case 1:
                    if (value.size() > 1) value.erase(value.size() - 1);
                    break;
                case 2:
                    if (!value.empty() && value.size() < 64) {
                        const Json copy = value;
                        for (const auto& v : copy) value.push_back(v);
                    }
                    break;
                default: value.push_back(value.empty() ? Json(-1) : value.front()); break;
            }
        }
        for (auto& v : value) Twist(v, key, counter);
    } else if (value.is_object()) {
        if (change && !value.empty()) {
            auto it = value.begin();
            std::advance(it, pick % value.size());
            value.erase(it);
        }
        for (auto& [k, v] : value.items()) Twist(v, key, counter);
    } else if (change) {
        value = value.is_null() ? Json(-1) : Json(nullptr);
    }
}

inline void Twist(Json& value, uint64_t key) {
    uint64_t counter = 0;
    Twist(value, key, counter);
}

// The JSON text of `value` with the marks of bad bytes replaced by the bytes themselves.
inline std::string Write(const Json& value) {
    std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    for (size_t at; (at = text.find(kBadBytesMark)) != std::string::npos;) text.replace(at, kBadBytesMark.size(), kBadBytes);
    return text;
}

// The frame length of a wait of `seconds`: pushes arrive frame by frame, so short waits go in
// frames of a sixtieth; a long wait moves the clock in four frames at most (a slow frame rate,
// which the screens must bear too), so that an input stays quick.
inline double FrameLength(double seconds) { return seconds > 0.5 ? std::max(seconds / 4, 0.1) : 1.0 / 60; }

// What a script needs of the link a screen talks over.
struct Link {
    // Delivers one push; `socket` counts from the last socket opened backwards by default.
    std::function<void(const std::string& target, const std::string& argumentsText, uint64_t socket)> push;
    // Answers the open calls of `method` and every later one.
    std::function<void(const std::string& method, const Json& result, const std::string& resultText)> answer;
    std::function<void(const Json& record)> enter;
    std::function<void()> drop;
    std::function<void(double seconds)> wait;
};

// Plays `script` over `link`: one frame after every step, as pushes arrive frame by frame.
inline void Play(const Script& script, const Link& link) {
    std::optional<uint64_t> twist;
    uint64_t socket = 0;
    for (const Step& step : script.steps) {
        switch (step.kind) {
            case Step::Kind::Push: {
                Json args = step.value;
                if (twist) Twist(args, *std::exchange(twist, std::nullopt));
                if (link.push) link.push(step.name, Write(args), socket);
                break;
            }
            case Step::Kind::Answer: {
                Json result = step.value;
                if (twist) Twist(result, *std::exchange(twist, std::nullopt));
                if (link.answer) link.answer(step.name, result, Write(result));
                break;
            }
            case Step::Kind::Enter: {
                Json record = step.value;
                if (twist) Twist(record, *std::exchange(twist, std::nullopt));
                if (link.enter) link.enter(record);
                break;
            }
            case Step::Kind::Wait:
                if (link.wait) link.wait(step.seconds);
                break;
            case Step::Kind::Twist: twist = step.key; break;
            case Step::Kind::Socket: socket = step.key; break;
            case Step::Kind::Drop:
                if (link.drop) link.drop();
                break;
        }
        if (link.wait) link.wait(1.0 / 60);
    }
    if (link.wait) link.wait(1.0);
}

}  // namespace HostilePushes
