// Server codes to texts, the levelled log with its remote copy, the chat filter, names and the
// text encodings of Utils.
#include <cmath>
#include <limits>
#include <set>

#include "core/IGameManagerServices.h"
#include "core/IRemoteLogSink.h"
#include "core/MoneyType.h"
#include "core/TextCase.h"
#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Digest.h"
#include "platform/engine/core/Log.h"

namespace {

using Json = nlohmann::json;

// Goes through the reporting lookup: a key without a phrase comes back as itself, so the result
// can be the key rather than a text.
std::string Tr(const std::string& key) { return VerrinLocalization::GetTranslationText(key); }

// The text of a token: a string without quotes, a number in decimal.
std::string TokenText(const Json& t) {
    if (t.is_string()) return t.get<std::string>();
    // A null token is an argument that is present but empty, so it fills its placeholder with
    // nothing and the other arguments still show.
    if (t.is_null()) return {};
    // Handled before dump(), which would write the JSON spelling "true" instead of "True".
    if (t.is_boolean()) return t.get<bool>() ? "True" : "False";
    return t.dump();
}

// A token as a 32-bit integer: integers in range, numeric strings and floats (rounded half to
// even); none for anything else.
std::optional<int32_t> TokenInt(const Json& t) {
    constexpr int64_t lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
    // Must come before the signed test, because the library counts unsigned numbers as integers
    // too. Read as int64_t, 18446744073709551615 would turn into -1 and pass the range check.
    if (t.is_number_unsigned()) {
        const uint64_t v = t.get<uint64_t>();
        return v <= static_cast<uint64_t>(hi) ? std::optional<int32_t>(static_cast<int32_t>(v)) : std::nullopt;
    }
    if (t.is_number_integer()) {
        const int64_t v = t.get<int64_t>();
        return v >= lo && v <= hi ? std::optional<int32_t>(static_cast<int32_t>(v)) : std::nullopt;
    }
    if (t.is_number_float()) {
        const double d = t.get<double>();
        // NaN and infinity have no integer value, and converting them to int32_t would be
        // undefined.
        if (!std::isfinite(d)) return std::nullopt;
        const double r = std::nearbyint(d);
        // The range is checked after rounding: 2147483647.4 becomes 2147483647 and passes, while
        // 2147483647.5 becomes 2147483648 and is refused. The cast needs this check, since
        // converting a double outside the range is undefined.
        return r >= static_cast<double>(lo) && r <= static_cast<double>(hi) ? std::optional<int32_t>(static_cast<int32_t>(r)) : std::nullopt;
    }
    if (t.is_string()) {
        auto lines = Utils::ConvertLines(t.get<std::string>());
        // The text has to hold exactly one number; a text that converts to several, or to none,
        // gives no value.
        if (lines && lines->size() == 1) return lines->front();
    }
    return std::nullopt;
}

// Points into `args`, so the result lives only as long as they do. A JSON null in the array still
// gives a pointer; nullptr means that there is no such element, or that `args` is not an array at
// all.
const Json* Arg(const Json& args, size_t i) {
    if (!args.is_array() || i >= args.size()) return nullptr;
    return &args[i];
}

// Composite formatting with {0} and {1} ("{{" and "}}" are braces); none when the pattern is
// malformed. An argument that is not there shows as nothing: a player never sees "{0}".
std::optional<std::string> Format(const std::string& pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Closing braces of placeholders are stepped over further down, so one met here is either
        // the first half of "}}" or a stray one that makes the whole pattern malformed.
        if (c == '}') {
            if (i + 1 < pattern.size() && pattern[i + 1] == '}') {
                out.push_back('}');
                ++i;
                continue;
            }
            return std::nullopt;
        }
        if (c != '{') {
            out.push_back(c);
            continue;
        }
        // Tested before the search for the closing brace; otherwise "{{" would be read as the
        // start of a placeholder.
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out.push_back('{');
            ++i;
            continue;
        }
        const size_t close = pattern.find('}', i);
        if (close == std::string::npos) return std::nullopt;
        std::string_view item(pattern.data() + i + 1, close - i - 1);
        std::string_view format;
        // The colon is split off before the comma, since a format may hold commas itself:
        // "{0:#,0}" gives the index "0" and the format "#,0". Looking for the comma first would
        // cut the item inside the format.
        if (size_t colon = item.find(':'); colon != std::string_view::npos) {
            format = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        int width = 0;
        // A width pads the value with spaces, on the left when positive and on the right when
        // negative: with "ab", "{0,5}" gives three spaces and then "ab", "{0,-5}" gives "ab" and
        // then three spaces. Anything beyond 1000 either way counts as malformed, which bounds the
        // padding a pattern can ask for.
        if (size_t comma = item.find(','); comma != std::string_view::npos) {
            auto w = Utils::ConvertLines(item.substr(comma + 1));
            if (!w || w->size() != 1 || std::abs(w->front()) > 1000) return std::nullopt;
            width = w->front();
            item = item.substr(0, comma);
        }
        auto index = Utils::ConvertLines(item);
        if (!index || index->size() != 1 || index->front() < 0) return std::nullopt;
        (void)format;  // the arguments are texts already
        // A lasting empty string, so that `value` below can be a reference in both cases without
        // copying the argument.
        static const std::string missing;
        const size_t at = static_cast<size_t>(index->front());
        const std::string& value = at < args.size() ? args[at] : missing;
        // Compared before subtracting, because the sizes are unsigned: a width of 5 with a value
        // of 7 bytes would wrap round to a huge padding instead of giving 0.
        const size_t pad = static_cast<size_t>(std::abs(width)) > value.size() ? static_cast<size_t>(std::abs(width)) - value.size() : 0;
        if (width > 0) out.append(pad, ' ');
        out += value;
        if (width < 0) out.append(pad, ' ');
        // Leaves `i` on the closing brace; the loop's own increment then moves past it.
        i = close;
    }
    return out;
}

