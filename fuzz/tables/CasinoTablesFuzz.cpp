// The casino tables (Baccarat, Sedie, Sicbo, Dragon Tiger, Roulette and Blackjack) fed pushes and
// answers from a hostile hub server, after a room entry whose record the input gives ("&"): gates,
// seats, boxes, dice and cards by any number, arrays of any length, the clock moving between
// them. Nothing may crash, hang or leak, and what the tables show keeps the shown-text rules.
// Each table is built once; every input starts from it (Snapshot.h).

#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/support/Snapshot.h"
#include "tables/casino_a/baccarat/BaccaratManager.h"
#include "tables/casino_a/baccarat/BaccaratScene.h"
#include "tables/casino_a/sedie/SedieManager.h"
#include "tables/casino_a/sedie/SedieScene.h"
#include "tables/casino_a/sicbo/SicboCasinoManager.h"
#include "tables/casino_a/sicbo/SicboScene.h"
#include "tables/casino_b/blackjack/BlackjackManager.h"
#include "tables/casino_b/blackjack/BlackjackScene.h"
#include "tables/casino_b/dragon_tiger/DragonTigerManager.h"
#include "tables/casino_b/dragon_tiger/DragonTigerScene.h"
#include "tables/casino_b/roulette/RouletteCasinoManager.h"
#include "tables/casino_b/roulette/RouletteScene.h"
#include "tables/framework/TableHubs.h"
#include "tables/framework/TableSceneKit.h"

using namespace HostilePushes;

namespace {

ScreenRun* run = nullptr;

template <class Record>
std::optional<CasinoResponse<Record>> Reply(const Json& record) {
    return Platform::Json::Read<CasinoResponse<Record>>(Json{{"c", 0}, {"m", ""}, {"r", record}}.dump());
}
// The room picker's reply, for the tables of either kind.
template <class Table, class Record>
void EnterA(const Json& record) {
    auto* table = Platform::Engine::Current().FindObjectOfType<Table>(true);
    if (auto reply = Reply<Record>(record); table && reply) table->CallBackEnterRoomSuccess(*reply, 1000, 1);
}
template <class Table, class Record>
void EnterB(const Json& record) {
    auto* table = Platform::Engine::Current().FindObjectOfType<Table>(true);
    if (auto reply = Reply<Record>(record); table && reply) table->EnterRoom(*reply, 1000, 1);
}

Screen Table(const char* name, EGame game, Platform::Handle<ICasinoHub> GameManager::*hub, void (*build)(),
             void (*enter)(const Json&)) {
    return {name,
            [game, hub, build] {
                run->gm->SetCurGame(game);
                run->gm->CurCasinoHub = run->gm->*hub;
                build();
            },
            enter};
}

const std::vector<Screen> kScreens = {
    Table("baccarat", EGame::Baccarat, &GameManager::BaccaratHub, BaccaratScene::Build, EnterA<BaccaratManager, BaccaratRoom>),
    Table("sedie", EGame::Sedie, &GameManager::SedieHub, SedieScene::Build, EnterA<SedieManager, SedieRoom>),
    Table("sicbo", EGame::NewSicbo, &GameManager::SicboHub, SicboScene::Build, EnterA<SicboCasinoManager, SicboRoom>),
    Table("dragontiger", EGame::DragonTiger, &GameManager::DragonTigerHub, DragonTigerScene::Build,
          EnterB<DragonTigerManager, DragonTigerRoom>),
    Table("roulette", EGame::NewRoulette, &GameManager::RouletteHub, RouletteScene::Build,
          EnterB<RouletteCasinoManager, RouletteRoom>),
    Table("blackjack", EGame::Blackjack, &GameManager::BlackjackHub, BlackjackScene::Build,
          EnterB<BlackjackManager, BlackjackRoom>),
};

// Chips of 1,000 to 100,000 and one premium room of 1,000 for every table.
std::shared_ptr<GameConfig> RoomsConfig() {
    auto config = HubsOnlyConfig();
    ::CasinoConfig::Map chips;
    for (int64_t v : {1000, 5000, 10000, 50000, 100000}) {
        ::CasinoConfig chip;
        chip.Number = std::to_string(v);
        chip.Value = v;
        chips[1000].push_back(chip);
    }
    config->CasinoVipConfig = chips;
    config->CasinoNormalConfig = chips;
    config->ListRoomVip.emplace();
    for (int game : {43, 45, 47, 49, 51, 53}) (*config->ListRoomVip)[game] = std::vector<RoomConfig>{{1000, false}};
    return config;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Snapshot target(kScreens, [](ScreenRun& screen) {
        run = &screen;
        screen.StartAppCore(RoomsConfig(), [] { TableHubs::Register(); });
        screen.gm->Message = TableSceneKit::AddToast(nullptr, "Toast");
    });
    target.Run(data, size);
    return 0;
}
