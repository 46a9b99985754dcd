// The card tables (Tien Len and its solo table, Sam Loc and its solo table, Catte, Mau Binh, Poker
// and Ba Cay) fed pushes and answers from a hostile hub server: any method a table handles, with
// numbers at their extremes, arrays empty, short, long and uneven, texts with markup or not UTF-8,
// the clock moving between them. Nothing may crash, hang or leak, and what the tables show keeps
// the shown-text rules. Each table is built once; every input starts from it (Snapshot.h).

#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/support/Snapshot.h"
#include "platform/engine/assets/SceneManager.h"
#include "tables/cards_shedding/catte/CatteManager.h"
#include "tables/cards_shedding/catte/CatteScene.h"
#include "tables/cards_shedding/samloc/SamLocScene.h"
#include "tables/cards_shedding/tienlen/TLMNScene.h"
#include "tables/cards_showdown/CardsShowdownHubs.h"
#include "tables/cards_showdown/ba_cay/ThreeCardScene.h"
#include "tables/cards_showdown/mau_binh/MauBinhScene.h"
#include "tables/cards_showdown/poker/PokerScene.h"
#include "tables/framework/TableHubs.h"
#include "tables/framework/TableSceneKit.h"

using namespace HostilePushes;

namespace {

ScreenRun* run = nullptr;

Screen Table(const char* name, EGame game, void (*build)()) {
    return {name, [game, build] {
                run->gm->SetCurGame(game);
                build();
            }};
}

const std::vector<Screen>& Screens() {
    static const std::vector<Screen> screens = [] {
        std::vector<Screen> s = {Table("tlmn", EGame::TLMN, TLMNScene::Build),
                                 Table("tlmnsolo", EGame::TLMNSolo, TLMNScene::Build),
                                 Table("samloc", EGame::SamLoc, SamLocScene::Build),
                                 Table("samlocsolo", EGame::SamLocSolo, SamLocScene::Build),
                                 Table("catte", EGame::Catte, CatteScene::Build),
                                 Table("maubinh", EGame::MauBinh, MauBinhScene::Build),
                                 Table("poker", EGame::Poker, PokerScene::Build),
                                 Table("bacay", EGame::BaCay, ThreeCardScene::Build)};
        // Catte's room picker hands the table the entered room.
        s[4].enter = [](const Json& record) {
            auto* table = Platform::Engine::Current().FindObjectOfType<CatteManager>(true);
            auto reply = Platform::Json::Read<CasinoResponse<Platform::Json::Raw>>(Json{{"c", 0}, {"m", ""}, {"r", record}}.dump());
            if (table && reply) table->EnterRoom(*reply, 1000, 1);
        };
        return s;
    }();
    return screens;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Snapshot target(Screens(), [](ScreenRun& screen) {
        run = &screen;
        screen.StartAppCore(HubsOnlyConfig(), [&] {
            auto& scenes = screen.engine.Service<Platform::SceneManager>();
            TableHubs::Register();
            CardsShowdownHubs::Register();
            TLMNScene::Register(scenes);
            SamLocScene::Register(scenes);
            CatteScene::Register(scenes);
        });
        screen.gm->Message = TableSceneKit::AddToast(nullptr, "Toast");
    });
    target.Run(data, size);
    return 0;
}
