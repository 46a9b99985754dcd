#pragma once
// The Catte table under test: an engine on a manual clock, the app core with the Catte hub, the
// network replaced by an in-memory hub peer, a toast, the room picker and the table background,
// and the controller with its five seat views, the instant-win row, 52 card faces named "cardN",
// the back "back" and the loose-card template. The signed-in player is 5512:1.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/json/Json.h"
#include "support/TableTestFixture.h"
#include "tables/cards_shedding/catte/CatteHub.h"
#include "tables/cards_shedding/catte/CatteManager.h"
#include "tables/framework/CardGameBackgroundManager.h"
#include "tables/framework/ChooseRoomManager.h"

namespace CatteTest {

using Strings = std::vector<std::string>;
using Json = Platform::SignalR::Json;

// The controller with a deal that throws, as a broken effect would.
class FailingDealCatteManager final : public CatteManager {
public:
    bool failDealing = true;
    void StartGame(const Catte::RoomModel& room) override {
        if (failDealing) throw std::runtime_error("no card faces");
        CatteManager::StartGame(room);
    }
};

// A player entry of a room.
inline Json Player(const std::string& key, int position, Json hand = nullptr, bool confirmed = true) {
    Json p = {{"AccountId", key}, {"Nickname", "n" + key.substr(0, key.find(':'))}, {"Position", position},
              {"Balance", 1000}, {"AvatarId", "3"}, {"Confirmed", confirmed}};
    if (!hand.is_null()) p["Hand"] = hand;
    return p;
}

class CatteFixture : public Platform::Testing::TableTestFixture {
protected:
    static constexpr const char* kMe = "5512:1";

    void SetUp() override {
        ResetAppCore();
        TableHubRegistry::Register<CatteHub>(EGame::Catte);
        Platform::Testing::SetPhrases({{"me8", "Leaving after this hand"}, {"me9", "Staying"}, {"me6", "Wait for the next hand"},
                    {"me10009", "Waiting for players"}, {"tb112", "ZUL room"}, {"tb113", "XU room"},
                    {"ca81", "Stake: "}, {"ca95", "Hand"}, {"na30", "Catte"}});
        config = PublicConfig();
        config->DomainConfig->CatteHubUrl = "http://tables.test/catte/hub";
        config->ListRoomVip.emplace();
        config->ListRoomNormal.emplace();
        (*config->ListRoomVip)[57] = std::vector<RoomConfig>{{1000, false}, {5000, false}};
        (*config->ListRoomNormal)[57] = std::vector<RoomConfig>{{100, false}, {500, false}};
        LoadedConfig::Set(config);
        StartGameManager();
        gm->AccountInfo.emplace();
        gm->AccountInfo->AccountID = 5512;
        gm->AccountInfo->PortalID = 1;
        gm->AccountInfo->GoldBalance = 2'500'000;
        gm->CurGame = EGame::Catte;
        gm->CurCasinoHub = gm->CatteHub;
        for (int i = 0; i < 20; ++i) gm->AvatarSprites.push_back(Platform::Sprite::Make("avatar_" + std::to_string(i), {96, 96}));
        Platform::Resources::Current().AddSprites(CattePlayerManager::EmotionFolder,
                                                  {Platform::Sprite::Make("smile", {64, 64}), Platform::Sprite::Make("cry", {64, 64})});
        hub = dynamic_cast<CatteHub*>(gm->CatteHub.Get());
        ASSERT_TRUE(hub);
        AddToast();

        canvas = Platform::GameObject::Create("Canvas");
        picker = ChooseRoomManager::Build(canvas, 4, 10);
        background = CardGameBackgroundManager::Build(canvas);
    }

    // A fresh table for the next case of a table-driven test.
    void Restart() {
        TearDown();
        seats.clear();
        SetUp();
    }

    FlashMessageManager* Panel(const char* name) { return TableSceneKit::AddToast(canvas, name); }

