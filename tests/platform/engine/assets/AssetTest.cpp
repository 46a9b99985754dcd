// Pictures, resources by path, screen capture and the address opener: decoding outside bytes
// safely, finding assets and refusing what must not be done.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/device/Application.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/assets/Picture.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/SceneManager.h"
#include "platform/engine/ui/ScreenCapture.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/device/UrlOpener.h"
#include "support/EngineTest.h"

namespace Platform {
namespace {

using Testing::EngineTest;
namespace fs = std::filesystem;

// Small, with different sides so that a swap of width and height shows, and with one
// half-transparent pixel. Two pixels of the second row keep the value the constructor gave them.
Picture Sample() {
    Picture p(3, 2);
    p.SetPixel(0, 0, {1, 0, 0, 1});
    p.SetPixel(1, 0, {0, 1, 0, 1});
    p.SetPixel(2, 0, {0, 0, 1, 0.5f});
    p.SetPixel(0, 1, {1, 1, 1, 1});
    return p;
}

// The CRC that PNG puts after each chunk, worked out bit by bit. Without a right one a decoder
// could reject the made-up header for its checksum before it looks at the size.
uint32_t Crc32(const uint8_t* d, size_t n) {
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) {
        c ^= d[i];
        // 0 - (c & 1) is all ones if the low bit is set and 0 if not, so the polynomial is mixed
        // in only for a set bit.
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

// A PNG whose header claims the given size, with an empty data chunk.
std::vector<uint8_t> PngHeaderOnly(uint32_t w, uint32_t h) {
    std::vector<uint8_t> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    // PNG numbers are big-endian, so the highest byte is pushed first.
    auto be = [&](uint32_t v) { for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<uint8_t>(v >> s)); };
    be(w);
    be(h);
    // Eight bits a channel, colour type 6 (RGBA), then the default compression, filter and no
    // interlacing.
    b.insert(b.end(), {8, 6, 0, 0, 0});
    // The checksum covers the chunk type and its 13 bytes of data, 17 in all, and starts at 12,
    // after the 8 signature bytes and the 4 of the length.
    be(Crc32(b.data() + 12, 17));
    const size_t at = b.size();
    b.insert(b.end(), {0, 0, 0, 0, 'I', 'D', 'A', 'T'});
    // With no data the checksum covers just the four letters of the type; at + 4 skips the length.
    be(Crc32(b.data() + at + 4, 4));
    return b;
}

TEST(Pictures, PngAndJpegRoundTrip) {
    Picture p = Sample();
    auto png = Picture::Decode(p.EncodePng());
    ASSERT_TRUE(png);
    // PNG loses nothing, so the pixels must match exactly, alpha included.
    EXPECT_EQ(png->Pixels(), p.Pixels());

    Picture big(64, 48, {0.2f, 0.6f, 0.9f, 1});
    std::vector<uint8_t> jpeg = big.EncodeJpeg(95);
    ASSERT_GT(jpeg.size(), 100u);
    // 0xFF 0xD8 is the marker that opens a JPEG stream.
    EXPECT_EQ(jpeg[0], 0xFF);
    EXPECT_EQ(jpeg[1], 0xD8);
    auto back = Picture::Decode(jpeg);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Width(), 64);
    EXPECT_EQ(back->Height(), 48);
    Color c = back->GetPixel(10, 10);
    // JPEG is lossy, so even a flat colour is compared with a tolerance.
    EXPECT_NEAR(c.r, 0.2f, 0.02f);
    EXPECT_NEAR(c.g, 0.6f, 0.02f);
    EXPECT_NEAR(c.b, 0.9f, 0.02f);
}

TEST(Pictures, MalformedBytesFailWithAReason) {
    std::vector<uint8_t> png = Sample().EncodePng();
    std::vector<uint8_t> jpeg = Picture(16, 16, Color::White()).EncodeJpeg();
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        // Part of the message that is expected, not the whole text. Cut files still begin with
        // their signature, so they count as a bad PNG or JPEG and not as an unknown format. For
        // the huge PNG the reason must be its size, though its data chunk is empty as well.
        const char* reason;
    } cases[] = {
        {"empty", {}, "not a PNG or JPEG"},
        {"text", {'h', 'e', 'l', 'l', 'o'}, "not a PNG or JPEG"},
        {"truncated PNG", std::vector<uint8_t>(png.begin(), png.begin() + png.size() / 2), "bad PNG"},
        {"PNG claiming 100000 x 100000", PngHeaderOnly(100000, 100000), "too large"},
        {"PNG without data", PngHeaderOnly(4, 4), "bad PNG"},
        {"truncated JPEG", std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + 20), "bad JPEG"},
        {"JPEG start then junk", {0xFF, 0xD8, 0xFF, 0x00, 0x01, 0x02, 0x03}, "bad JPEG"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Picture::Decode(c.bytes, &error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
}

class Assets : public EngineTest {
protected:
    Assets() {
        // The process id keeps test runs that go on side by side out of each other's folder.
        root = fs::path(PORTAL_BINARY_DIR) / ("asset-test-" + std::to_string(::getpid()));
        // Clears what an earlier run with the same id may have left; create_symlink below would
        // throw if the link were still there.
        fs::remove_all(root);
        fs::create_directories(root / "Texts");
        fs::create_directories(root / "Sprites/Chips");
        std::ofstream(root / "Texts/hello.txt") << "xin chao";
        // Written in reverse order, so the later check that chip_1 comes first does not simply
        // mirror the order of creation.
        for (const char* n : {"chip_2", "chip_1"}) {
            auto bytes = Picture(8, 4, Color::White()).EncodePng();
            std::ofstream(root / "Sprites/Chips" / (std::string(n) + ".png"), std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        }
        std::ofstream(fs::path(PORTAL_BINARY_DIR) / "asset-test-outside.txt") << "secret";
        // The link lies inside the asset root but leads to a file outside it, a case that the text
        // of the path does not show.
        fs::create_symlink(fs::path(PORTAL_BINARY_DIR) / "asset-test-outside.txt", root / "Texts/link.txt");
        res.SetAssetRoot(root);
    }
    // remove_all deletes the link itself and does not follow it to the file outside.
    ~Assets() override { fs::remove_all(root); }
    fs::path root;
    // Bound before the constructor body runs, but after the EngineTest base has been built.
    Resources& res = Resources::Current();
};

TEST_F(Assets, RegisteredAndFileResourcesLoadByPath) {
    res.AddSprite("Sprites/avatar_1", Sprite::Make("avatar_1", {120, 90}));
    res.AddText("Config/phrases", "{\"app001\":\"OK\"}");
    // The function gets the holder and must build the template under it, then return the new
    // object.
    res.AddTemplate("Prefabs/Row", [](GameObject* holder) {
        GameObject* row = GameObject::Create("Row", holder);
        row->AddComponent<Image>();
        return row;
    });
    EXPECT_EQ(res.LoadSprite("Sprites/avatar_1")->size, (Vector2{120, 90}));
    EXPECT_EQ(res.LoadText("Config/phrases")->text, "{\"app001\":\"OK\"}");
    EXPECT_EQ(res.LoadText("Texts/hello")->text, "xin chao");  // from the asset folder, extension found
    SpritePtr chip = res.LoadSprite("Sprites/Chips/chip_1");
    ASSERT_TRUE(chip);
    // A sprite loaded from a file takes its size from the picture, 8 by 4 pixels.
    EXPECT_EQ(chip->size, (Vector2{8, 4}));
    auto chips = res.LoadSprites("Sprites/Chips");
    ASSERT_EQ(chips.size(), 2u);
    // The name is the file name without its extension, and the folder comes back sorted by it.
    EXPECT_EQ(chips[0]->name, "chip_1");

    // Templates survive scene loads and are copied active under the caller's parent.
    SceneManager::Current().RegisterScene("Other", [] {});
    SceneManager::Current().LoadScene("Other");
    // Fetched after the scene change on purpose, to show that the template outlived the old scene.
    GameObject* tpl = res.LoadTemplate("Prefabs/Row");
    ASSERT_NE(tpl, nullptr);
    GameObject* copy = Instantiate(tpl, GameObject::Create("List"));
    EXPECT_TRUE(copy->ActiveInHierarchy());
    // The template itself stays inactive, so it never shows in the scene; only the copy does.
    EXPECT_FALSE(tpl->ActiveInHierarchy());
    // Sprites of an image show at their native size.
    auto* img = copy->GetComponent<Image>();
    img->SetSprite(chip);
    img->SetNativeSize();
    EXPECT_EQ(copy->GetTransform()->Size(), (Vector2{8, 4}));

    // Once removed, the path is looked up like one that was never there: null and a logged error.
    EXPECT_TRUE(res.Remove("Prefabs/Row"));
    LogCapture log;
    EXPECT_EQ(res.LoadTemplate("Prefabs/Row"), nullptr);
    EXPECT_TRUE(log.Contains("resource not found: template 'Prefabs/Row'"));
}

TEST_F(Assets, MissingAndUnsafePathsAreLoggedEmptyResults) {
    LogCapture log;
    EXPECT_EQ(res.LoadSprite("Sprites/none"), nullptr);
    EXPECT_EQ(res.LoadClip("Sounds/win"), nullptr);
    // One climbs out at once, one is absolute, one climbs out from inside a folder, and one is a
    // link that leaves the root.
    for (const char* bad : {"../asset-test-outside", "/etc/passwd", "Texts/../../asset-test-outside", "Texts/link"}) {
        EXPECT_EQ(res.LoadText(bad), nullptr) << bad;
    }
    EXPECT_TRUE(log.Contains("resource path refused: '../asset-test-outside'"));
    // The link is reported as not found rather than refused, since its path looks ordinary and
    // only the place it leads to is outside.
    EXPECT_TRUE(log.Contains("resource not found: text asset 'Texts/link'"));
    // Two missing assets and four bad paths make at least six errors.
    EXPECT_GE(log.Count(LogLevel::Error), 6u);

    // A raw image fed bad bytes keeps what it showed.
    auto* raw = GameObject::Create("Captcha")->AddComponent<RawImage>();
    ASSERT_TRUE(raw->LoadImage(Sample().EncodePng()));
    // Only the first half of the PNG signature, so decoding fails and the picture of 3 by 2 must
    // stay.
    EXPECT_FALSE(raw->LoadImage({0x89, 'P', 'N', 'G'}));
    ASSERT_TRUE(raw->Texture());
    EXPECT_EQ(raw->Texture()->Width(), 3);
    EXPECT_NE(raw->Describe().find("picture=3x2"), std::string::npos);
}

TEST_F(Assets, ScreenCaptureMakesAPictureOfTheAskedSize) {
    Picture shot = ScreenCapture::Capture(64, 32);
    EXPECT_EQ(shot.Width(), 64);
    EXPECT_EQ(shot.Height(), 32);
    auto decoded = Picture::Decode(shot.EncodeJpeg());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Width(), 64);
    LogCapture log;
    // An empty side and an oversized request both give an empty picture, with one error logged for
    // each.
    EXPECT_TRUE(ScreenCapture::Capture(0, 10).Empty());
    EXPECT_TRUE(ScreenCapture::Capture(100000, 100000).Empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST(Addresses, OnlyHttpAndHttpsAddressesAreOpened) {
    // The scheme is matched without regard to case, but an address also needs something after it,
    // may hold no blank or line break, and must begin with the scheme, so a leading '-' is
    // refused.
    struct Case {
        const char* url;
        bool ok;
    } cases[] = {
        {"https://play.example.com/store/apps/details?id=x", true},
        {"HTTP://example.com", true},
        {"https://", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--new-window", false},
        {"-https://example.com", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(DesktopUrlOpener::IsOpenable(c.url), c.ok) << c.url;
    LogCapture log;
    DesktopUrlOpener desktop;
    EXPECT_FALSE(desktop.Open("file:///etc/passwd"));  // refused before anything runs
    EXPECT_TRUE(log.Contains("refused"));

    // Stands in for the desktop opener and notes addresses instead of launching anything. The
    // shared pointer lets the test read the list after handing the opener over.
    auto rec = std::make_shared<RecordingUrlOpener>();
    Application::SetUrlOpener(rec);
    EXPECT_TRUE(Application::OpenURL("https://example.com/fanpage"));
    EXPECT_EQ(rec->Opened(), (std::vector<std::string>{"https://example.com/fanpage"}));
}

}  // namespace
}  // namespace Platform
