// Fish game B's scene fed the answers of a hostile game server over an in-memory link: seats,
// guns, fish, paths and rooms by any number, arrays of any length, texts with markup, the clock
// moving between them. Nothing may crash, hang or leak, and what the scene shows keeps the
// shown-text rules. The scene is built once; every input starts from it (Snapshot.h).

#include <cstddef>
#include <cstdint>

#include "fish_b/logic/VantoraPhotonServer.h"
#include "fish_b/views/panels/InGamePanel.h"
#include "fish_b/views/panels/LobbyViews.h"
#include "fish_b/views/popups/PopupViews.h"
#include "fish_b/views/scene/VantoraScene.h"
#include "fish_b/views/table/TableViews.h"
#include "fuzz/fish/FishLink.h"
#include "fuzz/support/Snapshot.h"

using namespace HostilePushes;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Snapshot target({{"fishb", [] { Vantora::VantoraScene::Build(); }, {}, PlayOnFishLink<Vantora::VantoraPhotonServer>}},
                           [](ScreenRun& screen) {
                               screen.StartAppCore(HubsOnlyConfig(), [] {
                                   Vantora::TableViews::Install();
                                   Vantora::InGamePanel::Install();
                                   Vantora::PopupViews::Install();
                                   Vantora::LobbyViews::Install();
                               });
                           });
    target.Run(data, size);
    return 0;
}