    // The table scene starts (controller `T` with five seats); the hub connects and "EnterGame"
    // is answered with `enterGame`; the wire cleared.
    template <class T = CatteManager>
    void StartTable(Json enterGame = {{"c", 0}}) {
        peer->results["EnterGame"] = std::move(enterGame);
        auto* go = Platform::GameObject::Create("Table", canvas);
        table = go->AddComponent<T>();
        table->BtnBack = Platform::GameObject::Create("BtnBack", go)->AddComponent<Platform::Button>();
        table->BtnFight = Platform::GameObject::Create("BtnFight", go)->AddComponent<Platform::Button>();
        table->BtnFold = Platform::GameObject::Create("BtnFold", go)->AddComponent<Platform::Button>();
        table->FlashMessage = Panel("Flash");
        table->NotifyMessage = Panel("Notify");
        for (int code = 0; code < 52; ++code) table->CardSprites.push_back(Platform::Sprite::Make("card" + std::to_string(code), {70, 96}));
        table->CardHide = Platform::Sprite::Make("back", {70, 96});
        auto* temp = Platform::GameObject::Create("CardTemp", go, false);
        temp->AddComponent<Platform::Image>();
        table->CardTemp = temp;
        auto* panel = Platform::GameObject::Create("PanelPlayers", go);
        table->PanelPlayers = panel;
        for (int i = 0; i < 5; ++i) {
            seats.push_back(CattePlayerManager::Build(panel, "Player" + std::to_string(i), i, i == 0));
            table->PlayerManagers.emplace_back(seats.back());
        }
        table->KingCards = CatteCardManager::Build(panel, "KingCards", false);
        Step();
        ASSERT_TRUE(RunUntil([&] { return hub->IsInit; }));
        Settle();
    }

    // A seat's line, its hand row and its played row.
    std::string SeatLine(size_t i) const { return seats[i]->Describe(); }
    std::string HandRow(size_t i) const { return seats[i]->HandRow()->Describe(); }
    std::string PlayedRow(size_t i) const { return seats[i]->FightRow()->Describe(); }
    std::string KingRow() const { return table->KingCards->Describe(); }
    // The loose played cards in the air.
    std::vector<Platform::GameObject*> Flights() const {
        std::vector<Platform::GameObject*> out;
        for (auto& h : table->FightCards())
            if (h.Get() && h->ActiveSelf()) out.push_back(h.Get());
        return out;
    }
    // A room record handed to the controller as the hub would.
    void RoomData(const Json& room) {
        auto typed = Platform::Json::Read<Catte::RoomModel>(room.dump());
        ASSERT_TRUE(typed);
        table->RoomData(*typed);
    }
    static Json Hand(std::vector<int> cards, Json shown = Json::array(), int status = 0) {
        return {{"HandCards", cards}, {"ShownCards", std::move(shown)}, {"Status", status}};
    }
    static Json Shown(std::initializer_list<std::pair<int, int>> cards) {
        Json list = Json::array();
        for (auto [code, status] : cards) list.push_back({{"OrdinalValue", code}, {"Status", status}});
        return list;
    }

    // A room of `players` around a table of `maxPlayer`.
    static Json RoomJson(Json players, int maxPlayer = 5, Json session = nullptr) {
        Json room = {{"Id", 31}, {"Value", 1000}, {"Currency", 1}, {"MaxPlayer", maxPlayer}, {"SessionId", 808},
                     {"Players", std::move(players)}};
        if (!session.is_null()) room["Session"] = std::move(session);
        return room;
    }
    static Json FourPlayers() {
        return Json::array({Player("7001:1", 0), Player(kMe, 2), Player("7003:1", 3), Player("7004:1", 4)});
    }
    // Enters a room through the picker's route ("EnterRoom" answered with `room`).
    void Enter(Json room = RoomJson(FourPlayers())) {
        peer->results["EnterRoom"] = {{"c", 0}, {"r", std::move(room)}};
        picker->PlayNow(1000, 1);
        Settle();
    }
    void Push(const std::string& target, Json args) { TableTestFixture::Push(target, std::move(args), 0.2); }
    static std::string PanelText(const Platform::Handle<FlashMessageManager>& panel) { return TextOf(panel); }
    bool Lit(const Platform::Handle<Platform::Button>& button) const { return button.Get()->Interactable(); }
    bool PickerShown() const { return picker->GetGameObject()->GetChild(0)->ActiveInHierarchy(); }
    bool PremiumTab() const { return picker->PanelRoomVip.Get()->ActiveSelf(); }

    std::shared_ptr<GameConfig> config;
    CatteHub* hub = nullptr;
    Platform::GameObject* canvas = nullptr;
    ChooseRoomManager* picker = nullptr;
    CardGameBackgroundManager* background = nullptr;
    CatteManager* table = nullptr;
    std::vector<CattePlayerManager*> seats;
};

}  // namespace CatteTest
