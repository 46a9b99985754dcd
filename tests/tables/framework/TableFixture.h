#pragma once
// The table framework's fixture: an engine on a manual clock, the app core on its object with the
// program's table hubs, the network replaced by an in-memory hub peer, a toast, and a canvas with
// the room picker and the buy-in dialog as the table scenes lay them out, beside the seven
// recording table controllers. The configuration offers Poker, XiTo, Tien Len and Baccarat rooms.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "core/FlashMessageManager.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "core/appcore/TableHubRegistry.h"
#include "lobby/LobbyNeighbours.h"
#include "net/config/LoadedConfig.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Text.h"
#include "support/EngineTest.h"
#include "support/FakeHubPeer.h"
#include "tables/framework/BuyChipManager.h"
#include "tables/framework/ChooseRoomManager.h"
#include "tables/framework/StandInCardHub.h"
#include "tables/framework/StandInCasinoHub.h"
#include "tables/framework/TableHubs.h"
#include "RecordingTables.h"

namespace TableTest {

using Rooms = std::vector<RoomConfig>;

inline void SetPhrases(std::initializer_list<std::pair<std::string, std::string>> phrases) {
    for (const auto& [key, text] : phrases) {
        auto t = std::make_shared<VerrinTranslation>();
        t->Language = "English";
        t->Text = text;
        VerrinLocalization::Translations[key] = t;
    }
}

class TableFixture : public Platform::Testing::EngineTest {
protected:
    static constexpr const char* kPokerHub = "http://tables.test/poker/hub";
    static constexpr const char* kBaccaratHub = "http://tables.test/baccarat/hub";

    void SetUp() override {
        GameManager::ResetStatics();
        GameManager::IsGetConfig = true;  // start-up is not under test
        VerrinLocalization::ResetTable();
        LobbyNeighbours::Clear();
        TableHubRegistry::Clear();
        TableHubs::Register();
        SetPhrases({{"na2", "Poker"}, {"na13", "Sedie"}, {"na15", "Baccarat"}, {"na3", "Tiến lên"},
                    {"ca251", "Poker guide"}, {"ca222", "One"}, {"ca223", "Two"}, {"ca224", "Three"},
                    {"me11007", "You need at least {0} {1} to do this."}});
        config = std::make_shared<GameConfig>();
        config->DomainConfig = DomainConfig(DomainType::PUBLIC);
        config->ListRoomVip.emplace();
        config->ListRoomNormal.emplace();
        for (EGame g : {EGame::Poker, EGame::XiTo, EGame::TLMN, EGame::Baccarat}) {
            (*config->ListRoomVip)[static_cast<int32_t>(g)] = Rooms{{1000, false}, {5000, false}, {10000, true}};
            (*config->ListRoomNormal)[static_cast<int32_t>(g)] = Rooms{{100, false}, {500, false}};
        }
        LoadedConfig::Set(config);
        gm = Platform::GameObject::Create("GameManager")->AddComponent<GameManager>();
        Step();
        gm->AccountInfo.emplace();
        gm->AccountInfo->GoldBalance = 2'500'000;
        gm->AccountInfo->CoinBalance = 150'000;

        auto* toast = Platform::GameObject::Create("Toast");
        auto* flash = toast->AddComponent<FlashMessageManager>();
        flash->Content = Platform::GameObject::Create("Content", toast)->AddComponent<Platform::Text>();
        toast->SetActive(false);
        gm->Message = flash;

        canvas = Platform::GameObject::Create("Canvas");
        picker = ChooseRoomManager::Build(canvas, 4, 10);
        dialog = BuyChipManager::Build(canvas);
        AddRecordingTables(journal);
        Step();
    }

    void TearDown() override {
        for (auto& r : engine.Roots()) Platform::Destroy(r.get());
        engine.ProcessDestroys();
        GameManager::ResetStatics();
        TableHubRegistry::Clear();
        LobbyNeighbours::Clear();
        VerrinLocalization::ResetTable();
        LoadedConfig::Reset();
    }

    // The Poker hub connected (as the current card hub), the wire cleared.
    CardGameHub* ConnectCardHub() {
        auto* hub = dynamic_cast<CardGameHub*>(gm->PokerHub.Get());
        hub->Init(kPokerHub);
        EXPECT_TRUE(RunUntil([&] { return hub->IsInit; }));
        gm->CurGameHub = gm->PokerHub;
        Settle();
        return hub;
    }
    // The Baccarat hub connected (as the current casino hub), the wire cleared; EnterRoom answers
    // room 7 with `code`.
    CasinoHub* ConnectCasinoHub(int64_t code = 0) {
        peer->results["EnterGame"] = {{"c", 0}};
        peer->results["EnterRoom"] = {{"c", code}, {"r", {{"Id", 7}, {"Value", 1000}}}};
        auto* hub = dynamic_cast<CasinoHub*>(gm->BaccaratHub.Get());
        hub->Init(kBaccaratHub);
        EXPECT_TRUE(RunUntil([&] { return hub->IsInit; }));
        gm->CurCasinoHub = gm->BaccaratHub;
        Settle();
        return hub;
    }
    // A few frames for sends and replies to pass, then the wire cleared.
    void Settle() {
        RunFor(0.2);
        peer->ClearMessages();
    }
    std::vector<std::string> Wire() {
        RunFor(0.2);
        auto calls = peer->Calls();
        peer->ClearMessages();
        return calls;
    }
    std::string ToastText() const {
        auto* f = gm->Message.Get();
        return f && f->GetGameObject()->ActiveSelf() ? f->Content->GetText() : "";
    }
    Platform::GameObject* Find(const std::string& path) const { return canvas->Find(path); }
    bool Shown(const std::string& path) const {
        auto* go = Find(path);
        return go && go->ActiveInHierarchy();
    }

    Platform::Testing::FakeHubPeerScope peer;
    std::shared_ptr<GameConfig> config;
    GameManager* gm = nullptr;
    Platform::GameObject* canvas = nullptr;
    ChooseRoomManager* picker = nullptr;
    BuyChipManager* dialog = nullptr;
    Journal journal;
};

}  // namespace TableTest
