// The renderer drawing into a picture with SDL's software renderer (no display needed): flat
// colours, labels inside their rects and clips, hidden panels, pictures with tints, pictures
// from bundles, sliced, tiled and filled pictures, labels painted only when their text changes,
// and bad input that draws nothing and logs once.
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <tuple>

#include "platform/bundles/AssetBundle.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/render/FontSet.h"
#include "platform/render/FrameLayout.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/RenderFixture.h"

namespace Platform::Render {
namespace {

constexpr int W = 320, H = 180;

class FrameRendererTest : public Testing::RenderTest {
protected:
    FrameRendererTest() {
        UseScreen(W, H);
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_RGBA32);
        sdl_ = SDL_CreateSoftwareRenderer(surface_);
        logSink_ = Log::AddSink([this](LogLevel level, std::string_view text) {
            if (level >= LogLevel::Warning) logged.emplace_back(text);
        });
    }
    ~FrameRendererTest() override {
        Log::RemoveSink(logSink_);
        SDL_DestroyRenderer(sdl_);
        SDL_FreeSurface(surface_);
    }
    // `direct`: written into the surface by the renderer itself, as the software window is;
    // otherwise through SDL's own drawing.
    Picture Draw(FontSet& fonts, int frames = 1, bool direct = true) {
        FrameRenderer renderer(sdl_, fonts, direct ? surface_ : nullptr);
        for (int i = 0; i < frames; ++i) renderer.Draw(FrameLayout::Build(engine, W, H), Color::Black());
        EXPECT_EQ(renderer.DrewDirectly(), direct);
        return renderer.ReadPixels();
    }
    Picture Draw(int frames = 1, bool direct = true) {
        FontSet fonts;
        return Draw(fonts, frames, direct);
    }
    // Pixels in `r` (window pixels) that satisfy `test`.
    static int Count(const Picture& p, PixelRect r, const std::function<bool(Color)>& test) {
        int n = 0;
        for (int y = std::max(0, static_cast<int>(r.y)); y < std::min(p.Height(), static_cast<int>(r.YMax())); ++y)
            for (int x = std::max(0, static_cast<int>(r.x)); x < std::min(p.Width(), static_cast<int>(r.XMax())); ++x)
                n += test(p.GetPixel(x, y));
        return n;
    }
    static bool Lit(Color c) { return c.r + c.g + c.b > 0.3f; }
    static bool Near(Color a, Color b) {
        return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f && std::abs(a.b - b.b) < 0.02f;
    }
    PixelRect RectOf(GameObject* go) { return *FrameLayout::ScreenRect(*go, W, H); }

