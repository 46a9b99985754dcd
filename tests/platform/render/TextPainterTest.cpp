// The text measure with the real font: whether texts fit their boxes (wrapped or on one line, by
// size and style, ellipsis texts by their height), long lines ending in "…" when painted and lines
// below the box cut unless the label overflows.
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/core/Log.h"

#include "platform/render/FontSet.h"
#include "platform/render/TextPainter.h"

namespace Platform::Render {
namespace {

class TextPainterTest : public ::testing::Test {
protected:
    // The painter below is built from this set. Members are initialised in the order they are
    // declared, so the fonts must stay above it.
    FontSet fonts;
    TextPainter painter{fonts};

    // Lays the text out with the fixture's painter and returns the layout's width, so that the
    // tests derive their boxes from the loaded font and hold no pixel widths of their own.
    float WidthOf(const std::string& text, float size, bool bold = false) {
        TextLayout l = painter.Layout(RichText::Parse(text, true, Color::White(), bold, size), 1, 0);
        return l.width;
    }
};

TEST_F(TextPainterTest, FitsTellsWhetherATextFitsItsBox) {
    using S = Text::FontStyle;
    const std::string name = "Nguyễn Văn Anh";
    const float w18 = WidthOf(name, 18);
    ASSERT_GT(w18, 60);
    // The box is width by height, and fits is the answer expected. Were the name 120 wide, the
    // wrapped rows would get a box 84 wide, too narrow for one line: a height of 60 then takes
    // both lines and 24 only the first.
    struct Case {
        const char* what;
        std::string text;
        float size;
        S style;
        float width, height;
        bool wrap, ellipsis;
        bool fits;
    } cases[] = {
        {"one line, wide enough", name, 18, S::Normal, w18 + 1, 30, false, false, true},
        {"one line, too narrow", name, 18, S::Normal, w18 - 4, 30, false, false, false},
        {"bold is wider", name, 18, S::Bold, w18 + 1, 30, false, false, false},
        {"italic measured with its face", name, 18, S::Italic, WidthOf(name, 18) + 8, 30, false, false, true},
        {"a larger size no longer fits", name, 24, S::Normal, w18 + 1, 40, false, false, false},
        {"wrapped onto two lines in a tall box", name, 18, S::Normal, w18 * 0.7f, 60, true, false, true},
        {"wrapped, but the box holds one line", name, 18, S::Normal, w18 * 0.7f, 24, true, false, false},
        {"explicit lines need their height", "Một\nHai\nBa", 18, S::Normal, 200, 40, true, false, false},
        {"ellipsis: width does not count", name, 18, S::Normal, 30, 30, false, true, true},
        {"ellipsis: one line must still fit", name, 18, S::Normal, 30, 10, false, true, false},
        {"markup is not measured", "<b>Zul</b> <color=#FFCC00>1.000</color>", 18, S::Normal,
         WidthOf("<b>Zul</b> 1.000", 18) + 1, 30, false, false, true},
        {"an empty text fits anything", "", 18, S::Normal, 0, 0, false, false, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(painter.Fits(c.text, c.size, c.style, c.width, c.height, c.wrap, 1, true, c.ellipsis), c.fits) << c.what;

    // This overload reads size, overflow and ellipsis from the label itself. With horizontal
    // overflow the text stays on one line, so the width decides until the ellipsis is switched on;
    // the last check repeats the box that has just failed.
    Text label;
    label.SetText(name);
    label.SetFontSize(18);
    label.SetHorizontalOverflow(Text::Overflow::Overflow);
    EXPECT_TRUE(painter.Fits(label, w18 + 1, 30));
    EXPECT_FALSE(painter.Fits(label, w18 - 4, 30));
    label.SetEllipsis(true);
    EXPECT_TRUE(painter.Fits(label, w18 - 4, 30));
}

TEST_F(TextPainterTest, LinesBelowTheBoxAreCutUnlessTheLabelOverflows) {
    const auto runs = RichText::Parse("Một\nHai\nBa", true, Color::White(), false, 18);
    // Paints the three lines into a box 24 high and returns the surface's height, 0 when there is
    // no surface. The surface belongs to the caller, so it is freed here once its height is read.
    auto height = [&](bool overflow) {
        TextPainter::Painted p = painter.Paint(runs, 1, true, TextAnchor::UpperLeft, 200, 24, false, overflow);
        const int h = p.surface ? p.surface->h : 0;
        if (p.surface) SDL_FreeSurface(p.surface);
        return h;
    };
    const int cut = height(false), all = height(true);
    EXPECT_GT(cut, 0);
    EXPECT_LE(cut, 24);
    // One shown line is the unit, with three pixels of slack: a cut height of 22 asks for at least
    // 63 without the cut.
    EXPECT_GE(all, 3 * cut - 3);
}

TEST_F(TextPainterTest, WithoutTheSlantedFacesItalicTextsUseTheUprightOnes) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / ("fonts-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // Only the two upright faces are copied, so an italic request to this folder misses its file.
    for (const char* face : {FontSet::RegularFile, FontSet::BoldFile})
        std::filesystem::copy_file(std::filesystem::path(FontSet::DefaultFolder) / face, dir / face,
                                   std::filesystem::copy_options::overwrite_existing);
    std::vector<std::string> logged;
    // The sink refers to a local vector, so it must be removed before the test ends. It stores its
    // own copy of each text, since a view need not outlive the call.
    const int sink = Log::AddSink([&](LogLevel level, std::string_view text) {
        if (level >= LogLevel::Warning) logged.emplace_back(text);
    });
    {
        FontSet upright(dir.string());
        EXPECT_EQ(upright.Get(18, false, true), upright.Get(18, false, false));
        EXPECT_EQ(upright.Get(18, true, true), upright.Get(18, true, false));
        // Two null fonts would also have compared equal above; this makes sure a real one was
        // handed out.
        EXPECT_NE(upright.Get(18, false, true), nullptr);
        EXPECT_EQ(upright.Get(18, false, true), upright.Get(18, false, false));  // asked again: no second log
        TextPainter p(upright);
        EXPECT_TRUE(p.Fits("nghiêng", 18, Text::FontStyle::Italic, 200, 30));
    }
    Log::RemoveSink(sink);
    EXPECT_EQ(logged.size(), 2u);  // one line a missing face
    std::filesystem::remove_all(dir);
    // With the faces present the slanted one is its own.
    EXPECT_NE(fonts.Get(18, false, true), fonts.Get(18, false, false));
}

TEST_F(TextPainterTest, WithoutItsFontNothingFits) {
    FontSet missing("/nonexistent-fonts");
    TextPainter p(missing);
    EXPECT_FALSE(p.Fits("text", 18, Text::FontStyle::Normal, 500, 100));
}

TEST_F(TextPainterTest, LongLinesSetToEllipsisEndWithTheMarkWithinTheBox) {
    const auto runs = RichText::Parse("Phòng chơi của những người chiến thắng", true, Color::White(), false, 18);
    const float full = WidthOf("Phòng chơi của những người chiến thắng", 18);
    const float box = full / 2;
    // Returns one past the rightmost inked column, or 0 without a surface, so the result compares
    // directly with the box width.
    auto painted = [&](bool wrap, bool ellipsis, float height) {
        TextPainter::Painted p = painter.Paint(runs, 1, wrap, TextAnchor::UpperLeft, box, height, ellipsis);
        // The painted ink's right edge.
        int right = 0;
        if (p.surface) {
            SDL_LockSurface(p.surface);
            for (int y = 0; y < p.surface->h; ++y)
                for (int x = 0; x < p.surface->w; ++x) {
                    // The pitch counts bytes and may include padding, so it is divided by four to
                    // step in 32-bit pixels: a pitch of 808 moves 202 pixels a row.
                    const auto* row = static_cast<const Uint32*>(p.surface->pixels) + y * p.surface->pitch / 4;
                    // The top byte is taken as the alpha; values up to 40 are ignored, so the
                    // faintest edge of a glyph does not count as ink.
                    if ((row[x] >> 24) > 40) right = std::max(right, x + 1);
                }
            SDL_UnlockSurface(p.surface);
            SDL_FreeSurface(p.surface);
        }
        return right;
    };
    // Without the mark a single line runs past the box; with it the ink stays inside.
    const int plainRight = painted(false, false, 30);
    EXPECT_GT(plainRight, box + 10);
    const int cutRight = painted(false, true, 30);
    EXPECT_LE(cutRight, box + 1);
    // Keeps a painter that drops nearly all the text from passing: with a full width of 300 the
    // box is 150, and the ink must end past 90 but no further than 151.
    EXPECT_GT(cutRight, box * 0.6f);
    // Wrapped into a box of one line: the last shown line ends in the mark.
    const int wrapRight = painted(true, true, 24);
    EXPECT_LE(wrapRight, box + 1);
}

}  // namespace
}  // namespace Platform::Render
