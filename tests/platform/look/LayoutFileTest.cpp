// The layout reader: what a file's text becomes (rules with their keys and lines) and how bad
// lines are reported with their line numbers while the rest still counts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/look/LayoutFile.h"

namespace Platform {
namespace {

// The enum value is the index, so the names must stand in the order LayoutKey declares its
// members. A key added in the middle of the enum needs its name at the same place here, or the
// later keys print under wrong names.
const char* KeyName(LayoutKey k) {
    static const char* names[] = {"anchors", "pivot", "pos", "size", "rotation", "scale", "sprite", "image",
                                  "slice", "native-size", "color", "alpha", "font-size", "font-style",
                                  "line-spacing", "align", "wrap", "overflow", "ellipsis", "group", "spacing",
                                  "padding", "child-align", "child-control", "child-expand", "reverse",
                                  "cell-size", "cell-spacing", "constraint", "caption", "raycast",
                                  "state-sprite", "state-tint"};
    return names[static_cast<int>(k)];
}

// "path@line: key@line ..." a rule, one string each.
std::vector<std::string> RulesOf(const LayoutFile& f) {
    std::vector<std::string> out;
    for (const auto& r : f.Rules()) {
        std::string s = r.path + "@" + std::to_string(r.line) + ":";
        // The line printed is the key's own, not the rule's, so a key that came in through a style
        // shows the style's line. That is how the expected strings tell where a key came from.
        for (const auto& k : r.keys) s += std::string(" ") + KeyName(k.key) + "@" + std::to_string(k.line);
        out.push_back(s);
    }
    return out;
}

std::vector<std::string> ProblemsOf(const LayoutFile& f) {
    std::vector<std::string> out;
    for (const auto& p : f.Problems()) out.push_back(std::to_string(p.line) + ": " + p.message);
    return out;
}

// One text with its expected outcome. Rules are compared whole, including their order; problems
// only by their beginning, so the rest of a message can be reworded freely.
struct Case {
    const char* name;
    const char* text;
    std::vector<std::string> rules;
    std::vector<std::string> problems;  // each a prefix "LINE: start of message"
};

TEST(LayoutFile, ReadsRulesStylesAndBadLinesWithTheirLineNumbers) {
    const std::vector<Case> cases = {
        {"paths and keys",
         "# the header\n"
         "object Canvas/Header\n"
         "  anchors 0 1 1 1   # top edge\n"
         "  size 0 80\n"
         "\n"
         "object Canvas/Content/*/TxtName\n"
         "  font-size 22\n"
         "  color #FFD700\n",
         {"Canvas/Header@2: anchors@3 size@4", "Canvas/Content/*/TxtName@6: font-size@7 color@8"},
         {}},
        {"the root and tabs as indentation", "object .\n\tpivot 0.5 0.5\n", {".@1: pivot@2"}, {}},
        {"styles with bases, used in order before the object's own keys",
         "style frame\n"
         "  sprite Sprites/ui/panel\n"
         "  image sliced\n"
         "style button : frame\n"
         "  sprite Sprites/ui/button_primary\n"
         "style title\n"
         "  font-size 30\n"
         "object Panel/BtnOk\n"
         "  size 200 60\n"
         "  use button title\n",
         {"Panel/BtnOk@8: size@9 sprite@2 image@3 sprite@5 font-size@7"},
         {}},
        {"a style declared after its use", "object A\n  use late\nstyle late\n  alpha 0.5\n", {"A@1: alpha@4"}, {}},
        {"slices and every value kind",
         "object A\n"
         "  slice 16 16 16 16\n"
         "  native-size\n"
         "  align middle-center\n"
         "  wrap off\n"
         "  child-control on off\n"
         "  constraint columns 3\n"
         "  padding 1 2 3 4\n"
         "  color #11223344\n"
         "  caption app004\n",
         {"A@1: slice@2 native-size@3 align@4 wrap@5 child-control@6 constraint@7 padding@8 color@9 caption@10"},
         {}},
        {"unknown keys and malformed values are left out, the rest stays",
         "object A\n"
         "  colour #FFFFFF\n"
         "  size 10\n"
         "  size 10 x\n"
         "  alpha 2\n"
         "  align middle\n"
         "  color #12345\n"
         "  slice -1 0 0 0\n"
         "  font-size 0\n"
         "  pos nan 0\n"
         "  sprite ../../etc/passwd\n"
         "  constraint columns 0\n"
         "  padding 1.5 0 0 0\n"
         "  pos 1e9 0\n"
         "  caption two words\n"
         "  caption ../x\n"
         "  rotation 45\n",
         {"A@1: rotation@17"},
         {"2: unknown key 'colour'", "3: 'size' takes 2", "4: 'size' takes 2", "5: 'alpha' takes", "6: 'align' takes one of",
          "7: 'color' takes #RRGGBB", "8: 'slice' takes", "9: 'font-size' takes", "10: 'pos' takes", "11: 'sprite' takes",
          "12: 'constraint' takes", "13: 'padding' takes", "14: 'pos' takes", "15: 'caption' takes", "16: 'caption' takes"}},
        {"bad headers, key lines outside blocks, unknown styles and loops",
         "  size 1 1\n"
         "panel A\n"
         "  size 1 1\n"
         "object\n"
         "object A//B\n"
         "object B\n"
         "  use nothing\n"
         "style x : y\n"
         "style y : x\n"
         "object C\n"
         "  use x\n"
         "  size 5 5\n",
         {"B@6:", "C@10: size@12"},
         {"1: a key line outside", "2: expected 'style NAME', 'object PATH'", "4: expected 'object PATH'",
          "5: malformed path", "7: unknown style 'nothing'", "9: styles nest deeper",
          "8: styles nest deeper"}},
        {"nested object blocks continue their parent's path; a block of nested blocks only gives its path",
         "object Canvas/Table\n"
         "  object Seats/*\n"
         "    size 10 10\n"
         "    object Chip\n"
         "      alpha 0.5\n"
         "  object Gates\n"
         "    pos 1 1\n"
         "  pivot 0 0\n"
         "object Canvas/Bar\n"
         "  anchors 0 0 1 1\n"
         "\tobject Btn\n"
         "\t  scale 1 1\n",
         {"Canvas/Table@1: pivot@8", "Canvas/Table/Seats/*@2: size@3", "Canvas/Table/Seats/*/Chip@4: alpha@5",
          "Canvas/Table/Gates@6: pos@7", "Canvas/Bar@9: anchors@10", "Canvas/Bar/Btn@11: scale@12"},
         {}},
        {"a sub-screen's root with nested blocks, and blocks where none can stand",
         "object .\n"
         "  alpha 1\n"
         "  object Panel\n"
         "    object .\n"
         "      alpha 1\n"
         "    object Title\n"
         "      font-size 20\n"
         "style s\n"
         "  object X\n"
         "    size 1 1\n"
         "object Bad//Path\n"
         "  object Child\n"
         "    size 1 1\n",
         {".@1: alpha@2", "Panel/Title@6: font-size@7"},
         {"4: malformed path", "9: an object block cannot stand inside a style", "11: malformed path"}},
        {"looks by state: a picture or a tint for a state of a control",
         "object Btn\n"
         "  pressed tint #D9D9D9\n"
         "  disabled sprite Sprites/ui/tab_on\n"
         "  highlighted tint nothing\n"
         "  selected color #FFFFFF\n"
         "  disabled sprite\n",
         {"Btn@1: state-tint@2 state-sprite@3"},
         {"4: 'highlighted' takes", "5: 'selected' takes", "6: 'disabled' takes"}},
        {"a colour is not a comment, a word starting with # is",
         "object A  # note\n  color #0A0B0C # comment\n  #size 1 1\n",
         {"A@1: color@2"},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LayoutFile f = LayoutFile::Parse("layouts/T.layout", c.text);
        EXPECT_EQ(RulesOf(f), c.rules);
        auto problems = ProblemsOf(f);
        // The counts must agree before the loop below indexes both lists. A mismatch ends the
        // whole test, so the cases after it do not run.
        ASSERT_EQ(problems.size(), c.problems.size()) << ::testing::PrintToString(problems);
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test.
        for (size_t i = 0; i < problems.size(); ++i)
            EXPECT_EQ(problems[i].rfind(c.problems[i], 0), 0u) << problems[i] << " vs " << c.problems[i];
    }
}

// A theme as files import it: named colours (with another alpha where used), styles whose own
// bases stay the theme's, a file's own style of a theme name winning in that file, and what an
// import cannot find.
TEST(LayoutFile, ImportsAThemesColoursAndStyles) {
    // The last style has a base that does not exist. The theme itself reports that, and the
    // importing file further down does not repeat it.
    auto theme = std::make_shared<const LayoutFile>(LayoutFile::Parse("layouts/Theme.layout",
        "color gold #F5B700\n"
        "color shade gold/40\n"
        "style fill\n"
        "  anchors 0 0 1 1\n"
        "style caption : fill\n"
        "  color gold\n"
        "style unused : missing\n"));
    EXPECT_EQ(ProblemsOf(*theme), std::vector<std::string>{"7: unknown style 'missing'"});
    // A null result is how an importer says that there is no layout of that name.
    const LayoutFile::Importer importer = [&](const std::string& name) {
        return name == "Theme" ? theme : nullptr;
    };
    // The file's fill replaces the theme's, so A gets size@4 and no anchors. "caption : caption"
    // is no loop: the base is the theme's caption, the new one the file's. That caption was built
    // on the theme's fill, so B still gets anchors. A colour's alpha suffix takes two hex digits,
    // so gold/80 is read and gold/8 is refused.
    LayoutFile f = LayoutFile::Parse("layouts/T.layout",
        "import Theme\n"
        "import Nothing\n"
        "style fill\n"
        "  size 1 1\n"
        "style caption : caption\n"
        "  alpha 0.5\n"
        "object A\n"
        "  use fill\n"
        "  color gold/80\n"
        "object B\n"
        "  use caption\n"
        "  color shade\n"
        "object C\n"
        "  color silver\n"
        "  color gold/8\n",
        importer);
    // The theme's caption keeps the theme's fill; its lines are reported where they come in (the
    // file's variant of caption names it as its base on line 5).
    EXPECT_EQ(RulesOf(f), (std::vector<std::string>{"A@7: size@4 color@9", "B@10: anchors@5 color@5 alpha@6 color@12", "C@13:"}));
    auto problems = ProblemsOf(f);
    ASSERT_EQ(problems.size(), 3u) << ::testing::PrintToString(problems);
    EXPECT_EQ(problems[0].rfind("2: no layout 'Nothing' to import", 0), 0u);
    EXPECT_EQ(problems[1].rfind("14: 'color' takes", 0), 0u);
    EXPECT_EQ(problems[2].rfind("15: 'color' takes", 0), 0u);
    const auto& a = f.Rules()[0].keys;
    EXPECT_EQ(a[1].color, (Color{0xF5 / 255.f, 0xB7 / 255.f, 0, 0x80 / 255.f}));
    // B's keys in order are anchors, the theme's gold, alpha and shade, hence the indexes 1 and 3
    // below.
    const auto& b = f.Rules()[1].keys;
    // The file's alpha 0.5 stays a key of its own; it is not folded into the colour, whose alpha
    // remains 1.
    EXPECT_EQ(b[1].color, (Color{0xF5 / 255.f, 0xB7 / 255.f, 0, 1}));
    // The theme declares shade as gold/40, so it has gold's channels and an alpha of 64/255.
    EXPECT_EQ(b[3].color, (Color{0xF5 / 255.f, 0xB7 / 255.f, 0, 0x40 / 255.f}));
    // What the file offers its own importers: its styles over the theme's, and the colours.
    EXPECT_EQ(f.Styles().at("fill").size(), 1u);
    // Only the theme declares shade, so finding it here shows that imported colours are passed on.
    EXPECT_EQ(f.Colors().count("shade"), 1u);
    // Without an importer an import finds nothing.
    EXPECT_EQ(ProblemsOf(LayoutFile::Parse("t", "import Theme\n")).size(), 1u);
}

TEST(LayoutFile, KeepsTheValuesItRead) {
    LayoutFile f = LayoutFile::Parse("t", "object A\n  color #FF000080\n  align lower-right\n  sprite Sprites/ui/panel\n"
                                          "  constraint rows 2\n  anchors 0 0.5 1 1\n");
    ASSERT_EQ(f.Rules().size(), 1u);
    // Keys keep the order of their lines: color, align, sprite, constraint, anchors.
    const auto& k = f.Rules()[0].keys;
    ASSERT_EQ(k.size(), 5u);
    // With eight digits the last pair is the alpha: 80 is 128, giving 128/255.
    EXPECT_EQ(k[0].color, (Color{1, 0, 0, 128 / 255.f}));
    // A word value is stored as an index into the list of allowed words, not as text.
    EXPECT_EQ(LayoutFile::Alignments()[static_cast<size_t>(k[1].choice)], "lower-right");
    EXPECT_EQ(k[2].text, "Sprites/ui/panel");
    // The two 2s are different things: choice says that the word was rows, num[0] is the count
    // written after it.
    EXPECT_EQ(k[3].choice, 2);
    EXPECT_EQ(k[3].num[0], 2);
    EXPECT_EQ(k[4].num[1], 0.5f);
    EXPECT_EQ(k[4].num[2], 1);
}

TEST(LayoutFile, AHugeOrHostileFileCostsLittleAndReportsBriefly) {
    // Over the size limit: nothing applied, one problem.
    std::string huge(LayoutFile::MaxBytes + 1, ' ');
    LayoutFile big = LayoutFile::Parse("t", huge);
    EXPECT_TRUE(big.Rules().empty());
    EXPECT_EQ(big.Problems().size(), 1u);

    // Thousands of bad lines: a bounded report.
    std::string bad;
    // None of these lines is a valid header, so without a cap there would be 5000 problems.
    for (int i = 0; i < 5000; ++i) bad += "junk " + std::to_string(i) + "\n";
    EXPECT_LE(LayoutFile::Parse("t", bad).Problems().size(), 101u);

    // Styles that double at every level: the expansion stops at a bound instead of growing 2^n.
    std::string doubling = "style s0\n  size 1 1\n";
    // Each style uses the one before it twice, so s15 would expand to 2^15 = 32768 keys, and the
    // hundred objects below to over three million.
    for (int i = 1; i <= 15; ++i)
        doubling += "style s" + std::to_string(i) + "\n  use s" + std::to_string(i - 1) + " s" + std::to_string(i - 1) + "\n";
    for (int i = 0; i < 100; ++i) doubling += "object O" + std::to_string(i) + "\n  use s15\n";
    LayoutFile d = LayoutFile::Parse("t", doubling);
    size_t keys = 0;
    for (const auto& r : d.Rules()) keys += r.keys.size();
    // The sum runs over every rule, so the bound holds for the file as a whole and not for each
    // object.
    EXPECT_LE(keys, 50000u);
    // Cutting the expansion short has to be reported, not done silently.
    EXPECT_FALSE(d.Problems().empty());

    // Deep paths, NUL bytes and binary noise.
    std::string deep = "object ";
    // With the final b this makes a path of 101 names.
    for (int i = 0; i < 100; ++i) deep += "a/";
    deep += "b\n";
    EXPECT_TRUE(LayoutFile::Parse("t", deep).Rules().empty());
    std::string noise;
    // 7919 is odd, so each run of 256 steps yields every byte value once, NUL and newline
    // included; 4096 steps make 16 such runs. The noise is the same each time, so a failure can be
    // repeated.
    for (int i = 0; i < 4096; ++i) noise += static_cast<char>((i * 7919) % 256);
    // Nothing is expected of the result: the test is that Parse returns.
    LayoutFile n = LayoutFile::Parse("t", noise);
    (void)n;
}

}  // namespace
}  // namespace Platform
