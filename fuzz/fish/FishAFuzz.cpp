// Fish game A's scene fed the answers of a hostile game server over an in-memory link: seats,
// guns, fish, paths, roads and rooms by any number, arrays of any length, texts with markup, the
// clock moving between them. Nothing may crash, hang or leak, and what the scene shows keeps the
// shown-text rules. The scene is built once; every input starts from it (Snapshot.h).

#include <cstddef>
#include <cstdint>

#include "fish_a/battle/GameLogic.h"
#include "fish_a/core/protocol/FishScene.h"
#include "fish_a/core/protocol/PhotonServer.h"
#include "fish_a/core/util/AudioManager.h"
#include "fish_a/screens/ScreenLayer.h"
#include "fish_a/screens/TweenManager.h"
#include "fuzz/fish/FishLink.h"
#include "fuzz/support/Snapshot.h"

using namespace HostilePushes;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Snapshot target({{"fisha", [] { Vurev::FishScene::Build(); }, {}, PlayOnFishLink<Vurev::PhotonServer>}},
                           [](ScreenRun& screen) {
                               screen.StartAppCore(HubsOnlyConfig(), [] {
                                   Vurev::AudioManager::Install();
                                   Vurev::TweenManager::Install();
                                   Vurev::ScreenLayer::Install();
                               });
                           });
    target.Run(data, size);
    return 0;
}