// The text of a server code's phrase; a code the table does not know shows the generic failure
// text ("me-99") rather than its key.
std::string CodePhrase(const std::string& key) {
    static const std::string generic = "me-99";
    // GetTranslation is a silent probe, so testing for the key does not log it as missing. The
    // second half makes sure that the generic text exists before it replaces the key.
    if (!VerrinLocalization::GetTranslation(key) && VerrinLocalization::GetTranslation(generic)) {
        static std::set<std::string> logged;  // main thread only
        // insert reports true only for a key not seen before, so each unknown code is logged once
        // per run, however often the server sends it.
        if (logged.insert(key).second)
            Platform::Log::Warning("no text for the server code " + key + "; the generic failure text is shown");
        return Tr(generic);
    }
    return Tr(key);  // a table without even the generic text shows the key
}

// `text` formatted with `args`; arguments that could not be read show as nothing.
std::string Formatted(const std::string& text, const std::optional<std::vector<std::string>>& args) {
    // A malformed pattern is shown as it stands. Without arguments Format still runs, on an empty
    // list, so placeholders vanish and doubled braces become single ones.
    auto formatted = Format(text, args ? *args : std::vector<std::string>{});
    return formatted ? *formatted : text;
}

// A server code's phrase formatted with `args`.
std::string Phrase(const std::string& key, const std::optional<std::vector<std::string>>& args) {
    return Formatted(CodePhrase(key), args);
}

// None when the argument is absent or is no 32-bit integer; One and Both pass that on, and the
// phrase is then shown with its placeholders empty.
std::optional<std::string> GroupedInt(const Json* t) {
    if (!t) return std::nullopt;
    auto v = TokenInt(*t);
    return v ? std::optional<std::string>(Utils::NumberGroup(*v)) : std::nullopt;
}

std::optional<std::string> PlainInt(const Json* t) {
    if (!t) return std::nullopt;
    auto v = TokenInt(*t);
    return v ? std::optional<std::string>(std::to_string(*v)) : std::nullopt;
}

