// The drawn front end at 1280x720: a lobby-sized frame (header with the sign-in form, the game
// tabs, a scroll view of 21 game tiles with names and progress bars, the footer, hidden windows)
// laid out alone and laid out and drawn with SDL's software renderer.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "platform/render/FontSet.h"
#include "platform/render/FrameLayout.h"
#include "platform/render/FrameRenderer.h"

namespace {

using namespace Platform;

GameObject* Node(const char* name, GameObject* parent, Vector2 size, Vector2 at) {
    GameObject* go = GameObject::Create(name, parent);
    go->GetTransform()->SetSizeDelta(size);
    go->GetTransform()->SetAnchoredPosition(at);
    return go;
}

Image* Box(const char* name, GameObject* parent, Vector2 size, Vector2 at, Color c) {
    auto* image = Node(name, parent, size, at)->AddComponent<Image>();
    image->SetColor(c);
    return image;
}

void Label(GameObject* parent, Vector2 size, const std::string& text, int fontSize = 18) {
    auto* t = Node("Text", parent, size, {})->AddComponent<Text>();
    t->SetText(text);
    t->SetFontSize(fontSize);
    t->SetAlignment(TextAnchor::MiddleCenter);
    t->SetColor(Color::White());
}

struct Lobby {
    Engine engine{std::make_unique<ManualClock>()};
    Lobby() {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        Box("Background", canvas, {1280, 720}, {}, {0.1f, 0.12f, 0.2f, 1});
        GameObject* header = Box("Header", canvas, {1280, 80}, {0, 320}, {0.2f, 0.1f, 0.3f, 1})->GetGameObject();
        const char* buttons[] = {"BtnBack", "BtnLogin", "BtnRegister", "BtnSetting", "BtnEvent", "BtnInbox"};
        for (int i = 0; i < 6; ++i) Label(Box(buttons[i], header, {140, 48}, {-520.f + 180 * i, 0}, {0.3f, 0.6f, 0.3f, 1})->GetGameObject(), {140, 48}, buttons[i]);
        Label(Box("InputUserName", header, {180, 36}, {480, 0}, Color::White())->GetGameObject(), {180, 36}, "Tên đăng nhập", 16);
        GameObject* tabs = Node("GridChooseType", canvas, {1100, 50}, {0, 240});
        const char* names[] = {"Tất cả", "Bài", "Casino", "Slots", "Kỹ năng", "Mini game"};
        for (int i = 0; i < 6; ++i) Label(Box("Tab", tabs, {160, 44}, {-450.f + 180 * i, 0}, {0.25f, 0.25f, 0.5f, 1})->GetGameObject(), {160, 44}, names[i]);
        GameObject* view = Node("ScrollView", canvas, {1100, 440}, {0, -10});
        auto* scroll = view->AddComponent<ScrollRect>();
        GameObject* content = Node("Content", view, {2100, 440}, {500, 0});
        scroll->SetContent(content->GetTransform());
        for (int i = 0; i < 21; ++i) {
            const float x = -950.f + 200 * (i / 2), y = i % 2 ? -110.f : 110.f;
            GameObject* tile = Box("Game", content, {192, 210}, {x, y}, {0.6f, 0.2f + 0.03f * i, 0.3f, 1})->GetGameObject();
            Label(tile, {180, 40}, "Tiến lên miền Nam " + std::to_string(i), 16);
            Image* progress = Box("Progress", tile, {160, 10}, {0, -90}, {0.9f, 0.8f, 0.2f, 1});
            progress->SetType(Image::Type::Filled);
            progress->SetFillMethod(Image::FillMethod::Horizontal);
            progress->SetFillAmount(0.4f);
        }
        GameObject* footer = Box("PanelFooter", canvas, {1280, 60}, {0, -330}, {0.15f, 0.15f, 0.25f, 1})->GetGameObject();
        Label(footer, {1200, 40}, "<color=#FFCC00>Hũ</color> 1.234.567.890 — <b>Chúc may mắn!</b>", 18);
        for (int w = 0; w < 4; ++w) {  // closed windows: present, not drawn
            GameObject* window = Box("Window", canvas, {800, 500}, {}, Color::White())->GetGameObject();
            for (int i = 0; i < 20; ++i) Label(window, {300, 30}, "row");
            window->SetActive(false);
        }
        engine.Step();
    }
};

void BM_LayoutLobbyFrame(benchmark::State& state) {
    Lobby lobby;
    Render::DrawList list;
    for (auto _ : state) {
        Render::FrameLayout::Build(lobby.engine, 1280, 720, list);
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["items"] = static_cast<double>(list.size());
}
BENCHMARK(BM_LayoutLobbyFrame);

void BM_DrawLobbyFrameSoftware(benchmark::State& state) {
    Lobby lobby;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    Render::FontSet fonts;
    {
        Render::FrameRenderer renderer(sdl, fonts);
        Render::DrawList list;
        for (auto _ : state) {
            Render::FrameLayout::Build(lobby.engine, 1280, 720, list);
            renderer.Draw(list, Color::Black());
            benchmark::ClobberMemory();
        }
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_DrawLobbyFrameSoftware)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
