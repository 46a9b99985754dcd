/*
 * Turns the text of a layout file into rules of object paths with their key lines, expanded
 * styles, named colours and a list of problems. LayoutFile::Parse drives a Parser in three steps:
 * Run reads the lines and expands the objects' styles, Export expands the styles for importing
 * files, and Finish adds the closing problem lines. Imports and colours take effect as their line
 * is read, so they must stand above their use, while styles are looked up after the whole text is
 * read and may stand below it. A malformed line is reported and left out, and the reading goes on.
 * The limits on keys and problems are shared by the whole run.
 */
#include "platform/look/LayoutFile.h"

#include <algorithm>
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
// Counts distinct problems; the closing "more problems" line of Finish comes on top of it.
constexpr size_t kMaxProblems = 100;

// What may follow a key's name. KeyLine has a case for each form, so a new one needs its check
// there as well as rows in Keys().
enum class Args { None, Numbers, NonNegative, Positive, Unit, Whole, Switches, Choice, Path, Phrase, Colour, Constraint };

// One row of the key table: how a key is written and which check KeyLine gives its values.
struct KeyForm {
    std::string_view name;
    LayoutKey key;
    Args args;
    int count = 0;  // numbers or switches
    // A function, so the list is fetched when a line needs it. Set for Choice keys, where KeyLine
    // calls it without a null test.
    const std::vector<std::string_view>* (*choices)() = nullptr;
};

// These four adapt the public lists, which return references, to the pointer that KeyForm::choices
// returns.
const std::vector<std::string_view>* ImageTypeList() { return &LayoutFile::ImageTypes(); }
const std::vector<std::string_view>* FontStyleList() { return &LayoutFile::FontStyles(); }
const std::vector<std::string_view>* AlignList() { return &LayoutFile::Alignments(); }
const std::vector<std::string_view>* GroupList() { return &LayoutFile::GroupKinds(); }

// The table of key lines. The counts are also how many places of LayoutLine::num KeyLine fills,
// four at most here. State lines and "use" are not in it: KeyLine takes them before it looks here.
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

// No '\n', as Run splits the text there. '\r' counts as a space, so files with CRLF line ends read
// the same.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }
bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Gives a view into the same characters, so the text must outlive the result; the same holds for
// Words and StripComment.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// A blank text gives an empty list, so callers that take front() must have ruled that out first.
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
        // A "#" inside a word, as in "Item#2", is part of the word.
        if (line[i] != '#' || (i > 0 && !IsSpace(line[i - 1]))) continue;
        size_t j = i + 1;
        while (j < line.size() && IsHex(line[j])) ++j;
        const size_t digits = j - i - 1;
        // In "color gold #FFD700 # main" the first "#" has six hex digits and text before it, so
        // it stays; the second has none, so the line is cut there. "#FFD700" as the first word of
        // a line is a comment, as no line begins with a colour.
        const bool colour = (digits == 6 || digits == 8) && (j == line.size() || IsSpace(line[j])) &&
                            !Trim(line.substr(0, i)).empty();
        if (!colour) return line.substr(0, i);
        i = j;
    }
    return line;
}

// The whole word must be a number: "12px" fails as reading stops before the end. from_chars takes
// no leading "+", so that is stepped over, and it does read "inf" and "nan", which the finite test
// turns down.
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

// ColourValue passes only words that begin with "#", so other forms ParseHtml may know do not
// reach it.
std::optional<Color> Colour(std::string_view w) {
    Color c;
    if (!Color::ParseHtml(std::string(w), &c)) return std::nullopt;
    return c;
}

// Makes the choices of an error message, such as "horizontal|vertical|grid".
std::string Join(const std::vector<std::string_view>& names) {
    std::string s;
    for (auto n : names) s += std::string(s.empty() ? "" : "|") + std::string(n);
    return s;
}

