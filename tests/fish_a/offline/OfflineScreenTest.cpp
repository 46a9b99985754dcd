// The offline screen through the stand-in lobby: the offline button opens a game against the
// computer, the time-out stops the shooting and its OK (or back) leaves to the lobby; back asks
// first.
#include <gtest/gtest.h>

#include "OfflineFixture.h"
#include "fish_a/battle/PathStore.h"
#include "fish_a/core/model/Config.h"
#include "fish_a/core/model/RivuDazaruApiConfig.h"
#include "fish_a/core/protocol/Codes.h"
#include "fish_a/core/protocol/HeadlessScreenManager.h"
#include "fish_a/offline/OfflineActor.h"
#include "fish_a/offline/OfflineConfig.h"
#include "fish_a/offline/OfflineControlUI.h"
#include "fish_a/offline/OfflineInGameControl.h"
#include "fish_a/offline/OfflineLogic.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "support/EngineTest.h"

namespace {

using Vurev::COMMAND_SERVER;
using Vurev::SCREEN_CODE;

class OfflineScreenTest : public Platform::Testing::EngineTest {
protected:
    OfflineScreenTest() {
        OfflineTesting::InstallGameData();
        Vurev::PathStore::Offline().ReadPathtCfg(OfflineTesting::kPaths);  // the packaged table of the offline screen
        Vurev::OfflineControlUI::Install();
        canvas = Platform::GameObject::Create("FishCanvas");
        screens = Vurev::HeadlessScreenManager::Build(canvas, false);
        screens->ShowScreen(SCREEN_CODE::MENU_SCREEN, Vurev::LOBBY_TYPE::NORMAL);
        Step();
    }
    ~OfflineScreenTest() override { Vurev::HeadlessScreenManager::offlineScreen = {}; }

    void Tap(const std::string& path) {
        Platform::GameObject* go = canvas->Find(path);
        ASSERT_TRUE(go) << path;
        go->GetComponent<Platform::Button>()->Press();
        Step();
    }
    std::string TextOf(const std::string& path) const {
        Platform::GameObject* go = canvas->Find(path);
        auto* t = go ? go->GetComponent<Platform::Text>() : nullptr;
        return t ? t->GetText() : "<none>";
    }
    bool Shown(const std::string& path) const {
        Platform::GameObject* go = canvas->Find(path);
        return go && go->ActiveInHierarchy();
    }
    Vurev::OfflineLogic* Logic() const { return Vurev::OfflineControlUI::instance->gameLogic; }

    Platform::GameObject* canvas = nullptr;
    Vurev::HeadlessScreenManager* screens = nullptr;
};

TEST_F(OfflineScreenTest, OfflineButtonPlaysSixtySecondsThenTheTimeOutLeadsToTheLobby) {
    Tap("Lobby/BtnOffline");
    EXPECT_EQ(screens->GetCurrentScreenCode(), SCREEN_CODE::OFFLINE);
    EXPECT_TRUE(Shown("Offline"));
    EXPECT_FALSE(Shown("Lobby"));
    EXPECT_EQ(TextOf("Offline/TxtMoney"), "1000000");
    EXPECT_EQ(TextOf("Offline/TxtMoneyAI"), "1000000");
    EXPECT_EQ(TextOf("Offline/CountDown/TxtCountDown"), "60");
    Tap("Offline/BtnAuto");
    EXPECT_TRUE(Logic()->GetActorById(Vurev::OfflineConfig::OFFLINE_PEER_ID)->isAutoShooting);
    Tap("Offline/BtnGunUp");
    EXPECT_EQ(TextOf("Offline/TxtGun"), "gun 2");
    RunFor(60 - 3.0 / 60 + 0.01);  // three taps' frames have passed
    EXPECT_EQ(TextOf("Offline/CountDown/TxtCountDown"), "0");
    EXPECT_NE(screens->Command(), COMMAND_SERVER::TIME_OUT_OFFLINE);
    RunFor(1);
    EXPECT_EQ(screens->Command(), COMMAND_SERVER::TIME_OUT_OFFLINE);
    EXPECT_FALSE(Shown("Offline/CountDown"));
    auto* me = Logic()->GetActorById(Vurev::OfflineConfig::OFFLINE_PEER_ID);
    auto* ai = Logic()->GetActorById(Vurev::OfflineConfig::OFFLINE_PEER_ID_AI);
    EXPECT_FALSE(me->isAutoShooting);
    EXPECT_FALSE(ai->isAutoShooting);
    EXPECT_GT(Logic()->shots, 0);
    const int64_t shots = Logic()->shots;
    RunFor(2);
    EXPECT_EQ(Logic()->shots, shots);  // nobody shoots behind the command window
    EXPECT_EQ(TextOf("Offline/TxtMoney"), std::to_string(me->GetMoney()));
    // The back key while the command shows presses its OK: the lobby, with lobby type NONE.
    Vurev::OfflineControlUI::instance->OnBack();
    Step();
    EXPECT_EQ(screens->GetCurrentScreenCode(), SCREEN_CODE::MENU_SCREEN);
    EXPECT_EQ(screens->GetLobbyType(), Vurev::LOBBY_TYPE::NONE);
    EXPECT_TRUE(Shown("Lobby"));
    EXPECT_FALSE(Shown("Offline"));
    EXPECT_TRUE(Logic()->actors.empty());
    EXPECT_TRUE(Logic()->listFish.empty());
}

TEST_F(OfflineScreenTest, BackAsksBeforeLeavingAndTheComputerCanBeSentAway) {
    Tap("Lobby/BtnOffline");
    Tap("Offline/BtnAI");
    EXPECT_EQ(TextOf("Offline/TxtMoneyAI"), "-");
    Tap("Offline/BtnAI");
    EXPECT_EQ(TextOf("Offline/TxtMoneyAI"), "10000");  // seated again with 10,000
    Tap("Offline/BtnBack");
    EXPECT_EQ(screens->GetCurrentScreenCode(), SCREEN_CODE::OFFLINE);
    EXPECT_TRUE(Shown("ConfirmPopup"));
    Tap("ConfirmPopup/BtnOK");
    EXPECT_EQ(screens->GetCurrentScreenCode(), SCREEN_CODE::MENU_SCREEN);
    EXPECT_EQ(screens->GetLobbyType(), Vurev::LOBBY_TYPE::NONE);
    // A second game starts afresh.
    Tap("Lobby/BtnOffline");
    EXPECT_EQ(TextOf("Offline/TxtMoney"), "1000000");
    EXPECT_EQ(TextOf("Offline/CountDown/TxtCountDown"), "60");
}

}  // namespace
