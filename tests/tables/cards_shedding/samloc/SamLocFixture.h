/*
 * Lets a test drive a whole Sam Loc table through server pushes and read the outcome from its
 * seats, buttons and messages. SetUp prepares the app core, the hub addresses and the own account;
 * OpenTable then builds the table on top of that and fills the table and background pointers the
 * reading helpers go through. After it, a test pushes JSON put together by CardsJson, Player and
 * Session, or calls JoinHolding for a ready seating. The helpers below OpenTable therefore work
 * only once it has run, except for the static JSON builders.
 */
#pragma once
// The Sam Loc table's fixture: an engine on a manual clock, the app core with the program's table
// hubs (the real Sam Loc hub), a global toast, the network replaced by an in-memory hub peer, and
// a Sam Loc table built from the scene's real seats, hands, pools, effects and Sam offer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lobby/LayoutKit.h"
#include "platform/engine/animation/Animator.h"
#include "support/TableTestFixture.h"
#include "tables/cards_shedding/common/SheddingSceneKit.h"
#include "tables/cards_shedding/samloc/SamLocHub.h"
#include "tables/cards_shedding/samloc/SamLocManager.h"
#include "tables/cards_shedding/samloc/SamLocScene.h"
#include "tables/framework/CardGameBackgroundManager.h"
#include "tables/framework/TableSceneKit.h"

namespace SamLocTest {

using Json = Platform::SignalR::Json;
using Platform::Testing::SetPhrases;

// Gives the inside of a JSON array without its brackets, which Player adds: {0, 9} becomes two
// objects with a comma between them, and no cards give an empty text, so HandCards ends up as [].
inline std::string CardsJson(const std::vector<int>& ordinals) {
    std::string out;
    for (int o : ordinals) out += (out.empty() ? "" : ", ") + std::string("{\"OrdinalValue\": ") + std::to_string(o) + "}";
    return out;
}

// The own player is 10:1.
class SamLocFixture : public Platform::Testing::TableTestFixture {
protected:
    void SetUp() override {
        ResetAppCore();
        SamLocHub::Register();
        SetPhrases({{"me6", "Wait for the next hand"}, {"ca62", "Declare Sam?"}, {"ca85", "Win"},
                    {"ca214", "Stopped the Sam"}, {"ca63", "Two fours of a kind"}, {"na4", "Sam Loc"},
                    {"na6", "Sam Loc Solo"}});
        auto config = PublicConfig();
        // The two games get different paths, so a test can tell from the socket's address which
        // one the table connected to.
        config->DomainConfig->SamLocHubUrl = "http://tables.test/samloc/hub";
        config->DomainConfig->SamLocSoloHubUrl = "http://tables.test/samlocsolo/hub";
        LoadedConfig::Set(config);
        StartGameManager();
        gm->AccountInfo.emplace();
        // Account 10 on portal 1 makes the key 10:1, the one the pushed players must use for the
        // own seat.
        gm->AccountInfo->AccountID = 10;
        gm->AccountInfo->PortalID = 1;
        AddToast();
        gm->Loading = Platform::GameObject::Create("Loading");
        Step();
    }

    // Opens the table of `game` as the scene does and waits until its hub is connected; the wire
    // is cleared.
    void OpenTable(EGame game = EGame::SamLoc) {
        // Set before the table is built, since the game decides which hub address is used and
        // whether the side seats show; both games share the one hub object.
        gm->CurGame = game;
        gm->CurGameHub = gm->SamLocHub.Get();
        TableSceneKit::RegisterEmoticons();
        auto* canvas = TableSceneKit::AddCanvas();
        background = CardGameBackgroundManager::Build(canvas);
        table = canvas->AddComponent<SamLocManager>();
        auto* panel = Platform::GameObject::Create("PanelGame", canvas);
        table->PanelGame = panel;
        table->BtnBack = LayoutKit::AddButton(canvas, "BtnBack", "");
        table->BtnFight = LayoutKit::AddButton(canvas, "BtnFight", "");
        table->BtnFold = LayoutKit::AddButton(canvas, "BtnFold", "");
        table->BtnUnSelect = LayoutKit::AddButton(canvas, "BtnUnSelect", "");
        table->BtnSort = LayoutKit::AddButton(canvas, "BtnSort", "");
        table->FlashMessage = TableSceneKit::AddToast(canvas, "FlashMessage");
        table->NotifyMessage = TableSceneKit::AddToast(canvas, "NotifyMessage");
        for (int i = 0; i < 4; ++i) {
            // The seat takes the unselect button, so that button has to exist before this loop.
            auto* seat = SamLocScene::BuildSeat(panel, "Player" + std::to_string(i), table->BtnUnSelect.Get());
            // Each seat starts shown, so when seats 1 and 3 are hidden in the solo game, the table
            // itself has done it.
            seat->GetGameObject()->SetActive(true);
            table->PlayerManagers[i] = seat;
        }
        // Seat 0 is the own seat whatever the server's numbering, so its hand is the one the
        // player picks from.
        table->MyCards = table->PlayerManagers[0]->Hand();
        SamLocScene::BuildCardTable(*table, panel);
        SamLocScene::BuildOffer(*table, panel);
        table->Effects = Platform::GameObject::Create("Effects", panel)->AddComponent<SamLocTableEffects>();
        // Comes after the fields are filled; the step that follows then runs the table with its
        // buttons, seats and effects in place.
        canvas->SetActive(true);
        Step();
        EXPECT_TRUE(RunUntil([&] { return Hub()->IsInit; }));
        Settle();
    }