// Takes parts joined by single slashes, as in "Sprites/ui/panel". A leading or trailing slash, an
// empty part, "." or "..", and a backslash are refused, so the path cannot climb out of the place
// it is looked up in.
bool SafeSpritePath(std::string_view p) {
    if (p.empty() || p.front() == '/' || p.back() == '/') return false;
    size_t start = 0;
    while (start <= p.size()) {
        size_t slash = p.find('/', start);
        if (slash == std::string_view::npos) slash = p.size();
        std::string_view part = p.substr(start, slash - start);
        if (part.empty() || part == "." || part == ".." || part.find('\\') != std::string_view::npos) return false;
        // For the last part slash is the size, so start goes one past it and ends the loop.
        start = slash + 1;
    }
    return true;
}

// A phrase's name: letters, digits and "_.-", as the phrase tables name them.
bool PhraseName(std::string_view p) {
    // isalnum needs a value in the range of unsigned char; a plain char above 127 may be negative,
    // hence the cast below.
    if (p.empty() || p.size() > 128) return false;
    for (char c : p)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '.' && c != '-') return false;
    return true;
}

// A colour's or an import's name: a letter, then letters, digits and "-_" (an import's may hold
// "/" between such names, as screen names do).
bool ValueName(std::string_view n, bool slashes = false) {
    if (n.empty() || n.size() > 128 || !std::isalpha(static_cast<unsigned char>(n.front()))) return false;
    char last = 0;
    for (char c : n) {
        const bool ok = std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || (slashes && c == '/');
        // With slashes allowed, "Theme/dark" passes and "Theme//dark" fails here; "Theme/" fails
        // at the return.
        if (!ok || (c == '/' && last == '/')) return false;
        last = c;
    }
    return last != '/';
}

// A tab counts as one, the same as a space, so lines of one block should be indented with the same
// characters.
size_t Indent(std::string_view line) {
    size_t n = 0;
    while (n < line.size() && IsSpace(line[n])) ++n;
    return n;
}

// A key line of a style or object: a value, or a "use" of styles.
struct Entry {
    // Left at its defaults when uses is filled.
    LayoutLine key;
    std::vector<std::string> uses;  // non-empty for a "use" line
    int line = 0;
};

// Entries are kept as written, with "use" names not yet looked up; UseStyle expands them anew at
// every use.
struct StyleDef {
    int line = 0;
    std::string base;
    std::vector<Entry> entries;
};

// An open block: a style, an object (nested ones continue its path) or a bad header whose lines
// are skipped.
struct Open {
    // Bad is the default, so a header function can give back the block as it stands when it finds
    // an error.
    enum Kind { Style, Object, Bad } kind = Bad;
    size_t indent = 0;
    // Where key lines go: a StyleDef's entries in a map or an element of a deque. Neither moves
    // when more are added, so the pointer holds while the block is open. Null for a bad block.
    std::vector<Entry>* into = nullptr;
    std::vector<std::string> segments;  // an object's whole path
    size_t rule = 0;                    // an object's rule
};

// The state of one Parse call. It fills the caller's rules and problems through references and
// must not outlive them or the importer.
class Parser {
public:
    Parser(std::vector<LayoutRule>& rules, std::vector<LayoutProblem>& problems, const LayoutFile::Importer& importer)
        : rules_(rules), problems_(problems), importer_(importer) {}

