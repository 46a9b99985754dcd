#pragma once
// The fixture of the Gold Kingdom bonus game, free spins, effects, pay-line picker and statistics:
// the real scene over the in-memory hub (room 2 joined, bet 1.000 a line), a REST sandbox
// answering the transaction log with the rows a test sets, a recorder of win shares and of
// vibrations, and helpers to open the bonus board and tap what is shown.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "KingdomScreenFixture.h"
#include "platform/engine/core/Settings.h"
#include "slots/themes_b/kingdom/BonusManager.h"
#include "slots/themes_b/kingdom/EffectManager.h"
#include "slots/themes_b/kingdom/FreeSpinManager.h"
#include "slots/themes_b/kingdom/KMXNew_Statistic.h"
#include "slots/themes_b/kingdom/KingdomWinShare.h"
#include "slots/themes_b/kingdom/ReplayJackpotManager.h"
#include "slots/themes_b/kingdom/SelectLinesManager.h"
#include "slots/themes_b/kingdom/StatisticManager.h"

namespace KingdomTest {

class KingdomGameTest : public KingdomScreenTest {
protected:
    static constexpr const char* LogPath = "/kingdom/api/Game/GetTransactionLog";

    void SetUp() override {
        KingdomScreenTest::SetUp();
        if (HasFatalFailure()) return;
        LoadedConfig::Domain()->Kingdom_GetTransactionLog = rest.BaseUrl() + LogPath;
        rest.AddRoute("GET", LogPath, [this](const Sandbox::SandboxRequest& request) {
            asked.push_back(request.QueryValue("type") + "/" + request.QueryValue("page") + "/" + request.QueryValue("PageSize"));
            const auto it = pages.find(request.QueryValue("type") + "/" + request.QueryValue("page"));
            const Json rows = it == pages.end() ? Json::array() : it->second;
            return Sandbox::SandboxAnswer::Text(200, Json{{"c", 0}, {"d", rows}}.dump(), "application/json");
        });
        KingdomWinShare::Hook = [this](int32_t kind, int64_t amount) { shares.emplace_back(kind, amount); };
        EffectManager::Vibrator = [this] { ++vibrations; };
        Platform::Settings::Shared().DeleteKey(KingdomManager::VIBRATE_SAVE);
        bonus = BonusManager::Instance.Get();
        free = FreeSpinManager::Instance.Get();
        effects = EffectManager::Instance.Get();
        ASSERT_TRUE(bonus && free && effects);
        Join(2);
    }
    void TearDown() override {
        KingdomWinShare::Hook = nullptr;
        EffectManager::Vibrator = nullptr;
        Platform::Settings::Shared().DeleteKey(KingdomManager::VIBRATE_SAVE);
        KingdomScreenTest::TearDown();
    }

    // Opens the bonus of the last result with `steps` and waits for the board's reveal.
    void OpenBonus(const std::string& steps, int32_t startBonus = 1) {
        root->GamePlayer.SpinData.BonusGameData = steps;
        root->GamePlayer.SpinData.StartBonus = startBonus;
        root->GamePlayer.SpinData.SpinID = 4242;
        root->PlayBonusGame();
        view->ViewBonus->Show();
        RunFor(4.5, Dt);
    }
    void OpenItem(int index) {
        engine.Service<Platform::EventSystem>().ClickObject(bonus->_listBonusItem[static_cast<size_t>(index)]->GetGameObject());
        RunFor(Dt, Dt);
    }
    int64_t Gold() const { return root->AccountInfo ? root->AccountInfo->GoldBalance : -1; }
    static bool Active(const Platform::Handle<Platform::GameObject>& o) { return o && o->ActiveSelf(); }
    static bool Active(const Platform::Handle<Platform::Text>& t) { return t && t->GetGameObject()->ActiveSelf(); }
    static bool Active(const Platform::Handle<Platform::Button>& b) { return b && b->GetGameObject()->ActiveSelf(); }
    static std::string Steps(const std::vector<int64_t>& prizes) {
        std::string text;
        for (size_t i = 0; i < prizes.size(); ++i)
            text += (i ? ";" : "") + std::to_string(i + 1) + ",211,1," + std::to_string(prizes[i]);
        return text;
    }

    std::map<std::string, Json> pages;  // "type/page" -> rows
    std::vector<std::string> asked;     // "type/page/size" of every request
    std::vector<std::pair<int32_t, int64_t>> shares;
    int vibrations = 0;
    BonusManager* bonus = nullptr;
    FreeSpinManager* free = nullptr;
    EffectManager* effects = nullptr;
};

}  // namespace KingdomTest