std::optional<std::string> MoneyTypeText(const Json* t) {
    if (!t) return std::nullopt;
    auto v = TokenInt(*t);
    return v ? std::optional<std::string>(MoneyTypeName(*v)) : std::nullopt;
}

// Unlike the integer readers this accepts whatever token is there, null included; only an absent
// argument gives none.
std::optional<std::string> Text(const Json* t) { return t ? std::optional<std::string>(TokenText(*t)) : std::nullopt; }

// All or nothing: when one argument is unreadable the other is dropped as well. For code 11015
// with the arguments [500], the amount can be read but the second is absent, so both placeholders
// show as nothing.
std::optional<std::vector<std::string>> Both(std::optional<std::string> a, std::optional<std::string> b) {
    if (!a || !b) return std::nullopt;
    return std::vector<std::string>{std::move(*a), std::move(*b)};
}

std::optional<std::vector<std::string>> One(std::optional<std::string> a) {
    if (!a) return std::nullopt;
    return std::vector<std::string>{std::move(*a)};
}

// Only the starting value comes from the build type; SetDevelopmentBuild can change it while the
// program runs.
bool developmentBuild =
#ifdef NDEBUG
    false;
#else
    true;
#endif

}  // namespace

// ---- server codes ----

std::string Utils::FormatPhrase(const std::string& key, const std::vector<std::string>& args) {
    // Uses Tr and not CodePhrase, so an unknown key shows as the key itself, not as the generic
    // failure text.
    return Formatted(Tr(key), args);
}

std::string Utils::MappingMessage(int32_t code, const nlohmann::json& args, std::string_view content) {
    // Code 9999 brings its own text, which is returned without lookup or formatting. With empty
    // content it is treated like other codes and looks up "me9999".
    if (code == 9999 && !content.empty()) return std::string(content);
    // The sign stays in the key: -1001 gives "me-1001".
    const std::string key = "me" + std::to_string(code);
    // The case decides how many arguments a phrase takes and how each is written: grouped number,
    // plain number, name of a money type, or text as sent. A phrase that gains a placeholder needs
    // its code listed here, because the default branch returns the phrase unformatted.
    switch (code) {
        case 11002:
        case 11004:
            return Phrase(key, One(Text(Arg(args, 0))));
        case 11007:
        case 11014:
            return Phrase(key, Both(GroupedInt(Arg(args, 0)), MoneyTypeText(Arg(args, 1))));
        case 11015:
            return Phrase(key, Both(GroupedInt(Arg(args, 0)), Text(Arg(args, 1))));
        case 111002:
        case 112002:
            return Phrase(key, One(GroupedInt(Arg(args, 0))));
        case -1001:
        case -1003:
        case -1007:
        case -1016:
        case -1017:
            return Phrase(key, Both(PlainInt(Arg(args, 0)), PlainInt(Arg(args, 1))));
        default:
            return CodePhrase(key);
    }
}

std::string Utils::MappingMessage(int64_t code, const nlohmann::json& args, std::string_view content) {
    // Keeps the low 32 bits, so a negative code that arrived as an unsigned 32-bit number regains
    // its sign: 4294966295 becomes -1001. The steps through unsigned types make the wrapping well
    // defined.
    return MappingMessage(static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(code))), args, content);
}

std::optional<std::string> Utils::ConvertCasinoError(int64_t code, const nlohmann::json& args) {
    switch (code) {
        // Zero means no error, which callers see as none rather than as an empty text.
        case 0: return std::nullopt;
        case -20023: return Phrase("ca-20023", Both(GroupedInt(Arg(args, 0)), Text(Arg(args, 1))));
        // This code and the next borrow phrases of the "me" family, through Tr, so the generic
        // failure text does not stand in for them.
        case -20022: return Tr("me9");
        case -20021: return Tr("me8");
        default: return CodePhrase("ca" + std::to_string(code));  // the generic text where the code has none
    }
}

