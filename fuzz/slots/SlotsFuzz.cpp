// The slot screens (Dancing, Dizuzad, Kingdom, Ocean) and Predict fed pushes and answers from a
// hostile hub server: reels, lines, cells, bonus picks and jackpots by any number, arrays of any
// length, texts with markup or not UTF-8, the clock moving between them. Nothing may crash, hang
// or leak, and what the screens show keeps the shown-text rules. Each screen is built once; every
// input starts from it (Snapshot.h).

#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/support/Snapshot.h"
#include "slots/engine/IMultiSlotScreen.h"
#include "slots/engine/predict/DiroScene.h"
#include "slots/themes_a/dancing/DancingSlotScene.h"
#include "slots/themes_a/dancing/MenuManager.h"
#include "slots/themes_a/dizuzad/DizuzadScene.h"
#include "slots/themes_a/dizuzad/MenuManager.h"
#include "slots/themes_b/kingdom/KingdomScene.h"
#include "slots/themes_b/kingdom/MenuManager.h"
#include "slots/themes_b/ocean/MenuManager.h"
#include "slots/themes_b/ocean/OceanScene.h"

using namespace HostilePushes;

namespace {

const std::vector<Screen> kScreens = {
    {"dancing", [] {
         Dancing::Managers::MenuManager::IsPlayReal = false;  // a scene always starts in real play
         DancingSlotScene::Build();
     }},
    {"dizuzad", [] {
         Dizuzad::Managers::MenuManager::IsPlayReal = false;
         DizuzadScene::Build();
     }},
    {"kingdom", [] {
         RoruDozadodOvo::IKingdomMenu::IsPlayReal = true;
         IMultiSlotScreen::SetCurrent(nullptr);
         RoruDozadodOvo::KingdomScene::Build();
     }},
    {"ocean", [] {
         Ocean::Managers::MenuManager::IsPlayReal = true;
         IMultiSlotScreen::SetCurrent(nullptr);
         Ocean::OceanScene::Build();
     }},
    {"predict", [] { DiroScene::Build(); }},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Snapshot target(kScreens, [](ScreenRun& screen) {
        auto config = HubsOnlyConfig();
        config->SpinTimeout = 10;
        screen.StartAppCore(config);
        for (const char* method : {"PlayNow", "Spin", "SetAutoSpin"}) screen.peer->results[method] = Json{{"c", 0}};
    }, [] { IMultiSlotScreen::SetCurrent(nullptr); });
    target.Run(data, size);
    return 0;
}