    void Run(std::string_view text) {
        if (text.size() > LayoutFile::MaxBytes) {
            Problem(0, "the file is larger than " + std::to_string(LayoutFile::MaxBytes) + " bytes; nothing applied");
            return;
        }
        int lineNo = 0;
        size_t pos = 0;
        std::vector<Open> open;                        // the blocks enclosing the line, outermost first
        // Element i belongs to rules_[i] until the end of Run. A vector would move its elements as
        // it grows and leave Open::into dangling.
        std::deque<std::vector<Entry>> objectEntries;  // one a rule (stable addresses)
        // "<=" lets an empty text or one ending in a newline give a last empty line, which is
        // skipped as blank. It also ends the loop, since pos becomes size + 1 after the last line.
        while (pos <= text.size()) {
            size_t nl = text.find('\n', pos);
            if (nl == std::string_view::npos) nl = text.size();
            std::string_view raw = text.substr(pos, nl - pos);
            pos = nl + 1;
            ++lineNo;
            // Skipped before any block is closed, so the lines after it still belong to the block
            // that was open.
            if (raw.find('\0') != std::string_view::npos) {
                Problem(lineNo, "the line holds a NUL byte");
                continue;
            }
            std::string_view line = StripComment(raw);
            if (Trim(line).empty()) continue;
            // Must be taken before the trim below, which removes the indent.
            const size_t indent = Indent(line);
            line = Trim(line);
            // A line closes the blocks whose headers stand as far in as it or further.
            while (!open.empty() && open.back().indent >= indent) open.pop_back();
            const std::string_view head = Words(line).front();
            // At indent 0 the blocks above have all been closed, so the object has no parent. An
            // indented one needs an open block; without it the line falls through to the "outside"
            // problem below.
            if (head == "object" && (indent == 0 || !open.empty())) {
                ObjectHeader(lineNo, Trim(line.substr(head.size())), indent, open, objectEntries);
                continue;
            }
            if (indent == 0) {
                // An import or a colour opens no block, so indented lines under it are reported as
                // standing outside one.
                if (auto block = Header(lineNo, line)) open.push_back(*block);
                continue;
            }
            if (open.empty()) {
                Problem(lineNo, "a key line outside any style or object");
                continue;
            }
            if (open.back().kind == Open::Bad) continue;  // its header was reported
            // A bad key line costs only itself; the other lines of its block are kept.
            if (auto e = KeyLine(lineNo, line)) open.back().into->push_back(std::move(*e));
        }
        // A block with nested blocks and no key lines of its own only gives them its path.
        std::vector<LayoutRule> kept;
        // Expanding waits for the end of the text so that an object may use a style declared below
        // it. The indices in parents_ are positions in rules_ as read, so the kept rules go to a
        // list of their own and replace rules_ only after the loop.
        for (size_t i = 0; i < rules_.size(); ++i) {
            // A block with neither key lines nor nested blocks stays as a rule without keys.
            if (objectEntries[i].empty() && parents_.count(i)) continue;
            std::vector<LayoutLine> keys;
            Expand(objectEntries[i], keys, 0);
            rules_[i].keys = std::move(keys);
            kept.push_back(std::move(rules_[i]));
        }
        rules_ = std::move(kept);
    }

