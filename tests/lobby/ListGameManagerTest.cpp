// The lobby grid on the real menu scene: which tiles and tabs the configuration keeps, the tab
// row's size, the tile order from the positions, the content size, the remembered tab and the
// mail-to link.

#include "lobby/ButtonGameTypeModel.h"
#include "lobby/LobbyFixture.h"
#include "net/config/Deployment.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/core/Transform.h"

using Platform::GameObject;

namespace {

// Scene paths start at the canvas root. The tab row, its background, the jackpot strip and the
// scrolled tiles sit below this panel, so most lookups append to one of these two strings.
const char* kGrid = "Canvas/PanelGameSelect";
const char* kContent = "Canvas/PanelGameSelect/ScrollView/Content";

// Builds a configuration whose game list holds just the given ids: the first list enters as
// available, the second as present but switched off. An id in neither list has no entry at all,
// which is a separate case from an entry that is off; the tile test below needs both.
std::shared_ptr<GameConfig> Only(std::initializer_list<int32_t> available, std::initializer_list<int32_t> unavailable = {}) {
    auto config = std::make_shared<GameConfig>();
    // The list has to be created before entries can be added through it. It also stays present,
    // though empty, when no ids are given.
    config->GamesAvaiable.emplace();
    for (int32_t id : available) config->GamesAvaiable->emplace_back(id, true);
    for (int32_t id : unavailable) config->GamesAvaiable->emplace_back(id, false);
    return config;
}

// Gives the names of the last n children in sibling order, or of the whole list when there are
// fewer. With six live children and n = 4 it returns those at indexes 2 to 5. Children marked for
// destruction are skipped, since they can still be listed under the parent.
std::vector<std::string> LastChildren(const GameObject* parent, size_t n) {
    std::vector<std::string> names;
    for (auto* c : parent->Children())
        if (!c->IsDestroying()) names.push_back(c->Name());
    return names.size() < n ? names : std::vector<std::string>(names.end() - static_cast<long>(n), names.end());
}

class ListGameManagerTest : public LobbyFixture {
protected:
    // Tells whether the tab object is in the scene at all, not whether it is visible; the active
    // state is checked separately.
    bool TabExists(const char* tab) const { return Find(std::string(kGrid) + "/GridChooseType/" + tab) != nullptr; }
    // The path must exist, because the result of Find is dereferenced unchecked.
    Platform::Vector2 Size(const std::string& path) const { return Find(path)->GetTransform()->SizeDelta(); }
};

}  // namespace

TEST_F(ListGameManagerTest, TabRulesByConfiguration) {
    struct Case {
        const char* what;
        std::shared_ptr<GameConfig> config;
        std::vector<const char*> tabs;  // the tabs left, All included
        // Expected widths. The row is 130 per tab plus 10: one tab gives 140, three give 400, six
        // give 790. The background is 60 wider than the row.
        float row, background;
    };
    // A category counts only through an available entry: in the first case 43 and 201 are listed
    // but off, so no casino or slot tab remains. With a single category left the All tab goes too,
    // while with no category left All is the one that stays.
    const Case cases[] = {
        {"only card games", Only({7, 15, 9}, {43, 201}), {"BtnCardGame"}, 140, 200},
        {"card and slot games", Only({7, 201}), {"BtnAll", "BtnCardGame", "BtnSlotGame"}, 400, 460},
        {"casino and mini games", Only({43, 103}), {"BtnAll", "BtnCasinoGame", "BtnMiniGame"}, 400, 460},
        {"everything", EveryGame(),
         {"BtnAll", "BtnCardGame", "BtnCasinoGame", "BtnSlotGame", "BtnSkillGame", "BtnMiniGame"}, 790, 850},
        {"only unavailable entries", Only({}, {7, 43}), {"BtnAll"}, 140, 200},
    };
    const char* every[] = {"BtnAll", "BtnCardGame", "BtnCasinoGame", "BtnSlotGame", "BtnSkillGame", "BtnMiniGame"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Loading again for each case brings back the tabs that the previous configuration
        // removed.
        LoadLobby(c.config);
        // Going through all six names catches a surplus tab as well as a lost one.
        for (const char* tab : every) {
            // The names are compared as std::string because comparing two const char* would
            // compare addresses.
            const bool expected = std::find_if(c.tabs.begin(), c.tabs.end(),
                                               [&](const char* t) { return std::string(t) == tab; }) != c.tabs.end();
            EXPECT_EQ(TabExists(tab), expected) << tab;
            if (expected && std::string(tab) != "BtnAll") {
                EXPECT_TRUE(Find(std::string(kGrid) + "/GridChooseType/" + tab)->ActiveSelf()) << tab;
            }
        }
        EXPECT_FLOAT_EQ(Size(std::string(kGrid) + "/GridChooseType").x, c.row);
        EXPECT_FLOAT_EQ(Size(std::string(kGrid) + "/GridChooseType").y, 50);
        EXPECT_FLOAT_EQ(Size(std::string(kGrid) + "/BgChooseType").x, c.background);
        EXPECT_FLOAT_EQ(Size(std::string(kGrid) + "/BgChooseType").y, 60);
    }
}

