// The drawn front end on the real lobby at 1280x720: the menu scene built as the program builds it
// (its builder, the sign-in forms, its layout from assets/layouts and the pictures of assets/ and of
// the demo's shared bundle), with the demo's configuration in force, laid out alone and laid out
// and drawn with SDL's software renderer, each frame after an engine step. Counters: the items of a
// frame and the labels painted per frame, running and steady (the target is none: a frame in which
// no text changed paints no text).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

#include "bench/support/DrawnFrontEnd.h"
#include "account/LoginForms.h"
#include "core/AssetPaths.h"
#include "core/appcore/GameManager.h"
#include "lobby/LobbyScene.h"
#include "net/config/GameConfig.h"
#include "net/config/LoadedConfig.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/credentials/MemoryCredentialStore.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/SceneManager.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Screen.h"
#include "platform/look/Layouts.h"
#include "platform/render/FontSet.h"
#include "platform/render/FrameLayout.h"
#include "platform/render/FrameRenderer.h"

namespace {

using namespace Platform;

constexpr int W = 1280, H = 720;

using BenchSupport::ReadFile;

struct Lobby {
    MemoryCredentialStore credentials;
    Engine engine{std::make_unique<ManualClock>()};
    std::shared_ptr<AssetBundle> common;

    Lobby() {
        CredentialStore::SetShared(&credentials);
        AssetPaths::SetRoot(PORTAL_SOURCE_DIR "/assets");
        // The shared bundle carries the tiles' and buttons' pictures by name.
        common = BenchSupport::SetUpDrawnFrontEnd(engine, W, H);
        LoginForms::Install();
        LobbyScene::Register(engine.Service<SceneManager>());
        auto config = GameConfig::FromJson(ReadFile(PORTAL_SOURCE_DIR "/sandbox/scenarios/demo/config.json"));
        LoadedConfig::Set(config ? std::make_shared<GameConfig>(std::move(*config)) : std::make_shared<GameConfig>());
        GameManager::IsGetConfig = true;
        engine.Service<SceneManager>().LoadScene(LobbyScene::SceneName);
        engine.RunFor(1.0, 1.0 / 60);  // the app core brings the lobby up; its tweens settle
    }
    ~Lobby() {
        if (common) common->Unload(false);
        for (auto& r : engine.Roots()) Destroy(r.get());
        engine.ProcessDestroys();
        GameManager::ResetStatics();
        CredentialStore::SetShared(nullptr);
    }
};

void BM_LayoutLobbyFrame(benchmark::State& state) {
    Lobby lobby;
    Render::DrawList list;
    for (auto _ : state) {
        Render::FrameLayout::Build(lobby.engine, W, H, list);
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["items"] = static_cast<double>(list.size());
}
BENCHMARK(BM_LayoutLobbyFrame)->Unit(benchmark::kMillisecond);

// A frame of the program: the engine's step (at 60 frames a second), the layout pass and the draw.
void BM_DrawLobbyFrameSoftware(benchmark::State& state) {
    Lobby lobby;
    // The pixel order of a desktop window's surface, drawn into as a software window's is.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    Render::FontSet fonts;
    {
        Render::FrameRenderer renderer(sdl, fonts, surface);
        Render::DrawList list;
        Render::FrameLayout::Build(lobby.engine, W, H, list);
        renderer.Draw(list, Color::Black());  // the first frame paints every label
        const uint64_t first = renderer.LabelPaints();
        for (auto _ : state) {
            lobby.engine.Step(1.0 / 60);
            Render::FrameLayout::Build(lobby.engine, W, H, list);
            renderer.Draw(list, Color::Black());
            benchmark::ClobberMemory();
        }
        state.counters["items"] = static_cast<double>(list.size());
        state.counters["direct"] = renderer.DrewDirectly() ? 1 : 0;
        state.counters["labels_first_frame"] = static_cast<double>(first);
        // With the engine running some texts do change now and then (the notification bar's
        // entries scroll in and out of view).
        state.counters["label_paints_per_frame"] = benchmark::Counter(
            static_cast<double>(renderer.LabelPaints() - first) / static_cast<double>(std::max<int64_t>(1, state.iterations())));
        // Steady frames: the same tree drawn again.
        const uint64_t before = renderer.LabelPaints();
        for (int i = 0; i < 60; ++i) {
            Render::FrameLayout::Build(lobby.engine, W, H, list);
            renderer.Draw(list, Color::Black());
        }
        state.counters["label_paints_per_steady_frame"] = static_cast<double>(renderer.LabelPaints() - before) / 60;
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_DrawLobbyFrameSoftware)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
