// A drawn frame of fish game A's table at 1280x720 with SDL's software renderer: the screens built
// as the program builds them (the screen layer, its layout from assets/layouts and the pictures of
// assets/ and of the demo's shared bundle), the offline table open with 200 fish swimming their
// roads and 200 bullets in flight. A frame is the engine's step at 60 frames a second (the fish
// move, bullets fly and hit, the kills are paid), the layout pass and the draw. What a step takes
// away (a fish caught or gone off the table, a bullet spent) is put back between frames, outside
// the time, so that every frame drawn holds them all.
//
// Two tables:
// - BM_DrawFishTableFrameSoftware: the shoal swims the upper two thirds of the table; the 200
//   bullets ricochet along the bottom band, where no fish swims, so each stays in flight for its
//   four wall contacts; and the gun fires into the shoal at the auto-fire rate (every 200 ms), so
//   hits, nets, kills and coins come as fast as a seat makes them.
// - BM_DrawFishTableFrameSoftwareRefiredIntoShoal: fish on roads over the whole table and the 200
//   bullets fired into them; a bullet meets a fish within a frame or two, so keeping 200 in flight
//   takes over a hundred shots a frame, and each hit's net stays open for its 0.3 s: thousands of
//   nets a frame, far more than any gun opens; the load of the engine's pools and of blending.
//
// Counters: the fish and bullets drawn per frame, the items drawn, the step's, the layout's and the
// draw's share of a frame (step_ms, layout_ms, draw_ms), the nets open in a frame and the shots
// fired a frame (both counted outside the time), and direct=1 when the frames were written into the
// surface directly.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "bench/support/DrawnFrontEnd.h"
#include "fish_a/battle/PathStore.h"
#include "fish_a/core/model/Config.h"
#include "fish_a/core/model/RivuDazaruApiConfig.h"
#include "fish_a/offline/OfflineActor.h"
#include "fish_a/offline/OfflineBullet.h"
#include "fish_a/offline/OfflineConfig.h"
#include "fish_a/offline/OfflineControlUI.h"
#include "fish_a/offline/OfflineFish.h"
#include "fish_a/offline/OfflineLogic.h"
#include "fish_a/screens/ScreenLayer.h"
#include "fish_a/screens/ScreenManager.h"
#include "fish_a/screens/TweenManager.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/SceneManager.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/Settings.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Screen.h"
#include "platform/look/Layouts.h"
#include "platform/render/FontSet.h"
#include "platform/render/FrameLayout.h"
#include "platform/render/FrameRenderer.h"

namespace {

using namespace Platform;

constexpr int W = 1280, H = 720;
constexpr size_t kFish = 200, kBullets = 200;
constexpr int kRoads = 12;


enum class Scene { BulletsInTheirBand, RefiredIntoShoal };

// Twelve roads straight across the table, six each way, two minutes long, spread over the height
// the fish have: the whole table, or above the bullets' band (y -360..-160) to its top.
std::string Roads(Scene scene) {
    const int lowest = scene == Scene::RefiredIntoShoal ? -300 : -90, gap = scene == Scene::RefiredIntoShoal ? 55 : 36;
    std::string paths, roads;
    for (int k = 1; k <= kRoads; ++k) {
        const int y = lowest + (k - 1) * gap, from = k % 2 ? -700 : 700;
        paths += (k > 1 ? "," : "") + std::string("\"") + std::to_string(k) + "\":{\"id\":" + std::to_string(k) +
                 ",\"x\":[" + std::to_string(from) + "," + std::to_string(-from) + "],\"y\":[" + std::to_string(y) + "," +
                 std::to_string(y) + "],\"radius\":[0],\"duration\":[1200]}";
    }
    roads = "\"301\":{\"id\":301,\"listRoad\":[1]}";
    return "{\"path\":{" + paths + "},\"listRoad\":{" + roads + "}}";
}

struct Table {
    Settings store;
    Engine engine{std::make_unique<ManualClock>()};
    std::shared_ptr<AssetBundle> common;
    Vurev::OfflineLogic* logic = nullptr;
    const Scene scene;
    int32_t nextFish = 1;
    int64_t frame = 0;

