// A drawn frame of fish game B's table at 1280x720 with SDL's software renderer: the game's bundle
// content, its table views over the room under the scene's laid-out UI root (Vantora.layout, the
// fish templates' layouts, the pictures of assets/ and of the demo's shared bundle), four seats
// with their panels and guns, 200 fish of the sixteen kinds swimming and 200 bullets bouncing off
// the table's edges. A frame is the engine's step at 60 frames a second (the fish and bullet
// views moved, their hit boxes met), the layout pass and the draw. The goal: at most 8 ms a frame.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/DrawnFrontEnd.h"
#include "core/AssetPaths.h"
#include "fish_b/logic/Actor.h"
#include "fish_b/logic/CONFIG.h"
#include "fish_b/logic/Fish.h"
#include "fish_b/logic/IRoomViews.h"
#include "fish_b/logic/UIManager.h"
#include "fish_b/views/scene/BackgroundManager.h"
#include "fish_b/views/scene/LoadResource.h"
#include "fish_b/views/scene/PrefabManager.h"
#include "fish_b/views/scene/VantoraAssets.h"
#include "fish_b/views/table/TableViews.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/SceneManager.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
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
constexpr int kFish = 200, kBullets = 200;
// The room's half extents in its own units (the UI root's reference size).
constexpr float kHalfW = 640, kHalfH = 360;


// The table shows the game screen.
class GameScreen final : public Vantora::IScreenManager {
public:
    void ShowScreen(Vantora::SCREEN_CODE) override {}
    Vantora::SCREEN_CODE CurrentScreen() const override { return Vantora::SCREEN_CODE::INGAME; }
    void OnBack() override {}
};

struct Swimmer {
    std::unique_ptr<Vantora::Fish> fish;
    std::unique_ptr<Vantora::IFishUI> view;
    Vector2 at, velocity;
};

struct Shot {
    std::unique_ptr<Vantora::IBulletUI> view;
    Vector2 at, velocity;
};

struct Table {
    Engine engine{std::make_unique<ManualClock>()};
    std::shared_ptr<AssetBundle> common;
    GameScreen screens;
    GameObject* room = nullptr;
    Vantora::TableViews* views = nullptr;
    std::vector<std::unique_ptr<Vantora::Actor>> seats;
    std::vector<Swimmer> fish;
    std::vector<Shot> bullets;

    Table() {
        AssetPaths::SetRoot(PORTAL_SOURCE_DIR "/assets");
        // The shared bundle carries the guns', bullets' and backgrounds' pictures by name.
        common = BenchSupport::SetUpDrawnFrontEnd(engine, W, H);
        Vantora::CONFIG::ConfigSetting = Prices();
        Vantora::UIManager::InstallScreenManager(&screens);
        // The table part of the game's scene, under its name, so that its layout applies.
        engine.Service<SceneManager>().RegisterScene("Vantora", [this] { Build(); });
        engine.Service<SceneManager>().LoadScene("Vantora");
        engine.RunFor(0.5, 1.0 / 60);
        Populate();
        engine.RunFor(0.5, 1.0 / 60);  // the pooled copies get their looks; tweens settle
    }
    ~Table() {
        bullets.clear();
        fish.clear();
        seats.clear();
        if (common) common->Unload(false);
        for (auto& r : engine.Roots()) Destroy(r.get());
        engine.ProcessDestroys();
        Vantora::UIManager::InstallScreenManager(nullptr);
        Vantora::CONFIG::ConfigSetting.reset();
        Vantora::PrefabManager::Forget();
    }

    static Vantora::ConfigSetting Prices() {
        Vantora::ConfigSetting s;
        s.sitting_1_id = 2, s.sitting_2_id = 3, s.sitting_3_id = 5, s.sitting_4_id = 7;
        s.gun_id_1 = 1, s.gun_id_2 = 2, s.gun_id_3 = 3, s.gun_id_4 = 4, s.gun_id_5 = 5, s.gun_id_6 = 6;
        s.gun_id_7 = 7, s.gun_id_8 = 8, s.gun_id_9 = 9;
        s.gun_id_1_money = 100, s.gun_id_2_money = 200, s.gun_id_3_money = 300, s.gun_id_4_money = 400;
        s.gun_id_5_money = 500, s.gun_id_6_money = 600, s.gun_id_7_money = 700, s.gun_id_8_money = 800;
        s.gun_id_9_money = 1000;
        return s;
    }

    void Build() {
        Vantora::PrefabManager::Forget();
        Vantora::VantoraAssets::Build();
        GameObject::Create("VantoraViews")->AddComponent<Vantora::LoadResource>();
        auto* canvas = GameObject::Create("UICanvas", nullptr, false);
        canvas->AddComponent<Canvas>()->SetReferenceResolution({1280, 720});
        Vantora::BackgroundManager::Build(canvas);
        room = GameObject::Create("Room", canvas);
        GameObject* table = Vantora::TableViews::Build(room);
        canvas->SetActive(true);
        table->SetActive(true);
        views = table->GetComponent<Vantora::TableViews>();
        views->CreateObjectPoolInGame();
        Vantora::BackgroundManager::Instance()->ShowScreen(Vantora::BACKGROUND_SCREEN_CODE::INGAME);
    }

