// The GIF decoder (frames composited by disposal, transparency and interlacing; bad files refused)
// and the QR code pictures (sampled against the encoder's own module matrix).

#include <gtest/gtest.h>
#include <qrencode.h>

#include <string>
#include <vector>

#include "support/GifWriter.h"
#include "platform/imaging/GifDecoder.h"
#include "platform/imaging/QrCode.h"

using Platform::Picture;
using Platform::Imaging::GifDecoder;
using Platform::Imaging::QrCode;

namespace {

const std::vector<RgbColour> Palette = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};

// One letter a pixel: R, G, B, W opaque; . transparent; ? anything else.
std::string Rows(const Picture& p) {
    std::string out;
    for (int y = 0; y < p.Height(); ++y) {
        for (int x = 0; x < p.Width(); ++x) {
            const uint8_t* px = &p.Pixels()[(static_cast<size_t>(y) * p.Width() + x) * 4];
            char c = '?';
            if (px[3] == 0) c = '.';
            else if (px[3] == 255 && px[0] == 255 && px[1] == 0 && px[2] == 0) c = 'R';
            else if (px[3] == 255 && px[0] == 0 && px[1] == 255 && px[2] == 0) c = 'G';
            else if (px[3] == 255 && px[0] == 0 && px[1] == 0 && px[2] == 255) c = 'B';
            else if (px[3] == 255 && px[0] == 255 && px[1] == 255 && px[2] == 255) c = 'W';
            out += c;
        }
        out += '/';
    }
    return out;
}

TEST(GifDecoder, FramesAreCompositedByDisposalAndTransparency) {
    const std::vector<GifFrameSpec> frames = {
        // The whole screen red, left in place.
        {0, 0, 4, 4, std::vector<uint8_t>(16, 0), DISPOSE_DO_NOT, NO_TRANSPARENT_COLOR, 10},
        // A 2 x 2 patch, its white pixels transparent; afterwards the screen returns to before it.
        {1, 1, 2, 2, {1, 3, 3, 1}, DISPOSE_PREVIOUS, 3, 10},
        // Two blue pixels on the top row, cleared to transparent afterwards.
        {0, 0, 2, 1, {2, 2}, DISPOSE_BACKGROUND, NO_TRANSPARENT_COLOR, 10},
        // One green pixel in the corner, partly off the screen (the rest is clipped).
        {3, 3, 2, 2, {1, 1, 1, 1}, DISPOSAL_UNSPECIFIED, NO_TRANSPARENT_COLOR, 250},
    };
    std::string error;
    auto decoded = GifDecoder::Decode(WriteGif(4, 4, Palette, frames), &error);
    ASSERT_TRUE(decoded) << error;
    ASSERT_EQ(decoded->size(), 4u);
    const char* expected[] = {
        "RRRR/RRRR/RRRR/RRRR/",
        "RRRR/RGRR/RRGR/RRRR/",
        "BBRR/RRRR/RRRR/RRRR/",
        "..RR/RRRR/RRRR/RRRG/",
    };
    for (size_t i = 0; i < 4; ++i) {
        ASSERT_TRUE((*decoded)[i].picture);
        EXPECT_EQ((*decoded)[i].picture->Width(), 4);
        EXPECT_EQ(Rows(*(*decoded)[i].picture), expected[i]) << "frame " << i;
    }
    EXPECT_FLOAT_EQ((*decoded)[0].delay, 0.1f);
    EXPECT_FLOAT_EQ((*decoded)[3].delay, 2.5f);
}

TEST(GifDecoder, InterlacedRowsLandInPlace) {
    // Eight rows stored in the four interlace passes; row y has colour y % 4.
    GifFrameSpec frame{0, 0, 1, 8, {0, 1, 2, 3, 0, 1, 2, 3}};
    frame.interlaced = true;
    auto decoded = GifDecoder::Decode(WriteGif(1, 8, Palette, {frame}));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(Rows(*decoded->front().picture), "R/G/B/W/R/G/B/W/");
}

TEST(GifDecoder, BadFilesFailWithAReason) {
    const std::vector<uint8_t> good = WriteGif(4, 4, Palette, {{0, 0, 4, 4, std::vector<uint8_t>(16, 1)},
                                                               {0, 0, 4, 4, std::vector<uint8_t>(16, 2)}});
    ASSERT_GT(good.size(), 40u);
    std::vector<uint8_t> huge = good;
    huge[6] = huge[7] = huge[8] = huge[9] = 0xff;  // a 65535 x 65535 screen
    std::vector<uint8_t> noScreen = good;
    noScreen[6] = noScreen[7] = 0;
    const std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13};
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"nothing", {}},
        {"a PNG signature", png},
        {"the header alone", std::vector<uint8_t>(good.begin(), good.begin() + 13)},
        {"cut inside the first frame", std::vector<uint8_t>(good.begin(), good.begin() + 40)},
        {"an oversized screen", huge},
        {"an empty screen", noScreen},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(GifDecoder::Decode(c.bytes, &error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
    // Cut inside the second frame: the whole first frame is kept.
    auto cut = GifDecoder::Decode(std::vector<uint8_t>(good.begin(), good.end() - 6));
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->size(), 1u);
    EXPECT_EQ(Rows(*cut->front().picture), "GGGG/GGGG/GGGG/GGGG/");
}

TEST(QrCode, PixelsFollowTheModuleMatrixWithAQuietZone) {
    const std::string link = "https://apps.example.test/sev/android?ref=lobby";
    const Picture picture = QrCode::Encode(link, 256, 256);
    ASSERT_EQ(picture.Width(), 256);
    ASSERT_EQ(picture.Height(), 256);
    QRcode* code = QRcode_encodeData(static_cast<int>(link.size()), reinterpret_cast<const unsigned char*>(link.data()), 0,
                                     QR_ECLEVEL_M);
    ASSERT_NE(code, nullptr);
    const int modules = code->width, span = modules + 8;
    int dark = 0, mismatched = 0;
    // The centre pixel of every module, quiet zone included.
    for (int my = -4; my < modules + 4; ++my) {
        for (int mx = -4; mx < modules + 4; ++mx) {
            const int x = ((mx + 4) * 256 + 128) / span, y = ((my + 4) * 256 + 128) / span;
            const bool inside = mx >= 0 && my >= 0 && mx < modules && my < modules;
            const bool expectDark = inside && (code->data[my * modules + mx] & 1);
            const Platform::Color c = picture.GetPixel(x, y);
            const bool isDark = c.r == 0 && c.g == 0 && c.b == 0;
            EXPECT_EQ(c.a, 1.f);
            if (!isDark && !(c.r == 1 && c.g == 1 && c.b == 1)) ++mismatched;
            if (isDark != expectDark) ++mismatched;
            dark += isDark;
        }
    }
    QRcode_free(code);
    EXPECT_EQ(mismatched, 0);
    EXPECT_GT(dark, modules * modules / 4);
    // The corners are quiet-zone white.
    EXPECT_EQ(picture.GetPixel(0, 0), Platform::Color::White());
    EXPECT_EQ(picture.GetPixel(255, 255), Platform::Color::White());
}

TEST(QrCode, TextsTheEncoderCannotTakeGiveNoPicture) {
    EXPECT_TRUE(QrCode::Encode("", 256, 256).Empty());
    EXPECT_TRUE(QrCode::Encode(std::string(8000, 'x'), 256, 256).Empty());  // beyond the largest code
    EXPECT_TRUE(QrCode::Encode("https://a.test", 0, 256).Empty());
}

}  // namespace
