// The stand-in slot scenes over an in-memory peer: join, spin, win, the spin time-out, and the
// second family's room button.

#include <gtest/gtest.h>

#include "SlotFixture.h"
#include "core/VerrinLocalization.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "slots/engine/DizuzadManager.h"
#include "slots/engine/KingdomManager.h"
#include "slots/engine/StandInSlotScene.h"

namespace SlotTest {
namespace {

using Platform::SignalR::Json;

class StandInSlotSceneTest : public SlotFixture {
protected:
    Platform::GameObject* Slot() const { return engine.FindObjectOfType<SlotManagerBase>(true)->GetGameObject(); }
    std::string TextOf(const char* child) const { return Slot()->Find(child)->GetComponent<Platform::Text>()->GetText(); }
    Platform::Button* Button(const char* child) const { return Slot()->Find(child)->GetComponent<Platform::Button>(); }
    std::vector<std::string> Sent(const std::string& method) const {
        std::vector<std::string> out;
        for (auto& m : peer->messages)
            if (m.target == method) out.push_back(m.arguments.dump());
        return out;
    }
    static Json Player(int64_t balance, int64_t prize, int line) {
        Json player = {{"Account", {{"GoldBalance", balance}}}, {"RoomID", 1}, {"TotalLine", 25}};
        player["SpinData"] = {{"PayLinePrizeValue", prize}, {"PrizeLines", Json::array()}};
        if (line) player["SpinData"]["PrizeLines"].push_back({{"LineID", line}, {"PrizeID", 1}, {"PrizeValue", prize}});
        return player;
    }
};

TEST_F(StandInSlotSceneTest, DizuzadJoinsSpinsShowsTheWinAndGivesUpASpinWithoutResult) {
    EXPECT_EQ(StandInSlotScene::SceneNames(),
              (Strings{"KingdomScene", "DizuzadScene", "DancingSlotScene", "OceanScene"}));
    peer->results["PlayNow"] = Json{{"c", 0}};
    peer->results["Spin"] = Json{{"c", 0}};
    StandInSlotScene::Build("DizuzadScene");
    ASSERT_TRUE(RunUntil([&] { return !Sent("PlayNow").empty(); }, 2));
    EXPECT_FALSE(Button("BtnSpin")->Interactable());  // not joined yet
    peer->LastSocket().Push("JoinGame", Json::array({Player(2500000, 0, 0)}));
    RunFor(0.1);
    EXPECT_EQ(TextOf("TxtJoin"), "joined: room 1, balance 2.500.000");
    EXPECT_TRUE(Button("BtnSpin")->Interactable());
    EXPECT_FALSE(loading->ActiveSelf());

    // A spin of the joined room with its line count; the win shows with its line and the balance.
    Button("BtnSpin")->OnClick().Invoke();
    RunFor(0.1);
    ASSERT_EQ(Sent("Spin").size(), 1u);
    EXPECT_EQ(Json::parse(Sent("Spin")[0])[0]["TotalLine"], 25);
    EXPECT_FALSE(Button("BtnSpin")->Interactable());
    peer->LastSocket().Push("ResultSpin", Json::array({Player(2510000, 12000, 3)}));
    RunFor(0.1);
    EXPECT_EQ(TextOf("TxtPrize"), "prize 12.000: line 3 pays 12.000");
    EXPECT_EQ(TextOf("TxtBalance"), "balance 2.510.000");
    EXPECT_TRUE(Button("BtnSpin")->Interactable());

    // No result within the configuration's spin time-out: the spin stops with "me12".
    Button("BtnSpin")->OnClick().Invoke();
    RunFor(9.5);
    EXPECT_FALSE(Button("BtnSpin")->Interactable());
    RunFor(0.6);
    EXPECT_EQ(TextOf("TxtMessage"), VerrinLocalization::GetTranslationText("me12"));
    EXPECT_TRUE(Button("BtnSpin")->Interactable());

    // A refused spin stops at once with the mapped text.
    peer->results["Spin"] = Json{{"c", -51}};
    Button("BtnSpin")->OnClick().Invoke();
    RunFor(0.1);
    EXPECT_EQ(TextOf("TxtMessage"), VerrinLocalization::GetTranslationText("sl67"));
    EXPECT_TRUE(Button("BtnSpin")->Interactable());

    // Signed in on another device: the text, and the game ends for the lobby.
    EXPECT_FALSE(gm->IsInLobby);
    peer->LastSocket().Push("MessageError", Json::array({-40005}));
    RunFor(0.1);
    EXPECT_EQ(TextOf("TxtMessage"), VerrinLocalization::GetTranslationText("sl66"));
    EXPECT_TRUE(gm->IsInLobby);
}

TEST_F(StandInSlotSceneTest, KingdomShowsItsRoomButtonOnceConnectedAndJoinsFromIt) {
    peer->results["PlayNow"] = Json{{"c", 0}};
    StandInSlotScene::Build("KingdomScene");
    EXPECT_FALSE(Slot()->Find("BtnRoom")->ActiveSelf());
    ASSERT_TRUE(RunUntil([&] { return KingdomManager::Instance()->Hub->IsInit; }, 2));
    Step();
    EXPECT_TRUE(Slot()->Find("BtnRoom")->ActiveSelf());
    EXPECT_TRUE(Sent("PlayNow").empty());
    Button("BtnRoom")->OnClick().Invoke();
    RunFor(0.1);
    ASSERT_EQ(Sent("PlayNow").size(), 1u);
    EXPECT_EQ(Json::parse(Sent("PlayNow")[0])[0]["RoomID"], 1);
}

}  // namespace
}  // namespace SlotTest
