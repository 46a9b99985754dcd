#include "platform/look/LayoutFile.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace Platform {

namespace {

// The largest absolute number a key takes: far beyond any screen, small enough for any sum.
constexpr float kMaxNumber = 100000;
// Keys a file may expand to in all (styles used many times multiply), and problems it reports.
constexpr size_t kMaxKeys = 50000;
constexpr size_t kMaxProblems = 100;

enum class Args { None, Numbers, NonNegative, Positive, Unit, Whole, Switches, Choice, Path, Phrase, Colour, Constraint };

struct KeyForm {
    std::string_view name;
    LayoutKey key;
    Args args;
    int count = 0;  // numbers or switches
    const std::vector<std::string_view>* (*choices)() = nullptr;
};

const std::vector<std::string_view>* ImageTypeList() { return &LayoutFile::ImageTypes(); }
const std::vector<std::string_view>* FontStyleList() { return &LayoutFile::FontStyles(); }
const std::vector<std::string_view>* AlignList() { return &LayoutFile::Alignments(); }
const std::vector<std::string_view>* GroupList() { return &LayoutFile::GroupKinds(); }

const std::vector<KeyForm>& Keys() {
    static const std::vector<KeyForm> keys = {
        {"anchors", LayoutKey::Anchors, Args::Numbers, 4},
        {"pivot", LayoutKey::Pivot, Args::Numbers, 2},
        {"pos", LayoutKey::Pos, Args::Numbers, 2},
        {"size", LayoutKey::Size, Args::Numbers, 2},
        {"rotation", LayoutKey::Rotation, Args::Numbers, 1},
        {"scale", LayoutKey::Scale, Args::Numbers, 2},
        {"sprite", LayoutKey::Sprite, Args::Path},
        {"image", LayoutKey::ImageType, Args::Choice, 0, ImageTypeList},
        {"slice", LayoutKey::Slice, Args::NonNegative, 4},
        {"native-size", LayoutKey::NativeSize, Args::None},
        {"color", LayoutKey::Color, Args::Colour},
        {"alpha", LayoutKey::Alpha, Args::Unit, 1},
        {"font-size", LayoutKey::FontSize, Args::Positive, 1},
        {"font-style", LayoutKey::FontStyle, Args::Choice, 0, FontStyleList},
        {"line-spacing", LayoutKey::LineSpacing, Args::Positive, 1},
        {"align", LayoutKey::Align, Args::Choice, 0, AlignList},
        {"wrap", LayoutKey::Wrap, Args::Switches, 1},
        {"overflow", LayoutKey::Overflow, Args::Switches, 1},
        {"ellipsis", LayoutKey::Ellipsis, Args::Switches, 1},
        {"group", LayoutKey::Group, Args::Choice, 0, GroupList},
        {"spacing", LayoutKey::Spacing, Args::Numbers, 1},
        {"padding", LayoutKey::Padding, Args::Whole, 4},
        {"child-align", LayoutKey::ChildAlign, Args::Choice, 0, AlignList},
        {"child-control", LayoutKey::ChildControl, Args::Switches, 2},
        {"child-expand", LayoutKey::ChildExpand, Args::Switches, 2},
        {"reverse", LayoutKey::Reverse, Args::Switches, 1},
        {"cell-size", LayoutKey::CellSize, Args::NonNegative, 2},
        {"cell-spacing", LayoutKey::CellSpacing, Args::Numbers, 2},
        {"constraint", LayoutKey::Constraint, Args::Constraint},
        {"caption", LayoutKey::Caption, Args::Phrase},
        {"raycast", LayoutKey::Raycast, Args::Switches, 1},
    };
    return keys;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }
bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

std::vector<std::string_view> Words(std::string_view s) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && IsSpace(s[i])) ++i;
        size_t j = i;
        while (j < s.size() && !IsSpace(s[j])) ++j;
        if (j > i) out.push_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

// "#" starts a comment at the start of a word, unless the word is a colour (#RRGGBB, #RRGGBBAA).
std::string_view StripComment(std::string_view line) {
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '#' || (i > 0 && !IsSpace(line[i - 1]))) continue;
        size_t j = i + 1;
        while (j < line.size() && IsHex(line[j])) ++j;
        const size_t digits = j - i - 1;
        const bool colour = (digits == 6 || digits == 8) && (j == line.size() || IsSpace(line[j])) &&
                            !Trim(line.substr(0, i)).empty();
        if (!colour) return line.substr(0, i);
        i = j;
    }
    return line;
}