TEST_F(ListGameManagerTest, TilesWithoutAnAvailableEntryAreRemoved) {
    // 15 unavailable, 999 and every other game without an entry.
    LoadLobby(Only({7, 43, 103}, {15}));
    // Presence is looked up by path, so a tile that was merely hidden would still be found and
    // would fail the checks for removed tiles below.
    EXPECT_NE(Find(std::string(kContent) + "/Game_TLMN"), nullptr);
    EXPECT_NE(Find(std::string(kContent) + "/Game_Baccarat"), nullptr);
    EXPECT_NE(Find(std::string(kContent) + "/Mini_TaiXiu"), nullptr);
    for (const char* gone : {"Game_SamLoc", "Game_ComingSoon", "Game_Kingdom", "Mini_HiLo"})
        EXPECT_EQ(Find(std::string(kContent) + "/" + gone), nullptr) << gone;
    auto grid = ListGameManager::Instance();
    // Mini games are kept in a list of their own, so the three available ids split into two games
    // (7 and 43) and one mini game (103).
    EXPECT_EQ(grid->AvailableGames().size(), 2u);
    EXPECT_EQ(grid->AvailableMiniGames().size(), 1u);
}

TEST_F(ListGameManagerTest, TheBuiltInConfigurationOffersSamLocSoloAndNoBaiCao) {
    LoadLobby(std::make_shared<GameConfig>(GameConfig::GetConfigAlpha()));
    auto grid = ListGameManager::Instance();
    const std::string tile = std::string(kContent) + "/Game_SamLocSolo";
    auto offered = [&](int32_t id) {
        // The entries are handles, so each is tested for a live tile before its id is read.
        for (const auto& game : grid->AvailableGames())
            if (game.IsAlive() && game->GameId == id) return true;
        return false;
    };
    EXPECT_TRUE(offered(35));
    EXPECT_FALSE(offered(37));  // Bai Cao is off, and the lobby has no tile for it
    // The same tile is followed through three tabs: it shows under All and Cards and hides under
    // Casino, which places it among the card games.
    grid->ShowAllGame();
    EXPECT_TRUE(Shown(tile));
    grid->ShowGameType(EGameType::CardGame);
    EXPECT_TRUE(Shown(tile));
    grid->ShowGameType(EGameType::CasinoGame);
    EXPECT_FALSE(Shown(tile));
}

TEST_F(ListGameManagerTest, ContentSizeForTheTileCount) {
    LoadLobby(EveryGame());
    auto grid = ListGameManager::Instance();
    struct Case {
        int tiles;
        float width;
        int columns;
    };
    // Tiles fill two rows, so the columns are half the count rounded up: 11 tiles need 6 columns,
    // 21 need 11. The width is 202 per column plus 20, so 6 columns give 1232 and 11 give 2242.
    // Five columns would give only 1030, and the expected 1049 is the lower bound that applies
    // instead.
    for (const Case& c : {Case{10, 1049, 5}, Case{11, 1232, 6}, Case{21, 2242, 11}}) {
        SCOPED_TRACE(c.tiles);
        // The content is moved off its origin first; otherwise the final check for position 0
        // would pass even if nothing scrolled it back.
        Find(kContent)->GetTransform()->SetAnchoredPosition({-300, 0});
        grid->SetRectContent(c.tiles);
        EXPECT_FLOAT_EQ(Size(kContent).x, c.width);
        EXPECT_FLOAT_EQ(Size(kContent).y, 450);
        EXPECT_EQ(Find(kContent)->GetComponent<Platform::GridLayoutGroup>()->ConstraintCount(), c.columns);
        EXPECT_FLOAT_EQ(Find(kContent)->GetTransform()->AnchoredPosition().x, 0);  // scrolled back
    }
}