    explicit Table(Scene s) : scene(s) {
        Random::Seed(12345);
        Settings::SetShared(&store);
        // The shared bundle carries the pictures the table names frame by frame (coins, nets, gun parts).
        common = BenchSupport::SetUpDrawnFrontEnd(engine, W, H);
        // The game data the offline table reads: its roads, the bullets' speed, the feature open.
        Vurev::Config::Reset();
        Vurev::TweenManager::Install();
        RivuDazaruApiConfig::Instance() = RivuDazaruApiConfig{};
        Vurev::GameData data;
        data.pathData = Roads(scene);
        data.gameParameter.BulletVelocity = 30;
        data.gameParameter.AutoShootingVelocity = 200;
        data.LockFunction.IsOpenOffline = true;
        RivuDazaruApiConfig::Instance().gameData = data;
        Vurev::PathStore::Offline().ReadPathtCfg(data.pathData);
        // The scene's screens, laid out by the scene's layout as the program's are.
        engine.Service<SceneManager>().RegisterScene("Vurev", [] {
            auto* canvas = GameObject::Create("FishCanvas", nullptr, false);
            canvas->AddComponent<Canvas>()->SetReferenceResolution({W, H});
            Vurev::ScreenLayer::Build(canvas);
            canvas->SetActive(true);
        });
        engine.Service<SceneManager>().LoadScene("Vurev");
        engine.RunFor(0.5, 1.0 / 60);
        Vurev::ScreenManager::instance->ShowScreen(Vurev::SCREEN_CODE::OFFLINE, Vurev::LOBBY_TYPE::NONE);
        engine.RunFor(1.0, 1.0 / 60);
        logic = Vurev::OfflineControlUI::instance->gameLogic;
        TopUp();
        engine.RunFor(0.2, 1.0 / 60);
        // The band fills a shot a frame, so its bullets are spread along their flights, not a pack.
        if (scene == Scene::BulletsInTheirBand)
            for (int i = 0; i < 360; ++i) {
                engine.Step(1.0 / 60);
                TopUp();
            }
    }
    ~Table() {
        for (auto& r : engine.Roots()) Destroy(r.get());
        engine.ProcessDestroys();
        if (common) common->Unload(false);
        Settings::SetShared(nullptr);
    }