std::optional<float> Number(std::string_view w) {
    float v = 0;
    const char* end = w.data() + w.size();
    const char* start = w.data();
    if (!w.empty() && w.front() == '+') ++start;
    auto [p, ec] = std::from_chars(start, end, v);
    if (ec != std::errc() || p != end || !std::isfinite(v) || std::fabs(v) > kMaxNumber) return std::nullopt;
    return v;
}

std::optional<bool> Switch(std::string_view w) {
    if (w == "on") return true;
    if (w == "off") return false;
    return std::nullopt;
}

std::optional<Color> Colour(std::string_view w) {
    Color c;
    if (!Color::ParseHtml(std::string(w), &c)) return std::nullopt;
    return c;
}

std::string Join(const std::vector<std::string_view>& names) {
    std::string s;
    for (auto n : names) s += std::string(s.empty() ? "" : "|") + std::string(n);
    return s;
}

bool SafeSpritePath(std::string_view p) {
    if (p.empty() || p.front() == '/' || p.back() == '/') return false;
    size_t start = 0;
    while (start <= p.size()) {
        size_t slash = p.find('/', start);
        if (slash == std::string_view::npos) slash = p.size();
        std::string_view part = p.substr(start, slash - start);
        if (part.empty() || part == "." || part == ".." || part.find('\\') != std::string_view::npos) return false;
        start = slash + 1;
    }
    return true;
}

// A phrase's name: letters, digits and "_.-", as the phrase tables name them.
bool PhraseName(std::string_view p) {
    if (p.empty() || p.size() > 128) return false;
    for (char c : p)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '.' && c != '-') return false;
    return true;
}

// A key line of a style or object: a value, or a "use" of styles.
struct Entry {
    LayoutLine key;
    std::vector<std::string> uses;  // non-empty for a "use" line
    int line = 0;
};

struct StyleDef {
    int line = 0;
    std::string base;
    std::vector<Entry> entries;
};

enum class Block { None, Style, Object, Bad };

class Parser {
public:
    Parser(std::vector<LayoutRule>& rules, std::vector<LayoutProblem>& problems) : rules_(rules), problems_(problems) {}

    void Run(std::string_view text) {
        if (text.size() > LayoutFile::MaxBytes) {
            Problem(0, "the file is larger than " + std::to_string(LayoutFile::MaxBytes) + " bytes; nothing applied");
            return;
        }
        int lineNo = 0;
        size_t pos = 0;
        Block block = Block::None;
        std::vector<Entry>* into = nullptr;
        std::deque<std::vector<Entry>> objectEntries;  // one a rule (stable addresses)
        while (pos <= text.size()) {
            size_t nl = text.find('\n', pos);
            if (nl == std::string_view::npos) nl = text.size();
            std::string_view raw = text.substr(pos, nl - pos);
            pos = nl + 1;
            ++lineNo;
            if (raw.find('\0') != std::string_view::npos) {
                Problem(lineNo, "the line holds a NUL byte");
                continue;
            }
            std::string_view line = StripComment(raw);
            if (Trim(line).empty()) continue;
            const bool indented = IsSpace(line.front());
            line = Trim(line);
            if (!indented) {
                block = Header(lineNo, line, into, objectEntries);
                continue;
            }
            if (block == Block::Bad) continue;  // its header was reported
            if (block == Block::None || !into) {
                Problem(lineNo, "a key line outside any style or object");
                continue;
            }
            if (auto e = KeyLine(lineNo, line)) into->push_back(std::move(*e));
        }
        for (size_t i = 0; i < rules_.size(); ++i) {
            std::vector<LayoutLine> keys;
            Expand(objectEntries[i], keys, 0);
            rules_[i].keys = std::move(keys);
        }
    }

private:
    Block Header(int lineNo, std::string_view line, std::vector<Entry>*& into, std::deque<std::vector<Entry>>& objects) {
        into = nullptr;
        auto words = Words(line);
        const std::string_view head = words.front();
        std::string_view rest = Trim(line.substr(head.size()));
        if (head == "style") {
            std::string_view name = rest, base;
            if (size_t colon = rest.find(':'); colon != std::string_view::npos) {
                name = Trim(rest.substr(0, colon));
                base = Trim(rest.substr(colon + 1));
            }
            if (name.empty() || Words(name).size() != 1 || (rest.find(':') != std::string_view::npos &&
                                                             (base.empty() || Words(base).size() != 1))) {
                Problem(lineNo, "expected 'style NAME' or 'style NAME : BASE'");
                return Block::Bad;
            }
            std::string key(name);
            if (auto it = styles_.find(key); it != styles_.end())
                Problem(lineNo, "style '" + key + "' was declared before, on line " + std::to_string(it->second.line) +
                                    "; this one replaces it");
            StyleDef& def = styles_[key];
            def = StyleDef{lineNo, std::string(base), {}};
            into = &def.entries;
            return Block::Style;
        }
        if (head == "object") {
            if (rest.empty()) {
                Problem(lineNo, "expected 'object PATH'");
                return Block::Bad;
            }
            LayoutRule rule;
            rule.path = std::string(rest);
            rule.line = lineNo;
            if (rest != ".") {
                size_t start = 0;
                while (start <= rest.size()) {
                    size_t slash = rest.find('/', start);
                    if (slash == std::string_view::npos) slash = rest.size();
                    std::string_view part = Trim(rest.substr(start, slash - start));
                    if (part.empty() || part == "." || part == "..") {
                        Problem(lineNo, "malformed path '" + rule.path + "'");
                        return Block::Bad;
                    }
                    rule.segments.emplace_back(part);
                    start = slash + 1;
                }
                if (rule.segments.size() > LayoutFile::MaxPathSegments) {
                    Problem(lineNo, "the path has more than " + std::to_string(LayoutFile::MaxPathSegments) + " parts");
                    return Block::Bad;
                }
            }
            rules_.push_back(std::move(rule));
            objects.emplace_back();
            into = &objects.back();
            return Block::Object;
        }
        Problem(lineNo, "expected 'style NAME' or 'object PATH' (key lines are indented)");
        return Block::Bad;
    }