    // Every style of the file expanded, for the files that import it (which also reports the
    // problems of styles the file itself does not use), over the ones it imported.
    std::map<std::string, std::vector<LayoutLine>> Export() {
        // Starting from the imports passes them on, so a file that imports this one gets the
        // styles of the whole chain.
        std::map<std::string, std::vector<LayoutLine>> out = imported_;
        for (const auto& [name, def] : styles_) {
            std::vector<LayoutLine> keys;
            UseStyle(name, def.line, keys, 0);
            // Goes to out and not to imported_, which UseStyle still reads: a style based on the
            // imported one of its own name must find that one unchanged.
            out[name] = std::move(keys);
        }
        return out;
    }
    const std::map<std::string, Color>& Colors() const { return colors_; }

private:
    // Each way out pushes a block, a bad one after an error. Without it the lines below would fall
    // to the block outside and set the wrong object.
    void ObjectHeader(int lineNo, std::string_view rest, size_t indent, std::vector<Open>& open,
                      std::deque<std::vector<Entry>>& objects) {
        Open block;
        block.indent = indent;
        // Points into open, which a push may move, so it is not used after one.
        const Open* parent = open.empty() ? nullptr : &open.back();
        if (parent && parent->kind == Open::Bad) {  // reported with its header
            open.push_back(block);
            return;
        }
        if (parent && parent->kind == Open::Style) {
            Problem(lineNo, "an object block cannot stand inside a style");
            open.push_back(block);
            return;
        }
        if (rest.empty()) {
            Problem(lineNo, "expected 'object PATH'");
            open.push_back(block);
            return;
        }
        LayoutRule rule;
        rule.line = lineNo;
        // Nested paths continue the parent's: "object Title" inside "object Panel" becomes
        // Panel/Title.
        if (parent) rule.segments = parent->segments;
        // A "." at the left edge is the root, with no segments. Inside another object it goes
        // through the loop and is reported as malformed.
        if (rest != "." || parent) {
            size_t start = 0;
            while (start <= rest.size()) {
                size_t slash = rest.find('/', start);
                if (slash == std::string_view::npos) slash = rest.size();
                // Only slashes divide the path, so names may hold spaces: "Top Bar / Close" gives
                // "Top Bar" and "Close".
                std::string_view part = Trim(rest.substr(start, slash - start));
                if (part.empty() || part == "." || part == "..") {
                    Problem(lineNo, "malformed path '" + std::string(rest) + "'");
                    open.push_back(block);
                    return;
                }
                rule.segments.emplace_back(part);
                start = slash + 1;
            }
            // Counts the parents' parts too, so deep nesting meets the limit as a long path does.
            if (rule.segments.size() > LayoutFile::MaxPathSegments) {
                Problem(lineNo, "the path has more than " + std::to_string(LayoutFile::MaxPathSegments) + " parts");
                open.push_back(block);
                return;
            }
        }
        for (const auto& part : rule.segments) rule.path += (rule.path.empty() ? "" : "/") + part;
        if (rule.segments.empty()) rule.path = ".";
        // Done once the nested header has passed its checks; a parent whose nested headers were
        // all bad is not marked.
        if (parent) parents_.insert(parent->rule);
        block.kind = Open::Object;
        block.segments = rule.segments;
        // The index the rule is about to get. The rule and its entry list must be added together
        // to keep the two in step.
        block.rule = rules_.size();
        rules_.push_back(std::move(rule));
        objects.emplace_back();
        block.into = &objects.back();
        open.push_back(std::move(block));
    }

    // A line at the left edge other than an object's: a style's header (the block it opens, a bad
    // one whose lines are skipped when it is malformed), an import or a named colour (nothing).
    std::optional<Open> Header(int lineNo, std::string_view line) {
        // Its indent of 0 is right, as Run calls this for lines at the left edge only.
        const Open bad;
        const auto words = Words(line);
        const std::string_view head = words.front();
        std::string_view rest = Trim(line.substr(head.size()));
        if (head == "import") {
            if (words.size() != 2 || !ValueName(words[1], true)) {
                Problem(lineNo, "expected 'import NAME', the name of a layout file such as Theme");
                return std::nullopt;
            }
            // No importer at all counts as a layout not found.
            auto file = importer_ ? importer_(std::string(words[1])) : nullptr;
            if (!file) {
                Problem(lineNo, "no layout '" + std::string(words[1]) + "' to import (or it imports this one)");
                return std::nullopt;
            }
            // Copied at once, so a later import wins over an earlier one, and its colours also
            // replace those this file declared above it. The file's own styles are held apart in
            // styles_ and are not touched.
            for (const auto& [name, c] : file->Colors()) colors_[name] = c;
            for (const auto& [name, keys] : file->Styles()) imported_[name] = keys;
            return std::nullopt;
        }
        if (head == "color") {
            // The value may be a colour known so far, as in "color shade gold/80". It is worked
            // out now, so giving gold a new value further down leaves shade as it was.
            std::optional<Color> c = words.size() == 3 ? ColourValue(words[2]) : std::nullopt;
            if (words.size() != 3 || !ValueName(words[1]) || !c) {
                Problem(lineNo, "expected 'color NAME #RRGGBB', '#RRGGBBAA' or another colour's name");
                return std::nullopt;
            }
            colors_[std::string(words[1])] = *c;
            return std::nullopt;
        }
        if (head == "style") {
            std::string_view name = rest, base;
            // Splits at the first colon, with or without spaces around it. "A : B : C" leaves "B :
            // C" as the base, which is three words and is refused.
            if (size_t colon = rest.find(':'); colon != std::string_view::npos) {
                name = Trim(rest.substr(0, colon));
                base = Trim(rest.substr(colon + 1));
            }
            if (name.empty() || Words(name).size() != 1 || (rest.find(':') != std::string_view::npos &&
                                                             (base.empty() || Words(base).size() != 1))) {
                Problem(lineNo, "expected 'style NAME' or 'style NAME : BASE'");
                return bad;
            }
            std::string key(name);
            if (auto it = styles_.find(key); it != styles_.end())
                Problem(lineNo, "style '" + key + "' was declared before, on line " + std::to_string(it->second.line) +
                                    "; this one replaces it");
            StyleDef& def = styles_[key];
            // Replaces the earlier style's lines and base as a whole; nothing is merged. The
            // earlier block is closed by now, so no open block still points at its entries.
            def = StyleDef{lineNo, std::string(base), {}};
            Open style;
            style.kind = Open::Style;
            style.into = &def.entries;
            return style;
        }
        Problem(lineNo, "expected 'style NAME', 'object PATH', 'import NAME' or 'color NAME VALUE' (key lines are indented)");
        return bad;
    }

