// The multi-slot screen (four theme tiles that follow their themes' hubs, the balance, the lobby
// button) fed the pushes and answers of a hostile server on the four themes' hubs: joins, results
// and jackpots by any number, arrays of any length, texts with markup or not UTF-8, the clock
// moving between them, and the screen's buttons pressed ("&\"BtnKmx\""). Each theme is there as
// its canvas brings it: the theme's root with its hub. Nothing may crash, hang or leak, and what
// the screen shows keeps the shown-text rules.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/support/ScreenRun.h"
#include "platform/engine/ui/Canvas.h"
#include "slots/engine/DancingManager.h"
#include "slots/engine/DizuzadManager.h"
#include "slots/engine/IMultiSlotScreen.h"
#include "slots/engine/KingdomManager.h"
#include "slots/engine/OceanManager.h"
#include "slots/engine/multislot/MultiSlotScene.h"

using namespace HostilePushes;

namespace {

// A theme's canvas, hidden, with the theme's root and its hub, as the theme's bundle brings it.
template <class Root>
void AddTheme(const char* canvasName) {
    auto* canvas = Platform::GameObject::Create(canvasName, nullptr, false);
    canvas->AddComponent<Platform::Canvas>();
    auto* slot = Platform::GameObject::Create("Theme", canvas);
    auto* root = slot->AddComponent<Root>();
    root->Hub = slot->AddComponent<typename Root::HubType>();
}

const std::vector<Screen> kScreens = {
    {"multislot", [] {
         IMultiSlotScreen::SetCurrent(nullptr);
         MultiSlotScene::Build();
         AddTheme<KingdomManager>("KingdomCanvas");
         AddTheme<DizuzadManager>("DizuzadCanvas");
         AddTheme<OceanManager>("OceanCanvas");
         AddTheme<DancingManager>("DancingCanvas");
     }},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        ScreenRun screen;
        auto config = HubsOnlyConfig();
        config->SpinTimeout = 10;
        screen.StartAppCore(config);
        screen.checks.balanceLabels = {"TextBalance/Text"};
        for (const char* method : {"PlayNow", "Spin", "SetAutoSpin"}) screen.peer->results[method] = Json{{"c", 0}};
        screen.Play(kScreens, data, size);
        IMultiSlotScreen::SetCurrent(nullptr);
    }
    ScreenRun::StopAppCore();
    return 0;
}