    void Populate() {
        const int32_t seatIds[] = {2, 3, 5, 7};
        for (int i = 0; i < 4; ++i) {
            auto record = std::make_shared<Vantora::ActorProperties>();
            record->sittingId = seatIds[i];
            record->nickName = "Player " + std::to_string(i + 1);
            record->money = 1000000;
            record->currentGunID = 1 + 2 * i;
            seats.push_back(std::make_unique<Vantora::Actor>(record, 2, nullptr));
        }
        // Fish of the sixteen kinds spread over the table, each on a straight heading.
        for (int k = 0; k < kFish; ++k) {
            Vantora::FishProperties f;
            f.fishId = 1000 + k;
            f.fishType = 1 + k % 16;
            Swimmer s;
            s.fish = std::make_unique<Vantora::Fish>(f, nullptr);
            s.view = views->CreateFishUI();
            s.view->Setup(*s.fish);
            const float a = static_cast<float>(k) * 2.399963f;  // the golden angle: an even spread
            s.at = {std::fmod(k * 137.0f, 2 * kHalfW) - kHalfW, std::fmod(k * 89.0f, 2 * kHalfH) - kHalfH};
            s.velocity = {60 * std::cos(a), 30 * std::sin(a)};
            fish.push_back(std::move(s));
        }
        // Bullets of every gun from the four guns' corners, in every direction.
        for (int k = 0; k < kBullets; ++k) {
            Shot b;
            b.view = views->CreateBulletUI();
            const Vector2 start{(k % 2 ? 1.f : -1.f) * 300, (k / 2 % 2 ? 1.f : -1.f) * 300};
            b.view->Setup(1 + k % 9, start);
            const float a = static_cast<float>(k) * 0.7853982f + 0.3f;
            b.at = start;
            b.velocity = {500 * std::cos(a), 500 * std::sin(a)};
            bullets.push_back(std::move(b));
        }
        Move(0);
    }

    // The fish swim on and wrap round past the edges, turned along their heading (or kept upright,
    // to tell the cost of the turned pictures); the bullets bounce off them.
    bool turned = true;
    void Move(float dt) {
        for (Swimmer& s : fish) {
            s.at = {s.at.x + s.velocity.x * dt, s.at.y + s.velocity.y * dt};
            if (s.at.x > kHalfW + 100) s.at.x -= 2 * kHalfW + 200;
            if (s.at.x < -kHalfW - 100) s.at.x += 2 * kHalfW + 200;
            if (s.at.y > kHalfH + 60) s.at.y -= 2 * kHalfH + 120;
            if (s.at.y < -kHalfH - 60) s.at.y += 2 * kHalfH + 120;
            const float angle = turned ? std::atan2(s.velocity.y, s.velocity.x) * 57.29578f : 0;
            s.view->SetPose(s.at, angle, {1, 1, 1});
        }
        for (Shot& b : bullets) {
            b.at = {b.at.x + b.velocity.x * dt, b.at.y + b.velocity.y * dt};
            if (std::fabs(b.at.x) > kHalfW) b.velocity.x = -b.velocity.x, b.at.x = std::copysign(kHalfW, b.at.x);
            if (std::fabs(b.at.y) > kHalfH) b.velocity.y = -b.velocity.y, b.at.y = std::copysign(kHalfH, b.at.y);
            b.view->SetPose(b.at, b.velocity);
        }
    }

    size_t Shown(const char* layer) const {
        GameObject* holder = room->Find(layer);
        size_t n = 0;
        for (size_t i = 0; holder && i < holder->ChildCount(); ++i) n += holder->GetChild(i)->ActiveInHierarchy();
        return n;
    }
};

// A frame of the program: the views moved, the engine's step (at 60 frames a second), the layout
// pass and the draw. Argument 1: the fish turned along their heading, as they swim; 0: upright.
void BM_DrawFishBTableFrameSoftware(benchmark::State& state) {
    Table table;
    table.turned = state.range(0) != 0;
    // The pixel order of a desktop window's surface.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    Render::FontSet fonts;
    {
        Render::FrameRenderer renderer(sdl, fonts, surface);
        Render::DrawList list;
        Render::FrameLayout::Build(table.engine, W, H, list);
        renderer.Draw(list, Color::Black());
        using Clock = std::chrono::steady_clock;
        double step = 0, layout = 0, draw = 0;
        for (auto _ : state) {
            const auto t0 = Clock::now();
            table.Move(1.0f / 60);
            table.engine.Step(1.0 / 60);
            const auto t1 = Clock::now();
            Render::FrameLayout::Build(table.engine, W, H, list);
            const auto t2 = Clock::now();
            renderer.Draw(list, Color::Black());
            benchmark::ClobberMemory();
            const auto t3 = Clock::now();
            step += std::chrono::duration<double, std::milli>(t1 - t0).count();
            layout += std::chrono::duration<double, std::milli>(t2 - t1).count();
            draw += std::chrono::duration<double, std::milli>(t3 - t2).count();
        }
        // Where a frame's time goes, in milliseconds.
        const double frames = static_cast<double>(std::max<int64_t>(1, state.iterations()));
        state.counters["step_ms"] = step / frames;
        state.counters["layout_ms"] = layout / frames;
        state.counters["draw_ms"] = draw / frames;
        state.counters["items"] = static_cast<double>(list.size());
        state.counters["fish_shown"] = static_cast<double>(table.Shown("Fish"));
        state.counters["bullets_shown"] = static_cast<double>(table.Shown("Bullets"));
        // 1: the frames were written into the surface by the renderer itself (its software path).
        state.counters["direct"] = renderer.DrewDirectly();
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_DrawFishBTableFrameSoftware)->ArgName("turned")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