    size_t FishOnTable() const {
        size_t n = 0;
        for (const auto& f : logic->listFish) n += f.Get() && f->GetGameObject()->ActiveInHierarchy();
        return n;
    }
    size_t BulletsInFlight() const {
        size_t n = 0;
        for (const auto& b : logic->listBullet) n += b.Get() && b->GetGameObject()->ActiveInHierarchy();
        return n;
    }
    // Fish released along the roads (each a different way along its road, so the table is full)
    // and bullets fired from the player's gun, up to the counts: across the table into the shoal,
    // or nearly level, left and right, so that they stay in the band below it; there the gun also
    // fires at a fish every 200 ms as auto-fire does; the band takes at most one shot a frame. The
    // shots it fired.
    size_t TopUp() {
        for (size_t n = FishOnTable(); n < kFish; ++n) {
            Vurev::OfflineFishProperty p;
            p.fishId = nextFish++;
            p.fishTypeID = 1 + p.fishId % 13;
            p.timeMove = 1;
            p.pathArray = {1 + p.fishId % kRoads};
            logic->CreateNormalFish(p);
            if (logic->listFish.empty()) break;
            if (Vurev::OfflineFish* fish = logic->listFish.back().Get())
                fish->timeStartRemoveRedundancy = static_cast<double>(p.fishId % 17) * 6.5;
        }
        Vurev::OfflineActor* me = logic->GetActorById(Vurev::OfflineConfig::OFFLINE_PEER_ID);
        if (!me) return 0;
        me->property.money = 1'000'000'000;
        size_t shots = 0;
        if (scene == Scene::BulletsInTheirBand && frame++ % 12 == 0) shots += logic->CreateBulletAuto(me);
        const Vector3 gun = me->GetTransform()->LocalPosition();
        const size_t most = scene == Scene::RefiredIntoShoal ? kBullets : 1;
        for (size_t n = BulletsInFlight(), k = 0; n < kBullets && k < most; ++n, ++k, ++shots) {
            Vector3 at;
            if (scene == Scene::RefiredIntoShoal)
                at = {-600.0f + static_cast<float>((nextFish + k * 37) % 1200), -250.0f + static_cast<float>(k % 10) * 50, 0};
            else  // a rise of 1 to 12 in 600: under 100 over the four contacts of a flight
                at = {gun.x + (k % 2 ? 600.0f : -600.0f), gun.y + 1.0f + static_cast<float>((frame + k) % 12), 0};
            if (!logic->Shoot(me, at)) break;
        }
        return shots;
    }
    size_t NetsOpen() const {
        size_t n = 0;
        if (GameObject* pack = engine.Find("SnarePack"))
            for (size_t i = 0; i < pack->ChildCount(); ++i) n += pack->GetChild(i)->ActiveSelf();
        return n;
    }
};

void DrawFrames(benchmark::State& state, Scene scene) {
    Table table(scene);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    Render::FontSet fonts;
    double fish = 0, bullets = 0, shots = 0, nets = 0;
    {
        Render::FrameRenderer renderer(sdl, fonts, surface);
        Render::DrawList list;
        Render::FrameLayout::Build(table.engine, W, H, list);
        renderer.Draw(list, Color::Black());
        using Clock = std::chrono::steady_clock;
        double stepSeconds = 0, layoutSeconds = 0, drawSeconds = 0;
        for (auto _ : state) {
            const auto t0 = Clock::now();
            table.engine.Step(1.0 / 60);
            stepSeconds += std::chrono::duration<double>(Clock::now() - t0).count();
            // What the step took away comes back before the frame is drawn.
            state.PauseTiming();
            shots += static_cast<double>(table.TopUp());
            fish += static_cast<double>(table.FishOnTable());
            bullets += static_cast<double>(table.BulletsInFlight());
            nets += static_cast<double>(table.NetsOpen());
            state.ResumeTiming();
            const auto t1 = Clock::now();
            Render::FrameLayout::Build(table.engine, W, H, list);
            const auto t2 = Clock::now();
            renderer.Draw(list, Color::Black());
            layoutSeconds += std::chrono::duration<double>(t2 - t1).count();
            drawSeconds += std::chrono::duration<double>(Clock::now() - t2).count();
            benchmark::ClobberMemory();
        }
        const double frames = static_cast<double>(std::max<int64_t>(1, state.iterations()));
        state.counters["fish"] = fish / frames;
        state.counters["bullets"] = bullets / frames;
        state.counters["items"] = static_cast<double>(list.size());
        state.counters["step_ms"] = stepSeconds * 1000 / frames;
        state.counters["layout_ms"] = layoutSeconds * 1000 / frames;
        state.counters["draw_ms"] = drawSeconds * 1000 / frames;
        state.counters["nets"] = nets / frames;
        state.counters["shots"] = shots / frames;
        state.counters["direct"] = renderer.DrewDirectly();
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}
void BM_DrawFishTableFrameSoftware(benchmark::State& state) { DrawFrames(state, Scene::BulletsInTheirBand); }
void BM_DrawFishTableFrameSoftwareRefiredIntoShoal(benchmark::State& state) { DrawFrames(state, Scene::RefiredIntoShoal); }
// Within the table's sixty seconds (the offline game ends then): 600 frames, ten seconds.
BENCHMARK(BM_DrawFishTableFrameSoftware)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK(BM_DrawFishTableFrameSoftwareRefiredIntoShoal)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