// Each position entry pairs a game id with its place. The All list is deliberately out of order:
// sorted by place it reads 201, 43, 7, 990, which is the order of the names expected below, with
// 990 as the multi-slot tile.
TEST_F(ListGameManagerTest, TilesFollowThePositionsOfTheShownTab) {
    auto config = EveryGame();
    (*config->GamesPosition)[EGameType::AllGame] = {{43, 2}, {7, 3}, {990, 4}, {201, 1}};
    (*config->GamesPosition)[EGameType::SlotGame] = {{205, 1}, {201, 2}};
    LoadLobby(config);
    auto grid = ListGameManager::Instance();
    GameObject* content = Find(kContent);

    // All: the listed tiles last, in position order, the multi-slot tile at its place and shown.
    EXPECT_EQ(LastChildren(content, 4), (std::vector<std::string>{"Game_Kingdom", "Game_Baccarat", "Game_TLMN", "Game_MultiSlot"}));
    EXPECT_TRUE(Shown(std::string(kContent) + "/Game_MultiSlot"));
    // That makes 27 tiles, hence 14 columns and a width of 2848.
    EXPECT_FLOAT_EQ(Size(kContent).x, 202.f * 14 + 20);  // 21 games, coming soon, 4 mini games, the multi-slot tile

    // Slots: only slot tiles, ordered, the multi-slot tile last, the jackpot strip shown.
    grid->ShowGameType(EGameType::SlotGame);
    // The slot list has no entry for 990, yet the multi-slot tile still comes after the two placed
    // tiles. Game_Dizuzad has no place either and stays visible, so a missing position does not
    // hide a tile of the shown type.
    EXPECT_EQ(LastChildren(content, 3), (std::vector<std::string>{"Game_Dancing", "Game_Kingdom", "Game_MultiSlot"}));
    EXPECT_TRUE(Shown(std::string(kContent) + "/Game_Dizuzad"));
    EXPECT_FALSE(Shown(std::string(kContent) + "/Game_TLMN"));
    EXPECT_TRUE(Shown(std::string(kGrid) + "/SlotJackpot"));
    EXPECT_FLOAT_EQ(Size(kContent).x, 1049);
    // The chosen tab is stored on Core(), outside the grid, which is how it can outlast the scene
    // that is loaded again further down.
    EXPECT_EQ(Core()->CurGameType, EGameType::SlotGame);
    EXPECT_TRUE(Find(std::string(kGrid) + "/GridChooseType/BtnSlotGame")->GetComponent<ButtonGameTypeModel>()->IsSelected());
    EXPECT_FALSE(Find(std::string(kGrid) + "/GridChooseType/BtnAll")->GetComponent<ButtonGameTypeModel>()->IsSelected());

    // Cards (no position list): card tiles shown, the multi-slot tile and the strip hidden.
    grid->ShowGameType(EGameType::CardGame);
    EXPECT_TRUE(Shown(std::string(kContent) + "/Game_Poker"));
    EXPECT_FALSE(Shown(std::string(kContent) + "/Game_Kingdom"));
    EXPECT_FALSE(Shown(std::string(kContent) + "/Game_MultiSlot"));
    EXPECT_FALSE(Shown(std::string(kGrid) + "/SlotJackpot"));

    // The chosen tab survives a return to the lobby.
    LoadLobby(config);
    EXPECT_EQ(Core()->CurGameType, EGameType::CardGame);
    EXPECT_FALSE(Shown(std::string(kContent) + "/Game_Kingdom"));
    EXPECT_TRUE(Find(std::string(kGrid) + "/GridChooseType/BtnCardGame")->GetComponent<ButtonGameTypeModel>()->IsSelected());
}

TEST_F(ListGameManagerTest, AllTabWithoutTheMultiSlotEntryLeavesItAlone) {
    auto config = EveryGame();
    (*config->GamesPosition)[EGameType::AllGame] = {{43, 1}};
    LoadLobby(config);
    auto grid = ListGameManager::Instance();
    // Leaving All and coming back makes the grid apply the All positions again after another tab
    // has been shown, so the result does not rest on the first load alone.
    grid->ShowGameType(EGameType::CasinoGame);
    grid->ShowAllGame();
    EXPECT_FALSE(Shown(std::string(kContent) + "/Game_MultiSlot"));
    EXPECT_EQ(LastChildren(Find(kContent), 1).front(), "Game_Baccarat");
}

TEST_F(ListGameManagerTest, SupportLinks) {
    Deployment deployment;
    deployment.WebsiteDomain = "portal.example";
    // The two support addresses differ on purpose: the link checked at the end carries the one
    // from the game configuration, while its subject takes the domain from the deployment.
    deployment.SupportEmail = "help@portal.example";
    Deployment::Install(deployment);
    auto config = EveryGame();
    config->DomainConfig.emplace();
    config->DomainConfig->Email = "care@portal.example";
    config->ChatVoiceConfig.emplace();
    config->ChatVoiceConfig->IsEnable = true;
    LoadLobby(config);
    auto grid = ListGameManager::Instance();
    // With voice chat enabled both buttons sit 75 further left than without it: 445 and 520 here,
    // 520 and 595 after the switch. The distance between them stays 75.
    EXPECT_FLOAT_EQ(grid->BtnMailTo->GetTransform()->LocalPosition().x, 445);
    EXPECT_FLOAT_EQ(grid->BtnFanpage->GetTransform()->LocalPosition().x, 520);
    EXPECT_FALSE(grid->BtnFanpage->IsInteractable());  // no fan page configured
    grid->SetPositionWhenEnableVoice(false);
    EXPECT_FLOAT_EQ(grid->BtnMailTo->GetTransform()->LocalPosition().x, 520);
    EXPECT_FLOAT_EQ(grid->BtnFanpage->GetTransform()->LocalPosition().x, 595);

    grid->SendEmail();
    ASSERT_FALSE(opener->Opened().empty());
    // Subject and body are percent-encoded: %20 is a space, %3A a colon, %0D%0A a line break and
    // %3F a question mark.
    EXPECT_EQ(opener->Opened().back(),
              "mailto:care@portal.example?subject=Support%20for%20portal.example"
              "&body=Content%3A%0D%0AWhat%20support%20do%20you%20need%3F");
    // The deployment was installed through a static call and not on the fixture, so it is reset
    // here by hand.
    Deployment::Reset();
}