    std::vector<std::string> logged;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;

private:
    int logSink_ = 0;
};

TEST_F(FrameRendererTest, DrawsColoursAndLabelsInTheirRectsAndNothingHidden) {
    GameObject* canvas = MakeCanvas("Canvas", {W, H});
    const Color red{1, 0, 0, 1};
    GameObject* button = Box("Button", canvas, {100, 40}, {-80, 40}, red)->GetGameObject();
    Text* label = Label("Label", canvas, {120, 30}, {60, 40}, "Chơi ngay");
    label->SetAlignment(TextAnchor::MiddleCenter);
    GameObject* panel = Box("Panel", canvas, {W, H}, {}, {0, 1, 0, 1})->GetGameObject();
    panel->SetActive(false);
    GameObject* view = Rect("View", canvas, {60, 30}, {0, -50});
    view->AddComponent<ScrollRect>()->SetContent(Rect("Content", view, {200, 30})->GetTransform());
    Text* clipped = Label("Long", view->GetTransform()->GetGameObject()->GetChild(0), {200, 30}, {}, "MMMMMMMMMMMMMMMM");
    clipped->SetAlignment(TextAnchor::MiddleCenter);

    const Picture shot = Draw();
    const PixelRect b = RectOf(button), l = RectOf(label->GetGameObject()), v = RectOf(view);
    EXPECT_TRUE(Near(shot.GetPixel(static_cast<int>(b.x + b.width / 2), static_cast<int>(b.y + b.height / 2)), red));
    EXPECT_EQ(Count(shot, b, [&](Color c) { return !Near(c, red); }), 0);
    // The label: text pixels inside its rect, none around it.
    EXPECT_GT(Count(shot, l, Lit), 30);
    const PixelRect around{l.x - 10, l.y - 10, l.width + 20, l.height + 20};
    EXPECT_EQ(Count(shot, around, Lit) - Count(shot, l, Lit), 0);
    // The long label shows only inside its scroll view.
    EXPECT_GT(Count(shot, v, Lit), 30);
    const PixelRect row{0, v.y, static_cast<float>(W), v.height};
    EXPECT_EQ(Count(shot, row, Lit) - Count(shot, v, Lit), 0);
    // The hidden panel's green is nowhere.
    EXPECT_EQ(Count(shot, {0, 0, W, H}, [&](Color c) { return Near(c, {0, 1, 0, 1}); }), 0);
}

TEST_F(FrameRendererTest, TintsPicturesAndFindsBundlePicturesByName) {
    auto png = [](Color c) {
        std::vector<uint8_t> bytes = Picture(4, 4, c).EncodePng();
        return std::string(bytes.begin(), bytes.end());
    };
    BundleContents contents{"art", {}, {{"Skins/Tile", "picture", png({1, 0, 0, 1})},
                                        {"Sprites/face", "picture", png({0, 1, 0, 1})},
                                        {"Skins/Broken", "picture", "not a picture"}}};
    std::string error;
    auto bundle = AssetBundle::Load("art", Hash128::FromWords(1, 2, 3, 4), contents, error);
    ASSERT_TRUE(bundle) << error;

    GameObject* canvas = MakeCanvas("Canvas", {W, H});
    auto* raw = Rect("Raw", canvas, {40, 40}, {-100, 0})->AddComponent<RawImage>();
    raw->SetTexture(std::make_shared<const Picture>(2, 2, Color::White()));
    raw->SetColor({0, 0, 1, 1});
    Image* tile = Box("Tile", canvas, {40, 40}, {-40, 0}, Color::White());
    Image* face = Box("Face", canvas, {40, 40}, {20, 0}, Color::White());
    face->SetSprite(Sprite::Make("face", {40, 40}));
    Image* broken = Box("Broken", canvas, {40, 40}, {80, 0}, Color::White());

    const Picture shot = Draw(3);
    auto centre = [&](Graphic* g) {
        PixelRect r = RectOf(g->GetGameObject());
        return shot.GetPixel(static_cast<int>(r.x + r.width / 2), static_cast<int>(r.y + r.height / 2));
    };
    EXPECT_TRUE(Near(centre(raw), {0, 0, 1, 1}));
    EXPECT_TRUE(Near(centre(tile), {1, 0, 0, 1}));
    EXPECT_TRUE(Near(centre(face), {0, 1, 0, 1}));
    // The picture that does not decode draws nothing and is reported once over three frames.
    EXPECT_EQ(Count(shot, RectOf(broken->GetGameObject()), Lit), 0);
    EXPECT_EQ(std::count_if(logged.begin(), logged.end(), [](const std::string& s) { return s.find("Skins/Broken") != std::string::npos; }), 1);
    bundle->Unload(false);
}

TEST_F(FrameRendererTest, WithoutItsFontALabelDrawsNothingAndLogsOnce) {
    GameObject* canvas = MakeCanvas("Canvas", {W, H});
    Label("Label", canvas, {200, 40}, {}, "text");
    Box("Box", canvas, {20, 20}, {-140, 0}, Color::White());
    FontSet missing("/nonexistent-fonts");

    const Picture shot = Draw(missing, 3);
    EXPECT_EQ(Count(shot, RectOf(engine.Find("Label")), Lit), 0);
    EXPECT_GT(Count(shot, RectOf(engine.Find("Box")), Lit), 0);  // the rest of the frame is drawn
    EXPECT_EQ(std::count_if(logged.begin(), logged.end(), [](const std::string& s) { return s.find("/nonexistent-fonts") != std::string::npos; }), 1);
}

// A picture of `w` x `h` pixels coloured by `at(x, y)`, as a sprite with its borders.
SpritePtr Painted(int w, int h, const std::function<Color(int, int)>& at, Sprite::Border border = {}) {
    auto pic = std::make_shared<Picture>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) pic->SetPixel(x, y, at(x, y));
    auto s = std::make_shared<Sprite>();
    s->name = "painted";
    s->size = {static_cast<float>(w), static_cast<float>(h)};
    s->border = border;
    s->picture = pic;
    return s;
}

const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