    // The cast gives null if the stored hub is of another type; callers use the result unchecked.
    SamLocHub* Hub() const { return dynamic_cast<SamLocHub*>(gm->SamLocHub.Get()); }

    // A player record at server seat `pos`.
    static std::string Player(const std::string& key, int pos, int status, const std::string& cards = "") {
        // Yields one "key": {...} member without outer braces, so several can be joined with
        // commas for Session. Every player has 500 coins and 900 gold; status 0 is a viewer, as in
        // the watcher's test, and cards is text from CardsJson.
        return "\"" + key + "\": {\"AccountId\": \"" + key + "\", \"Account\": {\"AccountID\": \"" + key +
               "\", \"Nickname\": \"n" + key + "\", \"CoinBalance\": 500, \"GoldBalance\": 900}, \"Status\": " +
               std::to_string(status) + ", \"Position\": " + std::to_string(pos) + ", \"HandCards\": [" + cards + "]}";
    }
    // The count is written as given, for active and for all players alike, and is not worked out
    // from the players text. gameLoop is raw JSON and must be a complete object.
    static std::string Session(const std::string& players, int count, bool playing = false,
                               const std::string& gameLoop = "{}") {
        return "{\"CurrentGameLoopId\": 77, \"Name\": \"T1\", \"MinBet\": 50000, \"MoneyType\": 0, \"IsPlaying\": " +
               std::string(playing ? "true" : "false") + ", \"CountActivePlayer\": " + std::to_string(count) +
               ", \"CountPlayers\": " + std::to_string(count) + ", \"Players\": {" + players + "}, \"GameLoop\": " +
               gameLoop + "}";
    }
    // Seated as 10:1 at server seat 0 holding `hand`, with 11:1 at seat 1 and 13:1 at seat 3.
    void JoinHolding(const std::vector<int>& hand = {}) {
        // The hand is marked as running, so an offer or own turn pushed later does not wait for a
        // hand's start. With the own player at server seat 0, table seats and server seats have
        // the same numbers; seat 2 stays empty.
        Push("joinGame", Json::array({Json::parse(Session(Player("10:1", 0, 1, CardsJson(hand)) + "," +
                                                              Player("11:1", 1, 1) + "," + Player("13:1", 3, 1),
                                                          3, true)),
                                      Json::parse("{}")}));
    }

    SamlocPlayerManager* Seat(int i) const { return table->PlayerManagers[static_cast<size_t>(i)].Get(); }
    // The path may go down several levels, as in "CardCount/Text".
    Platform::GameObject* Child(int seat, const char* path) const { return Seat(seat)->GetGameObject()->Find(path); }
    // Reads the name of the animation state now playing on the seat's child; "Idle" means no
    // effect is on.
    std::string EffectState(int seat, const char* player) const {
        return Child(seat, player)->GetComponent<Platform::Animator>()->CurrentStateName();
    }
    bool PanelShown() const { return table->PanelBtnStart->ActiveSelf(); }
    bool On(const Platform::Handle<Platform::Button>& b) const { return b->Interactable(); }
    std::string FlashText() const { return TextOf(table->FlashMessage); }

    // Set by OpenTable and null before it. They point at components of the scene's objects and own
    // nothing, so after a new SetUp they must be set again by opening a table.
    CardGameBackgroundManager* background = nullptr;
    SamLocManager* table = nullptr;
};

}  // namespace SamLocTest
