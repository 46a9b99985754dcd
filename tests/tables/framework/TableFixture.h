#pragma once
// The table framework's fixture: an engine on a manual clock, the app core on its object with the
// program's table hubs, the network replaced by an in-memory hub peer, a toast, and a canvas with
// the room picker and the buy-in dialog as the table scenes lay them out, beside the seven
// recording table controllers. The configuration offers Poker, XiTo, Tien Len and Baccarat rooms.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "support/TableTestFixture.h"
#include "tables/framework/BuyChipManager.h"
#include "tables/framework/ChooseRoomManager.h"
#include "tables/framework/TableHubs.h"
#include "RecordingTables.h"

namespace TableTest {

using Rooms = std::vector<RoomConfig>;
using Platform::Testing::SetPhrases;

class TableFixture : public Platform::Testing::TableTestFixture {
protected:
    static constexpr const char* kPokerHub = "http://tables.test/poker/hub";
    static constexpr const char* kBaccaratHub = "http://tables.test/baccarat/hub";

    void SetUp() override {
        ResetAppCore();
        SetPhrases({{"na2", "Poker"}, {"na13", "Sedie"}, {"na15", "Baccarat"}, {"na3", "Tiến lên"},
                    {"ca251", "Poker guide"}, {"ca222", "One"}, {"ca223", "Two"}, {"ca224", "Three"},
                    {"me11007", "You need at least {0} {1} to do this."}});
        config = PublicConfig();
        config->ListRoomVip.emplace();
        config->ListRoomNormal.emplace();
        for (EGame g : {EGame::Poker, EGame::XiTo, EGame::TLMN, EGame::Baccarat}) {
            (*config->ListRoomVip)[static_cast<int32_t>(g)] = Rooms{{1000, false}, {5000, false}, {10000, true}};
            (*config->ListRoomNormal)[static_cast<int32_t>(g)] = Rooms{{100, false}, {500, false}};
        }
        LoadedConfig::Set(config);
        StartGameManager();
        gm->AccountInfo.emplace();
        gm->AccountInfo->GoldBalance = 2'500'000;
        gm->AccountInfo->CoinBalance = 150'000;
        AddToast();

        canvas = Platform::GameObject::Create("Canvas");
        picker = ChooseRoomManager::Build(canvas, 4, 10);
        dialog = BuyChipManager::Build(canvas);
        AddRecordingTables(journal);
        Step();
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
    Platform::GameObject* Find(const std::string& path) const { return canvas->Find(path); }
    bool Shown(const std::string& path) const {
        auto* go = Find(path);
        return go && go->ActiveInHierarchy();
    }

    std::shared_ptr<GameConfig> config;
    Platform::GameObject* canvas = nullptr;
    ChooseRoomManager* picker = nullptr;
    BuyChipManager* dialog = nullptr;
};

}  // namespace TableTest
