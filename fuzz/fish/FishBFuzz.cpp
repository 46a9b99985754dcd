// Fish game B's scene fed the answers of a hostile game server over an in-memory link: seats,
// guns, fish, paths and rooms by any number, arrays of any length, texts with markup, the clock
// moving between them. Nothing may crash, hang or leak.

#include <cstddef>
#include <cstdint>

#include "fish_b/logic/VantoraPhotonServer.h"
#include "fish_b/views/panels/InGamePanel.h"
#include "fish_b/views/panels/LobbyViews.h"
#include "fish_b/views/popups/PopupViews.h"
#include "fish_b/views/scene/VantoraScene.h"
#include "fish_b/views/table/TableViews.h"
#include "fuzz/fish/FishLink.h"

using namespace HostilePushes;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        ScreenRun screen;
        screen.StartAppCore(HubsOnlyConfig(), [] {
            Vantora::TableViews::Install();
            Vantora::InGamePanel::Install();
            Vantora::PopupViews::Install();
            Vantora::LobbyViews::Install();
        });
        Vantora::VantoraScene::Build();
        PlayOnFishLink<Vantora::VantoraPhotonServer>(screen, data, size);
    }
    ScreenRun::StopAppCore();
    return 0;
}
