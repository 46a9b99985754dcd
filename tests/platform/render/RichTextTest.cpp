// Rich-text runs: the tags labels use, nested and closed; anything else stays text.
#include <gtest/gtest.h>

#include "platform/render/RichText.h"

namespace Platform::Render {
namespace {

TEST(RichTextTest, SplitsTextIntoStyledRuns) {
    const Color base{0.2f, 0.2f, 0.2f, 1}, red{1, 0, 0, 1}, gold{1, 0.8f, 0, 1};
    struct Case {
        const char* text;
        bool rich;
        std::vector<TextRun> want;
    };
    const Case cases[] = {
        {"plain", true, {{"plain", base, false, 14}}},
        {"a <b>bold</b> word", true, {{"a ", base, false, 14}, {"bold", base, true, 14}, {" word", base, false, 14}}},
        {"<color=#FF0000>Hết</color> giờ", true, {{"Hết", red, false, 14}, {" giờ", base, false, 14}}},
        {"<color=red><b>x</b></color>", true, {{"x", red, true, 14}}},
        {"<size=30>big</size>", true, {{"big", base, false, 30}}},
        {"<color=#FFCC00FF>1</color><color=\"#FF0000\">2</color>", true, {{"1", gold, false, 14}, {"2", red, false, 14}}},
        // Unknown, malformed and unclosed tags stay as they are written.
        {"<u>x</u> a<b", true, {{"<u>x</u> a<b", base, false, 14}}},
        {"<color=nocolor>x", true, {{"<color=nocolor>x", base, false, 14}}},
        {"<size=-3>x", true, {{"<size=-3>x", base, false, 14}}},
        // A stray closing tag is dropped; rich text off keeps the markup.
        {"x</b>y", true, {{"xy", base, false, 14}}},
        {"<b>x</b>", false, {{"<b>x</b>", base, false, 14}}},
        {"", true, {}},
    };
    for (const Case& c : cases) {
        auto runs = RichText::Parse(c.text, c.rich, base, false, 14);
        ASSERT_EQ(runs.size(), c.want.size()) << c.text;
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.want[i].text) << c.text;
            EXPECT_EQ(runs[i].bold, c.want[i].bold) << c.text;
            EXPECT_FLOAT_EQ(runs[i].size, c.want[i].size) << c.text;
            EXPECT_NEAR(runs[i].color.r, c.want[i].color.r, 0.01f) << c.text;
            EXPECT_NEAR(runs[i].color.g, c.want[i].color.g, 0.01f) << c.text;
        }
    }
}

}  // namespace
}  // namespace Platform::Render