std::string Utils::GetCurrencyName(int currencyId) {
    switch (currencyId) {
        case 1: return "VND Zul";
        case 2: return "USD Zul";
        case 3: return "CNY Zul";
        case 4: return "EUR Zul";
        case 5: return "JPY Zul";
        case 6: return "AUD Zul";
        // Ids outside 1 to 6 also get a name, so the result is never empty.
        default: return "VND ZUL";
    }
}

std::optional<std::string> Utils::MapLevelName(int level) {
    if (level < 0 || level > 6) return std::nullopt;
    // The digit is appended to "pr1", not added to it: levels 0 and 1 share "pr11", level 2 gives
    // "pr12" and level 6 gives "pr16".
    return Tr("pr1" + std::to_string(level <= 1 ? 1 : level));
}

std::string Utils::MapGameNameById(int gameId) {
    const char* key = nullptr;
    switch (gameId) {
        case 1: key = "na1"; break;
        case 3: case 5: case 11: case 17: case 19: key = ""; break;
        case 7: case 27: key = "na3"; break;
        case 9: key = "na7"; break;
        case 13: key = "na2"; break;
        case 15: key = "na4"; break;
        case 25: case 47: key = "na13"; break;
        case 33: key = "na5"; break;
        case 35: key = "na6"; break;
        case 43: key = "na15"; break;
        case 45: key = "na14"; break;
        case 49: key = "na16"; break;
        case 51: key = "na17"; break;
        case 53: key = "na18"; break;
        case 55: key = "na24"; break;
        case 101: key = "na22"; break;
        case 103: key = "na21"; break;
        case 105: key = "na25"; break;
        case 115: key = "na26"; break;
        case 201: key = "na8"; break;
        case 203: key = "na9"; break;
        case 205: key = "na29"; break;
        // An unknown id returns an empty name before any lookup, so it is not logged as a missing
        // phrase.
        default: return {};
    }
    return Tr(key);
}

// ---- log ----

void Utils::SetDevelopmentBuild(bool on) { developmentBuild = on; }
bool Utils::IsDevelopmentBuild() { return developmentBuild; }

void Utils::Log(std::string_view message, uint8_t level) { WriteLog(message, level, false); }
void Utils::LogWarning(std::string_view message, uint8_t level) { WriteLog(message, level, true); }

// The level picks one destination, never both. With a client level of 3, a message of level 2 goes
// to the local log, and only in a development build, while one of level 3 goes to the remote sink
// alone. `warning` matters only for the local log.
void Utils::WriteLog(std::string_view message, uint8_t level, bool warning) {
    IGameManagerServices& app = IGameManagerServices::Current();
    if (level < app.LogClientLevel()) {
        if (!developmentBuild) return;
        if (warning) Platform::Log::Warning(message);
        else Platform::Log::Info(message);
        return;
    }
    const std::string url = app.LogUrl();
    // A line about the log request itself never makes another one.
    if (url.empty() || message.find(url) != std::string_view::npos) return;
    // The message becomes the tail of a URL, so it is escaped; a raw "&" or "#" would cut it
    // short. Without a sink the line is dropped.
    if (IRemoteLogSink* sink = app.RemoteLog()) sink->SendLog(url + EscapeDataString(message));
}

// Works byte by byte, so a UTF-8 letter becomes several escapes: "é" gives "%C3%A9", and a space
// gives "%20".
std::string Utils::EscapeDataString(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    // The unsigned type matters: a plain char may be negative for bytes above 127, and the shift
    // below would then index outside kHex.
    for (unsigned char c : text) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                                c == '_' || c == '.' || c == '~';
        if (unreserved) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
    return out;
}

// ---- chat ----

