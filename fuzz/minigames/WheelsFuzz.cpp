// The lucky wheel and the VIP wheel fed the REST answers of a hostile server: turns, drawn
// positions, prizes, histories and rankings by any number, arrays of any length, texts with markup
// or not UTF-8, the clock moving between them, and the wheels' buttons pressed ("&\"BtnSpin\"").
// Nothing may crash, hang or leak, and what the wheels show keeps the shown-text rules.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/support/ScreenRun.h"
#include "lobby/QuickLinkManager.h"
#include "minigames/session/wheels/VQMMManager.h"
#include "minigames/session/wheels/WheelService.h"
#include "minigames/session/wheels/WheelsWindow.h"

using namespace HostilePushes;

namespace {

QuickLinkManager* launcher = nullptr;

const std::vector<Screen> kScreens = {
    {"lucky", [] {
         Platform::GameObject* window = WheelsWindow::BuildLuckyWheel(launcher->GetGameObject());
         launcher->SetMiniGame(window, EMiniGame::VQMM);
         window->SetActive(true);
     }},
    {"vip", [] { WheelsWindow::BuildVipWheel(launcher->GetGameObject())->SetActive(true); }},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        ScreenRun screen;
        auto config = screen.Rest()->Config();
        screen.StartAppCore(config);
        screen.SignIn();
        screen.AddToast();
        WheelService::Install(nullptr);  // the connector's own service
        Platform::Settings::Shared().SetString(VQMMManager::HintSetting, "ok");  // the first-time hint seen
        launcher = Platform::GameObject::Create("QuickLink")->AddComponent<QuickLinkManager>();
        screen.Play(kScreens, data, size);
        launcher = nullptr;
    }
    ScreenRun::StopAppCore();
    return 0;
}