    std::optional<Entry> KeyLine(int lineNo, std::string_view line) {
        auto words = Words(line);
        const std::string_view name = words.front();
        const std::vector<std::string_view> args(words.begin() + 1, words.end());
        Entry e;
        e.line = lineNo;
        if (name == "use") {
            if (args.empty()) {
                Problem(lineNo, "'use' needs a style name");
                return std::nullopt;
            }
            for (auto a : args) e.uses.emplace_back(a);
            return e;
        }
        const KeyForm* form = nullptr;
        for (const auto& k : Keys())
            if (k.name == name) form = &k;
        if (!form) {
            Problem(lineNo, "unknown key '" + std::string(name) + "'");
            return std::nullopt;
        }
        LayoutLine& v = e.key;
        v.key = form->key;
        v.line = lineNo;
        auto bad = [&](const std::string& want) {
            Problem(lineNo, "'" + std::string(name) + "' takes " + want);
            return std::nullopt;
        };
        switch (form->args) {
            case Args::None:
                if (!args.empty()) return bad("no value");
                break;
            case Args::Numbers:
            case Args::NonNegative:
            case Args::Positive:
            case Args::Unit:
            case Args::Whole: {
                const char* what = form->args == Args::NonNegative ? " numbers of 0 or more"
                                   : form->args == Args::Positive  ? " number above 0"
                                   : form->args == Args::Unit      ? " number from 0 to 1"
                                   : form->args == Args::Whole     ? " whole numbers"
                                                                   : " numbers";
                const std::string want = std::to_string(form->count) + (form->count == 1 && form->args == Args::Numbers ? " number" : what);
                if (args.size() != static_cast<size_t>(form->count)) return bad(want);
                for (int i = 0; i < form->count; ++i) {
                    auto n = Number(args[static_cast<size_t>(i)]);
                    if (!n) return bad(want);
                    if (form->args == Args::NonNegative && *n < 0) return bad(want);
                    if (form->args == Args::Positive && *n <= 0) return bad(want);
                    if (form->args == Args::Unit && (*n < 0 || *n > 1)) return bad(want);
                    if (form->args == Args::Whole && *n != std::floor(*n)) return bad(want);
                    v.num[i] = *n;
                }
                break;
            }
            case Args::Switches: {
                const std::string want = form->count == 1 ? "on or off" : "two of on|off";
                if (args.size() != static_cast<size_t>(form->count)) return bad(want);
                for (int i = 0; i < form->count; ++i) {
                    auto s = Switch(args[static_cast<size_t>(i)]);
                    if (!s) return bad(want);
                    v.num[i] = *s ? 1.f : 0.f;
                }
                break;
            }
            case Args::Choice: {
                const auto& names = *form->choices();
                size_t found = names.size();
                if (args.size() == 1)
                    for (size_t i = 0; i < names.size(); ++i)
                        if (names[i] == args[0]) found = i;
                if (found == names.size()) return bad("one of " + Join(names));
                v.choice = static_cast<int>(found);
                break;
            }
            case Args::Path:
                if (args.size() != 1 || !SafeSpritePath(args[0])) return bad("a resource path such as Sprites/ui/panel");
                v.text = std::string(args[0]);
                break;
            case Args::Phrase:
                if (args.size() != 1 || !PhraseName(args[0])) return bad("a phrase name such as app004");
                v.text = std::string(args[0]);
                break;
            case Args::Colour: {
                auto c = args.size() == 1 ? Colour(args[0]) : std::nullopt;
                if (!c) return bad("#RRGGBB or #RRGGBBAA");
                v.color = *c;
                break;
            }
            case Args::Constraint: {
                const std::string want = "flexible, columns N or rows N";
                if (args.size() == 1 && args[0] == "flexible") {
                    v.choice = 0;
                    break;
                }
                if (args.size() != 2 || (args[0] != "columns" && args[0] != "rows")) return bad(want);
                auto n = Number(args[1]);
                if (!n || *n < 1 || *n != std::floor(*n)) return bad(want);
                v.choice = args[0] == "columns" ? 1 : 2;
                v.num[0] = *n;
                break;
            }
        }
        return e;
    }

