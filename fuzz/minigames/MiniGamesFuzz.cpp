// The mini-game windows that play over the mini-game hub (Tai Xiu, Bau Cua, Oan Tu Ti, Hi-Lo,
// Mini Poker, Phuc Sinh and Lucky Wild) fed pushes and answers from a hostile server: sessions,
// gates, dice, cards and reels by any number, arrays of any length, texts with markup or not
// UTF-8, the clock moving between them. Nothing may crash, hang or leak, and what the windows show
// keeps the shown-text rules. Each window is built once; every input starts from it (Snapshot.h).

#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/support/Snapshot.h"
#include "lobby/QuickLinkManager.h"
#include "minigames/frame/MiniGameHub.h"
#include "minigames/frame/taixiu/TaiXiuWindow.h"
#include "minigames/session/baucua/BauCuaWindow.h"
#include "minigames/session/oantuti/OanTuTiWindow.h"
#include "minigames/spin/hilo/HiLoWindow.h"
#include "minigames/spin/lucky_wild/LuckyWildWindow.h"
#include "minigames/spin/mini_poker/MiniPokerWindow.h"
#include "minigames/spin/phuc_sinh/PhucSinhWindow.h"

using namespace HostilePushes;

namespace {

ScreenRun* run = nullptr;
QuickLinkManager* launcher = nullptr;

// The window of `id` under the launcher, shown, and its game opened on the hub.
Screen Window(const char* name, EMiniGame id, Platform::GameObject* (*build)(Platform::GameObject*)) {
    return {name, [id, build] {
                Platform::GameObject* window = build(launcher->GetGameObject());
                launcher->SetMiniGame(window, id);
                window->SetActive(true);
                run->engine.Step();
                if (auto* hub = dynamic_cast<MiniGameHub*>(run->gm->MiniGameHub.Get())) hub->InitHub(static_cast<int32_t>(id));
            }};
}

const std::vector<Screen> kScreens = {
    Window("taixiu", EMiniGame::TaiXiu, TaiXiuWindow::Build),
    Window("baucua", EMiniGame::BauCua, BauCuaWindow::Build),
    Window("oantuti", EMiniGame::OTT, OanTuTiWindow::Build),
    Window("hilo", EMiniGame::HiLo, HiLoWindow::Build),
    Window("minipoker", EMiniGame::MiniPoker, MiniPokerWindow::Build),
    Window("phucsinh", EMiniGame::PhucSinh, PhucSinhWindow::Build),
    Window("luckywild", EMiniGame::LuckyWild, LuckyWildWindow::Build),
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Snapshot target(kScreens, [](ScreenRun& screen) {
        run = &screen;
        screen.StartAppCore(HubsOnlyConfig(), [] {
            GameManager::AutoSlotMiniGames = GameManager::DefaultAutoSlotMiniGames();
            MiniGameHub::Install();
        });
        screen.gm->AccountInfo->GoldBalance = 1'000'000;
        screen.gm->AccountInfo->CoinBalance = 500'000;
        screen.checks.balances = {1'000'000, 500'000};
        launcher = Platform::GameObject::Create("QuickLink")->AddComponent<QuickLinkManager>();
    }, [] { MiniGameHubBase::SetMaker({}); });
    target.Run(data, size);
    return 0;
}