    // "#RRGGBB", "#RRGGBBAA", a named colour, or a named colour with another alpha ("white/CC").
    std::optional<Color> ColourValue(std::string_view w) const {
        if (!w.empty() && w.front() == '#') return Colour(w);
        std::string_view name = w, alpha;
        if (size_t slash = w.find('/'); slash != std::string_view::npos) {
            name = w.substr(0, slash);
            alpha = w.substr(slash + 1);
            // "white/" is refused here too, so an empty alpha below means the word had no slash.
            if (alpha.size() != 2 || !IsHex(alpha[0]) || !IsHex(alpha[1])) return std::nullopt;
        }
        // There are no built-in names: even "white" must come from a colour line or an import
        // above.
        auto it = colors_.find(std::string(name));
        if (it == colors_.end()) return std::nullopt;
        Color c = it->second;
        if (!alpha.empty()) {
            Color a;
            // Read through the same parser as "#RRGGBBAA", so "white/CC" gets the same alpha as
            // "#FFFFFFCC"; the black is thrown away.
            if (!Color::ParseHtml("#000000" + std::string(alpha), &a)) return std::nullopt;
            c.a = a.a;
        }
        return c;
    }

    // Reads one indented line into an entry, or reports one problem and gives nothing. Values are
    // checked in full here, so later steps copy them without further tests.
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
            // Not looked up yet, as the style may stand further down; UseStyle reports unknown
            // names.
            for (auto a : args) e.uses.emplace_back(a);
            return e;
        }
        const auto& states = LayoutFile::States();
        if (auto st = std::find(states.begin(), states.end(), name); st != states.end()) return StateLine(lineNo, name, args, st - states.begin());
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
        // Reports the line and gives the empty result, so each failed check is a single return.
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
                // For "slice" this makes "4 numbers of 0 or more", for "rotation" "1 number".
                const std::string want = std::to_string(form->count) + (form->count == 1 && form->args == Args::Numbers ? " number" : what);
                if (args.size() != static_cast<size_t>(form->count)) return bad(want);
                for (int i = 0; i < form->count; ++i) {
                    auto n = Number(args[static_cast<size_t>(i)]);
                    if (!n) return bad(want);
                    if (form->args == Args::NonNegative && *n < 0) return bad(want);
                    if (form->args == Args::Positive && *n <= 0) return bad(want);
                    if (form->args == Args::Unit && (*n < 0 || *n > 1)) return bad(want);
                    // Negative whole numbers pass; 4.5 does not.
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
                    // Switches share num with the numbers: "child-control on off" gives 1 and 0.
                    v.num[i] = *s ? 1.f : 0.f;
                }
                break;
            }
            case Args::Choice: {
                const auto& names = *form->choices();
                // The size of the list means not found.
                size_t found = names.size();
                if (args.size() == 1)
                    for (size_t i = 0; i < names.size(); ++i)
                        if (names[i] == args[0]) found = i;
                if (found == names.size()) return bad("one of " + Join(names));
                // The place in the list is what is kept, so "align middle-center" gives 4.
                // Reordering a list changes what its numbers mean.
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
                auto c = args.size() == 1 ? ColourValue(args[0]) : std::nullopt;
                if (!c) return bad("#RRGGBB, #RRGGBBAA or a named colour (gold, white/CC)");
                v.color = *c;
                break;
            }
            case Args::Constraint: {
                // choice is 0 for flexible, 1 for columns and 2 for rows, with the count in
                // num[0]: "columns 3" gives 1 and 3. A count of 0 or 2.5 is refused.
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

    // "pressed sprite PATH", "disabled tint COLOUR": a control's look in one state.
    std::optional<Entry> StateLine(int lineNo, std::string_view state, const std::vector<std::string_view>& args, long index) {
        Entry e;
        e.line = e.key.line = lineNo;
        // The state's place in States(): "pressed tint gold" gives a StateTint line with choice 2.
        e.key.choice = static_cast<int>(index);
        const std::string want = "'" + std::string(state) + "' takes 'sprite PATH' or 'tint COLOUR'";
        if (args.size() != 2) return Problem(lineNo, want), std::nullopt;
        if (args[0] == "sprite" && SafeSpritePath(args[1])) {
            e.key.key = LayoutKey::StateSprite;
            e.key.text = std::string(args[1]);
        } else if (auto c = args[0] == "tint" ? ColourValue(args[1]) : std::nullopt) {
            e.key.key = LayoutKey::StateTint;
            e.key.color = *c;
        } else {
            return Problem(lineNo, want), std::nullopt;
        }
        return e;
    }

    // Keeps the order written: a style's keys land where its "use" stands, before the lines below
    // it.
    void Expand(const std::vector<Entry>& entries, std::vector<LayoutLine>& out, int depth) {
        for (const Entry& e : entries) {
            if (e.uses.empty()) {
                Add(out, e.key);
                continue;
            }
            for (const auto& use : e.uses) UseStyle(use, e.line, out, depth);
        }
    }

    // The file's own style of that name, else an imported one; a style whose base has its own
    // name starts from the imported style (a file's variant of a theme style).
    void UseStyle(const std::string& name, int line, std::vector<LayoutLine>& out, int depth, bool importedOnly = false) {
        // Tested here as well as in Add, so that once the limit is met, styles that use others
        // many times over are no longer walked.
        if (total_ >= kMaxKeys) {
            ++dropped_;
            return;
        }
        // For "style Button : Button" the base must skip the file's own Button, which would
        // otherwise be its own base and run to the depth limit.
        auto it = importedOnly ? styles_.end() : styles_.find(name);
        if (it == styles_.end()) {
            auto imp = imported_.find(name);
            if (imp == imported_.end()) {
                Problem(line, "unknown style '" + name + "'");
                return;
            }
            // An imported style's lines stand in another file: they are reported at the "use".
            for (LayoutLine key : imp->second) {
                key.line = line;
                Add(out, key);
            }
            return;
        }
        // Ends loops such as A based on B and B based on A, which nothing checks when the styles
        // are read.
        if (depth >= LayoutFile::MaxStyleDepth) {
            Problem(line, "styles nest deeper than " + std::to_string(LayoutFile::MaxStyleDepth) + " (a loop?)");
            return;
        }
        const StyleDef& def = it->second;
        // The base goes first, so the style's own lines follow it. A missing base is reported at
        // the style's header.
        if (!def.base.empty()) UseStyle(def.base, def.line, out, depth + 1, def.base == name);
        Expand(def.entries, out, depth + 1);
    }

    // The one place where total_ grows. Objects are expanded before Export, so exported styles get
    // what is left of the limit.
    void Add(std::vector<LayoutLine>& out, const LayoutLine& key) {
        if (total_ >= kMaxKeys) {
            ++dropped_;
            return;
        }
        ++total_;
        out.push_back(key);
    }

    void Problem(int line, std::string message) {
        // A style is expanded at each use and again in Export, so the same problem can come up
        // many times; it is kept once and does not count towards the limit again.
        if (!seen_.insert({line, message}).second) return;
        if (problems_.size() >= kMaxProblems) {
            ++hidden_;
            return;
        }
        problems_.push_back({line, std::move(message)});
    }

public:
    // Must come after Run and Export, which both add to these counts. The dropped line goes
    // through Problem and may itself be hidden, so it comes before hidden_ is read; the last line
    // skips Problem so that a full list still gets it.
    void Finish() {
        if (dropped_) Problem(0, "styles expand to more than " + std::to_string(kMaxKeys) + " key lines; the rest is left out");
        if (hidden_) problems_.push_back({0, std::to_string(hidden_) + " more problems not shown"});
    }

private:
    std::vector<LayoutRule>& rules_;
    std::vector<LayoutProblem>& problems_;
    const LayoutFile::Importer& importer_;
    // A map keeps its elements in place, which Open::into relies on while a style's block is open.
    std::map<std::string, StyleDef> styles_;
    // Already expanded by the files they come from.
    std::map<std::string, std::vector<LayoutLine>> imported_;
    std::map<std::string, Color> colors_;
    std::set<size_t> parents_;  // rules with blocks nested in them
    std::set<std::pair<int, std::string>> seen_;
    // Key lines added so far, expansions refused past the limit, and problems past theirs.
    size_t total_ = 0, dropped_ = 0, hidden_ = 0;
};

}  // namespace

