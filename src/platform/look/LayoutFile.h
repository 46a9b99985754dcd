#pragma once
// LayoutFile: one layout asset read into rules. The text has imports of other files (their styles
// and named colours: the shared theme), named colours, named styles (key lines, optionally
// starting from a base style) and objects by path, each with its key lines and the object blocks
// nested in it (their paths continue its own); "use" lines and colour names are resolved here, so
// that a rule holds the keys it applies, in order, each with the line it came from. Bad lines (an
// unknown key, a malformed value, an unknown style or colour, a line outside any block) are kept
// as problems with their line numbers and left out; the rest of the file still counts. The format
// is described in docs/layouts.md.

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/Math.h"

namespace Platform {

enum class LayoutKey {
    Anchors, Pivot, Pos, Size, Rotation, Scale,
    Sprite, ImageType, Slice, NativeSize,
    Color, Alpha,
    FontSize, FontStyle, LineSpacing, Align, Wrap, Overflow, Ellipsis,
    Group, Spacing, Padding, ChildAlign, ChildControl, ChildExpand, Reverse,
    CellSize, CellSpacing, Constraint,
    Caption,
    Raycast,
    StateSprite, StateTint,  // a control's look in one state (LayoutLine::choice)
};
constexpr int LayoutKeyCount = static_cast<int>(LayoutKey::StateTint) + 1;

// One key line, its values checked and converted.
struct LayoutLine {
    LayoutKey key;
    int line = 0;
    float num[4] = {0, 0, 0, 0};  // numbers, in the order written; on/off as 1/0
    int choice = 0;               // the index of a named value (image type, align, group, ...; a state)
    std::string text;             // the sprite path, the caption's phrase name
    Color color;
};

struct LayoutRule {
    std::string path;                   // as written
    std::vector<std::string> segments;  // split at '/'; "*" matches one; empty for "."
    int line = 0;
    std::vector<LayoutLine> keys;       // styles' keys first, then the object's own
};

struct LayoutProblem {
    int line = 0;
    std::string message;
};

class LayoutFile {
public:
    // Finds the file an "import NAME" line names (the screen name NAME, as "Theme"), or null.
    using Importer = std::function<std::shared_ptr<const LayoutFile>(const std::string& name)>;

    // Limits that keep a huge or hostile file from costing much.
    static constexpr size_t MaxBytes = 1 << 20;
    static constexpr size_t MaxPathSegments = 32;
    static constexpr int MaxStyleDepth = 16;

    // `name` is how problems name the file ("layouts/Lobby.layout").
    static LayoutFile Parse(std::string name, std::string_view text, const Importer& importer = {});

    const std::string& Name() const { return name_; }
    const std::vector<LayoutRule>& Rules() const { return rules_; }
    const std::vector<LayoutProblem>& Problems() const { return problems_; }
    // What a file importing this one can use: the styles (expanded, with those it imported, its
    // own winning) and the named colours, likewise.
    const std::map<std::string, std::vector<LayoutLine>>& Styles() const { return styles_; }
    const std::map<std::string, Color>& Colors() const { return colors_; }

    // The value names of the keys that take one, in LayoutLine::choice order.
    static const std::vector<std::string_view>& ImageTypes();     // simple sliced tiled filled
    static const std::vector<std::string_view>& FontStyles();     // normal bold italic bold-italic
    static const std::vector<std::string_view>& Alignments();     // upper-left ... lower-right
    static const std::vector<std::string_view>& GroupKinds();     // horizontal vertical grid
    // normal highlighted pressed selected disabled: a control's states, in Selectable::State order.
    static const std::vector<std::string_view>& States();
    // constraint: 0 flexible, 1 columns N, 2 rows N (N in num[0]).

private:
    std::string name_;
    std::vector<LayoutRule> rules_;
    std::vector<LayoutProblem> problems_;
    std::map<std::string, std::vector<LayoutLine>> styles_;
    std::map<std::string, Color> colors_;
};

}  // namespace Platform
