#pragma once
// The Catte table under test: an engine on a manual clock, the app core with the Catte hub, the
// network replaced by an in-memory hub peer, a toast, the room picker and the table background,
// and the controller with recording seats and recording table effects, each writing a line into
// one journal. The signed-in player is 5512:1.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/ui/Button.h"
#include "platform/json/Json.h"
#include "support/TableTestFixture.h"
#include "tables/cards_shedding/catte/CatteHub.h"
#include "tables/cards_shedding/catte/CatteManager.h"
#include "tables/framework/CardGameBackgroundManager.h"
#include "tables/framework/ChooseRoomManager.h"

namespace CatteTest {

using Strings = std::vector<std::string>;
using Json = Platform::SignalR::Json;

using Journal = Platform::Testing::Journal;

class RecordingSeat final : public Platform::Component, public ICatteSeat {
public:
    Journal* journal = nullptr;
    size_t index = 0;
    std::string id;

    const std::string& AccountId() const override { return id; }
    void Init() override {
        id.clear();
        Note("Init");
    }
    void SetPlayerInfo(const std::string& accountId, const std::string& nickname, int64_t balance,
                       const std::string& avatar) override {
        id = accountId;
        Note("SetPlayerInfo " + accountId + " " + nickname + " " + std::to_string(balance) + " " + avatar);
    }
    void ActivePlayer(bool active) override { Note(std::string("ActivePlayer ") + (active ? "true" : "false")); }
    void ShowCard(const Catte::HandModel& hand, bool isMine) override {
        Note("ShowCard " + Platform::Json::Write(hand.HandCards) + (isMine ? " mine" : ""));
    }
    void ShowTimer(int32_t seconds) override { Note("ShowTimer " + std::to_string(seconds)); }
    void HideTimer() override {}
    void ShowGucTung() override { Note("ShowGucTung"); }
    void ShowLeaveRoom(bool registered) override { Note(std::string("ShowLeaveRoom ") + (registered ? "true" : "false")); }
    void HideChat() override {}
    void ResetData(bool all) override {
        id.clear();
        Note(std::string("ResetData ") + (all ? "true" : "false"));
    }
    void CancelSelectedCard(int32_t card) override { Note("CancelSelectedCard " + std::to_string(card)); }
    void SortingCard(const std::vector<int32_t>& cards) override { Note("SortingCard " + Platform::Json::Write(cards)); }
    void ShowMessage(const std::string& text, float seconds) override {
        Note("ShowMessage " + text + " " + std::to_string(static_cast<int>(seconds)));
    }
    void ShowEmotion(const std::string& name, float seconds) override {
        Note("ShowEmotion " + name + " " + std::to_string(static_cast<int>(seconds)));
    }

private:
    void Note(const std::string& what) { journal->lines.push_back("seat" + std::to_string(index) + " " + what); }
};

// The controller with its table effects recorded.
class RecordingCatteManager final : public CatteManager {
public:
    Journal* journal = nullptr;
    bool failDealing = false;  // the deal throws, as a broken effect would
    void StartGame(const Catte::RoomModel& room) override {
        if (failDealing) throw std::runtime_error("no card faces");
        journal->lines.push_back("StartGame " + std::to_string(room.SessionId));
    }
    void showCard(const Catte::ActionModel& action, bool overAll) override {
        journal->lines.push_back("showCard " + Platform::Json::Write(action) + (overAll ? " overAll" : ""));
    }
    void EndRound(bool overAll) override { journal->lines.push_back(std::string("EndRound ") + (overAll ? "true" : "false")); }
    void CheckStatus() override { journal->lines.push_back("CheckStatus"); }
    void Final(const std::vector<Catte::PlayerModel>& players) override {
        std::string line = "Final";
        for (const auto& p : players) line += " " + p.AccountId;
        journal->lines.push_back(line);
    }
    void ShowResult() override { journal->lines.push_back("ShowResult"); }
    void HideResult(float delay) override { journal->lines.push_back("HideResult " + std::to_string(static_cast<int>(delay))); }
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
        journal.Take();
        SetUp();
    }

    FlashMessageManager* Panel(const char* name) { return TableSceneKit::AddToast(canvas, name); }

    // The table scene starts (five recording seats); the hub connects and "EnterGame" is answered
    // with `enterGame`; the wire and the journal cleared.
    void StartTable(Json enterGame = {{"c", 0}}) {
        peer->results["EnterGame"] = std::move(enterGame);
        auto* go = Platform::GameObject::Create("Table", canvas);
        table = go->AddComponent<RecordingCatteManager>();
        table->journal = &journal;
        table->BtnBack = Platform::GameObject::Create("BtnBack", go)->AddComponent<Platform::Button>();
        table->BtnFight = Platform::GameObject::Create("BtnFight", go)->AddComponent<Platform::Button>();
        table->BtnFold = Platform::GameObject::Create("BtnFold", go)->AddComponent<Platform::Button>();
        table->FlashMessage = Panel("Flash");
        table->NotifyMessage = Panel("Notify");
        std::vector<ICatteSeat*> list;
        for (size_t i = 0; i < 5; ++i) {
            auto* seat = Platform::GameObject::Create("Seat" + std::to_string(i), go)->AddComponent<RecordingSeat>();
            seat->journal = &journal;
            seat->index = i;
            seats.push_back(seat);
            list.push_back(seat);
        }
        table->SetSeats(list);
        Step();
        ASSERT_TRUE(RunUntil([&] { return hub->IsInit; }));
        Settle();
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
    RecordingCatteManager* table = nullptr;
    std::vector<RecordingSeat*> seats;
};

}  // namespace CatteTest