TEST_F(FrameRendererTest, SlicedPicturesKeepTheirCornersAndStretchEdgesAndCentre) {
    // 12x12: red 4x4 corners, green edges, blue centre; borders of 4 on every side.
    auto frame = Painted(12, 12, [](int x, int y) {
        const bool ex = x < 4 || x >= 8, ey = y < 4 || y >= 8;
        return ex && ey ? kRed : ex || ey ? kGreen : kBlue;
    }, {4, 4, 4, 4});
    GameObject* canvas = MakeCanvas("Canvas", {W, H});
    for (auto [name, type, at] : {std::tuple{"Sliced", Image::Type::Sliced, Vector2{-70, 0}},
                                  std::tuple{"Simple", Image::Type::Simple, Vector2{70, 0}}}) {
        Image* image = Box(name, canvas, {120, 60}, at, Color::White());
        image->SetSprite(frame);
        image->SetType(type);
    }
    const Picture shot = Draw();
    const PixelRect s = RectOf(engine.Find("Sliced")), p = RectOf(engine.Find("Simple"));
    auto px = [&](const PixelRect& r, float dx, float dy) {
        return shot.GetPixel(static_cast<int>(r.x + dx), static_cast<int>(r.y + dy));
    };
    // Every corner of the sliced one is its 4x4 red block, then green edges and a blue centre.
    for (auto [cx, cy] : {std::pair{0.f, 0.f}, {s.width - 4, 0.f}, {0.f, s.height - 4}, {s.width - 4, s.height - 4}}) {
        EXPECT_EQ(Count(shot, {s.x + cx, s.y + cy, 4, 4}, [](Color c) { return !Near(c, kRed); }), 0) << cx << "," << cy;
    }
    EXPECT_TRUE(Near(px(s, 5, 1), kGreen));
    EXPECT_TRUE(Near(px(s, s.width / 2, 1), kGreen));
    EXPECT_TRUE(Near(px(s, 1, s.height / 2), kGreen));
    EXPECT_TRUE(Near(px(s, 5, 5), kBlue));
    EXPECT_TRUE(Near(px(s, s.width / 2, s.height / 2), kBlue));
    // The same picture stretched plainly grows its corners with it.
    EXPECT_TRUE(Near(px(p, 20, 10), kRed));
}

// Turned and mirrored pictures (fish swimming along their heading) come out as the picture turned:
// its halves at opposite ends, a mirror swapping them, the area of the rectangle and nothing past it.
TEST_F(FrameRendererTest, TurnedAndMirroredPicturesKeepTheirHalvesAndTheirArea) {
    auto halves = Painted(8, 8, [](int x, int) { return x < 4 ? kRed : kBlue; });
    GameObject* canvas = MakeCanvas("Canvas", {W, H});
    struct Case {
        const char* name;
        Vector2 at;
        float angle, mirror;
    };
    const Case cases[] = {{"Turned", {-100, 0}, 90, 1}, {"Mirrored", {0, 0}, 90, -1}, {"Slanted", {100, 0}, 30, 1}};
    for (const Case& c : cases) {
        Image* image = Box(c.name, canvas, {60, 30}, c.at, Color::White());
        image->SetSprite(halves);
        image->GetTransform()->SetLocalEulerAngles({0, 0, c.angle});
        image->GetTransform()->SetLocalScale({c.mirror, 1, 1});
    }
    for (int frames : {1, 3}) {  // drawn fresh, then from the kept pieces
        SCOPED_TRACE(frames);
        const Picture shot = Draw(frames);
        auto endColour = [&](const char* name, float dy) {
            const PixelRect r = RectOf(engine.Find(name));
            return shot.GetPixel(static_cast<int>(r.x + r.width / 2), static_cast<int>(r.y + r.height / 2 + dy));
        };
        const Color top = endColour("Turned", -20), bottom = endColour("Turned", 20);
        EXPECT_TRUE((Near(top, kRed) && Near(bottom, kBlue)) || (Near(top, kBlue) && Near(bottom, kRed)));
        EXPECT_TRUE(Near(endColour("Mirrored", -20), bottom));
        EXPECT_TRUE(Near(endColour("Mirrored", 20), top));
        const PixelRect slanted = RectOf(engine.Find("Slanted"));
        const int red = Count(shot, slanted, [](Color c) { return Near(c, kRed); });
        const int blue = Count(shot, slanted, [](Color c) { return Near(c, kBlue); });
        EXPECT_NEAR(red, 900, 90);
        EXPECT_NEAR(blue, 900, 90);
        // The bounding box's corners lie outside the turned rectangle.
        EXPECT_EQ(Count(shot, {slanted.x, slanted.y, 6, 6}, Lit), 0);
        EXPECT_EQ(Count(shot, {slanted.XMax() - 6, slanted.YMax() - 6, 6, 6}, Lit), 0);
    }
}