// This list and the four below hold views of literals, so they stay valid for the whole run. Their
// order gives LayoutLine::choice its meaning.
const std::vector<std::string_view>& LayoutFile::ImageTypes() {
    static const std::vector<std::string_view> v = {"simple", "sliced", "tiled", "filled"};
    return v;
}

const std::vector<std::string_view>& LayoutFile::FontStyles() {
    static const std::vector<std::string_view> v = {"normal", "bold", "italic", "bold-italic"};
    return v;
}

// Row by row from the top, so the index is row * 3 + column: "lower-center" is 2 * 3 + 1 = 7.
const std::vector<std::string_view>& LayoutFile::Alignments() {
    static const std::vector<std::string_view> v = {"upper-left",  "upper-center",  "upper-right",
                                                    "middle-left", "middle-center", "middle-right",
                                                    "lower-left",  "lower-center",  "lower-right"};
    return v;
}

// KeyLine looks a line's first word up here before the key table, so a key with one of these names
// would not be reached.
const std::vector<std::string_view>& LayoutFile::States() {
    static const std::vector<std::string_view> v = {"normal", "highlighted", "pressed", "selected", "disabled"};
    return v;
}

const std::vector<std::string_view>& LayoutFile::GroupKinds() {
    static const std::vector<std::string_view> v = {"horizontal", "vertical", "grid"};
    return v;
}

// Gives back a file even when the text has errors; they are in its problems. The parser writes
// straight into the rules and problems of f, while styles and colours are copied over after Run.
LayoutFile LayoutFile::Parse(std::string name, std::string_view text, const Importer& importer) {
    LayoutFile f;
    f.name_ = std::move(name);
    Parser p(f.rules_, f.problems_, importer);
    p.Run(text);
    f.styles_ = p.Export();
    f.colors_ = p.Colors();
    p.Finish();
    return f;
}

}  // namespace Platform
