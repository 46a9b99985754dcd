// The layout reader: what a file's text becomes (rules with their keys and lines) and how bad
// lines are reported with their line numbers while the rest still counts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/look/LayoutFile.h"

namespace Platform {
namespace {

const char* KeyName(LayoutKey k) {
    static const char* names[] = {"anchors", "pivot", "pos", "size", "rotation", "scale", "sprite", "image",
                                  "slice", "native-size", "color", "alpha", "font-size", "font-style",
                                  "line-spacing", "align", "wrap", "overflow", "ellipsis", "group", "spacing",
                                  "padding", "child-align", "child-control", "child-expand", "reverse",
                                  "cell-size", "cell-spacing", "constraint", "caption", "raycast"};
    return names[static_cast<int>(k)];
}

// "path@line: key@line ..." a rule, one string each.
std::vector<std::string> RulesOf(const LayoutFile& f) {
    std::vector<std::string> out;
    for (const auto& r : f.Rules()) {
        std::string s = r.path + "@" + std::to_string(r.line) + ":";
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
         {"1: a key line outside", "2: expected 'style NAME' or 'object PATH'", "4: expected 'object PATH'",
          "5: malformed path", "7: unknown style 'nothing'", "9: styles nest deeper"}},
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
        ASSERT_EQ(problems.size(), c.problems.size()) << ::testing::PrintToString(problems);
        for (size_t i = 0; i < problems.size(); ++i)
            EXPECT_EQ(problems[i].rfind(c.problems[i], 0), 0u) << problems[i] << " vs " << c.problems[i];
    }
}

TEST(LayoutFile, KeepsTheValuesItRead) {
    LayoutFile f = LayoutFile::Parse("t", "object A\n  color #FF000080\n  align lower-right\n  sprite Sprites/ui/panel\n"
                                          "  constraint rows 2\n  anchors 0 0.5 1 1\n");
    ASSERT_EQ(f.Rules().size(), 1u);
    const auto& k = f.Rules()[0].keys;
    ASSERT_EQ(k.size(), 5u);
    EXPECT_EQ(k[0].color, (Color{1, 0, 0, 128 / 255.f}));
    EXPECT_EQ(LayoutFile::Alignments()[static_cast<size_t>(k[1].choice)], "lower-right");
    EXPECT_EQ(k[2].text, "Sprites/ui/panel");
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
    for (int i = 0; i < 5000; ++i) bad += "junk " + std::to_string(i) + "\n";
    EXPECT_LE(LayoutFile::Parse("t", bad).Problems().size(), 101u);

    // Styles that double at every level: the expansion stops at a bound instead of growing 2^n.
    std::string doubling = "style s0\n  size 1 1\n";
    for (int i = 1; i <= 15; ++i)
        doubling += "style s" + std::to_string(i) + "\n  use s" + std::to_string(i - 1) + " s" + std::to_string(i - 1) + "\n";
    for (int i = 0; i < 100; ++i) doubling += "object O" + std::to_string(i) + "\n  use s15\n";
    LayoutFile d = LayoutFile::Parse("t", doubling);
    size_t keys = 0;
    for (const auto& r : d.Rules()) keys += r.keys.size();
    EXPECT_LE(keys, 50000u);
    EXPECT_FALSE(d.Problems().empty());

    // Deep paths, NUL bytes and binary noise.
    std::string deep = "object ";
    for (int i = 0; i < 100; ++i) deep += "a/";
    deep += "b\n";
    EXPECT_TRUE(LayoutFile::Parse("t", deep).Rules().empty());
    std::string noise;
    for (int i = 0; i < 4096; ++i) noise += static_cast<char>((i * 7919) % 256);
    LayoutFile n = LayoutFile::Parse("t", noise);
    (void)n;
}

}  // namespace
}  // namespace Platform