namespace {

// Written in lower case, because ReplaceMessage searches a lowered copy of the message. An entry
// ending in "=" removes just the opening of a tag, so "<color=red>hi</color>" is left as "red>hi".
const char* const kMarkupTags[] = {"<color>", "</color>", "<color=",   "<size>",     "<size=", "</size>", "<material>",
                                   "<material=", "</material>", "<b>", "</b>", "<x>", "</x>", "<i>",
                                   "</i>",    "<y>",      "</y>",      "<a>",        "</a>"};

// `from` must not be empty, since an empty string is found at every position. The search goes on
// behind the inserted text, so a replacement that contains `from` cannot loop. It also never looks
// back: removing "<b>" from "<<b>b>" leaves a new "<b>" that only another call finds.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
    return text;
}

}  // namespace

// Puts a zero width space after each "<", which breaks up anything the rich text parser could take
// for a tag while the text looks the same on screen. Each "<" makes the result three bytes longer
// in UTF-8.
std::string Utils::EscapeRichText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        out += c;
        if (c == '<') out += "\u200B";
    }
    return out;
}

std::string Utils::ReplaceMessage(int level, std::string_view message) {
    // From level 4 on markup is kept, and only the font form is rewritten to the colour tag. The
    // match is exact, so the spelling and case have to be those given here.
    if (level >= 4) return ReplaceAll(ReplaceAll(std::string(message), "<font color=", "<color="), "</font>", "</color>");
    std::string text = TextCase::ToLower(message);
    const auto holdsTag = [&text] {
        for (const char* tag : kMarkupTags)
            if (text.find(tag) != std::string::npos) return true;
        return false;
    };
    // A message without tags comes back with its capitals. One that holds a tag comes back in
    // lower case throughout, since the cleaned copy is the lowered one: "Hi <b>Bob</b>" becomes
    // "hi bob".
    if (!holdsTag()) return std::string(message);
    // Pass after pass until no tag is left: removing one tag may join the pieces of another
    // ("<co<b>lor=").
    for (bool removed = true; removed;) {
        removed = false;
        for (const char* tag : kMarkupTags) {
            std::string kept = ReplaceAll(text, tag, "");
            // Comparing sizes is enough, because a tag is never empty and is replaced by nothing,
            // so a removal makes the text shorter. For the same reason the outer loop must end.
            if (kept.size() == text.size()) continue;
            text = std::move(kept);
            removed = true;
        }
    }
    return text;
}

std::string Utils::MakeNickNameColor(int level, std::string_view nickname, int64_t accountId) {
    const char* open;
    switch (level) {
        case 1: open = "<b><color=#a1a1a3>"; break;
        case 2: open = "<b><color=#ed9c03>"; break;
        case 3: open = "<b><color=#e7e7e9>"; break;
        case 4: open = "<b><color=#feee72>"; break;
        case 5: open = "<b><color=#c59af3>"; break;
        default:
            // Levels from 6 up share one colour. What remains is 0 and below, where the colour
            // tells the signed-in player's own name from the others; with nobody signed in, every
            // name gets the colour of the others.
            if (level >= 6) {
                open = "<b><color=#ff1762>";
            } else {
                const auto me = IGameManagerServices::Current().SignedInAccountId();
                open = me && *me == accountId ? "<b><color=#FFFF00FF>" : "<b><color=#00AAFFFF>";
            }
    }
    // The nickname is escaped so that tags typed into it cannot change the line or close the
    // colour early. The closing tags mirror the order in which each `open` starts them.
    return std::string(open) + EscapeRichText(nickname) + ": </color></b>";
}

// ---- encodings ----

std::string Utils::MD5(std::string_view text) { return Platform::Crypto::Md5Hex(text); }

std::string Utils::Base64Encode(std::string_view text) {
    return Platform::Crypto::Base64Encode(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

// None when the input is not valid Base64. The decoded bytes pass through SanitizeUtf8, so the
// result is meant as text; binary data may not come back byte for byte.
std::optional<std::string> Utils::Base64Decode(std::string_view text) {
    auto bytes = Platform::Crypto::Base64Decode(text);
    if (!bytes) return std::nullopt;
    return TextCase::SanitizeUtf8(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

std::string Utils::ToUpperFirstChar(std::string_view input) { return TextCase::UpperFirst(input); }
