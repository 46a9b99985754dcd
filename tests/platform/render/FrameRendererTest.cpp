// The renderer drawing into a picture with SDL's software renderer (no display needed): flat
// colours, labels inside their rects and clips, hidden panels, pictures with tints, pictures
// from bundles, and bad input that draws nothing and logs once.
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>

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
    Picture Draw(FontSet& fonts, int frames = 1) {
        FrameRenderer renderer(sdl_, fonts);
        for (int i = 0; i < frames; ++i) renderer.Draw(FrameLayout::Build(engine, W, H), Color::Black());
        return renderer.ReadPixels();
    }
    Picture Draw(int frames = 1) {
        FontSet fonts;
        return Draw(fonts, frames);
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

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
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

}  // namespace
}  // namespace Platform::Render
