/*
 * Turns one line of text into a Command, or into a reason why it is not one. Parse trims the line,
 * splits off the first word as the verb, and lets that verb's branch cut the rest into path,
 * number and text with the helpers above it. The pieces are views into the caller's line and are
 * copied into strings only when the Command is filled. Each branch returns by itself, so a line
 * that reaches the end has an unknown verb.
 */
#include "app/Command.h"

#include <charconv>
#include <cmath>

namespace {

std::string_view Trim(std::string_view s) {
    constexpr std::string_view space = " \t\r\n";
    size_t first = s.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    // A first non-blank character was found, so the search for the last one cannot fail; for " a "
    // both are at 1 and the length is 1.
    return s.substr(first, s.find_last_not_of(space) - first + 1);
}

// The first word and the rest of the line after the white space that follows it.
std::pair<std::string_view, std::string_view> Split(std::string_view s) {
    size_t end = s.find_first_of(" \t");
    // A lone word, such as "dump", comes back with an empty rest.
    if (end == std::string_view::npos) return {s, {}};
    return {s.substr(0, end), Trim(s.substr(end))};
}

// The object path of a command: in double quotes it may hold blanks (a dropdown's "Item 4: NAME").
std::pair<std::string_view, std::string_view> SplitPath(std::string_view s) {
    const size_t end = s.starts_with('"') ? s.find('"', 1) : std::string_view::npos;
    // Without an opening quote, or with one that is not closed, blanks split the path as usual and
    // a stray quote stays part of it.
    if (end == std::string_view::npos) return Split(s);
    // Cuts the quotes off: "Item 4" 5 in the line gives the path Item 4 and the rest 5.
    return {s.substr(1, end - 1), Trim(s.substr(end + 1))};
}

std::optional<double> Seconds(std::string_view text) {
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text, so "5s" is refused because parsing stops at the s, and
    // empty text fails as no number. from_chars also accepts "inf" and "nan", which the finite
    // check turns away. Both 0 and 86400 are allowed.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0 || value > 86400)
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<Command> Command::Parse(std::string_view line, std::string* error) {
    auto fail = [error](std::string reason) -> std::optional<Command> {
        if (error) *error = std::move(reason);
        return std::nullopt;
    };
    // Cleared first because an empty error beside an empty result is how a caller tells a blank or
    // comment line from a bad one.
    if (error) error->clear();
    line = Trim(line);
    if (line.empty() || line.front() == '#') return std::nullopt;

    auto [verb, rest] = Split(line);
    Command c;
    if (verb == "tap" || verb == "hover" || verb == "type" || verb == "wait-until-shown" || verb == "wait-until-hidden" ||
        verb == "wait-until-usable" || verb == "where") {
        auto [path, tail] = SplitPath(rest);
        if (path.empty()) return fail(std::string(verb) + " needs the path of an object");
        c.path = std::string(path);
        if (verb == "tap" || verb == "hover" || verb == "where") {
            if (!tail.empty()) return fail(std::string(verb) + " takes only a path");
            c.kind = verb == "tap" ? Kind::Tap : verb == "hover" ? Kind::Hover : Kind::Where;
        } else if (verb == "type") {
            c.kind = Kind::Type;
            // Blanks inside the text are kept, those at its ends are already trimmed; the text may
            // be empty.
            c.text = std::string(tail);
        } else {
            c.kind = verb == "wait-until-shown"    ? Kind::WaitUntilShown
                     : verb == "wait-until-hidden" ? Kind::WaitUntilHidden
                                                   : Kind::WaitUntilUsable;
            c.seconds = DefaultShownTimeout;
            if (!tail.empty()) {
                auto s = Seconds(tail);
                if (!s) return fail(std::string(verb) + " takes a path and at most a number of seconds");
                c.seconds = *s;
            }
        }
        return c;
    }
    if (verb == "wait-until-reads") {
        auto [path, tail] = SplitPath(rest);
        // The number comes before the text so that the text may hold blanks: "5 Gold 100" gives 5
        // seconds and "Gold 100".
        auto [seconds, text] = Split(tail);
        const auto s = Seconds(seconds);
        if (path.empty() || !s || text.empty())
            return fail("wait-until-reads needs the path of an object, a number of seconds and the text to wait for");
        c.kind = Kind::WaitUntilReads;
        c.path = std::string(path);
        c.seconds = *s;
        c.text = std::string(text);
        return c;
    }
    if (verb == "drag") {
        auto [path, tail] = SplitPath(rest);
        auto [target, extra] = SplitPath(tail);
        // Anything left after the second path is an error, so a path with blanks must be quoted:
        // "drag A B C" is refused.
        if (path.empty() || target.empty() || !extra.empty())
            return fail("drag needs the path of the object to drag and the path of the object to drop it on");
        c.kind = Kind::Drag;
        c.path = std::string(path);
        c.target = std::string(target);
        return c;
    }
    if (verb == "hold") {
        auto [path, tail] = Split(rest);
        auto s = Seconds(tail);
        if (path.empty() || !s) return fail("hold needs the path of an object and a number of seconds");
        c.kind = Kind::Hold;
        c.path = std::string(path);
        c.seconds = *s;
        return c;
    }
    if (verb == "wait") {
        auto s = Seconds(rest);
        if (!s) return fail("wait needs a number of seconds (0 to 86400)");
        c.kind = Kind::Wait;
        c.seconds = *s;
        return c;
    }
    if (verb == "capture") {
        if (rest.empty()) return fail("capture needs the name of a file");
        c.kind = Kind::Capture;
        // Takes the whole rest of the line, so a file name may hold blanks without quotes.
        c.path = std::string(rest);
        return c;
    }
    if (verb == "dump" || verb == "quit" || verb == "check-layout" || verb == "back" || verb == "pause" ||
        verb == "resume") {
        if (!rest.empty()) return fail(std::string(verb) + " takes no arguments");
        // The last arm stands for check-layout; a verb added to the condition above without its
        // own arm here would become that command.
        c.kind = verb == "dump"   ? Kind::Dump
                 : verb == "quit" ? Kind::Quit
                 : verb == "back" ? Kind::Back
                 : verb == "pause" ? Kind::Pause
                 : verb == "resume" ? Kind::Resume
                                    : Kind::CheckLayout;
        return c;
    }
    return fail("unknown command \"" + std::string(verb) +
                "\" (tap, hold, hover, drag, type, wait, wait-until-shown, wait-until-hidden, wait-until-usable, wait-until-reads, dump, where, capture, check-layout, back, pause, resume, quit)");
}