TEST_F(FrameRendererTest, TiledPicturesRepeatAtTheirOwnSize) {
    // 8x8, left half red, right half blue, no borders: stripes of 4 pixels when tiled.
    auto stripes = Painted(8, 8, [](int x, int) { return x < 4 ? kRed : kBlue; });
    // With borders of 2 the edges repeat too: a green frame, red and blue halves in between.
    auto framed = Painted(8, 8, [](int x, int y) {
        if (x < 2 || x >= 6 || y < 2 || y >= 6) return kGreen;
        return x < 4 ? kRed : kBlue;
    }, {2, 2, 2, 2});
    GameObject* canvas = MakeCanvas("Canvas", {W, H});
    Image* tiled = Box("Tiled", canvas, {64, 16}, {-80, 40}, Color::White());
    tiled->SetSprite(stripes);
    tiled->SetType(Image::Type::Tiled);
    Image* simple = Box("Simple", canvas, {64, 16}, {80, 40}, Color::White());
    simple->SetSprite(stripes);
    Image* edged = Box("Edged", canvas, {30, 30}, {0, -40}, Color::White());
    edged->SetSprite(framed);
    edged->SetType(Image::Type::Tiled);

    const Picture shot = Draw();
    auto px = [&](const char* name, float dx, float dy) {
        const PixelRect r = RectOf(engine.Find(name));
        return shot.GetPixel(static_cast<int>(r.x + dx), static_cast<int>(r.y + dy));
    };
    for (int x = 0; x < 64; ++x) EXPECT_TRUE(Near(px("Tiled", x + 0.5f, 8), x % 8 < 4 ? kRed : kBlue)) << x;
    EXPECT_TRUE(Near(px("Simple", 13, 8), kRed));
    // The framed one: a 2-pixel green rim, then tiles of 4 (2 red, 2 blue) across the 26 inside,
    // the last tile cut.
    EXPECT_TRUE(Near(px("Edged", 1, 15), kGreen));
    EXPECT_TRUE(Near(px("Edged", 28.5f, 15), kGreen));
    for (int x = 2; x < 28; ++x) EXPECT_TRUE(Near(px("Edged", x + 0.5f, 15), (x - 2) % 4 < 2 ? kRed : kBlue)) << x;
}

TEST_F(FrameRendererTest, FilledPicturesShowOnlyTheirFilledPart) {
    auto white = Painted(4, 4, [](int, int) { return Color::White(); });
    GameObject* canvas = MakeCanvas("Canvas", {W, H});
    auto fill = [&](const char* name, Vector2 at, Image::FillMethod method, int origin, float amount) {
        Image* image = Box(name, canvas, {80, 80}, at, Color::White());
        image->SetSprite(white);
        image->SetType(Image::Type::Filled);
        image->SetFillMethod(method);
        image->SetFillOrigin(origin);
        image->SetFillAmount(amount);
    };
    fill("Bar", {-100, 0}, Image::FillMethod::Horizontal, 0, 0.25f);
    fill("Half", {0, 0}, Image::FillMethod::Radial360, 2, 0.5f);  // from the top, clockwise: the right half
    fill("None", {100, 0}, Image::FillMethod::Vertical, 0, 0);
    const Picture shot = Draw();
    const PixelRect bar = RectOf(engine.Find("Bar")), half = RectOf(engine.Find("Half"));
    EXPECT_NEAR(Count(shot, bar, Lit), 80 * 20, 80);
    EXPECT_EQ(Count(shot, {bar.x + 22, bar.y, 58, 80}, Lit), 0);
    EXPECT_NEAR(Count(shot, half, Lit), 80 * 40, 160);
    EXPECT_EQ(Count(shot, {half.x, half.y, 38, 80}, Lit), 0);
    EXPECT_EQ(Count(shot, RectOf(engine.Find("None")), Lit), 0);
}