    void Expand(const std::vector<Entry>& entries, std::vector<LayoutLine>& out, int depth) {
        for (const Entry& e : entries) {
            if (e.uses.empty()) {
                Add(out, e.key);
                continue;
            }
            for (const auto& use : e.uses) UseStyle(use, e.line, out, depth);
        }
    }

    void UseStyle(const std::string& name, int line, std::vector<LayoutLine>& out, int depth) {
        if (total_ >= kMaxKeys) {
            ++dropped_;
            return;
        }
        auto it = styles_.find(name);
        if (it == styles_.end()) {
            Problem(line, "unknown style '" + name + "'");
            return;
        }
        if (depth >= LayoutFile::MaxStyleDepth) {
            Problem(line, "styles nest deeper than " + std::to_string(LayoutFile::MaxStyleDepth) + " (a loop?)");
            return;
        }
        const StyleDef& def = it->second;
        if (!def.base.empty()) UseStyle(def.base, def.line, out, depth + 1);
        Expand(def.entries, out, depth + 1);
    }

    void Add(std::vector<LayoutLine>& out, const LayoutLine& key) {
        if (total_ >= kMaxKeys) {
            ++dropped_;
            return;
        }
        ++total_;
        out.push_back(key);
    }

    void Problem(int line, std::string message) {
        if (!seen_.insert({line, message}).second) return;
        if (problems_.size() >= kMaxProblems) {
            ++hidden_;
            return;
        }
        problems_.push_back({line, std::move(message)});
    }

public:
    void Finish() {
        if (dropped_) Problem(0, "styles expand to more than " + std::to_string(kMaxKeys) + " key lines; the rest is left out");
        if (hidden_) problems_.push_back({0, std::to_string(hidden_) + " more problems not shown"});
    }

private:
    std::vector<LayoutRule>& rules_;
    std::vector<LayoutProblem>& problems_;
    std::map<std::string, StyleDef> styles_;
    std::set<std::pair<int, std::string>> seen_;
    size_t total_ = 0, dropped_ = 0, hidden_ = 0;
};

}  // namespace

const std::vector<std::string_view>& LayoutFile::ImageTypes() {
    static const std::vector<std::string_view> v = {"simple", "sliced", "tiled", "filled"};
    return v;
}

const std::vector<std::string_view>& LayoutFile::FontStyles() {
    static const std::vector<std::string_view> v = {"normal", "bold", "italic", "bold-italic"};
    return v;
}

const std::vector<std::string_view>& LayoutFile::Alignments() {
    static const std::vector<std::string_view> v = {"upper-left",  "upper-center",  "upper-right",
                                                    "middle-left", "middle-center", "middle-right",
                                                    "lower-left",  "lower-center",  "lower-right"};
    return v;
}

const std::vector<std::string_view>& LayoutFile::GroupKinds() {
    static const std::vector<std::string_view> v = {"horizontal", "vertical", "grid"};
    return v;
}

LayoutFile LayoutFile::Parse(std::string name, std::string_view text) {
    LayoutFile f;
    f.name_ = std::move(name);
    Parser p(f.rules_, f.problems_);
    p.Run(text);
    p.Finish();
    return f;
}

}  // namespace Platform
