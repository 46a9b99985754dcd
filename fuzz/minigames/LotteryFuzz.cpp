// The lottery window fed the REST answers of a hostile server: the current draw, locations, bet
// types, results, the player's bets and the profit ranking by any number, arrays of any length,
// dates and texts with markup or not UTF-8, the clock moving between them, and the window's
// buttons pressed ("&\"BtnBet\""). Nothing may crash, hang or leak, and what the window shows
// keeps the shown-text rules.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/support/ScreenRun.h"
#include "lobby/QuickLinkManager.h"
#include "minigames/session/lottery/LotteryWindow.h"

using namespace HostilePushes;

namespace {

QuickLinkManager* launcher = nullptr;

const std::vector<Screen> kScreens = {
    {"lottery", [] {
         Platform::GameObject* window = LotteryWindow::Build(launcher->GetGameObject());
         launcher->SetMiniGame(window, EMiniGame::Lottery);
         window->SetActive(true);
     }},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        ScreenRun screen;
        screen.StartAppCore(screen.Rest()->Config());
        screen.SignIn();
        screen.AddToast();
        screen.gm->AccountInfo->CurrencyID = 1;
        launcher = Platform::GameObject::Create("QuickLink")->AddComponent<QuickLinkManager>();
        screen.Play(kScreens, data, size);
        launcher = nullptr;
    }
    ScreenRun::StopAppCore();
    return 0;
}