TEST_F(FrameRendererTest, AFrameInWhichNoTextChangedPaintsNoLabel) {
    GameObject* canvas = MakeCanvas("Canvas", {W, H});
    Text* title = Label("Title", canvas, {200, 30}, {0, 50}, "Tiến lên");
    Label("Body", canvas, {200, 30}, {0, 0}, "<b>Chúc</b> may mắn");
    Image* moving = Box("Moving", canvas, {20, 20}, {-100, -60}, Color::White());
    FontSet fonts;
    FrameRenderer renderer(sdl_, fonts);
    auto frame = [&] {
        const uint64_t before = renderer.LabelPaints();
        renderer.Draw(FrameLayout::Build(engine, W, H), Color::Black());
        return renderer.LabelPaints() - before;
    };
    EXPECT_EQ(frame(), 2u);
    EXPECT_EQ(frame(), 0u);
    // Pictures moving, a label moving or fading: still nothing painted.
    moving->GetTransform()->SetAnchoredPosition({100, -60});
    title->GetTransform()->SetAnchoredPosition({10, 60});
    title->SetColor({1, 1, 1, 0.5f});
    EXPECT_EQ(frame(), 0u);
    // What changes a label's pixels paints that label only.
    title->SetText("Sâm lốc");
    EXPECT_EQ(frame(), 1u);
    title->SetColor({1, 0, 0, 1});
    EXPECT_EQ(frame(), 1u);
    title->SetFontStyle(Text::FontStyle::Italic);
    EXPECT_EQ(frame(), 1u);
    title->GetTransform()->SetSizeDelta({160, 30});
    EXPECT_EQ(frame(), 1u);
    EXPECT_EQ(frame(), 0u);
}

// The direct drawing into the surface looks as SDL's own: translucent and tinted pictures, a
// stretched one, a turned one, boxes, a faded label and a clip, pixel for pixel within rounding
// (a stretched picture may pick a neighbouring pixel at a few edges).
TEST_F(FrameRendererTest, DrawingIntoTheSurfaceLooksAsSdlsOwnDrawing) {
    auto spot = Painted(16, 16, [](int x, int y) {
        const float d = std::hypot(static_cast<float>(x) - 7.5f, static_cast<float>(y) - 7.5f);
        return d > 8 ? Color::Clear() : Color{0.2f + x / 20.f, 0.9f - y / 20.f, 0.5f, d > 5 ? 0.5f : 1.f};
    });
    GameObject* canvas = MakeCanvas("Canvas", {W, H});
    Box("Back", canvas, {300, 160}, {0, 0}, {0.1f, 0.3f, 0.6f, 1});
    Box("Veil", canvas, {100, 60}, {-60, 30}, {1, 1, 1, 0.3f});
    struct Case {
        const char* name;
        Vector2 size, at;
        Color tint;
        float angle;
    };
    const Case cases[] = {{"Plain", {16, 16}, {-120, 50}, Color::White(), 0},
                          {"Faded", {16, 16}, {-90, 50}, {1, 1, 1, 0.4f}, 0},
                          {"Tinted", {16, 16}, {-60, 50}, {0.6f, 0.9f, 1, 0.22f}, 0},
                          {"Stretched", {40, 28}, {-10, 40}, {1, 0.8f, 0.8f, 0.7f}, 0},
                          {"Turned", {32, 32}, {60, 30}, Color::White(), 30},
                          {"Edge", {40, 40}, {150, -80}, Color::White(), 0}};  // partly outside the window
    for (const Case& c : cases) {
        Image* image = Box(c.name, canvas, c.size, c.at, c.tint);
        image->SetSprite(spot);
        image->GetTransform()->SetLocalEulerAngles({0, 0, c.angle});
    }
    Text* label = Label("Label", canvas, {160, 30}, {0, -50}, "Chúc may mắn");
    label->SetColor({1, 1, 0.5f, 0.6f});
    FontSet fonts;
    const Picture direct = Draw(fonts, 2, true), sdl = Draw(fonts, 2, false);
    ASSERT_EQ(direct.Width(), sdl.Width());
    int apart = 0, far = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const Color a = direct.GetPixel(x, y), b = sdl.GetPixel(x, y);
            const float d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            apart += d > 3 / 255.f;
            far += d > 0.25f;
        }
    EXPECT_LT(apart, W * H / 200) << apart;
    EXPECT_LT(far, 40) << far;
    EXPECT_GT(Count(direct, RectOf(engine.Find("Label")), [](Color c) { return c.r > 0.4f; }), 20);
}

}  // namespace
}  // namespace Platform::Render
